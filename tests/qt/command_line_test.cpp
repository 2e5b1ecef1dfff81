// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line as a user types it: the help and version answer without a display,
// a file named on the line is opened before the first script line runs, and a file that cannot
// be opened leaves the default design with the load's message.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "io/layout_text.h"
#include "io/project_file.h"
#include "io/project_layout.h"
#include "platform/headless.h"
#include "quillon_version.h"
#include "ui/fountain.h"

namespace {

// Runs the built quillon program as a child process, once or more per test, and judges it from
// outside by exit code, standard output and standard error. Each test hands its arguments, and
// often a script for standard input, to one helper that returns these three together. Runs share
// no state except files the tests put in a temporary directory, so a value can pass from one run
// to the next only through a saved file.
struct Outcome {
  int code = -1;
  std::string out, err;
};

// Blocks until the child ends, at most 10 s for its start and 60 s for its run. A failed start, a
// timeout and a crash all come back as code -1, which no test expects, so each shows up as a
// failed exit code check.
Outcome quillon(const QStringList& args, const std::string& input = {}, bool withDisplay = true) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!withDisplay) {
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // An inherited platform choice such as offscreen would let Qt start with no display and hide a
    // program that needs one.
    env.remove("QT_QPA_PLATFORM");
  }
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(QUILLON_BIN), args);
  Outcome r;
  if (!p.waitForStarted(10000)) return r;
  p.write(input.data(), static_cast<qint64>(input.size()));
  // Ends the child's standard input once the written bytes are out; a script read from "-" would
  // otherwise wait for more until the timeout.
  p.closeWriteChannel();
  if (!p.waitForFinished(60000)) {
    p.kill();
    // Reaps the killed child before p is destroyed; its output is dropped, so out and err stay
    // empty after a timeout.
    p.waitForFinished();
    return r;
  }
  // QProcess gives a meaningful exit code only after a normal exit.
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput().toStdString();
  r.err = p.readAllStandardError().toStdString();
  return r;
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
  const Outcome help = quillon({"--help"}, {}, false);
  EXPECT_EQ(help.code, 0) << help.err;
  EXPECT_NE(help.out.find("Usage: quillon [options] [FILE]"), std::string::npos) << help.out;
  for (const char* option : {"--script", "--lang", "--version"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  const Outcome version = quillon({"--version"}, {}, false);
  EXPECT_EQ(version.code, 0) << version.err;
  // rfind with position 0 can match only at the start, so the output must begin with the name and
  // version, while anything may follow.
  EXPECT_EQ(version.out.rfind(std::string("quillon ") + QUILLON_VERSION, 0), 0u) << version.out;
}

TEST(CommandLine, WrongWordsAreRefusedWithAHint) {
  struct Case {
    QStringList args;
    const char* says;
  } cases[] = {
      {{"--bogus"}, "Unknown option 'bogus'"},
      {{"--lang", "de", "--script", "-"}, "unknown language 'de'"},
      {{"a.qln", "b.qln"}, "one file at a time"},
      {{"--script"}, "Missing value after '--script'"},
  };
  for (const Case& c : cases) {
    // Without a display, so the refusal has to come before the program needs one.
    const Outcome r = quillon(c.args, {}, false);
    EXPECT_EQ(r.code, 1) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

TEST(CommandLine, AFileOnTheLineIsOpenedBeforeTheScript) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string saved = QDir(dir.path()).filePath("demo.qln").toStdString();
  // The dialog line supplies the path before the click that saves to it, so their order matters.
  const Outcome save = quillon({"--script", "-"}, "set frm1.hsbRad 250\ndialog " + saved + "\nclick frmMDI.mnuSave_As_qln\n");
  ASSERT_EQ(save.code, 0) << save.err << save.out;

  // A new process knows nothing of the 250 set above, so it can only come from the saved file.
  const Outcome loaded = quillon({QString::fromStdString(saved), "--script", "-"}, "print GroupeRecord 0 3\n");
  EXPECT_EQ(loaded.code, 0) << loaded.err;
  EXPECT_EQ(loaded.out, "GroupeRecord 0 3 = 250\n");

  // Not a project: the message the menu's load gives, and the start-up design.
  const std::string junk = QDir(dir.path()).filePath("junk.qln").toStdString();
  {
    // The inner scope closes the file, which flushes it to disk before the child reads it.
    QFile f(QString::fromStdString(junk));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a project\r\n");
  }
  const Outcome refused = quillon({QString::fromStdString(junk), "--script", "-"}, "print GroupeRecord 0 3\n");
  // Unlike a wrong option, which ends with 1, an unreadable file still lets the script run and
  // exit with 0.
  EXPECT_EQ(refused.code, 0) << refused.err;
  EXPECT_NE(refused.out.find("message: "), std::string::npos) << refused.out;
  EXPECT_NE(refused.out.find("junk.qln"), std::string::npos) << refused.out;
  // A run with no file supplies the expected start-up value, so the test holds no copy of it.
  const Outcome fresh = quillon({"--script", "-"}, "print GroupeRecord 0 3\n");
  EXPECT_NE(refused.out.find(fresh.out), std::string::npos) << refused.out << " vs " << fresh.out;
}

TEST(CommandLine, APlayerFileOnTheLineIsImported) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The start design with one value of its own, written as a player file.
  quillon::HeadlessServices hs;
  quillon::Fountain f(hs.services());
  f.load();
  // The same cell that the script prints below as GroupeRecord 0 3.
  f.ms.stores.GR(0, quillon::grp::Rad) = 250;
  auto img = std::make_unique<quillon::ProjectImage>();
  quillon::TakeProjectImage(f.ms, *img);
  const QString trm = QDir(dir.path()).filePath("show.TRM");
  {
    QFile file(trm);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string text = quillon::LayoutText(*img, quillon::LayoutKind::Player);
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  const Outcome imported = quillon({trm, "--script", "-"}, "print GroupeRecord 0 3\nprint frmMDI.Caption\n");
  EXPECT_EQ(imported.code, 0) << imported.err;
  // Imported, not opened: the design keeps no project file of its own.
  EXPECT_EQ(imported.out.find("message: "), std::string::npos) << imported.out;
  EXPECT_NE(imported.out.find("GroupeRecord 0 3 = 250\n"), std::string::npos) << imported.out;
  EXPECT_EQ(imported.out.find("show.TRM"), std::string::npos) << imported.out;
}

TEST(CommandLine, LangEnStartsInTheFullEnglishInterface) {
  const Outcome en = quillon({"--lang", "en", "--script", "-"}, "print frm1.Caption\n");
  EXPECT_EQ(en.code, 0) << en.err;
  const Outcome ru = quillon({"--lang", "ru", "--script", "-"}, "print frm1.Caption\n");
  EXPECT_EQ(ru.code, 0) << ru.err;
  // Were the option ignored, both runs would print the same caption.
  EXPECT_NE(en.out, ru.out);
  EXPECT_NE(en.out.find("Group parameters"), std::string::npos) << en.out;
}

}  // namespace
