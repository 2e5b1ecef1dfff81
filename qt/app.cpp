#include "app.h"

#include <QApplication>
#include <QDateTime>
#include <cstring>
#include <fstream>
#include <iostream>

#include <QEventLoop>
#include <QTimer>

#include "binding.h"
#include "files_qt.h"
#include "platform/headless.h"
#include "script/runner.h"
#include "serial_port_qt.h"
#include "services_qt.h"
#include "ui/fountain.h"

namespace quillon {

namespace {

int runScript(const char* path) {
  HeadlessServices hs;
  QtTextDrawer text;
  QtImageIO images;
  QtSerialPort serial;
  QtBinaryFileWriter binaryFiles;
  QtFilePatcher patcher;
  Services sv = hs.services();
  sv.text = &text;
  sv.images = &images;
  sv.serial = &serial;
  sv.binaryFiles = &binaryFiles;
  sv.patcher = &patcher;
  hs.messages.sink = [](const std::string& m) { std::cout << "message: " << m << "\n"; };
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
  f.load();
  ScriptRunner runner(f, ScriptServices{&hs.files, &hs.sound, &hs.random, WaitWithEvents}, std::cout, std::cerr);
  return runner.run(*in);
}

int runDesktop(QApplication& app) {
  QtClock clock;
  QtMessageBox messages;
  QtFileDialog files;
  XorShiftRandom random(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
  QtTextDrawer text;
  QtImageIO images;
  SilentSoundDevice sound;
  QtSerialPort serial;
  QtBinaryFileWriter binaryFiles;
  QtFilePatcher patcher;
  QtSettings settings;
  Fountain f(Services{&clock, &messages, &files, &random, &text, &images, &sound, &serial, &binaryFiles, &patcher,
                      &settings});
  Desktop desktop(f);
  desktop.start();
  if (f.ended()) return 0;
  return app.exec();
}

}  // namespace

// A script's sleep is real time with the event loop running, so that the serial port's bytes
// arrive and leave as they would between frames on the desktop.
void WaitWithEvents(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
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
  QApplication app(argc, argv);
  if (script) return runScript(script);
  return runDesktop(app);
}

}  // namespace quillon
