// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "model/records_ops.h"
#include "render/live_streams.h"
#include "show/camera_program.h"
#include "show/program_ops.h"
#include "ui/fountain.h"
#include "ui/group_interface.h"
#include "ui/language.h"
#include "ui/program_editor_window.h"
#include "ui/program_window.h"

namespace quillon {

namespace {
// Brings the shared ModelState to its starting values and then the windows into line with it.
// StartUp sets plain fields first, then runs the initialisers one after another on the same state,
// with window refreshes among them. TotalScen separately stores the end scene's index and shows
// the count.
void AllocBufCom(Fountain& f) {
  // A failed allocation ends in a message, not an exception, so StartUp carries on.
  try {
    f.ms.link.BufCom.assign(3000, 0);
    f.ms.link.StrCom.assign(2048, ' ');
  } catch (...) {
    f.message("Ошибка при открытии COM-буфера");
  }
}
}  // namespace

void StartUp(Fountain& f) {
  ModelState& m = f.ms;
  AllocBufCom(f);
  m.camera.CosUgolRot = 1.0f;
  m.camera.SinUgolRot = 0.0f;
  m.pool.Fon = 1;
  m.render.redrawGraph = 1;
  m.stores.TabNasadok.fill(0);
  m.stores.TabStrui.fill(0);
  m.group.flagInterfaceGroupe = 0;
  // The period is in milliseconds and A in seconds: 40 ms gives 0.04.
  m.playback.A = static_cast<Single>(f.period() / 1000.0);
  m.pool.GrafFile.clear();
  m.playback.BaseKadrPos = 0;
  m.exports.CtKadrAnim = 0;
  m.frame.i = 100;
  InitShowStores(m);
  VarProgKam(m);
  f.frmProgrKam.InterfaceScenKam();
  InitProject(m);
  InitGroupes(m);
  GeomAllGroupes(m);
  StruiAllGroupes(m);
  SetInterfaceProject(f);
  VarProgFount(m, f.period());
  BasePosition(m, f.period());
  KadrPosition(m);
  ReloadProgramEditor(f);
  InterfacePosition(f);
  f.Timer4.setEnabled(true);
  InitLiveStreams(m);
  if (f.frmMDI.mnuEnglish.Checked()) ApplyEnglishCaptions(f);
}

void TotalScen(Fountain& f) {
  bool repaired = false;
  const int s = FindEndScene(f.ms, repaired);
  if (repaired) f.message("Не определена конечная сцена. По умолчанию конечная сцена №100 ");
  f.ms.playback.TotalScenInProgr = s;
  // The stored index counts from zero, so 99 is shown as 100.
  f.frmParam.Label38.setCaption(std::to_string(s + 1));
}

}  // namespace quillon
