// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "io/exports.h"
#include "ui/window.h"

namespace quillon {

// frmMDI: the maximised main window with the menu bar and the display switches.
class MainWindow : public Window {
 public:
  // The menu items and the export panel are built by their member initialisers, in the order they
  // are declared, before this constructor's body runs. The body can therefore use them at once.
  explicit MainWindow(Fountain& f);
  // Load of the main window: view window, main window, start-up, layout, about box placement.
  void load();

  // An item is given this window, a name, a caption and, below the top level, the address of its
  // parent. A parent stands above its children here, so it is already constructed when a child's
  // initialiser passes its address, and destruction runs backwards, children first. Keep that
  // order when adding an item.
  MenuItem mnuFile{this, "mnuFile", "Файл"};
  MenuItem mnuLoadFileProg_trm{this, "mnuLoadFileProg_trm", "Загрузить программу фонтана  *.trm...", &mnuFile};
  MenuItem mnuLoadFileProg_qln{this, "mnuLoadFileProg_qln", "Загрузить программу фонтана  *.qln...", &mnuFile};
  MenuItem mnuSave{this, "mnuSave", "Сохранить", &mnuFile};
  MenuItem mnuSave_As_qln{this, "mnuSave_As_qln", "Сохранить программу фонтана как  *.qln...", &mnuFile};
  MenuItem mnuRecent{this, "mnuRecent", "Последние файлы", &mnuFile};
  // The eight recent-file items share one name and differ in the last argument, 0 to 7, which
  // matches the digit in the member. The name alone does not tell them apart.
  MenuItem mnuRecentFile0{this, "mnuRecentFile", "", &mnuRecent, 0};
  MenuItem mnuRecentFile1{this, "mnuRecentFile", "", &mnuRecent, 1};
  MenuItem mnuRecentFile2{this, "mnuRecentFile", "", &mnuRecent, 2};
  MenuItem mnuRecentFile3{this, "mnuRecentFile", "", &mnuRecent, 3};
  MenuItem mnuRecentFile4{this, "mnuRecentFile", "", &mnuRecent, 4};
  MenuItem mnuRecentFile5{this, "mnuRecentFile", "", &mnuRecent, 5};
  MenuItem mnuRecentFile6{this, "mnuRecentFile", "", &mnuRecent, 6};
  MenuItem mnuRecentFile7{this, "mnuRecentFile", "", &mnuRecent, 7};
  // Separators have "-" as caption but are full members with names of their own, numbered afresh
  // within each menu.
  MenuItem mnuFileSep1{this, "mnuFileSep1", "-", &mnuFile};
  MenuItem mnuLoadPic{this, "mnuLoadPic", "Вставить изображение фона...", &mnuFile};
  MenuItem mnuDelPic{this, "mnuDelPic", "Удалить изображение фона ", &mnuFile};
  MenuItem mnuFileSep2{this, "mnuFileSep2", "-", &mnuFile};
  MenuItem mnuSaveFrmGraph{this, "mnuSaveFrmGraph", "Сохранить изображение  как  *.bmp...", &mnuFile};
  MenuItem mnuFileSep3{this, "mnuFileSep3", "-", &mnuFile};
  // exportPanel below is built from this item and mnuCreateTPL. Both are declared before it, so
  // they exist when it is constructed and are destroyed after it.
  MenuItem mnuAnimation{this, "mnuAnimation", "Создать анимацию...", &mnuFile};
  MenuItem mnuCreateTPL{this, "mnuCreateTPL", "Создать TPL файл...", &mnuFile};
  MenuItem mnuExportVideo{this, "mnuExportVideo", "Экспорт видео...", &mnuFile};
  MenuItem mnuFileSep4{this, "mnuFileSep4", "-", &mnuFile};
  MenuItem mnuEnd{this, "mnuEnd", "Закрыть", &mnuFile};

  // This is the menu with undo and redo; mnuEdit, the next one, holds the modelling commands in
  // spite of its name.
  MenuItem mnuRedaktor{this, "mnuRedaktor", "Правка"};
  MenuItem mnuUndo{this, "mnuUndo", "Отменить", &mnuRedaktor};
  MenuItem mnuRedo{this, "mnuRedo", "Повторить", &mnuRedaktor};

  MenuItem mnuEdit{this, "mnuEdit", "Моделирование"};
  MenuItem mnuViewEdit{this, "mnuViewEdit", "Вид", &mnuEdit};
  MenuItem mnuFon{this, "mnuFon", "Фон", &mnuEdit};
  MenuItem mnuBassein{this, "mnuBassein", "Чаша", &mnuEdit};
  // A child of mnuEdit that is a parent itself: the three items after it sit one level deeper, and
  // the separator then returns to mnuEdit.
  MenuItem mnuGroupe{this, "mnuGroupe", "Группы", &mnuEdit};
  MenuItem mnuControlGroupe{this, "mnuControlGroupe", "Управление ", &mnuGroupe};
  MenuItem mnuPotok{this, "mnuPotok", "Параметры ", &mnuGroupe};
  MenuItem mnuNasadki{this, "mnuNasadki", "Насадки", &mnuGroupe};
  MenuItem mnuEditSep1{this, "mnuEditSep1", "-", &mnuEdit};
  MenuItem mnuProgaControl{this, "mnuProgaControl", "Динамический фонтан", &mnuEdit};
  MenuItem mnuProgaEdit{this, "mnuProgaEdit", "Программа фонтана", &mnuEdit};
  MenuItem mnuProgrKam{this, "mnuProgrKam", "Программа камеры", &mnuEdit};

  MenuItem mnuVizualization{this, "mnuVizualization", "Визуализация"};
  MenuItem mnuRealVisual{this, "mnuRealVisual", "Полный рендеринг", &mnuVizualization};
  MenuItem mnuFastlVisual{this, "mnuFastlVisual", "Ключевые точки", &mnuVizualization};
  MenuItem mnuVizSep1{this, "mnuVizSep1", "-", &mnuVizualization};
  MenuItem mnuVievPersp{this, "mnuVievPersp", " 3D", &mnuVizualization};
  MenuItem mnuVievIzo{this, "mnuVievIzo", "План", &mnuVizualization};
  MenuItem mnuVizSep2{this, "mnuVizSep2", "-", &mnuVizualization};
  MenuItem mnuDiagramma{this, "mnuDiagramma", "Диаграмма", &mnuVizualization};

  MenuItem mhe{this, "mhe", "Настройки"};
  // The name passed on is Cyrillic while the member is spelt in Latin letters, as with tor below,
  // so a text search for one spelling does not find the other.
  MenuItem ime{this, "име", "Отобразить в 3D: ", &mhe};
  MenuItem mnuTraektoriiPersp{this, "mnuTraektoriiPersp", "Траектории струй", &ime};
  MenuItem mnuLiveStreamPersp{this, "mnuLiveStreamPersp", "Живые струи", &ime};
  MenuItem mnuOffStreamPersp{this, "mnuOffStreamPersp", "Скрыть поток", &ime};
  MenuItem imeSep1{this, "imeSep1", "-", &ime};
  MenuItem mnuWhiteStreamPersp{this, "mnuWhiteStreamPersp", "Белая подсветка", &ime};
  MenuItem mnuColorStreamPersp{this, "mnuColorStreamPersp", "Цветная подсветка", &ime};
  MenuItem imeSep2{this, "imeSep2", "-", &ime};
  MenuItem mnuFonPersp{this, "mnuFonPersp", "Фон", &ime};
  MenuItem mnuZemlyaPersp{this, "mnuZemlyaPersp", "Земля", &ime};
  MenuItem mnuBasseinPersp{this, "mnuBasseinPersp", "Чаша", &ime};
  // The counterpart of ime for the plan view, with Izo in place of Persp for the switches both
  // views have. Background and ground have no item here; the coordinate grid has none there.
  MenuItem tor{this, "тор", "Отобразить в плане:", &mhe};
  MenuItem mnuTraektoriiIzo{this, "mnuTraektoriiIzo", "Траектории струй", &tor};
  MenuItem mnuLiveStreamIzo{this, "mnuLiveStreamIzo", "Живые струи", &tor};
  MenuItem mnuOffStreamIzo{this, "mnuOffStreamIzo", "Скрыть поток", &tor};
  MenuItem torSep1{this, "torSep1", "-", &tor};
  MenuItem mnuWhiteStreamIzo{this, "mnuWhiteStreamIzo", "Белая подсветка", &tor};
  MenuItem mnuColorStreamIzo{this, "mnuColorStreamIzo", "Цветная подсветка", &tor};
  MenuItem torSep2{this, "torSep2", "-", &tor};
  MenuItem mnuBasseinIzo{this, "mnuBasseinIzo", "Чаша", &tor};
  MenuItem mnuKoordSetka{this, "mnuKoordSetka", "Координатная сетка", &tor};
  MenuItem mheSep1{this, "mheSep1", "-", &mhe};
  MenuItem mnuRus{this, "mnuRus", "Русский язык", &mhe};
  // The word in brackets tells the user that this choice also resets the model, the announcement
  // that switchLanguage's comment refers to.
  MenuItem mnuEnglish{this, "mnuEnglish", "Английский язык(сброс)", &mhe};
  MenuItem mnuEnglishFull{this, "mnuEnglishFull", "Английский язык полностью(сброс)", &mhe};

  MenuItem mnuCom{this, "mnuCom", "Коммуникации"};
  MenuItem mnuComPort{this, "mnuComPort", "COM-порт...", &mnuCom};
  MenuItem mnuDmx{this, "mnuDmx", "Выход DMX...", &mnuCom};
  MenuItem mnuPatch{this, "mnuPatch", "Коммутация DMX...", &mnuCom};
  MenuItem mnuDmxMonitor{this, "mnuDmxMonitor", "Монитор DMX...", &mnuCom};
  MenuItem mnuTimecode{this, "mnuTimecode", "Тайм-код...", &mnuCom};
  MenuItem mnuWindow{this, "mnuWindow", "Окна"};
  MenuItem mnuStartPosMod{this, "mnuStartPosMod", "Моделирование:стартовый порядок", &mnuWindow};
  MenuItem mnuKeepArrangement{this, "mnuKeepArrangement", "Сохранять мою расстановку", &mnuWindow};
  MenuItem mnuAbout{this, "mnuAbout", "О программе"};

  // The export switches the frame tick reads and clears.
  ExportTickPanel exportPanel{mnuAnimation, mnuCreateTPL};

  // One item under "Настройки" for every further interface language a translator added, in the
  // order the catalogues were found; made once, before a front end shows the menus.
  std::vector<std::unique_ptr<MenuItem>> mnuLanguage;
  // mnuLanguage holds its items through unique_ptr, so when the vector grows only the pointers
  // move and the address of an item already made stays valid.
  void addLanguageItems(Languages* languages);

  // The top-level menus in the order of the menu bar.
  std::vector<MenuItem*> menuBar() const;

  // The project dialogs, each remembering the last file chosen in it; the player import shares
  // the open dialog.
  std::string dlgOpenFileName;
  std::string dlgSaveFileName;

 private:
  void wire();
  bool loaded_ = false;
  // Static, so it sees no window state: the caller passes the group of items as well as the chosen
  // one. The array behind an initializer_list written in the call lasts only for that call, so the
  // list must not be kept.
  static void choose(std::initializer_list<MenuItem*> group, MenuItem& chosen);
  // Shows the windows in language, item's mark set and every other language's cleared, and
  // resets the model as the items announce.
  void switchLanguage(const std::string& language, MenuItem& item);
};

// frmAbout: the modal about box.
class AboutWindow : public Window {
 public:
  explicit AboutWindow(Fountain& f);
  Label lblTitle{this, "lblTitle"};
  Label lblVersion{this, "lblVersion"};
  CommandButton cmdOK{this, "cmdOK"};
};

}  // namespace quillon
