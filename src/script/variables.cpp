// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/variables.h"

#include <unordered_map>

namespace quillon {

namespace {
using Getter = VariableRef (*)(ModelState&);

const std::unordered_map<std::string, Getter>& table() {
  static const std::unordered_map<std::string, Getter> t = [] {
    std::unordered_map<std::string, Getter> v;
#define V(name) v[#name] = [](ModelState& m) -> VariableRef { return &m.name; };
#define B(name) v[#name] = [](ModelState& m) -> VariableRef { return BooleanRef{&m.name}; };
    V(Ngr)
    V(NgrMax) V(NgrShow) V(NgrBeg) V(NgrEnd) V(flagInterfaceGroupe) V(flagInterface)

        V(NstrCycle) V(stchet) V(i) V(colorRCycle) V(colorGCycle) V(colorBCycle) V(ViCor) V(Hproz) V(SmXscr) V(SmYscr)
            V(SmZscr) V(RadBas) V(rotBas) V(Nuglov) V(TypeBassein) V(kEllips) V(Fon) V(GrafFile) V(GridXmin) V(GridYmax)
                V(GridXmax) V(GridYmin) V(threeD) V(alphaH) V(alphaRad) V(t) V(size) V(KameraY) V(KameraH) V(KameraOrt)
                    V(KameraInCentr) V(PosX) V(PosY) V(PosXpic) V(PosYpic) V(GraphWidth) V(GraphHeight) V(CosUgolRot)
                        V(SinUgolRot) V(SinUgolKamH) V(SinUgolKamY) V(A) V(TimeKadrStart) V(TimeKadrFact) V(CtScen)
                            V(CtRepeat) V(CtLength) V(CtKadrov) V(BaseKadrPos) V(KadrPos) V(TotalScenInProgr)
                                V(TotalKadrInProgr) V(TotalSecInProgr) V(SeekKadr) B(Pusk) V(PositionWaveMsec)
                                    V(PositionWaveFrame) B(FlagOpenWave) V(Sc) V(Pov) V(Chetv) V(Kadr) V(ScenBufferMode) V(ScenBufferGroupe) V(CtScenKam) V(CtLengthKam) V(CtKadrAnim)
                                        V(KadrovVDole) V(ShagFazy) V(TekSm) V(TekA) V(TekF) V(FazaStrui) V(FlagCom)
                                            V(StrCom)
#define GROUP(pos, name, type, def, start, drawn, drawDef) V(name)
                                                QUILLON_GROUP_FIELDS(GROUP)
#undef GROUP
#define SCEN(p, name, scene, def) V(name)
                                                    QUILLON_SCEN_PARAMS(SCEN)
#undef SCEN
#define KAM(q, name, def) V(name)
                                                        QUILLON_KAM_PARAMS(KAM)
#undef KAM
                                                            v["Naklon"] = [](ModelState& m) -> VariableRef {
      return &m.cam.Naklon;
    };
    v["Xpic"] = [](ModelState& m) -> VariableRef { return &m.cam.Xpic; };
    V(TempTap) V(TapCount) V(TapStart) V(UgolRotKam)
    v["Vnasadki"] = [](ModelState& m) -> VariableRef { return &m.render.Vnasadki; };
    v["AzNasadki"] = [](ModelState& m) -> VariableRef { return &m.render.AzNasadki; };
    v["UgolA"] = [](ModelState& m) -> VariableRef { return &m.render.UgolA; };
    v["Ypic"] = [](ModelState& m) -> VariableRef { return &m.cam.Ypic; };
    v["FlagVisible"] = [](ModelState& m) -> VariableRef { return BooleanRef{&m.cam.FlagVisible}; };
    // The recording and the animation.
    V(CtZapis) V(TplFile) V(AnimFolder)
#undef V
#undef B
    return v;
  }();
  return t;
}
}  // namespace

VariableRef FindVariable(ModelState& m, const std::string& name) {
  auto it = table().find(name);
  if (it == table().end()) return std::monostate{};
  return it->second(m);
}

}  // namespace quillon
