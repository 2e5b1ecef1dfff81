// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/playback.h"

#include <string>

#include "show/modulation.h"
#include "show/program_ops.h"
#include "show/timeline.h"

namespace quillon {

// Advances playback by beats and shows where it stands. BeatStep decides whether the next beat is
// due, and if so ProgFountCommon carries the step from beat to pass to scene; the captions and the
// timeline cursor are then drawn from the updated counters. BeatStep also sets the flash colour
// that EndBeatFlash takes back.
void EndBeatFlash(Label& Label29) { Label29.setBackColor(kBeatQuiet); }

void InterfacePosition(const PlaybackState& m, PositionPanel& p) {
  // The elapsed part of the current pass. A scene whose beats hold no frame (possible only
  // from a file) shows an empty line rather than dividing by zero.
  const double pass = static_cast<double>(m.length) * m.KadrovVDole;
  // With 20 frames per beat and 8 beats the pass is 160 frames; beat 2, frame 5 is 45 of them, so
  // a 320-pixel picture gets a 90-pixel line.
  const double done = static_cast<double>(m.KadrovVDole) * m.CtLength + m.CtKadrov;
  const double width = p.Line1.picture().surface().width;
  p.Line1.setPxWidth(pass > 0 ? width * done / pass : 0.0);
  const std::string sc = std::to_string(m.CtScen), rep = std::to_string(m.CtRepeat),
                    len = std::to_string(m.CtLength), kad = std::to_string(m.CtKadrov),
                    pos = std::to_string(m.KadrPos);
  p.Label47.setCaption(sc + " : " + rep + " : " + len + " : " + kad + " - " + pos);
  p.Label45.setCaption(sc);
  p.Label46.setCaption(rep);
  p.Label47Param.setCaption(len);
  p.Label48.setCaption(kad);
  p.Label49.setCaption(pos);
  if (p.Label19) p.Label19->setCaption(pos);
}

// Clears the place within the scene only; CtScen and KadrPos stay as they are.
void RewindScene(PlaybackState& m) {
  m.CtLength = m.CtRepeat = m.CtKadrov = 0;
  m.CtSm.fill(0);
  m.CtA.fill(0);
  m.CtF.fill(0);
  m.CtRot.fill(0);
}

void ProgFountCommon(PlaybackState& playback, BeatPanel& p) {
  playback.CtLength += 1;
  if (playback.CtLength >= playback.length) {
    playback.CtLength = 0;
    playback.CtSm.fill(0);
    playback.CtA.fill(0);
    playback.CtF.fill(0);
    playback.CtRot.fill(0);
    // With the scene loop on, CtRepeat stands still, so the same pass starts over and the scene
    // never ends.
    if (p.chkPetlyaScena.Value() == 0) {
      playback.CtRepeat += 1;
      if (playback.CtRepeat >= playback.NumRepeat) {
        playback.CtRepeat = 0;
        if (playback.EndProgr == 1) {
          if (p.chkPetlyaProgr.Value() == 0) p.optStopProgr.setValue(true);
          playback.CtScen = 0;
        } else {
          playback.CtScen += 1;
        }
        // A last scene without the end mark has no successor: playback stays on it, at pass 0, and
        // stops.
        if (playback.CtScen > kScenes - 1) {
          playback.CtScen = kScenes - 1;
          p.optStopProgr.setValue(true);
        }
        p.hsbCtScen.setValue(playback.CtScen);
        p.hsbCtScenParam.setValue(playback.CtScen);
      }
    }
  }
  p.Label29.setCaption(std::to_string(playback.CtLength));
  p.lblRepeat.setCaption(std::to_string(playback.CtRepeat));
}

double BeatCursorFrame(const PlaybackState& m) {
  return static_cast<double>(m.KadrovVDole) * (static_cast<double>(m.length) * m.CtRepeat + m.CtLength) +
         m.BaseKadrPos + m.CtKadrov;
}

void BeatStep(ModelState& m, BeatPanel& p, TimelinePanel& t) {
  if (m.playback.Pusk) {
    const double next = static_cast<double>(m.playback.length) * m.playback.CtRepeat + m.playback.CtLength + 1;
    // The next beat's start is counted from the scene's base, so fractions don't build up. At 20.5
    // frames per beat and base 0, beat 1 starts at frame 20 and is taken when KadrPos is 19.
    if (FloorL(static_cast<double>(m.playback.KadrovVDole) * next + m.playback.BaseKadrPos) <= static_cast<double>(m.playback.KadrPos) + 1) {
      p.Label29.setBackColor(kBeatFlash);
      m.playback.CtKadrov = 0;
      ProgFountCommon(m, p);
      // On beat 0 ProgFountCommon has just zeroed the group counters; stepping them here would
      // start the pass one beat late in the wave.
      if (m.playback.CtLength != 0) ProgFountGroupe(m);
    }
    KadrPosition(m);
    InterfacePosition(m, p.position);
  }
  // Runs with Pusk off too, so the cursor follows a position changed while stopped.
  PlaceKursor(t, BeatCursorFrame(m));
}

}  // namespace quillon
