#pragma once
// The single store of the program: records, stores, derived tables, the working copy of the
// current group, the playback position, the camera and every working value. Names are the ones
// the rest of the program (and a project file's layout) use; units are given beside each value.
#include <array>
#include <string>
#include <vector>

#include "app/numbers.h"
#include "model/records.h"
#include "render/camera_state.h"
#include "render/render_state.h"
#include "scenery/scenery_state.h"
#include "show/program_store.h"

namespace quillon {

struct ModelState {
  // --- current group and its working copy ---------------------------------------------------
  Long Ngr = 0;         // current group 0..15
  Long Nstr = 1;        // nozzle count of the current group (working copy)
  Long GroupeView = 1;  // shown flag of the current group (working copy)
  Long NgrMax = 15;     // highest group index in use
  Long NgrShow = 15;    // last group drawn when Solo is off
  Byte NgrBeg = 0;      // first group the frame tick visits
  Byte NgrEnd = 15;     // last group the frame tick visits
  Long flagInterfaceGroupe = 0;  // 1 while SetInterfaceGroupe writes the group controls
  Long flagInterface = 0;        // 1 while SetInterfaceProject writes the controls

  // The rest of the working copy; reals where the group window works in reals.
  Long Speed = 95, Angle = 99, Into = 1, Rad = 50, Rot = 0;
  Long Xbeg = 0, Ybeg = 0, Zbeg = 0;
  Long ColorR = 255, ColorG = 255, ColorB = 255;
  Integer TypeStream = 10;
  Long DopPic = 1;
  Single Height = 0;  // cm
  Integer KorrKv = 0;
  Long Reserved16 = 0, Reserved17 = 0;
  Long AngleBeta = 0;
  Integer TypeGroupeGeom = 0;
  Single Kv1 = 0, Ka1 = 0, Kv2 = 0, Ka2 = 0;
  Integer TypeZapoln = 0;
  Long Dstrui = 2;
  Integer TypeNasadki = 0;

  // --- drawing of the group and nozzle in hand (frame tick) ----------------------------------
  Long NstrCycle = 0;
  Integer stchet = 0;  // nozzle being computed or drawn
  Integer i = 100;     // particle slot 0..99
  Single colorRCycle = 0, colorGCycle = 0, colorBCycle = 0;
  Single ViCor = 0;   // exit velocity, cm/s
  Single Hproz = 0;   // head of the nozzle, %

  // --- pool and scenery ----------------------------------------------------------------------
  Long SmXscr = 0, SmYscr = 0;  // pool centre, cm
  Long SmZscr = 30;             // water mirror height, cm
  Long RadBas = 400;            // pool radius, cm
  Long rotBas = -25;            // pool rotation, % of a corner angle
  Long Nuglov = 80;             // pool corners
  Long TypeBassein = 0;         // pool type 0..9
  Single kEllips = 1.0f;        // pool stretch along Y
  Integer Fon = 1;              // background mode of the 3D view
  std::string GrafFile;         // background picture path, "" for none
  Long GridXmin = -5000, GridYmax = 5000, GridXmax = 5000, GridYmin = -5000;  // plan grid, cm

  // --- camera --------------------------------------------------------------------------------
  Long threeD = 0;  // view elevation, degrees
  Single alphaH = 0, alphaRad = 0, t = 0;
  Long size = 10000;  // view scale
  Long KameraY = -2000, KameraH = 500, KameraOrt = 0;  // cm
  Long KameraInCentr = 1;
  Long PosX = 0, PosY = -20;  // picture offset, % of width and height
  Long PosXpic = 0, PosYpic = 0;
  Long GraphWidth = 0, GraphHeight = 0;  // view picture, pixels
  Single CosUgolRot = 1.0f, SinUgolRot = 0.0f;
  Single SinUgolKamH = 0, SinUgolKamY = 0;

  // --- time and playback ---------------------------------------------------------------------
  Single A = 0.04f;  // frame period, s
  Double TimeKadrStart = 0, TimeKadrFact = 0;  // ms
  Long CtScen = 0, CtRepeat = 0, CtLength = 0, CtKadrov = 0;
  Long BaseKadrPos = 0, KadrPos = 0;
  Long TotalScenInProgr = 0, TotalKadrInProgr = 0, TotalSecInProgr = 0, SeekKadr = 0;
  Boolean Pusk = False;
  Long PositionWaveMsec = 0, PositionWaveFrame = 0;
  Boolean FlagOpenWave = False;
  Long CtScenKam = 0, CtLengthKam = 0;
  Long CtKadrAnim = 0;

  // Parameters of the current scene for the current group, loaded by VarProgFount.
#define QUILLON_SCEN_MEMBER(p, name, scene, def) Integer name = 0;
  QUILLON_SCEN_PARAMS(QUILLON_SCEN_MEMBER)
#undef QUILLON_SCEN_MEMBER
#define QUILLON_KAM_MEMBER(q, name, def) Integer name = 0;
  QUILLON_KAM_PARAMS(QUILLON_KAM_MEMBER)
#undef QUILLON_KAM_MEMBER

  Single KadrovVDole = 0;  // frames per beat
  Single ShagFazy = 0;     // phase step of a one-beat sine per frame
  Single TekSm = 0, TekA = 0, TekF = 0, FazaStrui = 0;
  std::array<Integer, kGroups> CtSm{}, CtA{}, CtF{}, CtRot{};

  // --- serial link ---------------------------------------------------------------------------
  Integer FlagCom = 0;  // 0 off, 1 transmit, 2 receive
  std::vector<Byte> BufCom;        // 3000 bytes once allocated
  std::string StrCom;              // 2048 characters

  // --- records, stores and tables ------------------------------------------------------------
  std::array<Long, kGroups * kRecordValues> Groupes{};  // value j of group g at j + 30 g
  std::array<Long, kRecordValues> ProjectRecord{};
  std::array<Single, kGroups * kMaxNozzles * kSlots> TabNasadok{};
  std::array<Single, kGroups * kMaxNozzles * kSlots> TabStrui{};
  std::array<Long, kScenStoreSize> ScenStore{};
  std::array<Long, kScenKamStoreSize> ScenKamStore{};
  std::array<Long, kGroups * kScenParams> ScenBuffer{};

  // Camera derivations, projection results and the depth buffer.
  CameraState cam;
  // Pool, background and ground working values.
  SceneryState scenery;
  // Jets, particle histories, frame tick and head diagram working values.
  RenderState render;

  // --- element access with the index rules; out-of-range positions read 0 and write nothing --
  Long& GR(int g, int j) { return Groupes[idxGR(g, j)]; }
  Long GR(int g, int j) const { return Groupes[idxGR(g, j)]; }
  Single& Nas(int g, int n, int s) { return TabNasadok[idxTab(g, n, s)]; }
  Single Nas(int g, int n, int s) const { return TabNasadok[idxTab(g, n, s)]; }
  Single& Strui(int g, int j, int s) { return TabStrui[idxTab(g, j, s)]; }
  Single Strui(int g, int j, int s) const { return TabStrui[idxTab(g, j, s)]; }
  Long& Scen(int s, int p, int g) { return ScenStore[idxScen(s, p, g)]; }
  Long Scen(int s, int p, int g) const { return ScenStore[idxScen(s, p, g)]; }
  Long& ScenKam(int c, int q) { return ScenKamStore[idxKam(c, q)]; }
  Long ScenKam(int c, int q) const { return ScenKamStore[idxKam(c, q)]; }

  // Indices are clamped into the table: a hostile value reaches the nearest legal element
  // instead of memory outside it.
  static size_t idxGR(int g, int j) {
    return static_cast<size_t>(Clamp(j, 0, kRecordValues - 1) + kRecordValues * Clamp(g, 0, kGroups - 1));
  }
  static size_t idxTab(int g, int n, int s) {
    return static_cast<size_t>(Clamp(g, 0, kGroups - 1) * 1280 + Clamp(n, 0, kMaxNozzles - 1) * 10 +
                               Clamp(s, 0, kSlots - 1));
  }
  static size_t idxScen(int s, int p, int g) {
    return static_cast<size_t>(Clamp(s, 0, kScenes - 1) + 100 * Clamp(p, 0, kScenParams - 1) +
                               5000 * Clamp(g, 0, kGroups - 1));
  }
  static size_t idxKam(int c, int q) {
    return static_cast<size_t>(Clamp(c, 0, kScenes - 1) + 100 * Clamp(q, 0, kScenParams - 1));
  }
};

}  // namespace quillon
