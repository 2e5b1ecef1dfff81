// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/video_export.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "io/project_file.h"
#include "link/ltc_audio.h"
#include "link/ltc_track.h"
#include "model/records_ops.h"
#include "show/program_position.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"
#include "ui/project_commands.h"

namespace quillon {

namespace {

// The most frames drawn before an export's first one to set the water flying.
constexpr long long kLongestRunUp = 4 * kHistSlots;

// The scene that the show program has reached at a frame; the other parts of the position are
// dropped. The frame must fit a Long.
Long PositionScene(const Fountain& f, long long frame) {
  Long sc = 0, pov = 0, chetv = 0, kadr = 0, global = 0;
  vrdFullPosition(f.ms, f.ms.playback.TotalScenInProgr, f.period(), static_cast<Long>(frame), sc, pov, chetv, kadr, global);
  return sc;
}

// The menu marks the tick reads, as the live program has them.
void CopyDisplaySwitches(const MainWindow& from, MainWindow& to) {
  MenuItem MainWindow::*const marks[] = {
      &MainWindow::mnuRealVisual,     &MainWindow::mnuFastlVisual,      &MainWindow::mnuTraektoriiPersp,
      &MainWindow::mnuLiveStreamPersp, &MainWindow::mnuOffStreamPersp,  &MainWindow::mnuWhiteStreamPersp,
      &MainWindow::mnuColorStreamPersp, &MainWindow::mnuFonPersp,       &MainWindow::mnuZemlyaPersp,
      &MainWindow::mnuBasseinPersp,   &MainWindow::mnuTraektoriiIzo,    &MainWindow::mnuLiveStreamIzo,
      &MainWindow::mnuOffStreamIzo,   &MainWindow::mnuWhiteStreamIzo,   &MainWindow::mnuColorStreamIzo,
      &MainWindow::mnuBasseinIzo,     &MainWindow::mnuKoordSetka,       &MainWindow::mnuEnglish};
  for (auto mark : marks) (to.*mark).setChecked((from.*mark).Checked());
}

// Minutes and seconds, with no hours: 3725000 ms gives "62:05". Part seconds are dropped, and zero
// or negative time reads "00:00".
std::string ClockText(double ms) {
  const long long s = ms > 0 ? static_cast<long long>(ms / 1000) : 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld", s / 60, s % 60);
  return buf;
}

}  // namespace

// Finds the first frame whose scene is `scene` or later. If no frame reaches it, the result is
// ProgramEndFrame, one past the last frame.
long long SceneStartFrame(const Fountain& f, Long scene) {
  // The scene of a frame never falls as the frame grows: halve for the first frame of `scene`.
  long long lo = 0, hi = ProgramEndFrame(f);
  while (lo < hi) {
    const long long mid = lo + (hi - lo) / 2;
    if (PositionScene(f, mid) >= scene)
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

// Asks for the position of a frame far past the program and takes the global frame that comes back
// as the last one. The added 1 makes it an exclusive end, which is what the search in
// SceneStartFrame and the counts in ExportRange work with.
long long ProgramEndFrame(const Fountain& f) {
  Long sc = 0, pov = 0, chetv = 0, kadr = 0, last = 0;
  vrdFullPosition(f.ms, f.ms.playback.TotalScenInProgr, f.period(), std::numeric_limits<Long>::max() / 2, sc, pov, chetv,
                  kadr, last);
  return static_cast<long long>(last) + 1;
}

// Turns the settings into a first frame and a count. An open sound track sets the end of the show
// by its length; otherwise the program's own end does. A count of 0 means there is nothing to
// export, and the callers refuse it.
VideoRange ExportRange(Fountain& live, const VideoSettings& v) {
  VideoRange r;
  const int P = live.period();
  long long end = ProgramEndFrame(live);
  if (live.ms.audio.FlagOpenWave && live.sv.sound) {
    const double len = live.sv.sound->lengthMs();
    // A part frame at the end counts as a whole one: at a period of 40 ms, 1000 ms give 25 frames
    // and 1001 ms give 26. The small subtraction keeps rounding noise in the quotient from adding
    // a frame.
    end = len > 0 ? static_cast<long long>(std::ceil(len / P - 1e-9)) : 0;
  }
  if (!v.wholeProgram) {
    const Long last = Clamp<Long>(live.ms.playback.TotalScenInProgr, 0, kScenes - 1);
    // `to` is held at or above `from`, so a reversed choice such as 5 to 3 exports scene 5 alone.
    const Long from = Clamp<Long>(v.fromScene, 0, last), to = Clamp<Long>(v.toScene, from, last);
    r.first = SceneStartFrame(live, from);
    // The end is the next scene's first frame. The last scene has no next one and runs to the end
    // of the program or of the track.
    if (to < last) end = std::min(end, SceneStartFrame(live, to + 1));
  }
  r.count = end > r.first ? end - r.first : 0;
  return r;
}

// Builds a second Fountain beside the live one and brings it to the same document and view, so
// that frames can be drawn without moving the live show. The order matters: services, load,
// period, project, view, and the track last.
OfflineShow::OfflineShow(Fountain& live, const VideoSettings& v, std::uint32_t seed)
    : random_(seed), seed_(seed) {
  // Clock, texts and images are shared with the live program; messages, random numbers, sound and
  // settings are this object's own. Drawing here therefore takes no numbers from the live sequence
  // and shows no messages in its windows. The pointers must stay valid as long as f_ does.
  Services sv;
  sv.clock = live.sv.clock;
  sv.messages = &messages_;
  sv.random = &random_;
  sv.text = live.sv.text;
  sv.images = live.sv.images;
  sv.sound = &sound_;
  sv.settings = &settings_;
  f_ = std::make_unique<Fountain>(sv);
  Fountain& f = *f_;
  f.load();
  f.frmSwitchGroupe.hsbPeriodKadra.setValue(live.period());
  sound_.setPeriod(live.period());

  // The document as a project file holds it, loaded as File > Open loads one.
  PutProject(live.ms, live.frmView.chkRotation.Value() == 1);
  // The live document reaches f.ms through this image, by the same steps as a file load, so the
  // windows are refreshed from it by InterfaceAfterLoad.
  auto img = std::make_unique<ProjectImage>();
  TakeProjectImage(live.ms, *img);
  Surface background;
  const bool hasBackground = ReadBackgroundPicture(sv.images, img->grafFile, background);
  // A background picture that could not be read is passed as null, and the load goes on without
  // it.
  ApplyProjectImage(f.ms, *img, hasBackground ? &background : nullptr);
  InterfaceAfterLoad(f, LayoutKind::Project);
  f.ms.extra = live.ms.extra;

  // The view as the live one is set, at the export's size.
  CopyDisplaySwitches(live.frmMDI, f.frmMDI);
  // A film draws every drop of every portion, whatever the live view makes do with.
  f.frmMDI.mnuRealVisual.choose();
  (v.perspective ? f.frmMDI.mnuVievPersp : f.frmMDI.mnuVievIzo).choose();
  // The casts to the base class copy just the camera settings; the rest of f.ms stays as the
  // project load left it.
  static_cast<CameraSettings&>(f.ms) = static_cast<const CameraSettings&>(live.ms);
  // The export's own choice decides here, not the live check box.
  f.frmView.chkRotation.setValue(v.cameraProgram ? 1 : 0);
  f.frmGraph.resizePicture(v.width, v.height);
  f.liveDrawBudgetMs = 0;
  f.frameSinks.clear();

  // track_ is set only if the file really opened here. If it did not, startAt treats the show as a
  // program by beats.
  if (live.ms.audio.FlagOpenWave && !live.frmParam.sound.trackPath().empty()) {
    f.frmParam.sound.OpenAudio(live.frmParam.sound.trackPath());
    track_ = f.ms.audio.FlagOpenWave != 0;
    if (track_) sound_.play();
  }
}

OfflineShow::~OfflineShow() = default;

// Call once before the renderNext calls whose pictures are kept: it picks the starting frame,
// restarts the random numbers and draws the run-up. Afterwards the next renderNext draws `first`.
// With `first` at 0 there is no run-up.
void OfflineShow::startAt(long long first) {
  Fountain& f = *f_;
  first = first < 0 ? 0 : first;
  // The water of the frames before flies on into the first one: up to a history's worth of them
  // is drawn first and not kept. A program by beats starts only at a scene's start, so its run-up
  // begins at the start of the scene it falls in, unless that is too far back.
  long long from = first > kHistSlots ? first - kHistSlots : 0;
  // With a track, sound_ gives each frame its time, so the run-up may begin in the middle of a
  // scene. Without one it moves back to a scene's start.
  if (!track_) {
    Long scene = PositionScene(f, from);
    from = SceneStartFrame(f, scene);
    // Too far back: start from the scene `first` itself lies in. When `first` is that scene's
    // start, as for a range of chosen scenes, no run-up is left.
    if (first - from > kLongestRunUp) {
      scene = PositionScene(f, first);
      from = SceneStartFrame(f, scene);
    }
    // The scene is selected before the option below starts the program.
    f.frmProgram.hsbCtScen.setValue(static_cast<int>(scene));
    f.frmProgram.optPuskProgr.setValue(true);
  }
  // From here next_ is the frame renderNext will draw; the loop below brings it up to `first`.
  next_ = from;
  // The drops' numbers start from the seed at the first frame drawn, as a live run's would.
  random_.seed(seed_);
  while (next_ < first) renderNext();
}

// The sound position is moved before the tick, so the tick sees the time of the frame it draws.
// next_ grows only afterwards.
void OfflineShow::renderNext() {
  sound_.setFrame(next_);
  FrameTick(*f_);
  ++next_;
}

// A reference to the window's own surface, which the next renderNext draws over: convert or save
// it before then.
const Surface& OfflineShow::picture() const { return f_->frmGraph.pic1.surface(); }

namespace {

// lap() gives the time since the last lap and starts a new one, so successive laps add up with no
// gaps. Without a clock every lap is 0.
struct Stopwatch {
  Clock* clock;
  double t0;
  explicit Stopwatch(Clock* c) : clock(c), t0(c ? c->nowMs() : 0) {}
  double lap() {
    if (!clock) return 0;
    const double t = clock->nowMs(), d = t - t0;
    t0 = t;
    return d;
  }
};

std::string ProgressText(long long done, long long total, double elapsedMs) {
  std::string s = "Кадр " + std::to_string(done) + " из " + std::to_string(total) + ", прошло " + ClockText(elapsedMs);
  // The rest is judged from the mean time per frame: 10 of 50 frames in 20 s leave 40 at 2 s each,
  // shown as "01:20". Zero frames done would divide by zero, and the last frame has nothing left
  // to tell.
  if (done > 0 && done < total)
    s += ", осталось " + ClockText(elapsedMs / static_cast<double>(done) * static_cast<double>(total - done));
  return s;
}

// `out` comes by value and goes back with the timings and frame count gathered so far. The text
// goes both into the result and to the live program's messages.
VideoOutcome Fail(Fountain& live, VideoOutcome out, const std::string& text) {
  out.ok = false;
  out.message = text;
  live.message(text);
  return out;
}

// head, and the last lines the encoder wrote to its error output, which say why.
std::string EncoderErrorText(ChildProcess& ff, const std::string& head) {
  const std::string tail = LastLines(ff.errorOutput(), 6);
  return head + (tail.empty() ? std::string() : ":\n" + tail);
}

// Removes a file of the export's own when the export ends, however it ends.
struct ScratchFile {
  // An empty path means there is no file to remove.
  std::string path;
  ~ScratchFile() {
    if (!path.empty()) std::remove(path.c_str());
  }
};

// The LTC of the range's frames as a mono WAV at `path`, from the first frame's show time on, at
// the timecode window's rate and offset; empty when written, else the reason.
std::string WriteRangeLtc(const Fountain& live, const VideoRange& range, const std::string& path) {
  const TimecodeState& t = live.ms.timecode;
  const double P = live.period();
  // The sample count comes from the whole range at once, so rounding does not build up frame by
  // frame: 250 frames of 40 ms are 10 s, or 10 * kLtcSampleRate samples.
  const auto samples = static_cast<std::int64_t>(std::llround(static_cast<double>(range.count) * P * kLtcSampleRate / 1000.0));
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return "Не удалось записать тайм-код LTC в " + path;
  const bool ok = WriteShowLtcWav(static_cast<double>(range.first) * P, samples, t.offset, t.rate, kLtcSampleRate,
                                  [file](const std::string& part) {
                                    return std::fwrite(part.data(), 1, part.size(), file) == part.size();
                                  });
  // The file is closed even after a failed write, and the close itself is checked: buffered data
  // may reach the disk only then, so a full disk can show up here first.
  const bool closed = std::fclose(file) == 0;
  if (ok && closed) return std::string();
  std::remove(path.c_str());
  return "Не удалось записать тайм-код LTC в " + path;
}

// Bytes of frames the encoder may have queued before the render waits for it.
constexpr std::int64_t kQueuedFrames = 3;

// Draws each frame, converts it to RGB and pipes it to ffmpeg, which writes to a ".part" file.
// That file takes the name v.path only after ffmpeg has ended well and ffprobe has counted the
// frames, so a failed or cancelled export leaves an earlier video at v.path as it was.
VideoOutcome EncodeMp4(Fountain& live, const VideoSettings& v, OfflineShow& show, const VideoRange& range,
                       ProgressReporter* progress) {
  VideoOutcome out;
  if (!live.sv.processes) return Fail(live, out, MissingFfmpegText());
  const std::string temp = v.path + ".part";
  std::remove(temp.c_str());
  EncoderJob job;
  job.output = temp;
  job.width = v.width;
  job.height = v.height;
  job.periodMs = live.period();
  job.quality = v.quality;
  job.frames = range.count;
  if (v.sound && live.ms.audio.FlagOpenWave) {
    job.audioPath = live.frmParam.sound.trackPath();
    // The track is entered at the time of the range's first frame: frame 1500 at 40 ms starts it
    // at 60000 ms.
    job.audioStartMs = static_cast<double>(range.first) * job.periodMs;
  }
  // Declared before the encoder process, so it is destroyed after it and the WAV is not removed
  // while the process object still exists.
  ScratchFile ltc;
  if (v.ltc) {
    ltc.path = temp + ".ltc.wav";
    const std::string why = WriteRangeLtc(live, range, ltc.path);
    if (!why.empty()) return Fail(live, out, why);
    job.ltcPath = ltc.path;
  }
  std::unique_ptr<ChildProcess> ff = live.sv.processes->create();
  std::string why;
  if (!ff->start(FfmpegProgram(), EncoderArguments(job), why)) return Fail(live, out, MissingFfmpegText());
  // Common way out once ffmpeg runs. The process is killed before its file is removed, as it may
  // still hold it open. Cancelling fills in the result but sends no message to the live program.
  auto abandon = [&](const std::string& text, bool cancelled) {
    ff->kill();
    std::remove(temp.c_str());
    out.cancelled = cancelled;
    if (cancelled) {
      out.message = "Экспорт отменён";
      return out;
    }
    return Fail(live, out, text);
  };
  auto encoderError = [&](const std::string& head) { return EncoderErrorText(*ff, head); };

  // `lap` splits the time between drawing, converting and encoding. `all` is never lapped, so its
  // t0 stays the start and lap.t0 - all.t0 is the time elapsed.
  Stopwatch all(live.sv.clock), lap(live.sv.clock);
  std::string rgb;
  // Widened before multiplying. A 1920x1080 frame is 6220800 bytes, so the loop below waits while
  // more than 18662400 are queued.
  const std::int64_t frameBytes = static_cast<std::int64_t>(v.width) * v.height * 3;
  if (progress) progress->begin("Экспорт видео", range.count);
  // The run-up falls after the stopwatches start, so its time counts in the first frame's
  // renderMs.
  show.startAt(range.first);
  for (long long k = 0; k < range.count; ++k) {
    show.renderNext();
    out.renderMs += lap.lap();
    ToRgb24(show.picture(), rgb);
    out.convertMs += lap.lap();
    // An encoder that has already ended is caught before the write, so that the message carries
    // its own last lines. Every way out after begin() also calls progress->end() first.
    if (!ff->running()) {
      if (progress) progress->end();
      return abandon(encoderError("Ошибка ffmpeg: программа завершилась до конца записи"), false);
    }
    if (!ff->write(rgb.data(), rgb.size())) {
      if (progress) progress->end();
      return abandon(encoderError("Ошибка ffmpeg: кадр не передан"), false);
    }
    // Whole frames only are queued, and no more than a few: the render waits for the encoder
    // instead of piling the show up in memory.
    while (ff->bytesToWrite() > kQueuedFrames * frameBytes && ff->running()) ff->waitForBytesWritten(100);
    out.encodeMs += lap.lap();
    out.frames = k + 1;
    // update() returning false means the user cancelled. It is asked after each frame, the last
    // one included.
    if (progress && !progress->update(k + 1, ProgressText(k + 1, range.count, all.t0 > 0 ? lap.t0 - all.t0 : 0))) {
      progress->end();
      return abandon("", true);
    }
  }
  int code = -1;
  // Waits for the encoder to finish the file after the last frame. Both running out of time and a
  // non-zero exit code are failures.
  const bool ended = ff->finish(600000, code);
  out.encodeMs += lap.lap();
  if (progress) progress->end();
  if (!ended || code != 0) return abandon(encoderError("Ошибка ffmpeg при записи " + v.path), false);

  // The file must hold every frame sent: a silent loss is a failure.
  std::unique_ptr<ChildProcess> probe = live.sv.processes->create();
  int probeCode = -1;
  // The order of the tests matters: finish() is reached only if start() succeeded, and the exit
  // code only if the process ended.
  if (!probe->start(FfprobeProgram(), ProbeFramesArguments(temp), why) || !probe->finish(60000, probeCode) ||
      probeCode != 0) {
    std::remove(temp.c_str());
    return Fail(live, out, "Не удалось проверить видео программой ffprobe" + (why.empty() ? "" : ": " + why));
  }
  const long long held = ParseProbedFrames(probe->output());
  // A negative count is told to the user as 0 frames.
  if (held != range.count) {
    std::remove(temp.c_str());
    return Fail(live, out,
                "Ошибка записи видео: в файле " + std::to_string(held < 0 ? 0 : held) + " кадров из " +
                    std::to_string(range.count));
  }
  if (std::rename(temp.c_str(), v.path.c_str()) != 0) {
    std::remove(temp.c_str());
    return Fail(live, out, "Не удалось записать видео " + v.path);
  }
  out.ok = true;
  return out;
}

// Saves the frames straight into the folder v.path, numbered from 0 wherever the range starts in
// the show. After a failed save or a cancel, the files written by this run are removed, but the
// folder stays.
VideoOutcome WritePngs(Fountain& live, const VideoSettings& v, OfflineShow& show, const VideoRange& range,
                       ProgressReporter* progress) {
  VideoOutcome out;
  if (!live.sv.images) return Fail(live, out, "Запись изображений недоступна");
  std::error_code ec;
  // The path is UTF-8, hence u8path. A folder that already exists is no error.
  std::filesystem::create_directories(std::filesystem::u8path(v.path), ec);
  if (ec) return Fail(live, out, "Не удалось создать папку " + v.path + " (" + ec.message() + ")");
  // Reads out.frames when it is called, so the count may be set to 0 only after it has run.
  auto removeWritten = [&] {
    for (long long k = 0; k < out.frames; ++k) std::remove(PngFrameName(v.path, k).c_str());
  };
  Stopwatch all(live.sv.clock), lap(live.sv.clock);
  if (progress) progress->begin("Экспорт кадров PNG", range.count);
  show.startAt(range.first);
  for (long long k = 0; k < range.count; ++k) {
    show.renderNext();
    out.renderMs += lap.lap();
    const std::string name = PngFrameName(v.path, k);
    if (!live.sv.images->save(name, show.picture())) {
      if (progress) progress->end();
      // The frame that failed is not yet in out.frames, so a half-written file of it is removed by
      // name.
      std::remove(name.c_str());
      removeWritten();
      out.frames = 0;
      return Fail(live, out, "Не удалось записать кадр " + name);
    }
    out.encodeMs += lap.lap();
    out.frames = k + 1;
    if (progress && !progress->update(k + 1, ProgressText(k + 1, range.count, lap.t0 - all.t0))) {
      progress->end();
      removeWritten();
      out.frames = 0;
      out.cancelled = true;
      out.message = "Экспорт отменён";
      return out;
    }
  }
  if (progress) progress->end();
  out.ok = true;
  return out;
}

}  // namespace

// Joins two draws into one 32-bit seed, 16 bits from each; next() has to stay at or above 0 and
// below 1. Draws of 0.5 and 0.25 make 32768 * 65536 + 16384. It moves the live random sequence on
// by two numbers.
std::uint32_t ExportSeed(Fountain& live) {
  if (!live.sv.random) return 1u;
  return static_cast<std::uint32_t>(live.sv.random->next() * 65536.0f) * 65536u +
         static_cast<std::uint32_t>(live.sv.random->next() * 65536.0f);
}

// Writes the show's timecode, with the track if one is open, as a sound file. No frames are drawn:
// the LTC is generated for the range, ffmpeg makes the ".part" file from it, and a rename puts
// that in place.
VideoOutcome ExportLtcWav(Fountain& live, const std::string& path) {
  VideoOutcome out;
  if (path.empty()) return Fail(live, out, "Не выбран файл для записи звука");
  const VideoRange range = ExportRange(live, VideoSettings{});
  if (range.count <= 0) return Fail(live, out, "Нечего записывать: в программе нет кадров");
  if (!live.sv.processes) return Fail(live, out, MissingFfmpegForSoundText());
  const std::string temp = path + ".part";
  // Both files go on every return. After the rename nothing is left under the ".part" name, so the
  // finished file is not touched.
  ScratchFile part{temp}, ltc{temp + ".ltc.wav"};
  std::string why = WriteRangeLtc(live, range, ltc.path);
  if (!why.empty()) return Fail(live, out, why);
  EncoderJob job;
  job.output = temp;
  job.periodMs = live.period();
  job.frames = range.count;
  job.ltcPath = ltc.path;
  if (live.ms.audio.FlagOpenWave) job.audioPath = live.frmParam.sound.trackPath();
  std::unique_ptr<ChildProcess> ff = live.sv.processes->create();
  if (!ff->start(FfmpegProgram(), LtcWavArguments(job), why)) return Fail(live, out, MissingFfmpegForSoundText());
  int code = -1;
  if (!ff->finish(600000, code) || code != 0) {
    ff->kill();
    return Fail(live, out, EncoderErrorText(*ff, "Ошибка ffmpeg при записи " + path));
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) return Fail(live, out, "Не удалось записать звук " + path);
  out.ok = true;
  // The frames the sound covers, not frames drawn.
  out.frames = range.count;
  return out;
}

// Checks size, path and range before building the OfflineShow, which loads a whole second program.
// The seed fixes the random numbers the drops are drawn with.
VideoOutcome ExportVideo(Fountain& live, const VideoSettings& v, std::uint32_t seed) {
  VideoOutcome out;
  if (v.width < kVideoMinSide || v.height < kVideoMinSide || v.width > kVideoMaxWidth || v.height > kVideoMaxHeight)
    return Fail(live, out,
                "Неверный размер кадра " + std::to_string(v.width) + "x" + std::to_string(v.height) + ": от " +
                    std::to_string(kVideoMinSide) + " до " + std::to_string(kVideoMaxWidth) + "x" +
                    std::to_string(kVideoMaxHeight));
  if (v.path.empty()) return Fail(live, out, "Не выбран файл для записи видео");
  const VideoRange range = ExportRange(live, v);
  if (range.count <= 0) return Fail(live, out, "Нечего записывать: в программе нет кадров");
  // Must outlive the writer called below, which reads the pictures inside it.
  OfflineShow show(live, v, seed);
  ProgressReporter* progress = live.sv.progress;
  return v.format == VideoFormat::PngSequence ? WritePngs(live, v, show, range, progress)
                                              : EncodeMp4(live, v, show, range, progress);
}

}  // namespace quillon
