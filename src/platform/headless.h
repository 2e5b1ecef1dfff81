// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Services for tests and the script runner: no screen, no sound, every answer scripted.
#include <cstdio>
#include <deque>
#include <functional>
#include <map>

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

// The runner's clock: steady until a script sets it, then showing the set time.
class ScriptClock : public SteadyClock {
 public:
  double nowMs() override { return fixed ? setMs : SteadyClock::nowMs(); }
  void set(double ms) {
    fixed = true;
    setMs = ms;
  }
  bool fixed = false;
  double setMs = 0;
};

// Messages are handed to a sink (the runner prints them) and remembered for tests.
class RecordingMessageBox : public MessageBox {
 public:
  void error(const std::string& text) override;
  void beep() override;
  std::vector<std::string> shown;
  int beeps = 0;
  std::function<void(const std::string&)> sink;
  std::function<void()> beepSink;
  // Answers queued for the next questions (a script's `answer`); without one the quiet answer.
  std::string ask(const std::string& text, const std::vector<Button>& buttons, const std::string& safe,
                  const std::string& quiet) override;
  std::deque<std::string> answers;
  std::vector<std::string> asked;
  std::function<void(const std::string&)> questionSink;
};

// Answers dialogs from a queue; an empty queue or a queued cancel answers nothing.
// The filters and the start file of the last question are kept for tests.
class ScriptedFileDialog : public FileDialog {
 public:
  std::optional<std::string> open(const std::string&, const std::vector<FileFilter>& filters,
                                  const std::string& start = std::string()) override {
    return take(filters, start);
  }
  std::optional<std::string> save(const std::string&, const std::vector<FileFilter>& filters,
                                  const std::string& start = std::string()) override {
    return take(filters, start);
  }
  std::optional<std::string> folder(const std::string&, const std::string& start) override {
    lastFolderStart = start;
    return take({}, start);
  }
  std::optional<std::int32_t> colour(const std::string&, std::int32_t start) override {
    lastColourStart = start;
    if (colours.empty()) return std::nullopt;
    auto c = colours.front();
    colours.pop_front();
    return c;
  }
  std::deque<std::optional<std::int32_t>> colours;  // the colour dialog's answers
  std::int32_t lastColourStart = -1;
  std::string lastFolderStart;  // where the last folder dialog started
  std::deque<std::optional<std::string>> answers;
  int asked = 0;
  std::vector<FileFilter> lastFilters;
  std::string lastStart;

 private:
  std::optional<std::string> take(const std::vector<FileFilter>& filters, const std::string& start);
};

// Writes beside the target into a file of its own and renames it over the target once it is
// complete and flushed to the disk, so an interrupted save leaves the old file.
class AtomicFileWriter : public FileWriter {
 public:
  std::unique_ptr<SavedFile> begin(const std::string& path, std::string& error) override;
  std::unique_ptr<SavedFile> beginUnsynced(const std::string& path, std::string& error) override;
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

// A sound device with no sound: the length is read from the file, the position is set by the
// script (or a seek) and stays where it was set; clicks are counted and handed to a sink.
class SilentSoundDevice : public SoundDevice {
 public:
  bool open(const std::string& path) override;
  void close() override;
  void play() override { playing = true; }
  void pause() override { playing = false; }
  void stop() override { playing = false; }
  void seek(double ms) override { position = ms; }
  double lengthMs() override { return opened ? length : 0; }
  double positionMs() override { return opened ? position : 0; }
  void click() override;
  bool isPlaying() const override { return opened && playing; }
  bool opened = false, playing = false;
  double length = 0, position = 0;
  int clicks = 0;
  std::function<void()> clickSink;
};

// Settings kept in memory for one run.
class MemorySettings : public Settings {
 public:
  std::string value(const std::string& key, const std::string& fallback) override;
  void setValue(const std::string& key, const std::string& v) override { values[key] = v; }
  std::map<std::string, std::string> values;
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

// Keeps every datagram it is handed instead of sending it; names resolve from a table.
class RecordingDatagramSender : public DatagramSender {
 public:
  struct Datagram {
    std::uint32_t address;
    std::uint16_t port;
    std::vector<std::uint8_t> bytes;
  };
  void resolve(const std::string& host, Resolved done) override;
  // With defer set, lookups wait for answerLookups, as a slow name service would.
  void answerLookups();
  bool defer = false;
  bool send(std::uint32_t address, std::uint16_t port, const std::uint8_t* data, std::size_t size) override;
  std::string lastError() const override { return error; }
  std::vector<Datagram> sent;
  void onReceive(Received r) override { received = std::move(r); }
  bool useArtNetPort(std::string& why) override {
    why = portBusy;
    return portBusy.empty();
  }
  // A datagram arriving from `from`, as a node's answer would.
  void deliver(std::uint32_t from, std::uint16_t port, const std::vector<std::uint8_t>& bytes) {
    if (received) received(from, port, bytes.data(), bytes.size());
  }
  Received received;
  std::string portBusy;  // set: the Art-Net port cannot be had, for this reason
  std::map<std::string, std::uint32_t> hosts{{"localhost", 0x7F000001u}};
  int lookups = 0;  // names asked for
  std::vector<std::pair<std::string, Resolved>> pending;
  // Set to make every send fail with this text.
  std::string failWith;
  std::string error;
};

// Owns one of each headless service.
struct HeadlessServices {
  ScriptClock clock;
  RecordingMessageBox messages;
  ScriptedFileDialog files;
  XorShiftRandom random;
  NullTextDrawer text;
  BmpImageIO images;
  SilentSoundDevice sound;
  ScriptedSerialPort serial;
  MemorySettings settings;
  RecordingDatagramSender datagrams;
  AtomicFileWriter writer;
  WholeFileSaver binaryFiles{writer};
  StreamFilePatcher patcher;
  Services services() {
    return Services{&clock, &messages, &files, &random, &text, &images, &sound, &serial, &settings, &datagrams,
                    &binaryFiles, &patcher, &writer, TimecodeIo{}};
  }
};

}  // namespace quillon
