// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound_file.h"

#include <unistd.h>

#include "platform/sndfile_lib.h"

#include "platform/regular_file.h"

#include <algorithm>
#include <memory>

namespace quillon {

namespace {

struct SndCloser {
  void operator()(SNDFILE* f) const { Sndfile()->close(f); }
};
using SndFile = std::unique_ptr<SNDFILE, SndCloser>;

// The reason of a failed open is libsndfile's process-wide last error: only the user-interface
// thread asks for it (reason non-null), never the waveform's worker.
SndFile OpenSound(const std::string& path, SF_INFO& info, std::string* reason) {
  info = SF_INFO{};
  // Only a regular file: libsndfile would open a FIFO and wait for a writer for ever, or read a
  // device without end.
  const int fd = OpenRegularFile(path);
  if (fd < 0) {
    if (reason) *reason = KindOfFile(path) == FileKind::NotRegular ? "это не файл" : "файл не открывается";
    return SndFile(nullptr);
  }
  const char* missing = nullptr;
  const SndfileLib* sf = Sndfile(&missing);
  if (!sf) {
    close(fd);
    if (reason) *reason = missing;
    return SndFile(nullptr);
  }
  SNDFILE* f = sf->openFd(fd, SFM_READ, &info, SF_TRUE);  // closes fd, also when it fails
  if (!f && reason) *reason = sf->strerror(nullptr);
  return SndFile(f);
}

}  // namespace

const char* SoundFilePattern() { return "*.wav *.flac *.ogg *.oga *.mp3 *.aif *.aiff"; }

SoundFileInfo ReadSoundInfo(const std::string& path) {
  SoundFileInfo r;
  SF_INFO info;
  SndFile f = OpenSound(path, info, &r.reason);
  if (!f) return r;
  if (info.samplerate <= 0 || info.channels <= 0 || info.channels > 64) {
    r.reason = "неверный заголовок файла";
    return r;
  }
  if (info.frames <= 0) {
    r.reason = "в файле нет звука";
    return r;
  }
  // A header can promise more than the data holds: the first samples must decode.
  std::vector<float> probe(static_cast<size_t>(info.channels) * 256);
  if (Sndfile()->readfFloat(f.get(), probe.data(), 256) <= 0) {
    const char* e = Sndfile()->strerror(f.get());
    r.reason = e && *e && std::string(e) != "No Error." ? e : "данные не читаются";
    return r;
  }
  r.ok = true;
  r.frames = info.frames;
  r.sampleRate = info.samplerate;
  r.channels = info.channels;
  r.lengthMs = static_cast<double>(info.frames) * 1000.0 / info.samplerate;
  return r;
}

WavePeaks ReadWavePeaks(const std::string& path, int slices, const std::atomic<bool>* cancel) {
  WavePeaks p;
  SF_INFO info;
  SndFile f = OpenSound(path, info, nullptr);
  if (!f || slices <= 0 || info.frames <= 0 || info.channels <= 0 || info.channels > 64) return p;
  p.frames = info.frames;
  p.lo.assign(static_cast<size_t>(slices), 0.0f);
  p.hi.assign(static_cast<size_t>(slices), 0.0f);
  std::vector<bool> seen(static_cast<size_t>(slices), false);
  const int ch = info.channels;
  constexpr sf_count_t kChunk = 16384;
  std::vector<float> buf(static_cast<size_t>(kChunk) * static_cast<size_t>(ch));
  sf_count_t at = 0;
  const double perSlice = static_cast<double>(slices) / static_cast<double>(info.frames);
  while (at < info.frames) {
    if (cancel && cancel->load(std::memory_order_relaxed)) break;
    const sf_count_t got = Sndfile()->readfFloat(f.get(), buf.data(), kChunk);
    if (got <= 0) break;
    for (sf_count_t k = 0; k < got; ++k) {
      float sum = 0;
      for (int c = 0; c < ch; ++c) sum += buf[static_cast<size_t>(k * ch + c)];
      const float v = std::clamp(sum / static_cast<float>(ch), -1.0f, 1.0f);
      const auto s = static_cast<size_t>(
          std::min<long long>(slices - 1, static_cast<long long>(static_cast<double>(at + k) * perSlice)));
      if (!seen[s]) {
        p.lo[s] = p.hi[s] = v;
        seen[s] = true;
      } else {
        p.lo[s] = std::min(p.lo[s], v);
        p.hi[s] = std::max(p.hi[s], v);
      }
    }
    at += got;
  }
  return p;
}

}  // namespace quillon
