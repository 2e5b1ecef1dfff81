// SPDX-License-Identifier: GPL-3.0-or-later
// The whole interface in English (full), with the catalogues built into the program: every
// automation script runs after the switch, and nothing it shows, prints or says is Cyrillic.
// A window or a message added later is walked as soon as a script drives it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "app.h"
#include "controls/static_controls.h"
#include "files_qt.h"
#include "languages_qt.h"
#include "platform/headless.h"
#include "script/runner.h"
#include "services_qt.h"
#include "ui/control_help.h"
#include "ui/fountain.h"
#include "ui/translation.h"

using namespace quillon;

namespace {

// What one script run in a language shows: its printed lines and its messages.
struct ScriptRun {
  std::vector<std::string> lines;
  int status = 0;
};

// Runs the script lines after the first on a program started as the runner starts it.
ScriptRun RunIn(const std::string& language, const std::string& script) {
  HeadlessServices hs;
  QtTextDrawer text;
  QtImageIO images;
  QtLanguages languages;
  Services sv = hs.services();
  sv.text = &text;
  sv.images = &images;
  sv.languages = &languages;
  std::ostringstream out;
  std::ostringstream err;
  hs.messages.sink = [&out](const std::string& m) { out << "message: " << m << "\n"; };
  Fountain f(sv);
  f.load();
  ScriptServices scripted{&hs.files, &hs.sound, &hs.random, &hs.clock, WaitWithEvents};
  ScriptRunner runner(f, scripted, out, err);
  std::istringstream in(language + "\n" + script + "\nprint captions\n");
  ScriptRun r;
  r.status = runner.run(in);
  std::istringstream lines(out.str());
  for (std::string l; std::getline(lines, l);) r.lines.push_back(l);
  return r;
}

std::string ReadAll(const QString& path) {
  std::ifstream in(path.toStdString());
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The text a line shows: what follows " = ", or a message's text. A path names a file on the
// disk (an animation frame is "Кадр 000001.bmp" in the format's own words), not a text of the
// program, and is left out: everything from the first "/" to the next "(" or the end.
std::string Shown(const std::string& line) {
  const auto eq = line.find(" = ");
  std::string s = eq != std::string::npos ? line.substr(eq + 3) : line;
  for (auto slash = s.find('/'); slash != std::string::npos; slash = s.find('/', slash)) {
    const auto end = s.find_first_of("(", slash);
    s.erase(slash, end == std::string::npos ? std::string::npos : end - slash);
    if (end == std::string::npos) break;
    ++slash;
  }
  return s;
}

TEST(EnglishFull, NoScriptShowsACyrillicText) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  const QString old = QDir::currentPath();
  QDir::setCurrent(work.path());
  qputenv("QUILLON_COM10", "/nonexistent/quillon-com10");
  const QStringList scripts = QDir(QStringLiteral(QUILLON_TEST_DATA "/scripts")).entryList({"*.qs"}, QDir::Files, QDir::Name);
  ASSERT_FALSE(scripts.isEmpty());
  std::set<std::string> missing;
  size_t walked = 0;
  size_t run = 0;
  for (const QString& name : scripts) {
    const std::string text = ReadAll(QStringLiteral(QUILLON_TEST_DATA "/scripts/") + name);
    // A script that goes back to Russian shows Russian on purpose.
    if (text.find("frmMDI.mnuRus") != std::string::npos) continue;
    ++run;
    const ScriptRun r = RunIn("click frmMDI.mnuEnglishFull", text);
    walked += r.lines.size();
    for (const std::string& l : r.lines)
      if (HasCyrillic(Shown(l))) missing.insert(l);
  }
  QDir::setCurrent(old);
  qunsetenv("QUILLON_COM10");
  // print captions alone lists hundreds of lines per script.
  EXPECT_GT(run, 20u);
  EXPECT_GT(walked, 300 * run);
  std::string list;
  for (const std::string& l : missing) list += "  " + l + "\n";
  EXPECT_TRUE(missing.empty()) << missing.size() << " texts have no English in translations/quillon_en.ts; add a "
                               << "line <message><source>TEXT</source><translation>ENGLISH</translation></message> "
                               << "to the window's context (or \"common\"):\n"
                               << list;
}

TEST(EnglishFull, RussianAgainIsTheStartOnEveryWindow) {
  const ScriptRun start = RunIn("", "");
  const ScriptRun back = RunIn("click frmMDI.mnuEnglishFull", "click frmMDI.mnuEnglish\nclick frmMDI.mnuRus");
  ASSERT_GT(start.lines.size(), 500u);
  EXPECT_EQ(back.lines, start.lines);
  const ScriptRun english = RunIn("click frmMDI.mnuEnglishFull", "");
  ASSERT_EQ(english.lines.size(), start.lines.size());
  // The same controls, other texts: the frame of the camera panel, say.
  const auto at = std::find(start.lines.begin(), start.lines.end(), "frmView.Frame2.Caption = Камера");
  ASSERT_NE(at, start.lines.end());
  EXPECT_EQ(english.lines[static_cast<size_t>(at - start.lines.begin())], "frmView.Frame2.Caption = Camera");
  // A number stays the number it is (a value label's "5"), but for the geometry list's bare items.
  for (size_t k = 0; k < start.lines.size(); ++k) {
    const std::string value = start.lines[k].substr(start.lines[k].find(" = ") + 3);
    if (value.empty() || value.find_first_not_of("-.0123456789 ") != std::string::npos) continue;
    if (start.lines[k].rfind("frm1.cboTypeGroupeGeom.List(", 0) == 0) {
      EXPECT_NE(english.lines[k], start.lines[k]);
    } else {
      EXPECT_EQ(english.lines[k], start.lines[k]);
    }
  }
}

// A translator's new language: a .ts file made into a catalogue by lrelease, put in a folder
// the program is told of, with no code and no build.
TEST(EnglishFull, AThirdLanguageIsOneFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString ts = dir.filePath("quillon_xx.ts");
  QFile file(ts);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx" sourcelanguage="ru">
<context><name>language</name><message><source>Язык</source><translation>Pseudo</translation></message></context>
<context><name>frmView</name><message><source>Камера</source><translation>[Kkaammeerraa]</translation></message></context>
<context><name>common</name><message><source>Ошибка!  Файл %1 не прочитан: %2</source><translation>[Eerrrroorr %1 / %2]</translation></message></context>
</TS>
)");
  file.close();
  const QString lrelease = QStringLiteral(QUILLON_LRELEASE);
  ASSERT_EQ(QProcess::execute(lrelease, {"-silent", ts, "-qm", dir.filePath("quillon_xx.qm")}), 0) << lrelease.toStdString();
  qputenv("QUILLON_TRANSLATIONS", dir.path().toLocal8Bit());
  const ScriptRun r = RunIn("print frmMDI.mnuLanguage(0).Caption",
                      "click frmMDI.mnuLanguage(0)\nprint frmMDI.mnuLanguage(0).Checked\nprint frmView.Frame2.Caption\n"
                      "print frmView.Label18.Caption\ndialog /nonexistent/q.qln\nclick frmMDI.mnuLoadFileProg_qln");
  qunsetenv("QUILLON_TRANSLATIONS");
  const std::vector<std::string> head(r.lines.begin(), r.lines.begin() + std::min<size_t>(6, r.lines.size()));
  const std::vector<std::string> expected = {
      "frmMDI.mnuLanguage(0).Caption = Pseudo(сброс)", "frmMDI.mnuLanguage(0).Checked = True",
      "frmView.Frame2.Caption = [Kkaammeerraa]",
      "frmView.Label18.Caption = Наклон:",  // not in the catalogue: as the window holds it
      "message: [Eerrrroorr /nonexistent/q.qln / файл не открывается]"};
  EXPECT_EQ(std::vector<std::string>(head.begin(), head.begin() + std::min<size_t>(5, head.size())), expected);
}

// Every control a user acts on has a tool tip in both languages, the English one without a
// Cyrillic letter; the Edit menu names its steps in English too.
TEST(EnglishFull, EveryControlThatTakesInputHasAnEnglishToolTip) {
  HeadlessServices hs;
  QtLanguages languages;
  Services sv = hs.services();
  sv.languages = &languages;
  Fountain f(sv);
  f.load();
  std::ostringstream out, err;
  ScriptRunner runner(f, ScriptServices{&hs.files, &hs.sound, &hs.random, &hs.clock, WaitWithEvents}, out, err);
  std::istringstream in("click frmMDI.mnuEnglishFull\nclick frmSwitchGroupe.optGroupeNum(2)\nset frm1.vsbHeight 30\n");
  ASSERT_EQ(runner.run(in), 0) << err.str();
  EXPECT_EQ(f.translation.caption(f.frmMDI.mnuUndo), "Undo: Jet height of group 3");
  f.frmParam.hsbCtScen.setValue(4);
  EXPECT_EQ(f.translation.text("frmMDI", HelpStepName(f, f.frmParam.hsbSmSm)), "Base of the head of group 3, scene 4");
  EXPECT_EQ(f.translation.text("frmMDI", HelpStepName(f, f.frmParam.hsbLength)), "Scene length, scene 4");
  EXPECT_EQ(f.translation.text("frmMDI", HelpStepName(f, f.frmProgrKam.hsbSmYKam)),
            "Camera distance base, camera scene 0");
  EXPECT_EQ(f.translation.toolTip(f.frmProgrKam.hsbSmYKam), "Camera distance base (m): 0 to 100");
  // The short English set ("Английский язык") has no texts for the names; the full catalogue lends its own.
  {
    Fountain g(sv);
    g.load();
    std::ostringstream o, e;
    ScriptRunner r(g, ScriptServices{&hs.files, &hs.sound, &hs.random, &hs.clock, WaitWithEvents}, o, e);
    std::istringstream script("click frmMDI.mnuEnglish\nset frmPosition.hsbNuglov 12\n");
    ASSERT_EQ(r.run(script), 0) << e.str();
    EXPECT_EQ(g.frmMDI.mnuUndo.Caption(), "Undo: Number of pool sides");
  }
  std::vector<std::string> wrong;
  size_t walked = 0;
  for (const Form* fm : f.forms())
    for (const Control* c : fm->controls()) {
      const bool typed = c->kind() == ControlKind::Label && static_cast<const Label*>(c)->typed;
      const bool pointer = (c->kind() == ControlKind::PictureBox || c->kind() == ControlKind::Label) &&
                           (c->Click || c->DblClick || c->MouseDown || typed);
      switch (c->kind()) {
        case ControlKind::ScrollBar:
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::TextBox:
        case ControlKind::CommandButton: break;
        default:
          if (!pointer) continue;
      }
      ++walked;
      const std::string shown = f.translation.toolTip(*c);
      if (c->ToolTipText().empty() || shown.empty() || HasCyrillic(shown))
        wrong.push_back(fm->name() + "." + c->fullName() + " = " + shown);
    }
  EXPECT_GT(walked, 150u);
  std::string list;
  for (const std::string& w : wrong) list += "  " + w + "\n";
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " controls have no English tool tip:\n" << list;
}

}  // namespace
