// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/audio_sync.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "show/modulation.h"
#include "show/program_ops.h"

namespace quillon {

namespace {

// Frame at which beat b of a scene ends (its first frame past it): floor((b + 1) T / P + base),
// the product integer and the division in double.
Long BeatEnd(long long b, Long T, double P, Long base) {
  // The product in double is the integer product exactly below 2^53, far past any real program,
  // and cannot overflow for the beat counts of a hostile store.
  return FloorL(static_cast<double>(b + 1) * static_cast<double>(T) / P + base);
}

}  // namespace

// The plain way walks every frame of the program; this finds the same beat by arithmetic, so
// the step costs the same at frame 30000 as at frame 0 and a hostile store of 32767 passes of
// 32767 beats cannot stall the tick. The frames a beat owns follow from the walk: beat b ends
// at BeatEnd(b), and the walk only ever moves forward, so the first beat whose end lies past f
// holds f, unless the walk already stands past f (a scene that starts late after rounding).
void vrdFullPosition(const Stores& st, Long TotalScenInProgr, double P, Long f, Long& sc1, Long& pov1,
                     Long& chetv1, Long& Kadr1, Long& GlobalKadrPos1) {
  sc1 = pov1 = chetv1 = Kadr1 = GlobalKadrPos1 = 0;
  if (!(P > 0)) return;
  const Long last = Clamp<Long>(TotalScenInProgr, 0, kScenes - 1);
  Long base = 0;
  Long global = 0;  // the walk's frame: the first frame not yet given to a beat
  Long lastL = 0, lastBeatStart = 0;
  for (Long s = 0; s <= last; ++s) {
    if (s > 0) {
      const Long L0 = st.Scen(s - 1, scen::length, 0), R0 = st.Scen(s - 1, scen::NumRepeat, 0);
      const Single k0 = CSng(static_cast<double>(st.Scen(s - 1, scen::temp, 0)) / P);
      base = CLng(static_cast<double>(k0) * static_cast<double>(static_cast<long long>(L0) * R0) + base);
    }
    const Long L = st.Scen(s, scen::length, 0), R = st.Scen(s, scen::NumRepeat, 0), T = st.Scen(s, scen::temp, 0);
    if (L <= 0 || R <= 0) continue;
    const long long beats = static_cast<long long>(L) * R;
    // The first beat whose end lies past max(global, f): ends never fall as b grows when T > 0;
    // with T <= 0 (a hostile store) the first beat has the latest end.
    const Long target = global > f ? global : f;
    long long b = -1;
    if (T > 0) {
      // Halving, not stepping: where the ends saturate (a hostile store) a step-by-step search
      // would walk through billions of beats.
      long long lo = 0, hi = beats;
      while (lo < hi) {
        const long long mid = lo + (hi - lo) / 2;
        if (BeatEnd(mid, T, P, base) > target)
          hi = mid;
        else
          lo = mid + 1;
      }
      if (lo < beats) b = lo;
    } else if (BeatEnd(0, T, P, base) > target) {
      b = 0;
    }
    if (b >= 0) {
      Long start = b > 0 ? BeatEnd(b - 1, T, P, base) : global;
      if (start < global) start = global;
      sc1 = s;
      pov1 = static_cast<Long>(b / L);
      chetv1 = static_cast<Long>(b % L);
      GlobalKadrPos1 = target;
      Kadr1 = target - start;
      return;
    }
    const Long endFirst = BeatEnd(0, T, P, base), endLast = BeatEnd(beats - 1, T, P, base);
    const Long sceneEnd = endFirst > endLast ? endFirst : endLast;
    lastBeatStart = beats > 1 ? BeatEnd(beats - 2, T, P, base) : global;
    if (lastBeatStart < global) lastBeatStart = global;
    if (sceneEnd > global) global = sceneEnd;
    lastL = L;
    sc1 = s;
    pov1 = R - 1;
    chetv1 = L - 1;
  }
  // Beyond the program: its last frame, in the last beat of the end scene.
  if (lastL == 0) {
    sc1 = pov1 = chetv1 = 0;
  }
  GlobalKadrPos1 = global > 0 ? global - 1 : 0;
  Kadr1 = GlobalKadrPos1 >= lastBeatStart ? GlobalKadrPos1 - lastBeatStart : 0;
}

std::string TrackTimeText(Long ms) {
  const double sec = (ms < 0 ? 0 : ms) * 0.001;
  const long long minutes = static_cast<long long>(std::floor(sec / 60));
  const long long seconds = static_cast<long long>(std::floor(sec - 60.0 * static_cast<double>(minutes)));
  auto two = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return two(minutes) + ":" + two(seconds);
}

bool MetronomeDue(Long positionMs, Single TempTap) {
  if (!(TempTap > 0)) return false;
  const double x = static_cast<double>(positionMs) / static_cast<double>(TempTap);
  return x - std::floor(x) < 0.075;
}

std::optional<Single> Metronom(AudioState& a, double nowMs) {
  std::optional<Single> beat;
  // After a pause the user taps a new passage: averaging across the pause would give neither
  // tempo, so a new series begins with this tap.
  if (a.TapCount > 0 && nowMs - a.TapLast > kTapSeriesGapMs) a.TapCount = 0;
  a.TapLast = nowMs;
  if (a.TapCount == 0) {
    a.TapStart = nowMs;
  } else {
    a.TempTap = CSng(std::nearbyint((nowMs - a.TapStart) / a.TapCount * 100) / 100);
    beat = a.TempTap;
  }
  if (a.TapCount < 32767) a.TapCount = static_cast<Integer>(a.TapCount + 1);
  return beat;
}

std::optional<Long> ParseTempo(const std::string& text) {
  std::string s = text;
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.erase(s.begin());
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  if (s.empty() || s.size() > 32) return std::nullopt;
  int separators = 0;
  for (char& c : s) {
    if (c == ',' || c == '.') {
      c = '.';
      ++separators;
    } else if (c < '0' || c > '9') {
      if (!(c == '+' || c == '-') || &c != &s.front()) return std::nullopt;
    }
  }
  if (separators > 1) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(s.c_str(), &end);  // digits and one point only: no locale part
  if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  const Long t = CLng(v);
  if (t < 200 || t > 3000) return std::nullopt;
  return t;
}

void TempChange(Stores& st, Long temp) {
  for (int s = 0; s < kScenes; ++s) st.Scen(s, scen::temp, 0) = temp;
}

void SoundTrackStep(ModelState& m, double P, SoundDevice* device, SoundTrackPanel& panel) {
  // A sound system with latency plays what the device reports this much later: the show
  // follows what is heard.
  SoundTrackStepAt(m, P, (device ? device->positionMs() : 0) - m.audio.AudioOffsetMs, device, panel);
}

double TrackSeekMs(const ModelState& m, double frame, double P) {
  const double ms = frame * P + m.audio.AudioOffsetMs;
  return ms > 0 ? ms : 0;
}

void SoundTrackStepAt(ModelState& m, double P, double pos, SoundDevice* device, SoundTrackPanel& panel) {
  m.audio.PositionWaveMsec = CLng(std::floor(pos > 0 ? pos : 0));
  panel.Label66.setCaption(TrackTimeText(m.audio.PositionWaveMsec));
  m.audio.PositionWaveFrame = P > 0 ? FloorL(m.audio.PositionWaveMsec / P) : 0;
  if (panel.placeTrackFrame) panel.placeTrackFrame(m.audio.PositionWaveFrame);
  vrdFullPosition(m, m.playback.TotalScenInProgr, P, m.audio.PositionWaveFrame, m.audio.Sc, m.audio.Pov, m.audio.Chetv, m.audio.Kadr, m.playback.KadrPos);
  if (panel.selectScene) panel.selectScene(m.audio.Sc);
  // The position is taken over before it is shown, so that the labels show this tick's position
  // (the scene change above has just reset the counters).
  m.playback.CtScen = m.audio.Sc;
  m.playback.CtRepeat = m.audio.Pov;
  m.playback.CtLength = m.audio.Chetv;
  m.playback.CtKadrov = m.audio.Kadr;
  if (panel.showPosition) panel.showPosition();
  panel.Label19.setCaption(std::to_string(m.audio.PositionWaveFrame));
  if (panel.Check1.Value() == 1 && MetronomeDue(m.audio.PositionWaveMsec, m.audio.TempTap) && device) device->click();
  for (int g = 0; g < kGroups; ++g) {
    const auto c = static_cast<Integer>(Clamp<Long>(m.playback.CtLength, -32768, 32767));
    m.playback.CtSm[static_cast<size_t>(g)] = m.playback.CtA[static_cast<size_t>(g)] = m.playback.CtF[static_cast<size_t>(g)] =
        m.playback.CtRot[static_cast<size_t>(g)] = c;
  }
}

}  // namespace quillon
