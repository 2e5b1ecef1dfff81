#include "app.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <cstring>
#include <fstream>
#include <iostream>

#include "binding.h"
#include "files_qt.h"
#include "languages_qt.h"
#include "platform/headless.h"
#include "script/runner.h"
#include "serial_port_qt.h"
#include "services_qt.h"
#include "settings_qt.h"
#include "sound_qt.h"
#include "ui/fountain.h"

namespace quillon {

namespace {

int runScript(const char* path) {
  HeadlessServices hs;
  QtTextDrawer text;
  QtImageIO images;
  // Real datagrams, so that a listener sees what a controller would; the settings stay in
  // memory, so that a script leaves nothing behind.
  QtDatagramSender datagrams;
  QtSerialPort serial;
  QtFileWriter writer;
  WholeFileSaver binaryFiles{writer};
  QtFilePatcher patcher;
  QtLanguages languages;
  Services sv = hs.services();
  sv.languages = &languages;
  sv.text = &text;
  sv.images = &images;
  sv.datagrams = &datagrams;
  sv.serial = &serial;
  sv.binaryFiles = &binaryFiles;
  sv.patcher = &patcher;
  hs.messages.sink = [](const std::string& m) { std::cout << "message: " << m << "\n"; };
  hs.messages.beepSink = [] { std::cout << "beep\n"; };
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
  ScriptServices scripted{&hs.files, &hs.sound, &hs.random, &hs.clock, WaitWithEvents};
  ScriptRunner runner(f, scripted, std::cout, std::cerr);
  const int status = runner.run(*in);
  setShownLanguage(nullptr);
  return status;
}

int runDesktop(QApplication& app) {
  QtClock clock;
  QtMessageBox messages;
  QtFileDialog files;
  XorShiftRandom random(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
  QtTextDrawer text;
  QtImageIO images;
  QtSoundDevice sound;
  QtSerialPort serial;
  QtSettings settings;
  QtDatagramSender datagrams;
  QtFileWriter writer;
  WholeFileSaver binaryFiles{writer};
  QtFilePatcher patcher;
  QtLanguages languages;
  Services sv{&clock, &messages, &files, &random, &text, &images, &sound, &serial, &settings, &datagrams,
              &binaryFiles, &patcher, &writer};
  sv.languages = &languages;
  Fountain f(sv);
  Desktop desktop(f);
  desktop.start();
  if (f.ended()) return 0;
  return app.exec();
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

int RunQuillon(int argc, char** argv) {
  const char* script = nullptr;
  for (int k = 1; k < argc; ++k)
    if (std::strcmp(argv[k], "--script") == 0 && k + 1 < argc) script = argv[k + 1];
  if (script) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A script's output is its own lines only; the toolkit's diagnostics would make it unstable.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  }
  SelectMediaBackend();
  QApplication app(argc, argv);
  if (script) return runScript(script);
  return runDesktop(app);
}

}  // namespace quillon
