// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the sound files the automation scripts open into the folder given: a 12-second tone,
// a track too long for the timeline and a file that is no sound at all.
#include <fstream>
#include <iostream>

#include "../common/beat_tracks.h"
#include "../common/sound_fixture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_tones FOLDER\n";
    return 2;
  }
  const std::string dir = argv[1];
  using quillon::test::WriteTone;
  bool ok = !WriteTone(dir + "/tone_12s.wav", 12000).empty();
  ok = ok && !WriteTone(dir + "/tone_long.wav", 1400000, 100).empty();  // 23 min 20 s
  std::ofstream(dir + "/not_sound.wav") << "a letter, not a song\n";
  ok = ok && quillon::test::WriteDrumTrack(dir + "/drums_128.wav", quillon::test::MakeDrumTrack({{128, 24}}));
  return ok ? 0 : 1;
}
