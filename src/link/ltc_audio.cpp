// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ltc_audio.h"

#include <ltc.h>
#include "platform/sndfile_lib.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quillon {

namespace {
// Makes LTC audio and 16-bit WAV bytes from timecode labels, and labels from samples, with libltc
// doing the coding. The encoder and the decoder hold their libltc state between calls, so frames
// must go in playing order and samples in the order they sound. A WAV header states the data size
// ahead of the data, so the sample count has to be known before the first part is written.
// ReadMonoSamples loads a sound file as floats in the form the decoder's feed takes.
LTC_TV_STANDARD StandardOf(TcRate r) {
  switch (r) {
    case TcRate::Fps24: return LTC_TV_FILM_24;
    case TcRate::Fps25: return LTC_TV_625_50;
    // Drop-frame 29.97 lands here with the rates not named above; the constructor tells it apart
    // by the frame rate and the drop-frame bit.
    default: return LTC_TV_525_60;
  }
}

// Low byte first whatever the machine's own order, as WAV wants: 0x1234 in two bytes gives 34 12.
void PutLe(std::string& s, std::uint32_t v, int bytes) {
  for (int k = 0; k < bytes; ++k) s.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

// Longer files than this are not timecode a show needs, and would only exhaust memory.
constexpr sf_count_t kMaxSampleFrames = sf_count_t{1} << 28;
}  // namespace

struct LtcEncoder::Impl {
  LTCEncoder* e = nullptr;
  std::vector<ltcsnd_sample_t> buf;
};

LtcEncoder::LtcEncoder(TcRate r, int sampleRate) : impl_(new Impl), rate_(r) {
  impl_->e = ltc_encoder_create(sampleRate, RealFps(r), StandardOf(r), LTC_BGF_DONT_TOUCH);
  impl_->buf.resize(ltc_encoder_get_buffersize(impl_->e));
  LTCFrame f;
  // The frame is read, changed and set back so that only the drop-frame bit differs from what
  // libltc prepared.
  ltc_encoder_get_frame(impl_->e, &f);
  f.dfbit = r == TcRate::Fps2997Drop ? 1 : 0;
  ltc_encoder_set_frame(impl_->e, &f);
}

LtcEncoder::~LtcEncoder() { ltc_encoder_free(impl_->e); }

void LtcEncoder::frame(const Timecode& tc, std::vector<float>& out) {
  SMPTETimecode t{};
  std::memcpy(t.timezone, "+0000", 6);
  t.hours = static_cast<unsigned char>(tc.hours);
  t.mins = static_cast<unsigned char>(tc.minutes);
  t.secs = static_cast<unsigned char>(tc.seconds);
  t.frame = static_cast<unsigned char>(tc.frames);
  ltc_encoder_set_timecode(impl_->e, &t);
  ltc_encoder_encode_frame(impl_->e);
  // Copying also empties libltc's buffer, so the next frame starts at its beginning again.
  const int n = ltc_encoder_copy_buffer(impl_->e, impl_->buf.data());
  // libltc's samples are unsigned bytes around 128: 128 becomes 0 and 0 becomes -1.
  for (int k = 0; k < n; ++k) out.push_back((static_cast<float>(impl_->buf[static_cast<size_t>(k)]) - 128.0f) / 128.0f);
}

std::vector<float> LtcSamples(std::int64_t first, std::int64_t frames, TcRate r, int sampleRate) {
  LtcEncoder enc(r, sampleRate);
  std::vector<float> out;
  // A little more than the slowest rate needs: at 48000 it reserves 2087 samples a frame, where 24
  // fps takes 2000.
  out.reserve(static_cast<size_t>(std::max<std::int64_t>(0, frames) * (sampleRate / 23 + 1)));
  for (std::int64_t k = 0; k < frames; ++k) enc.frame(TimecodeOf(first + k, r), out);
  return out;
}

std::string WavBytes(const std::vector<float>& samples, int sampleRate, int channels) {
  std::string s = WavHeader(static_cast<std::uint32_t>(samples.size()), sampleRate, channels);
  AppendPcm16(samples, s);
  return s;
}

void AppendPcm16(const std::vector<float>& samples, std::string& s) {
  s.reserve(s.size() + samples.size() * 2);
  for (float v : samples) {
    // Without the clamp a level beyond 1 would not fit the 16-bit cast; -1..1 becomes
    // -32767..32767.
    const float c = std::clamp(v, -1.0f, 1.0f);
    const auto q = static_cast<std::int16_t>(std::lrint(c * 32767.0f));
    PutLe(s, static_cast<std::uint16_t>(q), 2);
  }
}

bool WriteLtcWav(std::int64_t first, std::int64_t frames, TcRate r, int sampleRate,
                 const std::function<bool(const std::string&)>& write) {
  // The samples a frame takes vary by one at 29.97 fps: a first pass counts them for the header.
  std::uint64_t total = 0;
  std::vector<float> s;
  {
    // The count has an encoder of its own, so the writing pass starts from the same fresh state
    // and yields the number of samples the header promised.
    LtcEncoder count(r, sampleRate);
    for (std::int64_t k = 0; k < frames; ++k) {
      s.clear();
      count.frame(TimecodeOf(first + k, r), s);
      total += s.size();
    }
  }
  if (total > 0x7FFFFFF0u / 2) return false;  // beyond what a WAV file's sizes can say
  if (!write(WavHeader(static_cast<std::uint32_t>(total), sampleRate))) return false;
  LtcEncoder enc(r, sampleRate);
  std::string bytes;
  for (std::int64_t k = 0; k < frames; ++k) {
    s.clear();
    enc.frame(TimecodeOf(first + k, r), s);
    AppendPcm16(s, bytes);
    // Parts go out once they reach 1 MiB, and the last frame sends whatever remains. With no
    // frames the header alone is written.
    if (bytes.size() >= (1u << 20) || k + 1 == frames) {
      if (!write(bytes)) return false;
      bytes.clear();
    }
  }
  return true;
}

std::string WavHeader(std::uint32_t samples, int sampleRate, int channels) {
  // samples counts the values of all channels together: 100 stereo pairs are 200 samples and 400
  // bytes.
  const std::uint32_t data = samples * 2;
  std::string s;
  s += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data chunk's head make 36.
  PutLe(s, 36 + data, 4);
  s += "WAVEfmt ";
  PutLe(s, 16, 4);
  PutLe(s, 1, 2);
  PutLe(s, static_cast<std::uint32_t>(channels), 2);
  PutLe(s, static_cast<std::uint32_t>(sampleRate), 4);
  PutLe(s, static_cast<std::uint32_t>(sampleRate * channels * 2), 4);
  PutLe(s, static_cast<std::uint32_t>(channels * 2), 2);
  PutLe(s, 16, 2);
  s += "data";
  PutLe(s, data, 4);
  return s;
}

struct LtcDecoder::Impl {
  LTCDecoder* d = nullptr;
};

LtcDecoder::LtcDecoder(double fps, int sampleRate) : impl_(new Impl), sampleRate_(sampleRate) {
  // Samples per frame, 1920 for 25 fps at 48000; a rate of zero or less counts as 25 fps.
  const int apv = static_cast<int>(std::lround(sampleRate / (fps > 0 ? fps : 25.0)));
  impl_->d = ltc_decoder_create(std::max(apv, 1), 64);
}

LtcDecoder::~LtcDecoder() { ltc_decoder_free(impl_->d); }

std::vector<DecodedLtc> LtcDecoder::feed(const float* samples, std::size_t n) {
  std::vector<DecodedLtc> out;
  // The decoder takes blocks of its own size best; it keeps its state between calls.
  constexpr std::size_t kBlock = 1024;
  ltcsnd_sample_t block[kBlock];
  for (std::size_t at = 0; at < n; at += kBlock) {
    const std::size_t m = std::min(kBlock, n - at);
    // The decoder works on unsigned 8-bit samples around 128.
    for (std::size_t k = 0; k < m; ++k)
      block[k] = static_cast<ltcsnd_sample_t>(std::lrint(128.0f + std::clamp(samples[at + k], -1.0f, 1.0f) * 127.0f));
    // fed_ is the position of the block's first sample, so it must grow only after the write;
    // frame positions then run on across calls.
    ltc_decoder_write(impl_->d, block, m, fed_);
    fed_ += static_cast<std::int64_t>(m);
    LTCFrameExt f;
    // A block may complete no frame or several, so the queue is emptied before the next one.
    while (ltc_decoder_read(impl_->d, &f)) {
      SMPTETimecode t;
      ltc_frame_to_time(&t, &f.ltc, 0);
      out.push_back(DecodedLtc{Timecode{t.hours, t.mins, t.secs, t.frame}, f.off_start, f.off_end});
    }
  }
  return out;
}

bool ReadMonoSamples(const std::string& path, std::vector<float>& out, int& sampleRate, std::string& why) {
  SF_INFO info{};
  const char* missing = nullptr;
  const SndfileLib* sf = Sndfile(&missing);
  if (!sf) {
    why = missing;
    return false;
  }
  SNDFILE* f = sf->open(path.c_str(), SFM_READ, &info);
  if (!f) {
    why = sf->strerror(nullptr);
    return false;
  }
  // Checked before the allocation below, whose size comes from these fields.
  if (info.channels < 1 || info.samplerate < 1000 || info.frames < 0 || info.frames > kMaxSampleFrames) {
    sf->close(f);
    why = "not a sound file the timecode input can take";
    return false;
  }
  std::vector<float> all(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  const sf_count_t got = sf->readfFloat(f, all.data(), info.frames);
  sf->close(f);
  // The file may deliver fewer frames than it announced; only those read are kept.
  out.resize(static_cast<size_t>(std::max<sf_count_t>(got, 0)));
  for (size_t k = 0; k < out.size(); ++k) out[k] = all[k * static_cast<size_t>(info.channels)];
  sampleRate = info.samplerate;
  return true;
}

}  // namespace quillon
