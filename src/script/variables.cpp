// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/variables.h"

#include <unordered_map>

namespace quillon {

namespace {
using Getter = VariableRef (*)(ModelState&);

// The map is built on the first call and not changed afterwards. Its getters capture nothing,
// which lets them be plain function pointers, and they take the model as an argument, so one table
// serves any ModelState.
const std::unordered_map<std::string, Getter>& table() {
  static const std::unordered_map<std::string, Getter> t = [] {
    std::unordered_map<std::string, Getter> v;
// The field's name becomes the key and its address the value: V(group, Ngr) stores under "Ngr" a
// getter for &m.group.Ngr. The pointer's type picks the alternative of VariableRef, so a field of
// a type not listed there does not compile. Names share one flat space, and a later entry with the
// same name replaces the earlier one.
#define V(part, name) v[#name] = [](ModelState& m) -> VariableRef { return &m.part.name; };
// For Boolean fields: the wrapper keeps the tag that a bare pointer to a 16-bit integer would
// lose, and with it the way the value is printed.
#define B(part, name) v[#name] = [](ModelState& m) -> VariableRef { return BooleanRef{&m.part.name}; };
    // Besides the entries written out here, the GROUP, SCEN and KAM macros below turn each entry
    // of the shared field lists into a V. A field added to one of those lists becomes printable
    // without a change here.
    V(group, Ngr)
    V(group, NgrMax) V(group, NgrShow) V(group, NgrBeg) V(group, NgrEnd) V(group, flagInterfaceGroupe) V(group, flagInterface)

        V(frame, NstrCycle) V(frame, stchet) V(frame, i) V(frame, colorRCycle) V(frame, colorGCycle) V(frame, colorBCycle) V(frame, ViCor) V(frame, Hproz) V(pool, SmXscr) V(pool, SmYscr)
            V(pool, SmZscr) V(pool, RadBas) V(pool, rotBas) V(pool, Nuglov) V(pool, TypeBassein) V(pool, kEllips) V(pool, Fon) V(pool, GrafFile) V(pool, GridXmin) V(pool, GridYmax)
                V(pool, GridXmax) V(pool, GridYmin) V(camera, threeD) V(camera, alphaH) V(camera, alphaRad) V(camera, t) V(camera, size) V(camera, KameraY) V(camera, KameraH) V(camera, KameraOrt)
                    V(camera, KameraInCentr) V(camera, PosX) V(camera, PosY) V(camera, PosXpic) V(camera, PosYpic) V(camera, GraphWidth) V(camera, GraphHeight) V(camera, CosUgolRot)
                        V(camera, SinUgolRot) V(camera, SinUgolKamH) V(camera, SinUgolKamY) V(playback, A) V(playback, TimeKadrStart) V(playback, TimeKadrFact) V(playback, CtScen)
                            V(playback, CtRepeat) V(playback, CtLength) V(playback, CtKadrov) V(playback, BaseKadrPos) V(playback, KadrPos) V(playback, TotalScenInProgr)
                                V(playback, TotalKadrInProgr) V(playback, TotalSecInProgr) V(playback, SeekKadr) B(playback, Pusk) V(audio, PositionWaveMsec)
                                    V(audio, PositionWaveFrame) B(audio, FlagOpenWave) V(audio, Sc) V(audio, Pov) V(audio, Chetv) V(audio, Kadr) V(stores, ScenBufferMode) V(stores, ScenBufferGroupe) V(playback, CtScenKam) V(playback, CtLengthKam) V(exports, CtKadrAnim)
                                        V(playback, KadrovVDole) V(playback, ShagFazy) V(playback, TekSm) V(playback, TekA) V(playback, TekF) V(playback, FazaStrui) V(link, FlagCom)
                                            V(link, StrCom)
#define GROUP(pos, name, type, def, start, drawn, drawDef) V(group, name)
                                                QUILLON_GROUP_FIELDS(GROUP)
#undef GROUP
#define SCEN(p, name, scene, def) V(playback, name)
                                                    QUILLON_SCEN_PARAMS(SCEN)
#undef SCEN
#define KAM(q, name, def) V(playback, name)
                                                        QUILLON_KAM_PARAMS(KAM)
#undef KAM
                                                            v["Naklon"] = [](ModelState& m) -> VariableRef {
      // This field sits in m.cam, not in the m.camera that the V(camera, ...) entries reach.
      return &m.cam.Naklon;
    };
    v["Xpic"] = [](ModelState& m) -> VariableRef { return &m.cam.Xpic; };
    V(audio, TempTap) V(audio, TapCount) V(audio, TapStart) V(camera, UgolRotKam)
    v["Vnasadki"] = [](ModelState& m) -> VariableRef { return &m.render.Vnasadki; };
    v["AzNasadki"] = [](ModelState& m) -> VariableRef { return &m.render.AzNasadki; };
    v["UgolA"] = [](ModelState& m) -> VariableRef { return &m.render.UgolA; };
    v["Ypic"] = [](ModelState& m) -> VariableRef { return &m.cam.Ypic; };
    // Wrapped by hand in the same way as B does it.
    v["FlagVisible"] = [](ModelState& m) -> VariableRef { return BooleanRef{&m.cam.FlagVisible}; };
    // The recording and the animation.
    V(exports, CtZapis) V(exports, TplFile) V(exports, AnimFolder)
#undef V
#undef B
    return v;
  }();
  return t;
}
}  // namespace

// The name must match exactly, including case. The result points into m itself, so it shows the
// current value and must not outlive the model.
VariableRef FindVariable(ModelState& m, const std::string& name) {
  auto it = table().find(name);
  // Looking up with find rather than [] leaves the shared const map alone and lets an unknown name
  // come back as monostate.
  if (it == table().end()) return std::monostate{};
  return it->second(m);
}

}  // namespace quillon
