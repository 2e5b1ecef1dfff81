// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <memory>
#include <set>

#include "ui/fountain.h"
#include "ui/startup.h"
#include "ui/language.h"
#include "ui/layout.h"
#include "ui/background_window.h"
#include "ui/project_commands.h"

namespace quillon {

// Sets up the main window's menu marks and shortcuts and connects the menu items to the commands
// and tool windows they start. wire builds most reactions from a few small helpers: open a window,
// toggle a mark, or keep one mark in a set. The language items share one path: ask about the
// unsaved design, change the marks and the language, then run StartUp. load brings the program up
// in a fixed order, and until it sets loaded_ a resize is not passed to the arrangement.
MainWindow::MainWindow(Fountain& f) : Window(f, "frmMDI", "Verdane-Quillon.m v4.0", 28560, 14850, RGB(73, 128, 167)) {
  setToolWindow(false);
  setFixedSize(false);
  setMaximized(true);
  setFrame(60, 750);
  mnuRealVisual.setChecked(true);
  mnuVievPersp.setChecked(true);
  mnuLiveStreamPersp.setChecked(true);
  mnuWhiteStreamPersp.setChecked(true);
  mnuFonPersp.setChecked(true);
  mnuFonPersp.setVisible(false);
  mnuZemlyaPersp.setChecked(true);
  mnuBasseinPersp.setChecked(true);
  mnuTraektoriiIzo.setChecked(true);
  mnuWhiteStreamIzo.setChecked(true);
  mnuBasseinIzo.setChecked(true);
  mnuKoordSetka.setChecked(true);
  mnuSave.shortcuts = {"Ctrl+S"};
  mnuLoadFileProg_qln.shortcuts = {"Ctrl+O"};
  mnuUndo.shortcuts = {"Ctrl+Z"};
  mnuRedo.shortcuts = {"Ctrl+Y", "Ctrl+Shift+Z"};
  mnuUndo.setEnabled(false);
  mnuRedo.setEnabled(false);
  wire();
}

std::vector<MenuItem*> MainWindow::menuBar() const {
  // The method is const, but callers receive items they may change, hence the cast.
  auto* self = const_cast<MainWindow*>(this);
  return {&self->mnuFile, &self->mnuRedaktor, &self->mnuEdit, &self->mnuVizualization, &self->mhe,
          &self->mnuCom,  &self->mnuWindow, &self->mnuAbout};
}

void MainWindow::choose(std::initializer_list<MenuItem*> group, MenuItem& chosen) {
  // The comparison is by address, so an item passed as chosen that is not in the group would leave
  // the whole group unmarked.
  for (MenuItem* m : group) m->setChecked(m == &chosen);
}

void MainWindow::wire() {
  // The reactions keep references to the items and windows. The items passed here are members of
  // this window, so they last as long as the reactions they hold.
  auto toggle = [](MenuItem& m) { m.Click = [&m] { m.setChecked(!m.Checked()); }; };
  auto opens = [this](MenuItem& m, Form& w) { m.Click = [this, &w] { w.Show(this); }; };

  mnuLoadFileProg_trm.Click = [this] { LoadProgFount_trm(f); };
  mnuLoadFileProg_qln.Click = [this] { LoadProgFount_qln(f); };
  mnuSave_As_qln.Click = [this] { SaveProgFount_qln(f); };
  mnuLoadPic.Click = [this] { LoadPicture(f); };
  mnuDelPic.Click = [this] { DeletePicture(f); };
  mnuSaveFrmGraph.Click = [this] { SaveFrmGraph(f.frmGraph.pic1.surface(), ExportServicesOf(f.sv)); };
  // Setting the mark first asks where the frames go; a cancelled dialog leaves it off.
  mnuAnimation.Click = [this] {
    if (mnuAnimation.Checked())
      mnuAnimation.setChecked(false);
    else if (ChooseAnimationFolder(f.ms, ExportServicesOf(f.sv)))
      mnuAnimation.setChecked(true);
  };
  mnuExportVideo.Click = [this] { f.frmVideo.open(); };
  mnuCreateTPL.Click = [this] {
    // The item works as a switch: a click while it is marked takes the mark off and closes the
    // patcher, if there is one.
    if (mnuCreateTPL.Checked()) {
      mnuCreateTPL.setChecked(false);
      if (f.sv.patcher) f.sv.patcher->close();
      return;
    }
    // The mark is already on while CreateTPLfile runs; a false result takes it off again.
    mnuCreateTPL.setChecked(true);
    if (!CreateTPLfile(f.ms, ExportServicesOf(f.sv))) mnuCreateTPL.setChecked(false);
  };
  mnuSave.Click = [this] { SaveProject(f, false); };
  mnuEnd.Click = [this] {
    if (MayDiscardDesign(f)) f.end();
  };
  mnuUndo.Click = [this] { f.journal.undo(); };
  mnuRedo.Click = [this] { f.journal.redo(); };

  opens(mnuViewEdit, f.frmView);
  opens(mnuFon, f.frmFon);
  opens(mnuBassein, f.frmPosition);
  opens(mnuControlGroupe, f.frmSwitchGroupe);
  opens(mnuPotok, f.frm1);
  opens(mnuNasadki, f.frmNasadki);
  opens(mnuProgaControl, f.frmProgram);
  mnuProgaEdit.Click = [this] {
    ProgramEditorWindow& w = f.frmParam;
    // Only a hidden editor is cascaded, so choosing the item again leaves an open one where it is.
    if (!w.Visible()) f.arrangement.cascade(w);
    w.Show(this);
  };
  // Panels with no place in the start layout open the first time centred over the main window,
  // rather than in its corner over the menu bar; after that where the user left them.
  auto placed = std::make_shared<std::set<const Form*>>();
  // The set is shared by all these reactions and outlives wire through the captured pointer.
  // frmCom opens from both mnuCom and mnuComPort: whichever is used first places it, and the other
  // then leaves it alone.
  auto opensCentred = [this, placed](MenuItem& m, Form& w) {
    m.Click = [this, &w, placed] {
      // The insert runs before the visibility test, so a window that was already open counts as
      // placed and is not moved by a later click either.
      if (placed->insert(&w).second && !w.Visible()) {
        w.centreOver(*this);
        f.arrangement.cascade(w);
      }
      w.Show(this);
    };
  };
  opensCentred(mnuProgrKam, f.frmProgrKam);
  // "Коммуникации" holds the serial panel and the DMX output; the runner may still click it
  // for the serial panel, as before it had items.
  opensCentred(mnuCom, f.frmCom);
  opensCentred(mnuComPort, f.frmCom);
  opensCentred(mnuDmx, f.frmDmx);
  opensCentred(mnuPatch, f.frmPatch);
  opensCentred(mnuDmxMonitor, f.frmDmxMonitor);
  opensCentred(mnuTimecode, f.frmTimecode);

  mnuRealVisual.Click = [this] { choose({&mnuRealVisual, &mnuFastlVisual}, mnuRealVisual); };
  mnuFastlVisual.Click = [this] { choose({&mnuRealVisual, &mnuFastlVisual}, mnuFastlVisual); };
  auto view = [this](MenuItem& chosen) {
    chosen.Click = [this, &chosen] {
      choose({&mnuVievPersp, &mnuVievIzo}, chosen);
      f.frmGraph.Show(this);
      f.ms.render.redrawGraph = 1;
    };
  };
  view(mnuVievPersp);
  view(mnuVievIzo);
  mnuDiagramma.Click = [this] {
    f.frmDiagram.Show(this);
    f.ms.render.redrawDiagram = 1;
  };

  auto one = [](std::initializer_list<MenuItem*> group) {
    // An initializer_list does not keep its elements beyond the call, so the reactions hold a copy
    // in a vector.
    std::vector<MenuItem*> items(group);
    for (MenuItem* m : items)
      m->Click = [items, m] {
        for (MenuItem* o : items) o->setChecked(o == m);
      };
  };
  // Each call makes one independent set: choosing mnuLiveStreamPersp clears mnuTraektoriiPersp but
  // does not touch mnuLiveStreamIzo.
  one({&mnuTraektoriiPersp, &mnuLiveStreamPersp, &mnuOffStreamPersp});
  one({&mnuWhiteStreamPersp, &mnuColorStreamPersp});
  one({&mnuTraektoriiIzo, &mnuLiveStreamIzo, &mnuOffStreamIzo});
  one({&mnuWhiteStreamIzo, &mnuColorStreamIzo});
  toggle(mnuFonPersp);
  toggle(mnuZemlyaPersp);
  toggle(mnuBasseinPersp);
  toggle(mnuBasseinIzo);
  toggle(mnuKoordSetka);

  // Every switch of language resets the model, as the captions say, and the unsaved design is
  // offered for saving first; back in Russian, the captions the English set wrote are Russian
  // again.
  mnuRus.Click = [this] {
    // Asked before anything changes, so a refusal leaves the marks, the captions and the model as
    // they were.
    if (!MayDiscardDesign(f)) return;
    mnuRus.setChecked(true);
    mnuEnglish.setChecked(false);
    mnuEnglishFull.setChecked(false);
    for (auto& m : mnuLanguage) m->setChecked(false);
    // Leaving a catalogue tells the front end; leaving the short English set must as well.
    if (f.translation.language().empty()) f.captionsLanguageChanged();
    f.setLanguage("");
    // The captions go back before StartUp, so that the model starts with the Russian texts in
    // place.
    RestoreRussianCaptions(f);
    StartUp(f);
  };
  mnuEnglish.Click = [this] {
    if (!MayDiscardDesign(f)) return;
    mnuEnglish.setChecked(true);
    mnuEnglishFull.setChecked(false);
    for (auto& m : mnuLanguage) m->setChecked(false);
    if (f.translation.language().empty()) f.captionsLanguageChanged();
    f.setLanguage("");
    StartUp(f);
  };
  mnuEnglishFull.Click = [this] { switchLanguage("en", mnuEnglishFull); };

  mnuStartPosMod.Click = [this] { StartPosWindModel(f); };
  mnuKeepArrangement.Click = [this] {
    mnuKeepArrangement.setChecked(!mnuKeepArrangement.Checked());
    f.arrangement.keepChanged();
  };
  mnuAbout.Click = [this] { f.frmAbout.Show(this, true); };

  Resize = [this] {
    if (loaded_) f.arrangement.mainWindowChanged();
  };
  Unload = [this] { f.end(); };
}

void MainWindow::switchLanguage(const std::string& language, MenuItem& item) {
  // Availability is checked before the question about the unsaved design, so a missing catalogue
  // ends in a message and nothing else changes.
  if (!f.sv.languages || !f.sv.languages->catalogue(language)) {
    f.message("Язык " + language + " недоступен: перевод не найден");
    return;
  }
  if (!MayDiscardDesign(f)) return;
  f.setLanguage(language);
  mnuEnglish.setChecked(false);
  mnuEnglishFull.setChecked(false);
  for (auto& m : mnuLanguage) m->setChecked(false);
  // Set last, because the item is itself one of those just cleared: mnuEnglishFull or an entry of
  // mnuLanguage.
  item.setChecked(true);
  // Coming from mnuEnglish, the controls may still hold the short English set; this takes it out
  // before StartUp.
  RestoreRussianCaptions(f);
  StartUp(f);
}

void MainWindow::addLanguageItems(Languages* languages) {
  // The items are added once: a later call finds mnuLanguage filled and returns, and without a
  // languages object there is nothing to add.
  if (!languages || !mnuLanguage.empty()) return;
  for (const std::string& code : languages->available()) {
    if (code == "en") continue;  // "Английский язык полностью(сброс)"
    const TextCatalogue* c = languages->catalogue(code);
    // A catalogue names its language in its own words; the code stands in for a name left out.
    std::string name = c ? c->find("language", "Язык", {}) : std::string();
    // The name is empty when there is no catalogue or it leaves the name out; code "de" would then
    // give the item "de(сброс)".
    if (name.empty()) name = code;
    const int k = static_cast<int>(mnuLanguage.size());
    mnuLanguage.push_back(std::make_unique<MenuItem>(this, "mnuLanguage", name + "(сброс)", &mhe, k));
    // The plain pointer stays valid when the vector grows, because only the unique_ptrs move and
    // not the items they own.
    MenuItem* item = mnuLanguage.back().get();
    item->Click = [this, code, item] { switchLanguage(code, *item); };
  }
}

void MainWindow::load() {
  f.frmGraph.Show(this);
  Show();
  StartUp(f);
  // From here on Resize reaches the arrangement; resizes raised by the Show calls and StartUp
  // above are ignored.
  loaded_ = true;
  StartPosWindModel(f);
  // Restoring must follow the start layout, which moves every window in its list and would
  // overwrite places set earlier.
  f.arrangement.restore();
  // Centred last, since the start layout moves frmGraph.
  f.frmAbout.centreOver(f.frmGraph);
}

AboutWindow::AboutWindow(Fountain& f) : Window(f, "frmAbout", "  О программе QLN.m", 5400, 2400, RGB(192, 192, 192)) {
  place(lblTitle, 240, 240, 4920, 375).setCaption("Verdane-Quillon.m v4.0");
  lblTitle.setFontSize(12);
  lblTitle.setFontBold(true);
  lblTitle.setAlignment(Align::Center);
  place(lblVersion, 240, 720, 4920, 735)
      .setCaption("Проектирование и трёхмерная визуализация фонтанов и водных шоу");
  lblVersion.setAlignment(Align::Center);
  place(cmdOK, 2040, 1680, 1320, 435).setCaption("OK");
  cmdOK.Click = [this] { Hide(); };
  // With key preview the window receives the key before the focused control, so Esc (27) closes it
  // even while cmdOK has the focus.
  setKeyPreview(true);
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
}

}  // namespace quillon
