// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs follow the interface's language: Russian with the Russian interface, Qt's
// English with either English one, and back again.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "languages_qt.h"
#include "qt_dialog_texts.h"
#include "support/started_program.h"
#include "ui/fountain.h"

using namespace quillon;

namespace {

std::string FileDialogLookIn() { return QCoreApplication::translate("QFileDialog", "Look in:").toStdString(); }

TEST(DialogTexts, QtsDialogsSpeakTheInterfacesLanguage) {
  QtLanguages languages;
  test::StartedProgram p(0, 0, [&languages](Services& s) { s.languages = &languages; });
  Fountain& f = p.f;
  ASSERT_EQ(FileDialogLookIn(), "Look in:");
  {
    QtDialogTexts texts(f);
    EXPECT_EQ(texts.installed(), "ru");
    EXPECT_EQ(FileDialogLookIn(), "Перейти к:");
    struct Step {
      MenuItem* item;
      const char* installed;
      const char* lookIn;
    };
    MainWindow& mdi = f.frmMDI;
    for (const Step& s : {Step{&mdi.mnuEnglishFull, "", "Look in:"}, Step{&mdi.mnuRus, "ru", "Перейти к:"},
                          Step{&mdi.mnuEnglish, "", "Look in:"}, Step{&mdi.mnuRus, "ru", "Перейти к:"}}) {
      s.item->choose();
      EXPECT_EQ(texts.installed(), s.installed) << s.item->name();
      EXPECT_EQ(FileDialogLookIn(), s.lookIn) << s.item->name();
    }
  }
  // Gone, it leaves Qt's texts as they were, and a later switch touches nothing of it.
  EXPECT_EQ(FileDialogLookIn(), "Look in:");
  f.frmMDI.mnuEnglishFull.choose();
  f.frmMDI.mnuRus.choose();
  EXPECT_EQ(FileDialogLookIn(), "Look in:");
}

}  // namespace
