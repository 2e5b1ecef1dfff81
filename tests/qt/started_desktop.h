// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program as the desktop starts it, on headless services with the wall clock: the fixture of
// the tests that run the live windows and their frame clock.
#include "binding.h"
#include "frame_clock_qt.h"
#include "platform/headless.h"
#include "services_qt.h"
#include "ui/fountain.h"

namespace quillon::test {

struct StartedDesktop {
  QtClock clock;
  HeadlessServices hs;
  Fountain f;
  Desktop desktop;

  StartedDesktop() : f(servicesOf(hs, clock)), desktop(f) { desktop.start(); }

 private:
  static Services servicesOf(HeadlessServices& hs, QtClock& clock) {
    Services s = hs.services();
    s.clock = &clock;
    return s;
  }
};

}  // namespace quillon::test
