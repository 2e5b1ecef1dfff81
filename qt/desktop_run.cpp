// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: the windows, the sound device, the real dialogs.
#include <QApplication>
#include <QDateTime>
#include <QTimer>

#include "app.h"
#include "binding.h"
#include "files_qt.h"
#include "languages_qt.h"
#include "process_qt.h"
#include "progress_qt.h"
#include "qt_dialog_texts.h"
#include "recovery_qt.h"
#include "serial_port_qt.h"
#include "services_qt.h"
#include "settings_qt.h"
#include "sound_qt.h"
#include "timecode_qt.h"
#include "ui/autosave.h"
#include "ui/fountain.h"
#include "quillon_version.h"

namespace quillon {

namespace {

// Builds the desktop program on the stack, runs its event loop and takes it down again. The
// services come first, then the Fountain that reaches them through Services, then the windows;
// destruction runs in reverse, so the services outlive their users. Start options and the recovery
// offer follow the desktop's start, and an autosave timer then runs alongside the event loop.
// RunDesktop makes the QApplication first, so it outlives every object here.
int runDesktop(QApplication& app, const StartOptions& options) {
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
  QtRecoveryFolder recovery;
  QtProcessRunner processes;
  QtProgressReporter progress;
  QtDatagramListener timecodeListener;
  AlsaMidiPort midi;
  QtAudioInput ltcIn;
  QtAudioOutput ltcOut;
  QtLanguages languages;
  // Filled by position: the order must match the one Services declares.
  Services sv{&clock, &messages, &files, &random, &text, &images, &sound, &serial, &settings, &datagrams,
              &binaryFiles, &patcher, &writer, TimecodeIo{&timecodeListener, &midi, &ltcIn, &ltcOut},
              &processes, &progress};
  sv.languages = &languages;
  Fountain f(sv);
  Desktop desktop(f);
  QtDialogTexts dialogTexts(f);
  desktop.start();
  // The start may already have ended the program; then no options are applied, no recovery is
  // offered and the event loop is not entered.
  if (f.ended()) return 0;
  ApplyStartOptions(f, options);
  f.recovery = &recovery;
  OfferRecovery(f);
  // Between the frame clock's ticks, never inside one: both run on this thread's event loop.
  QTimer autosave;
  QObject::connect(&autosave, &QTimer::timeout, [&f] { AutosaveIfModified(f); });
  autosave.start(kAutosaveMs);
  const int status = app.exec();
  // Reached only once the loop has returned, so a run that dies inside it leaves its recovery in
  // place.
  RemoveRecovery(f);
  f.recovery = nullptr;
  return status;
}

}  // namespace

int RunDesktop(int argc, char** argv, const StartOptions& options) {
  SelectMediaBackend();
  QApplication app(argc, argv);
  QApplication::setApplicationVersion(QUILLON_VERSION);
  return runDesktop(app, options);
}

}  // namespace quillon
