// SPDX-License-Identifier: GPL-3.0-or-later
#include "show/scene_edit.h"

#include <string>

#include "show/program_ops.h"

namespace quillon {

// Edits the scene table and keeps a clipboard of one group or one whole scene. The clipboard has
// one block per group, with the scene's timing in block 0, and ScenBufferMode tells ReplaceScen
// which of the two copies it holds. IsGroupParam separates per-group values from scene-wide ones
// in the copying and pasting loops. Whole-scene pastes and insertions are checked against
// kMaxProgramFrames before anything is written, so a refusal leaves the table unchanged.
bool IsGroupParam(int p) {
  return p != scen::NumRepeat && p != scen::length && p != scen::EndProgr && p != scen::temp;
}

SceneTiming StoredTiming(const Stores& stores, int s) {
  return {stores.Scen(s, scen::length, 0), stores.Scen(s, scen::NumRepeat, 0), stores.Scen(s, scen::temp, 0)};
}

double ProgramFramesWith(const ModelState& m, int s, const SceneTiming& edited, double P) {
  double sum = 0;
  // An edit to a scene past the end scene does not change the sum, because the loop never reaches
  // it.
  const int last = Clamp<Long>(m.playback.TotalScenInProgr, 0, kScenes - 1);
  for (int i = 0; i <= last; ++i) {
    const SceneTiming t = i == s ? edited : StoredTiming(m, i);
    // The integer product first, 64-bit so that a hostile table cannot overflow it.
    sum += static_cast<double>(static_cast<long long>(t.length) * t.NumRepeat * t.temp) / P;
  }
  return sum;
}

void CopyScen_Gr(Stores& stores, int s, int g) {
  g = Clamp(g, 0, kGroups - 1);
  for (int p = 0; p < kScenParams; ++p)
    if (IsGroupParam(p)) stores.ScenBuffer[static_cast<size_t>(g * kScenParams + p)] = stores.Scen(s, p, g);
  // Timing goes to block 0 whatever g is, while the group's own values stay in block g.
  stores.ScenBuffer[scen::NumRepeat] = stores.Scen(s, scen::NumRepeat, 0);
  stores.ScenBuffer[scen::length] = stores.Scen(s, scen::length, 0);
  stores.ScenBuffer[scen::temp] = stores.Scen(s, scen::temp, 0);
  stores.ScenBufferGroupe = g;
  stores.ScenBufferMode = 1;
}

void CopyScen_All(Stores& stores, int s) {
  for (int a = 0; a < kGroups; ++a)
    for (int p = 0; p < kScenParams; ++p)
      if (IsGroupParam(p)) stores.ScenBuffer[static_cast<size_t>(a * kScenParams + p)] = stores.Scen(s, p, a);
  stores.ScenBuffer[scen::NumRepeat] = stores.Scen(s, scen::NumRepeat, 0);
  stores.ScenBuffer[scen::length] = stores.Scen(s, scen::length, 0);
  stores.ScenBuffer[scen::EndProgr] = stores.Scen(s, scen::EndProgr, 0);
  stores.ScenBuffer[scen::temp] = stores.Scen(s, scen::temp, 0);
  // ScenBufferGroupe is left alone, as it has meaning only in mode 1.
  stores.ScenBufferMode = 2;
}

std::string ClipboardText(const Stores& stores, int s) {
  std::string text = "Сцена:" + std::to_string(s) + " / Группа:";
  // Groups are stored from 0 but shown from 1.
  if (stores.ScenBufferMode == 1) return text + std::to_string(stores.ScenBufferGroupe + 1);
  return text + " все";
}

bool ReplaceScen(ModelState& m, int s, int g, double P) {
  auto buffer = [&m](int block, int p) { return m.stores.ScenBuffer[static_cast<size_t>(block * kScenParams + p)]; };
  if (m.stores.ScenBufferMode == 1) {
    // The block is chosen by the group copied from, not by the target g: group 2 pasted into group
    // 5 reads block 2. The scene's timing is not pasted in this mode.
    const int from = Clamp<Long>(m.stores.ScenBufferGroupe, 0, kGroups - 1);
    for (int p = 0; p < kScenParams; ++p)
      if (IsGroupParam(p)) m.stores.Scen(s, p, g) = buffer(from, p);
    return true;
  }
  if (m.stores.ScenBufferMode != 2) return true;
  const SceneTiming pasted{buffer(0, scen::length), buffer(0, scen::NumRepeat), buffer(0, scen::temp)};
  if (ProgramFramesWith(m, s, pasted, P) > kMaxProgramFrames) return false;
  for (int a = 0; a < kGroups; ++a)
    for (int p = 0; p < kScenParams; ++p)
      if (IsGroupParam(p)) m.stores.Scen(s, p, a) = buffer(a, p);
  // EndProgr is in the clipboard but is not pasted, so the program still ends at the same scene.
  m.stores.Scen(s, scen::NumRepeat, 0) = pasted.NumRepeat;
  m.stores.Scen(s, scen::length, 0) = pasted.length;
  m.stores.Scen(s, scen::temp, 0) = pasted.temp;
  return true;
}

InsertResult InsertScen(ModelState& m, int s, double P) {
  if (SceneFrames(m, s, P) + m.playback.TotalKadrInProgr > kMaxProgramFrames) return InsertResult::TooManyFrames;
  const int end = Clamp<Long>(m.playback.TotalScenInProgr, 0, kScenes - 1);
  // The shift writes to end + 1, so the end scene must not already be the table's last.
  if (end >= kScenes - 1) return InsertResult::ProgramFull;
  // The shift runs downwards so that each scene is read before it is overwritten: with s = 2 and
  // end = 4 it copies 4 to 5, 3 to 4, then 2 to 3. Scene 2 stays in place as the duplicate.
  s = Clamp(s, 0, kScenes - 1);
  // Scenes beyond the end scene are not part of the program: the one just after it is
  // overwritten by the shift, the others keep what they hold.
  for (int i = end; i >= s; --i)
    for (int g = 0; g < kGroups; ++g)
      for (int p = 0; p < kScenParams; ++p)
        if (IsGroupParam(p) || g == 0) m.stores.Scen(i + 1, p, g) = m.stores.Scen(i, p, g);
  // When s was the end scene, its flag is already on s + 1; left here too, it would end the
  // program one scene early.
  m.stores.Scen(s, scen::EndProgr, 0) = 0;
  return InsertResult::Inserted;
}

}  // namespace quillon
