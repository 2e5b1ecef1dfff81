#pragma once
// Services for tests and the script runner: no screen, no sound, every answer scripted.
#include <cstdio>
#include <deque>
#include <map>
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
  std::optional<std::string> folder(const std::string&, const std::string& start) override {
    lastFolderStart = start;
    return take();
  }
  std::string lastFolderStart;  // where the last folder dialog started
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

// Reads and writes 24-bit BMP files only.
class BmpImageIO : public ImageIO {
 public:
  bool load(const std::string& path, Surface& out) override;
  bool save(const std::string& path, const Surface& s) override;
};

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

// A serial port fed by the test: the bytes in incoming wait to be read, written bytes are kept.
// Only the ports listed in openable open.
class ScriptedSerialPort : public SerialPort {
 public:
  std::vector<std::string> extraPorts() override { return extra; }
  bool open(const std::string& port, std::string& error) override;
  void close() override { opened = false; }
  bool isOpen() const override { return opened; }
  std::string failure() const override { return opened ? failed : std::string(); }
  int bytesWaiting() override { return static_cast<int>(incoming.size()); }
  int lastEvent() const override { return event; }
  std::string readAll() override;
  bool write(const std::string& bytes) override;

  std::vector<std::string> openable, extra;
  std::string incoming, failed, openedPort;
  std::vector<std::string> written;
  bool opened = false;
  int event = kSerialNoEvent;
};

// Writes next to the target and renames over it, so the old file stays until the new is whole.
class RenamingFileWriter : public BinaryFileWriter {
 public:
  bool save(const std::string& path, const std::string& bytes, std::string* error = nullptr) override;
};

class StreamFilePatcher : public FilePatcher {
 public:
  ~StreamFilePatcher() override;
  bool open(const std::string& path) override;
  bool isOpen() const override { return file_ != nullptr; }
  const std::string& path() const override { return path_; }
  bool writeAt(std::int64_t offset, const std::string& bytes) override;
  void close() override;

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
};

// Settings that last as long as the object: a script run starts from none.
class MemorySettings : public Settings {
 public:
  std::string value(const std::string& key) override {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
  }
  void setValue(const std::string& key, const std::string& value) override { values[key] = value; }
  std::map<std::string, std::string> values;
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
  ScriptedSerialPort serial;
  RenamingFileWriter binaryFiles;
  StreamFilePatcher patcher;
  MemorySettings settings;
  Services services() {
    return Services{&clock, &messages, &files, &random, &text, &images, &sound, &serial, &binaryFiles, &patcher, &settings};
  }
};

}  // namespace quillon
