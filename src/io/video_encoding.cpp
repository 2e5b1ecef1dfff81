// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/video_encoding.h"

#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "app/program_store.h"

namespace quillon {

namespace {

bool ReadInt(const ProjectExtra& extra, const std::string& key, long lo, long hi, long& out) {
  const std::string* v = extra.find(key);
  if (!v || v->empty() || v->size() > 9) return false;
  char* end = nullptr;
  const long n = std::strtol(v->c_str(), &end, 10);
  if (end != v->c_str() + v->size() || n < lo || n > hi) return false;
  out = n;
  return true;
}

std::string Number(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

}  // namespace

void StoreVideoSettings(ProjectExtra& extra, const VideoSettings& v) {
  extra.set("video.format", v.format == VideoFormat::PngSequence ? "1" : "0");
  extra.set("video.path", v.path);
  extra.set("video.width", std::to_string(v.width));
  extra.set("video.height", std::to_string(v.height));
  extra.set("video.whole", v.wholeProgram ? "1" : "0");
  extra.set("video.from", std::to_string(v.fromScene));
  extra.set("video.to", std::to_string(v.toScene));
  extra.set("video.quality", std::to_string(v.quality));
  extra.set("video.sound", v.sound ? "1" : "0");
  extra.set("video.camera", v.cameraProgram ? "1" : "0");
  extra.set("video.view3d", v.perspective ? "1" : "0");
  extra.set("video.ltc", v.ltc ? "1" : "0");
}

VideoSettings LoadVideoSettings(const ProjectExtra& extra, VideoSettings v) {
  long n = 0;
  if (ReadInt(extra, "video.format", 0, 1, n)) v.format = n ? VideoFormat::PngSequence : VideoFormat::Mp4;
  if (const std::string* p = extra.find("video.path")) v.path = *p;
  if (ReadInt(extra, "video.width", kVideoMinSide, kVideoMaxWidth, n)) v.width = static_cast<int>(n);
  if (ReadInt(extra, "video.height", kVideoMinSide, kVideoMaxHeight, n)) v.height = static_cast<int>(n);
  if (ReadInt(extra, "video.whole", 0, 1, n)) v.wholeProgram = n == 1;
  if (ReadInt(extra, "video.from", 0, kScenes - 1, n)) v.fromScene = n;
  if (ReadInt(extra, "video.to", 0, kScenes - 1, n)) v.toScene = n;
  if (ReadInt(extra, "video.quality", 0, 2, n)) v.quality = static_cast<int>(n);
  if (ReadInt(extra, "video.sound", 0, 1, n)) v.sound = n == 1;
  if (ReadInt(extra, "video.camera", 0, 1, n)) v.cameraProgram = n == 1;
  if (ReadInt(extra, "video.view3d", 0, 1, n)) v.perspective = n == 1;
  if (ReadInt(extra, "video.ltc", 0, 1, n)) v.ltc = n == 1;
  return v;
}

int EvenUp(int n) { return n <= 0 ? 2 : n + (n & 1); }

std::string FrameRateText(int periodMs) {
  const int p = periodMs > 0 ? periodMs : 1;
  const int g = std::gcd(1000, p);
  const int num = 1000 / g, den = p / g;
  return den == 1 ? std::to_string(num) : std::to_string(num) + "/" + std::to_string(den);
}

X264Choice X264For(int quality) {
  switch (quality) {
    case 0: return {28, "ultrafast"};
    case 2: return {16, "slow"};
    default: return {21, "veryfast"};
  }
}

namespace {

// The audio inputs of a job from input number `first` on: the track (seeked so that the first
// frame hears it where the show stands), then the LTC.
void AudioInputs(const EncoderJob& job, std::vector<std::string>& a) {
  if (!job.audioPath.empty()) {
    if (job.audioStartMs > 0) a.insert(a.end(), {"-ss", Number(job.audioStartMs / 1000.0)});
    a.insert(a.end(), {"-i", job.audioPath});
  }
  if (!job.ltcPath.empty()) a.insert(a.end(), {"-i", job.ltcPath});
}

// Music on the left and LTC on the right, each mono at 48 kHz and padded with silence or cut to
// the video's length; the music mixed down to one channel whatever it had (its channels averaged,
// so that a loud track cannot clip), silence without one.
std::string LtcGraph(const EncoderJob& job, int first, const std::string& seconds) {
  const std::string fit = "aresample=48000:ochl=mono:rematrix_maxval=1,aformat=sample_fmts=fltp:channel_layouts=mono,"
                          "apad=whole_dur=" + seconds + ",atrim=end=" + seconds;
  std::string music;
  int ltc = first;
  if (!job.audioPath.empty()) {
    music = "[" + std::to_string(first) + ":a:0]" + fit;
    ltc = first + 1;
  } else {
    music = "anullsrc=r=48000:cl=mono," + fit;
  }
  return music + "[music];[" + std::to_string(ltc) + ":a:0]" + fit + "[ltc];[music][ltc]join=inputs=2:channel_layout=stereo[a]";
}

}  // namespace

std::vector<std::string> EncoderArguments(const EncoderJob& job) {
  const X264Choice x = X264For(job.quality);
  const double seconds = static_cast<double>(job.frames) * job.periodMs / 1000.0;
  std::vector<std::string> a = {"-hide_banner", "-nostdin", "-loglevel", "error", "-y",
                                "-f", "rawvideo", "-pix_fmt", "rgb24",
                                "-video_size", std::to_string(job.width) + "x" + std::to_string(job.height),
                                "-framerate", FrameRateText(job.periodMs), "-i", "pipe:0"};
  AudioInputs(job, a);
  const std::string d = Number(seconds);
  if (!job.ltcPath.empty()) a.insert(a.end(), {"-filter_complex", LtcGraph(job, 1, d)});
  a.insert(a.end(), {"-map", "0:v:0"});
  // Odd sides get one black row or column: x264's 4:2:0 pictures need even ones. Even ones go
  // without the filter, which would only copy every frame once more to the same file.
  if ((job.width | job.height) & 1) a.insert(a.end(), {"-vf", "pad=ceil(iw/2)*2:ceil(ih/2)*2:0:0:black"});
  a.insert(a.end(), {"-c:v", "libx264", "-preset", x.preset, "-crf", std::to_string(x.crf), "-pix_fmt", "yuv420p"});
  if (!job.ltcPath.empty()) {
    // More bits than for music alone: the timecode's square edges must come through the lossy
    // codec clean enough to decode. At 128 kb/s some labels already come out damaged or late;
    // 256 leaves a margin over the 192 that just suffices.
    a.insert(a.end(), {"-map", "[a]", "-c:a", "aac", "-b:a", "256k", "-ar", "48000"});
  } else if (!job.audioPath.empty()) {
    // Padded with silence or cut to the video's length: the video keeps every frame whatever the
    // track's length; any channel count and rate become stereo at 48 kHz.
    a.insert(a.end(), {"-map", "1:a:0", "-af", "apad=whole_dur=" + d + ",atrim=end=" + d, "-c:a", "aac", "-b:a",
                       "192k", "-ac", "2", "-ar", "48000"});
  }
  a.insert(a.end(), {"-movflags", "+faststart", "-f", "mp4", job.output});
  return a;
}

std::vector<std::string> LtcWavArguments(const EncoderJob& job) {
  const double seconds = static_cast<double>(job.frames) * job.periodMs / 1000.0;
  std::vector<std::string> a = {"-hide_banner", "-nostdin", "-loglevel", "error", "-y"};
  AudioInputs(job, a);
  a.insert(a.end(), {"-filter_complex", LtcGraph(job, 0, Number(seconds)), "-map", "[a]", "-c:a", "pcm_s16le",
                     "-ar", "48000", "-f", "wav", job.output});
  return a;
}

void ToRgb24(const Surface& s, std::string& out) {
  const size_t n = static_cast<size_t>(s.width) * static_cast<size_t>(s.height);
  out.resize(n * 3);
  char* o = out.data();
  const std::uint32_t* p = s.pixels.data();
  const size_t have = s.pixels.size() < n ? s.pixels.size() : n;
  for (size_t k = 0; k < have; ++k) {
    const std::uint32_t c = p[k];
    o[3 * k] = static_cast<char>(c & 0xFF);
    o[3 * k + 1] = static_cast<char>((c >> 8) & 0xFF);
    o[3 * k + 2] = static_cast<char>((c >> 16) & 0xFF);
  }
  for (size_t k = have * 3; k < n * 3; ++k) o[k] = 0;
}

std::vector<std::string> ProbeFramesArguments(const std::string& path) {
  return {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream=nb_frames", "-of",
          "default=noprint_wrappers=1:nokey=1", path};
}

long long ParseProbedFrames(const std::string& output) {
  size_t k = 0;
  while (k < output.size() && (output[k] == ' ' || output[k] == '\n' || output[k] == '\r')) ++k;
  long long n = 0;
  size_t digits = 0;
  for (; k < output.size() && output[k] >= '0' && output[k] <= '9' && digits < 18; ++k, ++digits)
    n = n * 10 + (output[k] - '0');
  return digits == 0 ? -1 : n;
}

std::string LastLines(const std::string& text, int n) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n' || c == '\r') {
      if (!line.empty()) lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  std::string out;
  const size_t from = lines.size() > static_cast<size_t>(n) ? lines.size() - static_cast<size_t>(n) : 0;
  for (size_t k = from; k < lines.size(); ++k) out += (out.empty() ? "" : "\n") + lines[k];
  return out;
}

std::string PngFrameName(const std::string& folder, long long n) {
  std::string digits = std::to_string(n < 0 ? 0 : n);
  if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
  std::string name = folder;
  if (!name.empty() && name.back() != '/' && name.back() != '\\') name += '/';
  return name + "Кадр " + digits + ".png";
}

std::string FfmpegProgram() {
  const char* e = std::getenv("QUILLON_FFMPEG");
  return e && *e ? e : "ffmpeg";
}

std::string FfprobeProgram() {
  const char* e = std::getenv("QUILLON_FFPROBE");
  return e && *e ? e : "ffprobe";
}

std::string MissingFfmpegText() {
  return "Программа ffmpeg не найдена, видео не может быть записано. Установите пакет Debian «ffmpeg» "
         "(apt install ffmpeg) или выберите формат «Последовательность PNG».";
}

std::string MissingFfmpegForSoundText() {
  return "Программа ffmpeg не найдена, звук не может быть записан. Установите пакет Debian «ffmpeg» "
         "(apt install ffmpeg).";
}

}  // namespace quillon
