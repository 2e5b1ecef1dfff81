// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound files read with libsndfile: the length at once and the samples for the waveform, on any
// machine, with or without sound hardware. WAV, FLAC, Ogg Vorbis and MP3 wherever the installed
// libsndfile reads them.
#include <atomic>
#include <string>
#include <vector>

namespace quillon {

struct SoundFileInfo {
  bool ok = false;
  std::string reason;     // why the file could not be read, as libsndfile says it
  double lengthMs = 0;    // frames / rate * 1000
  long long frames = 0;   // sample frames
  int sampleRate = 0;     // Hz
  int channels = 0;
};

// Opens the file, reads its header and checks that its first samples decode.
SoundFileInfo ReadSoundInfo(const std::string& path);

// Min/max of the channels' mean over equal slices of the track, samples in -1..1.
struct WavePeaks {
  std::vector<float> lo, hi;  // one pair per slice, lo <= hi
  long long frames = 0;       // sample frames the slices cover
};

// Reads the whole file into `slices` min/max pairs. Stops early, giving what it has read, when
// cancel becomes true. An unreadable file gives no slices.
WavePeaks ReadWavePeaks(const std::string& path, int slices, const std::atomic<bool>* cancel = nullptr);

// The file filters the sound-track dialog offers.
const char* SoundFilePattern();

}  // namespace quillon
