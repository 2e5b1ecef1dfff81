// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program after the desktop start, with helpers to lay out a show program in the store.
#include <gtest/gtest.h>

#include "show/program_ops.h"
#include "support/started_program.h"
#include "ui/frame_tick.h"
#include "ui/program_editor_window.h"
#include "ui/program_window.h"
#include "ui/startup.h"

namespace quillon::test {

struct Show : StartedProgram {
  ProgramWindow& prog = f.frmProgram;
  ProgramEditorWindow& ed = f.frmParam;
  Show() {
    // The show runs with the view and the diagram closed: the tick still steps and computes
    // every head, at a fraction of the cost.
    m.render.redrawGraph = 0;
    m.render.redrawDiagram = 0;
  }

  // Scene s lasts `repeat` passes of `length` beats of `temp` ms.
  void scene(int s, int length, int repeat, int temp = 500) {
    m.stores.Scen(s, scen::length, 0) = length;
    m.stores.Scen(s, scen::NumRepeat, 0) = repeat;
    m.stores.Scen(s, scen::temp, 0) = temp;
  }
  // The program ends after scene s; the editor and the timeline are refreshed.
  void endAt(int s) {
    for (int i = 0; i < kScenes; ++i) m.stores.Scen(i, scen::EndProgr, 0) = 0;
    m.stores.Scen(s, scen::EndProgr, 0) = 1;
    BigIndicator(f);
  }
  void tick(int n = 1) {
    for (int k = 0; k < n; ++k) FrameTick(f);
  }
  void start() { prog.optPuskProgr.setValue(true); }
  const std::vector<std::string>& messages() const { return hs.messages.shown; }
};

}  // namespace quillon::test
