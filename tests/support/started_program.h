// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program after the desktop start, on headless services: the fixture every test that needs the
// whole program builds on. A test that watches one service swaps it in through `adjust` before
// the program is built; the double itself lives in a base listed before this one, so that it
// exists when the start-up runs.
#include <functional>

#include "platform/headless.h"
#include "ui/fountain.h"

namespace quillon::test {

struct StartedProgram {
  HeadlessServices hs;
  Fountain f;
  ModelState& m = f.ms;

  // With a view picture of viewWidth x viewHeight pixels when both are given.
  explicit StartedProgram(int viewWidth = 0, int viewHeight = 0, const std::function<void(Services&)>& adjust = {})
      : f(servicesOf(hs, adjust)) {
    f.load();
    if (viewWidth > 0 && viewHeight > 0) f.frmGraph.resizePicture(viewWidth, viewHeight);
  }

 private:
  static Services servicesOf(HeadlessServices& hs, const std::function<void(Services&)>& adjust) {
    Services s = hs.services();
    if (adjust) adjust(s);
    return s;
  }
};

}  // namespace quillon::test
