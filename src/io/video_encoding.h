// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The video export's side of the encoder: the settings a project keeps for it, the command line
// of the `ffmpeg` program that encodes the frames, the frames as raw RGB bytes and the check of
// the finished file with `ffprobe`.
#include <string>
#include <vector>

#include "app/numbers.h"
#include "app/project_extra.h"
#include "controls/surface.h"

namespace quillon {

enum class VideoFormat { Mp4 = 0, PngSequence = 1 };

// What the export dialog sets; kept in the project under "video." keys.
struct VideoSettings {
  VideoFormat format = VideoFormat::Mp4;
  std::string path;        // the .mp4 file, or the folder of the PNG sequence
  int width = 1280;        // frame size rendered, pixels 16..7680 x 16..4320
  int height = 720;
  bool wholeProgram = true;  // else the scenes fromScene..toScene (0..99)
  Long fromScene = 0, toScene = 0;
  int quality = 1;         // 0 draft, 1 normal, 2 high
  bool sound = true;       // the open sound track goes into the file
  bool cameraProgram = false;
  bool perspective = true;  // the 3D view, else the plan
  bool ltc = false;  // the audio stereo: the music on channel 1, the show's LTC on channel 2
};

inline constexpr int kVideoMinSide = 16;
inline constexpr int kVideoMaxWidth = 7680, kVideoMaxHeight = 4320;

// The settings under their keys ("video.width" ...), written whole.
void StoreVideoSettings(ProjectExtra& extra, const VideoSettings& v);
// The settings the keys give, each key that is missing or out of range left as in `base`.
VideoSettings LoadVideoSettings(const ProjectExtra& extra, VideoSettings base = {});

// The next even number at or above n: x264's 4:2:0 pictures have even sides.
int EvenUp(int n);
// The frame rate 1000/P as ffmpeg reads it, reduced: "25" for 40 ms, "100/3" for 30 ms.
std::string FrameRateText(int periodMs);

struct X264Choice {
  int crf;
  const char* preset;
};
// draft, normal and high (other values: normal).
X264Choice X264For(int quality);

// One encoding: the frames go in as raw rgb24 of width x height on the standard input.
struct EncoderJob {
  std::string output;   // the file ffmpeg writes (an mp4 whatever its name ends with)
  int width = 0, height = 0;
  int periodMs = 40;
  int quality = 1;
  long long frames = 0;
  std::string audioPath;  // empty: no sound
  double audioStartMs = 0;  // where in the track the first frame stands
  std::string ltcPath;  // a mono WAV of the LTC from the first frame on; empty: no LTC channel
};
std::vector<std::string> EncoderArguments(const EncoderJob& job);
// The sound of a job alone, as a stereo 16-bit 48 kHz WAV file: channel 1 the music (silence
// without a track), channel 2 the LTC; the frames and the period give its length.
std::vector<std::string> LtcWavArguments(const EncoderJob& job);
// The frame as rgb24 bytes, row by row from the top: exactly width * height * 3 of them.
void ToRgb24(const Surface& s, std::string& out);

// ffprobe's arguments that print the video stream's frame count, and the count they printed
// (-1 when the output holds none).
std::vector<std::string> ProbeFramesArguments(const std::string& path);
long long ParseProbedFrames(const std::string& output);

// The last n non-empty lines of a program's error output, to show the user why it failed.
std::string LastLines(const std::string& text, int n);

// folder + "Кадр " + n in at least six digits + ".png".
std::string PngFrameName(const std::string& folder, long long n);

// The encoder and checker programs: $QUILLON_FFMPEG / $QUILLON_FFPROBE when set, else found on
// the PATH by name.
std::string FfmpegProgram();
std::string FfprobeProgram();

// What the user reads when ffmpeg cannot be started, for a video and for a sound file.
std::string MissingFfmpegText();
std::string MissingFfmpegForSoundText();

}  // namespace quillon
