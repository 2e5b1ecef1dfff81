#include "platform/headless.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include "platform/regular_file.h"
#include "platform/sound_file.h"

namespace quillon {

double SteadyClock::nowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void RecordingMessageBox::error(const std::string& text) {
  shown.push_back(text);
  if (sink) sink(text);
}

std::optional<std::string> ScriptedFileDialog::take() {
  ++asked;
  if (answers.empty()) return std::nullopt;
  auto a = answers.front();
  answers.pop_front();
  return a;
}

std::optional<std::uint32_t> RecordingDatagramSender::resolve(const std::string& host) {
  ++lookups;
  const auto it = hosts.find(host);
  if (it == hosts.end()) return std::nullopt;
  return it->second;
}

bool RecordingDatagramSender::send(std::uint32_t address, std::uint16_t port, const std::uint8_t* data,
                                   std::size_t size) {
  if (!failWith.empty()) {
    error = failWith;
    return false;
  }
  sent.push_back(Datagram{address, port, std::vector<std::uint8_t>(data, data + size)});
  return true;
}

float XorShiftRandom::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

int NullTextDrawer::textWidth(const std::string& text, const TextStyle& style) {
  int chars = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++chars;  // count UTF-8 characters, not bytes
  return chars * (style.pointSize * 2 / 3 + 1);
}

namespace {
void put16(std::ofstream& f, std::uint16_t v) {
  char b[2] = {static_cast<char>(v & 255), static_cast<char>(v >> 8)};
  f.write(b, 2);
}
void put32(std::ofstream& f, std::uint32_t v) {
  char b[4] = {static_cast<char>(v & 255), static_cast<char>((v >> 8) & 255), static_cast<char>((v >> 16) & 255),
               static_cast<char>(v >> 24)};
  f.write(b, 4);
}
std::uint32_t get(const unsigned char* p, int n) {
  std::uint32_t v = 0;
  for (int k = n - 1; k >= 0; --k) v = (v << 8) | p[k];
  return v;
}
}  // namespace

bool BmpImageIO::save(const std::string& path, const Surface& s) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(s.width) * 3 + 3) & ~3u;
  const std::uint32_t dataBytes = rowBytes * static_cast<std::uint32_t>(s.height);
  f.write("BM", 2);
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
  for (int y = s.height - 1; y >= 0; --y) {
    const std::uint32_t* p = s.row(y);
    for (int x = 0; x < s.width; ++x) {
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
  if (size < 54 || d[0] != 'B' || d[1] != 'M') return false;
  const std::uint32_t offset = get(&d[10], 4);
  const auto w = static_cast<std::int32_t>(get(&d[18], 4));
  const auto hRaw = static_cast<std::int32_t>(get(&d[22], 4));
  const std::uint32_t bpp = get(&d[28], 2);
  const std::uint32_t compression = get(&d[30], 4);
  if ((bpp != 24 && bpp != 32) || compression != 0 || w <= 0 || w > 20000 || hRaw == 0 || hRaw > 20000 ||
      hRaw < -20000)
    return false;
  const int h = hRaw < 0 ? -hRaw : hRaw;
  const std::uint64_t rowBytes = (static_cast<std::uint64_t>(w) * (bpp / 8) + 3) & ~3ull;
  // A file cut short (an interrupted copy) is refused whole rather than shown half black.
  if (offset + rowBytes * static_cast<std::uint64_t>(h) > size) return false;
  out.resize(w, h);
  for (int y = 0; y < h; ++y) {
    const int srcRow = hRaw > 0 ? h - 1 - y : y;
    const unsigned char* p = &d[offset + rowBytes * static_cast<std::uint64_t>(srcRow)];
    std::uint32_t* q = out.row(y);
    for (int x = 0; x < w; ++x) {
      const unsigned char* px = p + static_cast<size_t>(x) * (bpp / 8);
      q[x] = static_cast<std::uint32_t>(px[2]) | (static_cast<std::uint32_t>(px[1]) << 8) |
             (static_cast<std::uint32_t>(px[0]) << 16);
    }
  }
  return true;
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

}  // namespace quillon
