// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the outside world provides, behind small interfaces: the desktop program passes Qt
// implementations, tests and the script runner pass the headless ones of headless.h.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/surface.h"
#include "platform/text_catalogue.h"
#include "platform/regular_file.h"
#include "platform/timecode_io.h"

namespace quillon {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic milliseconds; only differences are meaningful.
  virtual double nowMs() = 0;
};

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // A modal message with an error icon under the title "Сообщение".
  virtual void error(const std::string& text) = 0;
  // A message that reports no fault, such as a command that does nothing yet. Shown as an
  // error where the front end has nothing gentler.
  virtual void notice(const std::string& text) { error(text); }
  virtual void beep() {}
  // A question with buttons (each a word of the automation guide: "save", "discard", "cancel",
  // "write", "recover", "open") and their captions; the answer is one of the words. safe is
  // the default button of a desktop; quiet is what a front end without a user answers, the one
  // that keeps the program's behaviour from before it asked.
  struct Button {
    std::string word, caption;
  };
  virtual std::string ask(const std::string& text, const std::vector<Button>& buttons, const std::string& safe,
                          const std::string& quiet) {
    (void)text;
    (void)buttons;
    (void)safe;
    return quiet;
  }
};

struct FileFilter {
  std::string description;  // "Проект (*.qln)"
  std::string pattern;      // "*.qln"
};

class FileDialog {
 public:
  virtual ~FileDialog() = default;
  // The chosen path, or nothing when the user cancels. start is the file the dialog opens on
  // (the last one chosen in it), empty for none. A save dialog asks before it replaces a file and
  // gives a name typed without an extension the one of its first filter.
  virtual std::optional<std::string> open(const std::string& title, const std::vector<FileFilter>& filters,
                                          const std::string& start = std::string()) = 0;
  virtual std::optional<std::string> save(const std::string& title, const std::vector<FileFilter>& filters,
                                          const std::string& start = std::string()) = 0;
  // A folder, starting in start when it exists; nothing when the user cancels (or the dialogs
  // offer no folder choice).
  virtual std::optional<std::string> folder(const std::string& title, const std::string& start) {
    return std::nullopt;
  }
  // An open dialog that starts in folder (empty: wherever the platform likes).
  virtual std::optional<std::string> openIn(const std::string& folder, const std::string& title,
                                            const std::vector<FileFilter>& filters) {
    return open(title, filters);
  }
  // A colour (packed red + 256 green + 65536 blue) chosen starting from start; nothing when the
  // user cancels or the platform offers no colour choice.
  virtual std::optional<std::int32_t> colour(const std::string& title, std::int32_t start) { return std::nullopt; }
};

// A file being written so that the name shows the old content or all of the new one, never a
// mix: nothing replaces the old file before commit succeeds, and a file dropped uncommitted
// leaves the old one as it was.
class SavedFile {
 public:
  virtual ~SavedFile() = default;
  virtual bool write(const char* data, std::size_t size) = 0;
  // Makes the new content the file's; false (old file intact) when it cannot.
  virtual bool commit() = 0;
  // Why the last write or commit failed, in the system's words.
  virtual std::string error() const = 0;
};

class FileWriter {
 public:
  virtual ~FileWriter() = default;
  // A new content for path; null, with the reason in error, when it cannot be started.
  virtual std::unique_ptr<SavedFile> begin(const std::string& path, std::string& error) = 0;
  // As begin, but commit does not wait for the disk: the name still shows all of the new content
  // or none of it while the system runs, and SyncFileSystemOf hands many such files to the disk
  // at once (a recording of many files pays one sync, not one a file).
  virtual std::unique_ptr<SavedFile> beginUnsynced(const std::string& path, std::string& error) {
    return begin(path, error);
  }
};

// The whole of bytes as the new content of path; on failure the reason, else an empty string.
// synced false: without waiting for the disk (FileWriter::beginUnsynced).
inline std::string WriteWholeFile(FileWriter& w, const std::string& path, const std::string& bytes, bool synced = true) {
  std::string error;
  std::unique_ptr<SavedFile> f = synced ? w.begin(path, error) : w.beginUnsynced(path, error);
  if (!f) return error.empty() ? std::string("cannot create the file") : error;
  if (!f->write(bytes.data(), bytes.size()) || !f->commit()) {
    error = f->error();
    return error.empty() ? std::string("cannot write the file") : error;
  }
  return std::string();
}

// Uniform numbers in [0, 1), repeatable after a seed.
class Random {
 public:
  virtual ~Random() = default;
  virtual float next() = 0;
  virtual void seed(std::uint32_t s) = 0;
};

struct TextStyle {
  int pointSize = 8;
  bool bold = false;
  bool italic = false;
  std::uint32_t color = 0xFFFFFF;
};

// Draws text into a surface: the only drawing the core leaves to the platform.
class TextDrawer {
 public:
  virtual ~TextDrawer() = default;
  // Draws text with its top-left corner at pixel x, y.
  virtual void draw(Surface& s, int x, int y, const std::string& text, const TextStyle& style) = 0;
  virtual int textWidth(const std::string& text, const TextStyle& style) = 0;
  virtual int textHeight(const TextStyle& style) = 0;
};

// Reads and writes image files as surfaces.
class ImageIO {
 public:
  virtual ~ImageIO() = default;
  virtual bool load(const std::string& path, Surface& out) = 0;
  // Format by the extension: .bmp or .png.
  virtual bool save(const std::string& path, const Surface& s) = 0;
};

// The sound track, played through the sound device; positions in ms. A device without sound
// hardware still opens, seeks and reports positions, which then follow the system clock.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Opens a file that has already been read successfully (platform/sound_file.h); false when
  // the device cannot take it at all.
  virtual bool open(const std::string& path) = 0;
  virtual void close() = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void stop() = 0;
  virtual void seek(double ms) = 0;
  virtual double lengthMs() = 0;
  virtual double positionMs() = 0;
  // The metronome's short click, made in memory; nothing without an audio device.
  virtual void click() {}
  // Whether play() is in force (not paused, stopped or closed since).
  virtual bool isPlaying() const { return false; }
};

// Small values the program keeps between runs (the last folder of a file dialog).
class Settings {
 public:
  virtual ~Settings() = default;
  virtual std::string value(const std::string& key, const std::string& fallback = {}) = 0;
  virtual void setValue(const std::string& key, const std::string& value) = 0;
};

// Whole files written at once: the old file stays intact until the new one is complete, so a
// failure or a crash in the middle never leaves half a file under the name.
class BinaryFileWriter {
 public:
  virtual ~BinaryFileWriter() = default;
  // False, with the reason in error when asked for, if the file was not written.
  virtual bool save(const std::string& path, const std::string& bytes, std::string* error = nullptr) = 0;
  // As save, without waiting for the disk; syncSaved then hands every file so saved to it.
  virtual bool saveUnsynced(const std::string& path, const std::string& bytes, std::string* error = nullptr) {
    return save(path, bytes, error);
  }
  virtual bool syncSaved(std::string* error = nullptr) {
    (void)error;
    return true;
  }
};

// The whole-file saves of the exports, made through the same writer as every other save, so that
// the old file stays intact until the new one is complete.
class WholeFileSaver : public BinaryFileWriter {
 public:
  explicit WholeFileSaver(FileWriter& writer) : writer_(writer) {}
  bool save(const std::string& path, const std::string& bytes, std::string* error = nullptr) override {
    const std::string why = WriteWholeFile(writer_, path, bytes);
    if (!why.empty() && error) *error = why;
    return why.empty();
  }
  bool saveUnsynced(const std::string& path, const std::string& bytes, std::string* error = nullptr) override {
    const std::string why = WriteWholeFile(writer_, path, bytes, false);
    if (!why.empty() && error) *error = why;
    if (why.empty()) {
      const std::string folder = path.substr(0, path.find_last_of('/') + 1);
      bool known = false;
      for (const std::string& f : unsynced_) known |= f == folder;
      if (!known) unsynced_.push_back(folder);
    }
    return why.empty();
  }
  bool syncSaved(std::string* error = nullptr) override {
    std::string why;
    for (const std::string& folder : unsynced_) {
      const std::string w = SyncFileSystemOf(folder.empty() ? std::string(".") : folder);
      if (why.empty()) why = w;
    }
    unsynced_.clear();
    if (!why.empty() && error) *error = why;
    return why.empty();
  }

 private:
  FileWriter& writer_;
  std::vector<std::string> unsynced_;  // folders of files saved unsynced since the last sync
};

// One file held open and written in place at given offsets (the player recording, which grows
// by one byte per nozzle and must read correctly after every byte).
class FilePatcher {
 public:
  virtual ~FilePatcher() = default;
  // Opens an existing file for writing in place; false if it cannot be had.
  virtual bool open(const std::string& path) = 0;
  virtual bool isOpen() const = 0;
  virtual const std::string& path() const = 0;
  // Writes the bytes at offset and hands them to the system before returning.
  virtual bool writeAt(std::int64_t offset, const std::string& bytes) = 0;
  virtual void close() = 0;
};

// The last event of a serial port, as the communications panel shows it.
enum SerialEvent : int {
  kSerialNoEvent = 0,
  kSerialSent = 1,        // bytes were written
  kSerialReceived = 2,    // bytes arrived
  kSerialError = 1000,    // + the port's error number: the port failed
};

class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // Serial devices beyond the numbered ports "1".."10", by their system names.
  virtual std::vector<std::string> extraPorts() = 0;
  // Opens "1".."10" (the system's numbered serial devices, or the device named by
  // QUILLON_COM<N>) or a name from extraPorts(). False, with the reason in error, if it fails.
  virtual bool open(const std::string& port, std::string& error) = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  // The reason the open port stopped working (a device pulled out); empty while it works.
  virtual std::string failure() const = 0;
  virtual int bytesWaiting() = 0;
  virtual int lastEvent() const = 0;
  // Reads every waiting byte, zero bytes included.
  virtual std::string readAll() = 0;
  virtual bool write(const std::string& bytes) = 0;
};

// UDP datagrams to IPv4 targets, for the lighting-network output. Addresses are in host byte
// order (127.0.0.1 is 0x7F000001).
class DatagramSender {
 public:
  virtual ~DatagramSender() = default;
  // Looks up the IPv4 address a host name stands for and hands it to done, or nothing when it
  // does not resolve. A name service may take seconds to answer, so done may run later, from
  // the event loop; a later lookup does not cancel an earlier one's answer. Dotted addresses
  // are read by the caller; this is asked only for names.
  using Resolved = std::function<void(std::optional<std::uint32_t>)>;
  virtual void resolve(const std::string& host, Resolved done) = 0;
  // Sends one datagram; false when it could not be sent, with the reason in lastError().
  virtual bool send(std::uint32_t address, std::uint16_t port, const std::uint8_t* data, std::size_t size) = 0;
  virtual std::string lastError() const = 0;
  // Datagrams that come back to the socket the sends leave from (answers to an ArtPoll): the
  // sender's address and port and the bytes. A sender that cannot receive never calls it.
  using Received = std::function<void(std::uint32_t from, std::uint16_t port, const std::uint8_t* data, std::size_t size)>;
  virtual void onReceive(Received received) { (void)received; }
  // Sends leave from the Art-Net port, shared with other programs on the machine; false, with the
  // reason, when the port cannot be had and they leave from a port the system chooses.
  virtual bool useArtNetPort(std::string& why) {
    (void)why;
    return true;
  }
};

// A program run beside this one: fed through its standard input (the video encoder), or run to
// its end for what it prints (the checker of the encoded file).
class ChildProcess {
 public:
  virtual ~ChildProcess() = default;
  // Starts program (a name looked up on PATH, or a path); false, with the reason in error, when
  // it cannot be started at all (not installed).
  virtual bool start(const std::string& program, const std::vector<std::string>& args, std::string& error) = 0;
  virtual bool running() = 0;
  // Queues bytes for the program's input; false when it has gone or refuses them.
  virtual bool write(const char* data, std::size_t size) = 0;
  // Bytes queued and not yet taken by the program.
  virtual std::int64_t bytesToWrite() = 0;
  // Lets the queue drain for up to ms.
  virtual void waitForBytesWritten(int ms) = 0;
  // Closes the input and waits up to ms for the program to end; false when it did not end in
  // time. exitCode is its exit code, or -1 after a crash.
  virtual bool finish(int ms, int& exitCode) = 0;
  virtual void kill() = 0;
  // What the program printed so far on its standard output and its error output.
  virtual std::string output() = 0;
  virtual std::string errorOutput() = 0;
};

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  virtual std::unique_ptr<ChildProcess> create() = 0;
};

// The progress of a long piece of work that the user may cancel: a dialog on the desktop, lines
// of output in a script.
class ProgressReporter {
 public:
  virtual ~ProgressReporter() = default;
  virtual void begin(const std::string& title, long long total) = 0;
  // done of total, with a line of detail; false once the user has asked to cancel.
  virtual bool update(long long done, const std::string& detail) = 0;
  virtual void end() = 0;
};

// The services one program instance runs with.
struct Services {
  Clock* clock = nullptr;
  MessageBox* messages = nullptr;
  FileDialog* files = nullptr;
  Random* random = nullptr;
  TextDrawer* text = nullptr;
  ImageIO* images = nullptr;
  SoundDevice* sound = nullptr;
  SerialPort* serial = nullptr;
  Settings* settings = nullptr;
  DatagramSender* datagrams = nullptr;
  BinaryFileWriter* binaryFiles = nullptr;
  FilePatcher* patcher = nullptr;
  FileWriter* writer = nullptr;
  TimecodeIo timecode;  // the network, MIDI and audio ends of timecode
  ProcessRunner* processes = nullptr;
  ProgressReporter* progress = nullptr;
  // The interface languages beyond Russian; null: Russian only.
  Languages* languages = nullptr;
};

}  // namespace quillon
