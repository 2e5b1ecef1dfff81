// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's saves: the file writer behind them, and the save dialog's extension and its
// question before replacing a file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "services_qt.h"

#if __has_include(<sys/wait.h>)
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#define QUILLON_HAVE_FORK 1
#endif

using namespace quillon;

namespace {
std::string Read(const QString& path) {
  std::ifstream f(path.toStdString(), std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}
void Write(const QString& path, const std::string& bytes) {
  std::ofstream f(path.toStdString(), std::ios::binary | std::ios::trunc);
  f << bytes;
}
}  // namespace

TEST(QtFileWriter, CommitReplacesAndAnUnfinishedFileLeavesTheOldOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.qln");
  Write(path, "old");
  QtFileWriter w;
  {
    std::string err;
    auto f = w.begin(path.toStdString(), err);
    ASSERT_TRUE(f) << err;
    ASSERT_TRUE(f->write("half of a new", 13));
  }
  EXPECT_EQ(Read(path), "old");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
  EXPECT_EQ(WriteWholeFile(w, path.toStdString(), "new\r\n"), "");
  EXPECT_EQ(Read(path), "new\r\n");
}

#ifdef QUILLON_HAVE_FORK
TEST(QtFileWriter, ReadOnlyFolderFailsAndKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("show.qln");
  Write(path, "old");
  chmod(path.toLocal8Bit().constData(), 0666);
  chmod(dir.path().toLocal8Bit().constData(), 0555);
  // Root writes anywhere; the save runs in a process of its own without those rights.
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    QtFileWriter w;
    const std::string err = WriteWholeFile(w, path.toStdString(), "new");
    _exit(!err.empty() && Read(path) == "old" ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  chmod(dir.path().toLocal8Bit().constData(), 0755);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Read(path), "old");
}

TEST(QtFileWriter, KillingTheProgramDuringASaveLeavesTheOldFileOrTheNew) {
  QTemporaryDir dir;
  const QString path = dir.filePath("big.qln");
  const std::string a(8u << 20, 'a'), b(8u << 20, 'b');
  Write(path, a);
  for (int round = 0; round < 8; ++round) {
    const pid_t child = fork();
    if (child == 0) {
      QtFileWriter w;
      for (int k = 0;; ++k) WriteWholeFile(w, path.toStdString(), k % 2 ? a : b);
    }
    usleep(static_cast<useconds_t>(15000 + 11000 * round));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string now = Read(path);
    ASSERT_TRUE(now == a || now == b) << "round " << round << ": a mix of " << now.size() << " bytes";
  }
}

// The desktop's saves killed a hundred times at random moments: the project is always one whole
// version, what a cut save leaves beside it is at most one file, and the next save leaves
// nothing but the project.
TEST(QtFileWriter, AHundredKillsLeaveAWholeFileAndAtMostOneUnfinishedThatTheNextSaveClears) {
  QTemporaryDir dir;
  const QString path = dir.filePath("show.qln");
  const std::string a(1u << 20, 'a'), b(1u << 20, 'b');
  Write(path, a);
  auto others = [&] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size() - 1; };
  unsigned delays = 7;
  for (int round = 0; round < 100; ++round) {
    const pid_t child = fork();
    if (child == 0) {
      QtFileWriter w;
      for (int k = 0;; ++k) WriteWholeFile(w, path.toStdString(), k % 2 ? a : b);
    }
    delays = delays * 1103515245u + 12345u;
    usleep(500 + (delays >> 8) % 8000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string now = Read(path);
    ASSERT_TRUE(now == a || now == b) << "round " << round << ": a mix of " << now.size() << " bytes";
    ASSERT_LE(others(), 1) << "round " << round << ": " << QDir(dir.path()).entryList(QDir::Files).join(' ').toStdString();
  }
  QtFileWriter w;
  EXPECT_EQ(WriteWholeFile(w, path.toStdString(), "done"), "");
  EXPECT_EQ(Read(path), "done");
  EXPECT_EQ(others(), 0) << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}
#endif

namespace {
// Types name into the save dialog that will be open when the event loop runs next and accepts
// it; when a question about replacing a file comes up, answers it with replace.
void TypeIntoSaveDialog(const QString& name, bool* asked, bool replace) {
  QTimer::singleShot(0, [=] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d) {  // not the dialog expected: close whatever it is rather than wait for ever
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
      return;
    }
    QTimer::singleShot(5000, d, &QFileDialog::reject);  // a question that never came
    d->selectFile(name);
    QTimer::singleShot(0, [=] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      *asked = true;
      QAbstractButton* answer = box->button(replace ? QMessageBox::Yes : QMessageBox::No);
      if (answer) answer->click();
      if (!replace) QTimer::singleShot(0, d, &QFileDialog::reject);
    });
    static_cast<QDialog*>(d)->accept();  // the file dialog's own accept, as its Save button does
  });
}
}  // namespace

TEST(QtFileDialog, SaveAddsTheExtensionOfItsFirstFilter) {
  QTemporaryDir dir;
  bool asked = false;
  TypeIntoSaveDialog("plain", &asked, true);
  QtFileDialog dialogs;
  const auto path = dialogs.save("Сохранить", {{"QLN Files(*.qln)", "*.qln"}, {"All Files(*.*)", "*.*"}},
                                 dir.filePath("start.qln").toStdString());
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, dir.filePath("plain.qln").toStdString());
  EXPECT_FALSE(asked);
}

TEST(QtFileDialog, SaveAsksBeforeReplacingAFile) {
  QTemporaryDir dir;
  Write(dir.filePath("there.qln"), "old");
  QtFileDialog dialogs;
  const std::vector<FileFilter> filters{{"QLN Files(*.qln)", "*.qln"}, {"All Files(*.*)", "*.*"}};
  bool asked = false;
  TypeIntoSaveDialog("there", &asked, false);
  EXPECT_FALSE(dialogs.save("Сохранить", filters, dir.filePath("start.qln").toStdString()).has_value());
  EXPECT_TRUE(asked);
  asked = false;
  TypeIntoSaveDialog("there", &asked, true);
  const auto path = dialogs.save("Сохранить", filters, dir.filePath("start.qln").toStdString());
  EXPECT_TRUE(asked);
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, dir.filePath("there.qln").toStdString());
}
