#pragma once
// Services for tests and the script runner: no screen, no sound, every answer scripted.
#include <deque>
#include <functional>

#include "platform/services.h"

namespace quillon {

class ManualClock : public Clock {
 public:
  double nowMs() override { return now; }
  double now = 0;
};

class SteadyClock : public Clock {
 public:
  double nowMs() override;
};

// Messages are handed to a sink (the runner prints them) and remembered for tests.
class RecordingMessageBox : public MessageBox {
 public:
  void error(const std::string& text) override;
  std::vector<std::string> shown;
  std::function<void(const std::string&)> sink;
};

// Answers dialogs from a queue; an empty queue or a queued cancel answers nothing.
class ScriptedFileDialog : public FileDialog {
 public:
  std::optional<std::string> open(const std::string&, const std::vector<FileFilter>&) override { return take(); }
  std::optional<std::string> save(const std::string&, const std::vector<FileFilter>&) override { return take(); }
  std::deque<std::optional<std::string>> answers;
  int asked = 0;

 private:
  std::optional<std::string> take();
};

// A small, fully specified generator (xorshift32) so that renders repeat on every platform.
class XorShiftRandom : public Random {
 public:
  explicit XorShiftRandom(std::uint32_t s = 1) { seed(s); }
  float next() override;
  void seed(std::uint32_t s) override { state_ = s ? s : 0x9E3779B9u; }

 private:
  std::uint32_t state_;
};

// Measures text as fixed-size cells and draws nothing: enough for layouts without fonts.
class NullTextDrawer : public TextDrawer {
 public:
  void draw(Surface&, int, int, const std::string&, const TextStyle&) override {}
  int textWidth(const std::string& text, const TextStyle& style) override;
  int textHeight(const TextStyle& style) override { return style.pointSize * 4 / 3 + 2; }
};

// Reads and writes 24-bit BMP files only (32-bit ones are read too, their fourth byte dropped).
class BmpImageIO : public ImageIO {
 public:
  bool load(const std::string& path, Surface& out) override;
  bool save(const std::string& path, const Surface& s) override;
};

// The picture of a BMP file held in memory; false, out untouched, for anything that is not a
// whole uncompressed 24- or 32-bit BMP.
bool DecodeBmp(const unsigned char* data, std::size_t size, Surface& out);

// A sound device with no sound: the track position is set by the script.
class SilentSoundDevice : public SoundDevice {
 public:
  bool open(const std::string& path) override;
  void close() override { opened = false; }
  void play() override { playing = true; }
  void stop() override { playing = false; }
  void seek(double ms) override { position = ms; }
  double lengthMs() override { return length; }
  double positionMs() override { return position; }
  bool opened = false, playing = false;
  double length = 0, position = 0;
};

class NullSerialPort : public SerialPort {
 public:
  void setPort(int number) override { port = number; }
  bool open() override { return false; }
  void close() override {}
  bool isOpen() const override { return false; }
  int bytesWaiting() override { return 0; }
  std::string readAll() override { return {}; }
  bool write(const std::string&) override { return false; }
  int port = 1;
};

// Owns one of each headless service.
struct HeadlessServices {
  SteadyClock clock;
  RecordingMessageBox messages;
  ScriptedFileDialog files;
  XorShiftRandom random;
  NullTextDrawer text;
  BmpImageIO images;
  SilentSoundDevice sound;
  NullSerialPort serial;
  Services services() {
    return Services{&clock, &messages, &files, &random, &text, &images, &sound, &serial};
  }
};

}  // namespace quillon
