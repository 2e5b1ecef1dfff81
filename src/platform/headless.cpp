// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

#include "platform/regular_file.h"
#include "platform/save_target.h"
#include "platform/sound_file.h"

namespace quillon {

// Implements the platform services without a window or device. Some classes record each call and
// answer from lists filled beforehand; others do real file work, such as reading and writing BMP
// pictures. A save runs through begin, write and commit: the data goes to a temporary file, which
// only a successful commit renames over the target, and which the destructor otherwise deletes.
double SteadyClock::nowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void RecordingMessageBox::error(const std::string& text) {
  shown.push_back(text);
  if (sink) sink(text);
}

std::string RecordingMessageBox::ask(const std::string& text, const std::vector<Button>& buttons,
                                     const std::string&, const std::string& quiet) {
  asked.push_back(text);
  if (!answers.empty()) {
    const std::string a = answers.front();
    // The answer is spent even if no button carries that word; the call then ends with the quiet
    // answer, as for an empty list.
    answers.pop_front();
    for (const Button& b : buttons)
      if (b.word == a) return a;
  }
  if (questionSink) questionSink(text);
  return quiet;
}

std::optional<std::string> ScriptedFileDialog::take(const std::vector<FileFilter>& filters, const std::string& start) {
  // Recorded before the queue is looked at, so a call without an answer leaves its traces too.
  ++asked;
  lastFilters = filters;
  lastStart = start;
  if (answers.empty()) return std::nullopt;
  auto a = answers.front();
  answers.pop_front();
  return a;
}

void RecordingDatagramSender::resolve(const std::string& host, Resolved done) {
  ++lookups;
  pending.emplace_back(host, std::move(done));
  // Without defer the callback runs before resolve returns; with it, requests wait for a call to
  // answerLookups.
  if (!defer) answerLookups();
}

void RecordingDatagramSender::answerLookups() {
  // An answer may start the next lookup: take the queue as it stands.
  auto asked = std::move(pending);
  // A moved-from container has unspecified contents, so it is emptied before callbacks add to it.
  pending.clear();
  for (auto& [host, done] : asked) {
    const auto it = hosts.find(host);
    done(it == hosts.end() ? std::nullopt : std::optional<std::uint32_t>(it->second));
  }
}

bool RecordingDatagramSender::send(std::uint32_t address, std::uint16_t port, const std::uint8_t* data,
                                   std::size_t size) {
  // While failWith is set, nothing is added to sent.
  if (!failWith.empty()) {
    error = failWith;
    return false;
  }
  sent.push_back(Datagram{address, port, std::vector<std::uint8_t>(data, data + size)});
  return true;
}

// State 0 would map to itself for ever, so the state must start non-zero. The shifts and their
// order fix the sequence; changing them changes the numbers drawn from a given state.
float XorShiftRandom::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Keeps the top 24 bits of a 32-bit state, which a float holds exactly, and divides by 2^24: the
  // result can be 0 but never reaches 1.
  return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

int NullTextDrawer::textWidth(const std::string& text, const TextStyle& style) {
  int chars = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++chars;  // count UTF-8 characters, not bytes
  // At point size 12 a character counts 12 * 2 / 3 + 1 = 9, so five take 45.
  return chars * (style.pointSize * 2 / 3 + 1);
}

namespace {
// Low byte first, as BMP requires, whatever the byte order of the machine.
void put16(std::ofstream& f, std::uint16_t v) {
  char b[2] = {static_cast<char>(v & 255), static_cast<char>(v >> 8)};
  f.write(b, 2);
}
void put32(std::ofstream& f, std::uint32_t v) {
  char b[4] = {static_cast<char>(v & 255), static_cast<char>((v >> 8) & 255), static_cast<char>((v >> 16) & 255),
               static_cast<char>(v >> 24)};
  f.write(b, 4);
}
// Reads n bytes, at most 4, low byte first: 0x36, 0x02 gives 0x0236.
std::uint32_t get(const unsigned char* p, int n) {
  std::uint32_t v = 0;
  for (int k = n - 1; k >= 0; --k) v = (v << 8) | p[k];
  return v;
}
}  // namespace

bool BmpImageIO::save(const std::string& path, const Surface& s) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  // Rows are padded to four bytes: a width of 3 needs 9 and takes 12.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(s.width) * 3 + 3) & ~3u;
  const std::uint32_t dataBytes = rowBytes * static_cast<std::uint32_t>(s.height);
  f.write("BM", 2);
  // 54 is the 14-byte file header plus the 40-byte info header. Readers find fields by offset, so
  // the order and widths of these writes are fixed.
  put32(f, 54 + dataBytes);
  put32(f, 0);
  put32(f, 54);
  put32(f, 40);
  put32(f, static_cast<std::uint32_t>(s.width));
  put32(f, static_cast<std::uint32_t>(s.height));
  put16(f, 1);
  put16(f, 24);
  put32(f, 0);
  put32(f, dataBytes);
  put32(f, 3780);
  put32(f, 3780);
  put32(f, 0);
  put32(f, 0);
  std::vector<char> row(rowBytes, 0);
  // A positive height means the bottom row comes first.
  for (int y = s.height - 1; y >= 0; --y) {
    const std::uint32_t* p = s.row(y);
    for (int x = 0; x < s.width; ++x) {
      // A Surface pixel has red in its low byte, while the file wants blue, green, red.
      row[static_cast<size_t>(x) * 3 + 0] = static_cast<char>((p[x] >> 16) & 255);  // blue
      row[static_cast<size_t>(x) * 3 + 1] = static_cast<char>((p[x] >> 8) & 255);
      row[static_cast<size_t>(x) * 3 + 2] = static_cast<char>(p[x] & 255);
    }
    f.write(row.data(), rowBytes);
  }
  return static_cast<bool>(f);
}

bool BmpImageIO::load(const std::string& path, Surface& out) {
  const auto d = ReadRegularFile(path, kMaxReadBytes);
  return d && DecodeBmp(d->data(), d->size(), out);
}

bool DecodeBmp(const unsigned char* d, std::size_t size, Surface& out) {
  // 54 bytes cover both headers, so the fixed offsets below lie inside the data.
  if (size < 54 || d[0] != 'B' || d[1] != 'M') return false;
  const std::uint32_t offset = get(&d[10], 4);
  const auto w = static_cast<std::int32_t>(get(&d[18], 4));
  const auto hRaw = static_cast<std::int32_t>(get(&d[22], 4));
  const std::uint32_t bpp = get(&d[28], 2);
  const std::uint32_t compression = get(&d[30], 4);
  if ((bpp != 24 && bpp != 32) || compression != 0 || w <= 0 || w > 20000 || hRaw == 0 || hRaw > 20000 ||
      hRaw < -20000)
    return false;
  // The limits above have already refused the most negative value, whose negation would overflow.
  const int h = hRaw < 0 ? -hRaw : hRaw;
  // 64-bit, because the offset alone can be close to 2^32 and a wrapped sum would pass the size
  // check.
  const std::uint64_t rowBytes = (static_cast<std::uint64_t>(w) * (bpp / 8) + 3) & ~3ull;
  // A file cut short (an interrupted copy) is refused whole rather than shown half black.
  if (offset + rowBytes * static_cast<std::uint64_t>(h) > size) return false;
  out.resize(w, h);
  for (int y = 0; y < h; ++y) {
    // With a height of 3, row 0 comes from stored row 2; with -3, from stored row 0.
    const int srcRow = hRaw > 0 ? h - 1 - y : y;
    const unsigned char* p = &d[offset + rowBytes * static_cast<std::uint64_t>(srcRow)];
    std::uint32_t* q = out.row(y);
    for (int x = 0; x < w; ++x) {
      // The fourth byte of a 32-bit pixel is not read, so the top byte of the result is 0.
      const unsigned char* px = p + static_cast<size_t>(x) * (bpp / 8);
      q[x] = static_cast<std::uint32_t>(px[2]) | (static_cast<std::uint32_t>(px[1]) << 8) |
             (static_cast<std::uint32_t>(px[0]) << 16);
    }
  }
  return true;
}

namespace {

// Owns the temporary file from its opening to the rename. A failure is final: write and commit
// refuse from then on, and the destructor removes the temporary.
class AtomicSavedFile : public SavedFile {
 public:
  AtomicSavedFile(std::FILE* file, std::string temp, std::string target, bool synced)
      : file_(file), temp_(std::move(temp)), target_(std::move(target)), synced_(synced) {}
  ~AtomicSavedFile() override {
    if (file_) std::fclose(file_);
    if (!committed_) std::remove(temp_.c_str());
  }
  bool write(const char* data, std::size_t size) override {
    if (!file_ || failed_) return false;
    if (std::fwrite(data, 1, size, file_) != size) return fail();
    return true;
  }
  bool commit() override {
    if (!file_ || failed_ || committed_) return false;
    // Must come before fsync, which reaches only what has left the stdio buffer.
    if (std::fflush(file_) != 0) return fail();
#if __has_include(<unistd.h>)
    // Without it a crash of the machine right after the rename could leave an empty file.
    if (synced_ && fsync(fileno(file_)) != 0) return fail();
#endif
    // Cleared before fclose, since the stream is gone even when closing fails and the destructor
    // must not close it again.
    std::FILE* f = file_;
    file_ = nullptr;
    if (std::fclose(f) != 0) return fail();
    // Done before the rename, so the target never appears with other permissions.
    keepPermissions();
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) return fail();
    committed_ = true;
    return true;
  }
  std::string error() const override { return error_; }

 private:
  bool fail() {
    // Keeps the text of the first failure; errno has to be read before another call changes it.
    if (error_.empty()) error_ = std::strerror(errno);
    failed_ = true;
    return false;
  }
  // A replaced file keeps who may read and write it.
  void keepPermissions() {
    // A target that does not exist yet has nothing to copy, and an error here does not stop the
    // save.
    std::error_code ec;
    const auto st = std::filesystem::status(target_, ec);
    if (!ec && std::filesystem::exists(st))
      std::filesystem::permissions(temp_, st.permissions(), std::filesystem::perm_options::replace, ec);
  }
  std::FILE* file_;
  std::string temp_, target_;
  std::string error_;
  bool synced_;
  bool failed_ = false, committed_ = false;
};

std::unique_ptr<SavedFile> BeginAtomic(const std::string& path, std::string& error, bool synced) {
  static std::mt19937 names{std::random_device{}()};
  // A link stays a link: the file it leads to gets the new content.
  const std::string target = SaveTarget(path);
  // Asked before anything is created, so a refusal leaves no temporary behind.
  error = ReplaceRefusal(target);
  if (!error.empty()) return nullptr;
  RemoveStaleSaves(target);
#if __has_include(<unistd.h>)
  const long pid = static_cast<long>(getpid());
#else
  const long pid = 0;
#endif
  for (int attempt = 0; attempt < 16; ++attempt) {
    // The process id and a random number keep simultaneous saves apart; a taken name gets another
    // number, up to 16 tries.
    const std::string temp = UnfinishedSaveName(target, pid, static_cast<unsigned>(names()));
    // "x": a name some other file already has is never taken over.
    if (std::FILE* f = std::fopen(temp.c_str(), "wbx")) return std::make_unique<AtomicSavedFile>(f, temp, target, synced);
    // Only a taken name is worth another try.
    if (errno != EEXIST) break;
  }
  error = std::strerror(errno);
  return nullptr;
}

}  // namespace

std::unique_ptr<SavedFile> AtomicFileWriter::begin(const std::string& path, std::string& error) {
  return BeginAtomic(path, error, true);
}

std::unique_ptr<SavedFile> AtomicFileWriter::beginUnsynced(const std::string& path, std::string& error) {
  return BeginAtomic(path, error, false);
}

bool SilentSoundDevice::open(const std::string& path) {
  const SoundFileInfo info = ReadSoundInfo(path);
  opened = info.ok;
  length = info.ok ? info.lengthMs : 0;
  position = 0;
  playing = false;
  return opened;
}

void SilentSoundDevice::close() {
  opened = playing = false;
  length = position = 0;
}

void SilentSoundDevice::click() {
  ++clicks;
  if (clickSink) clickSink();
}

void RecordingMessageBox::beep() {
  ++beeps;
  if (beepSink) beepSink();
}

std::string MemorySettings::value(const std::string& key, const std::string& fallback) {
  auto it = values.find(key);
  return it == values.end() ? fallback : it->second;
}

bool ScriptedSerialPort::open(const std::string& port, std::string& error) {
  for (const std::string& p : openable)
    if (p == port) {
      opened = true;
      openedPort = port;
      // Reopening ends an earlier failure, which would otherwise make write refuse.
      failed.clear();
      return true;
    }
  error = "порт " + port + " не найден";
  return false;
}

std::string ScriptedSerialPort::readAll() {
  if (!opened) return {};
  std::string r;
  // Hands over everything received and leaves incoming empty, so each byte is read once.
  r.swap(incoming);
  return r;
}

bool ScriptedSerialPort::write(const std::string& bytes) {
  if (!opened || !failed.empty()) return false;
  written.push_back(bytes);
  // Nothing is really transmitted, so the sending counts as done at once.
  event = kSerialSent;
  return true;
}

StreamFilePatcher::~StreamFilePatcher() { close(); }

bool StreamFilePatcher::open(const std::string& path) {
  // One patcher holds one file at most; after a failed open it holds none and path_ is empty.
  close();
  // This mode keeps the existing content and fails for a missing file instead of creating it.
  file_ = std::fopen(path.c_str(), "r+b");
  if (file_) path_ = path;
  return file_ != nullptr;
}

bool StreamFilePatcher::writeAt(std::int64_t offset, const std::string& bytes) {
  if (!file_ || offset < 0) return false;
  if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) return false;
  // Flushed after each patch, so that a write error shows in this call's result.
  return std::fflush(file_) == 0;
}

void StreamFilePatcher::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  path_.clear();
}

}  // namespace quillon
