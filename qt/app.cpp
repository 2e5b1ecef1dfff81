// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <cstring>
#include <fstream>
#include <iostream>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "control_binding.h"
#include "files_qt.h"
#include "process_qt.h"
#include "languages_qt.h"
#include "network_parts.h"
#include "platform/headless.h"
#include "script/runner.h"
#include "serial_port_qt.h"
#include "services_qt.h"
#include "recovery_qt.h"
#include "ui/autosave.h"
#include "timecode_qt.h"
#include "ui/fountain.h"
#include "ui/project_commands.h"
#include "quillon_version.h"

namespace quillon {

void ApplyStartOptions(Fountain& f, const StartOptions& o) {
  if (o.english) f.frmMDI.mnuEnglishFull.choose();
  if (!o.file.isEmpty()) OpenLayoutPath(f, o.file.toStdString());
}

namespace {

int runScript(const char* path, const StartOptions& options) {
  HeadlessServices hs;
  QtTextDrawer text;
  QtImageIO images;
  // Real datagrams, so that a listener sees what a controller would; the settings stay in
  // memory, so that a script leaves nothing behind.
  OnDemandDatagramSender datagrams;
  QtSerialPort serial;
  QtFileWriter writer;
  WholeFileSaver binaryFiles{writer};
  QtFilePatcher patcher;
  QtProcessRunner processes;
  QtLanguages languages;
  Services sv = hs.services();
  sv.languages = &languages;
  sv.text = &text;
  sv.images = &images;
  sv.datagrams = &datagrams;
  sv.serial = &serial;
  sv.binaryFiles = &binaryFiles;
  sv.patcher = &patcher;
  sv.processes = &processes;
  // Timecode is heard and sent for real too; the LTC input is a recording (`ltc-in`).
  OnDemandDatagramListener timecodeListener;
  AlsaMidiPort midi;
  sv.timecode.listener = &timecodeListener;
  sv.timecode.midi = &midi;
  hs.messages.sink = [](const std::string& m) { std::cout << "message: " << m << "\n"; };
  hs.messages.beepSink = [] { std::cout << "beep\n"; };
  hs.messages.questionSink = [](const std::string& m) { std::cout << "question: " << m << "\n"; };
  hs.sound.clickSink = [] { std::cout << "beep\n"; };
  std::ifstream file;
  std::istream* in = &std::cin;
  if (std::strcmp(path, "-") != 0) {
    file.open(path);
    if (!file) {
      std::cerr << "error: cannot read " << path << "\n";
      return 2;
    }
    in = &file;
  }
  Fountain f(sv);
  // Texts drawn into the picture follow the language as the windows' texts do.
  setShownLanguage(&f.translation);
  f.load();
  ApplyStartOptions(f, options);
  ScriptServices scripted{&hs.files, &hs.sound, &hs.random, &hs.clock, WaitWithEvents};
  ScriptRunner runner(f, scripted, std::cout, std::cerr);
  runner.answerQuestionsIn(&hs.messages);
  QtRecoveryFolder recovery;
  f.recovery = &recovery;
  runner.atStart = [&f] { OfferRecovery(f); };
  // The autosave's clock runs while a script sleeps, as on the desktop.
  QTimer autosave;
  QObject::connect(&autosave, &QTimer::timeout, [&f] { AutosaveIfModified(f); });
  autosave.start(kAutosaveMs);
  const int status = runner.run(*in);
  // The end of a script is a clean quit.
  RemoveRecovery(f);
  f.recovery = nullptr;
  setShownLanguage(nullptr);
  return status;
}

}  // namespace

namespace {

// Replaces this process with the script runner installed with the program: beside it (the
// build folder) or in its own folder of the installation. Returns only if there is none or it
// could not be started.
void HandScriptOver(char** argv) {
  const std::string dir = ProgramFolder();
  if (dir.empty()) return;
  for (const char* relative : {"quillon-script", QUILLON_SCRIPT_RUNNER_FROM_BIN}) {
    const std::string runner = dir + relative;
    if (access(runner.c_str(), X_OK) == 0) execv(runner.c_str(), argv);
  }
}

}  // namespace

// A script's sleep is real time with the event loop running, so that the serial port's bytes
// arrive and leave as they would between frames on the desktop.
void WaitWithEvents(int ms) {
  // A loop of its own rather than a nested event loop: it waits its time even after the
  // application was told to quit.
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThread::msleep(1);
  }
}

std::string VersionText() {
  std::string v = "quillon " QUILLON_VERSION;
  if (std::strlen(QUILLON_GIT_DESCRIBE) > 0) v += " (" QUILLON_GIT_DESCRIBE ")";
  return v;
}

int RunQuillon(int argc, char** argv, DesktopEntry desktop) {
#if defined(__GLIBC__)
  // The drawing threads take heap only when a frame outgrows their drop lists; in an arena of
  // their own each (eight of them) the free space the lists leave is scattered over all eight.
  // Two arenas hold the same lists in less memory (the 16 x 64 script peaks about 0.3 MB lower)
  // and no frame is slower.
  mallopt(M_ARENA_MAX, 2);
#endif
  // The command line is read before the application object exists: --help and --version must
  // answer without a display, and a script must choose its platform before one is opened.
  QStringList args;
  for (int k = 0; k < argc; ++k) args << QString::fromLocal8Bit(argv[k]);
  QCommandLineParser parser;
  parser.setApplicationDescription("Design fountains and water shows and see them in 3D.");
  const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
  const QCommandLineOption version({"v", "version"}, "Show the version and exit.");
  const QCommandLineOption script("script", "Run the automation script FILE without a display (- reads standard input).",
                                  "FILE");
  const QCommandLineOption lang("lang", "Start with the captions in LANG: ru (the default) or en.", "LANG");
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(script);
  parser.addOption(lang);
  parser.addPositionalArgument("file", "A project (.qln) to open or a player file (.trm) to import.", "[FILE]");
  if (!parser.parse(args)) {
    std::cerr << "quillon: " << parser.errorText().toStdString() << "\n"
              << "Try 'quillon --help' for more information.\n";
    return 1;
  }
  if (parser.isSet(help)) {
    // Without an application object the parser cannot know the program's name.
    std::cout << parser.helpText().replace("<executable_name>", "quillon").toStdString();
    return 0;
  }
  if (parser.isSet(version)) {
    std::cout << VersionText() << "\n";
    return 0;
  }
  StartOptions options;
  if (parser.isSet(lang)) {
    const QString l = parser.value(lang);
    if (l != "ru" && l != "en") {
      std::cerr << "quillon: unknown language '" << l.toStdString() << "': ru or en\n";
      return 1;
    }
    options.english = l == "en";
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    std::cerr << "quillon: one file at a time\n";
    return 1;
  }
  if (!files.isEmpty()) options.file = files.first();
  const bool scripted = parser.isSet(script);
  // Kept alive for the whole run: the runner takes a C string.
  const std::string scriptPath = parser.value(script).toStdString();
  if (scripted) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A script's output is its own lines only; the toolkit's diagnostics would make it unstable.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  }
  if (scripted) {
    // The script runner of its own, when it is there, runs the script: without the widgets
    // and the media libraries it starts with several megabytes less. Only on failure does
    // this return, and the script runs here.
    if (desktop) HandScriptOver(argv);
    // A script shows no window: the toolkit's pictures and text suffice, without its widgets
    // and their style set up.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationVersion(QUILLON_VERSION);
    return runScript(scriptPath.c_str(), options);
  }
  if (!desktop) {
    std::cerr << "quillon: this program runs scripts only (--script FILE)\n";
    return 1;
  }
  return desktop(argc, argv, options);
}

}  // namespace quillon
