// SPDX-License-Identifier: GPL-3.0-or-later
// The frame leaves its finished picture in the screen's order beside the picture itself, band
// by band on the drawing threads; anything drawn after the frame makes the front end convert.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "platform/headless.h"
#include "render/render_context.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

// Enough groups that a frame is drawn on the helpers too.
void Ring(Fountain& f) {
  ModelState& m = f.ms;
  for (int g = 0; g < 6; ++g) {
    const double a = kTurnFine * g / 6;
    m.stores.GR(g, grp::GroupeView) = 1;
    m.stores.GR(g, grp::Nstr) = 8;
    m.stores.GR(g, grp::TypeNasadki) = 5;
    m.stores.GR(g, grp::Height) = 300;
    m.stores.GR(g, grp::Rad) = 50;
    m.stores.GR(g, grp::Xbeg) = CLng(220 * std::cos(a));
    m.stores.GR(g, grp::Ybeg) = CLng(220 * std::sin(a));
  }
  GeomAllGroupes(m);
  StruiAllGroupes(m);
  f.frmMDI.mnuColorStreamPersp.choose();
}

TEST(ScreenCopy, TheFrameLeavesEveryPixelInTheScreensOrder) {
  struct Case {
    const char* name;
    int threads;
    bool busy;
  };
  const Case cases[] = {{"start-up, one thread", 1, false}, {"start-up, default threads", 0, false},
                        {"ring, 3 threads", 3, true},      {"ring, 8 threads", 8, true}};
  for (const Case& c : cases) {
    HeadlessServices hs;
    Fountain f(hs.services());
    f.load();
    f.frmGraph.resizePicture(240, 170);
    if (c.busy) Ring(f);
    f.ms.render.drawThreads = c.threads;
    hs.random.seed(3);
    PictureBox& pic = f.frmGraph.pic1;
    pic.repainted = [] {};  // a front end shows the picture
    for (int k = 0; k < 12; ++k) FrameTick(f);
    const Surface& s = pic.surface();
    const std::uint32_t* screen = pic.freshScreen();
    ASSERT_NE(screen, nullptr) << c.name;
    // The bands went to the helpers where the frame did.
    if (c.busy) {
      EXPECT_EQ(RenderContextOf(f.ms).batch.threadsUsed(), c.threads) << c.name;
    }
    int lit = 0, wrong = 0;
    for (size_t k = 0; k < s.pixels.size(); ++k) {
      lit += s.pixels[k] != 0;
      wrong += screen[k] != ScreenPixel(s.pixels[k]);
    }
    EXPECT_EQ(wrong, 0) << c.name;
    EXPECT_GT(lit, static_cast<int>(s.pixels.size()) / 4) << c.name;
    // Drawn on after the frame and shown: the copy is not fresh any more.
    pic.refresh();
    EXPECT_EQ(pic.freshScreen(), nullptr) << c.name;
    FrameTick(f);
    EXPECT_NE(pic.freshScreen(), nullptr) << c.name;
    f.frmGraph.resizePicture(200, 150);
    EXPECT_EQ(pic.freshScreen(), nullptr) << c.name;
  }
}

// Without a front end (a script, an export) no second picture is kept; one that starts showing
// the picture gets its copy from the next frame.
TEST(ScreenCopy, OnlyAPictureAFrontEndShowsGetsACopy) {
  HeadlessServices hs;
  Fountain f(hs.services());
  f.load();
  f.frmGraph.resizePicture(240, 170);
  Ring(f);
  PictureBox& pic = f.frmGraph.pic1;
  for (int k = 0; k < 3; ++k) FrameTick(f);
  EXPECT_EQ(pic.freshScreen(), nullptr);
  EXPECT_EQ(pic.screenCopy().capacity(), 0u);
  int shown = 0;
  pic.repainted = [&shown] { ++shown; };
  FrameTick(f);
  ASSERT_NE(pic.freshScreen(), nullptr);
  EXPECT_GT(shown, 0);
  EXPECT_EQ(pic.freshScreen()[0], ScreenPixel(pic.surface().pixels[0]));
}

// A picture made smaller or larger keeps a buffer of its own size only: a window that shrinks
// does not hold on to its largest picture, nor its copy in the screen's order.
TEST(ScreenCopy, AResizedPictureKeepsOnlyItsOwnSize) {
  HeadlessServices hs;
  Fountain f(hs.services());
  f.load();
  PictureBox& pic = f.frmGraph.pic1;
  pic.repainted = [] {};
  const int sizes[][2] = {{640, 480}, {200, 150}, {320, 400}, {320, 400}, {1, 1}};
  for (const auto& wh : sizes) {
    f.frmGraph.resizePicture(wh[0], wh[1]);
    FrameTick(f);
    const size_t n = static_cast<size_t>(wh[0]) * static_cast<size_t>(wh[1]);
    EXPECT_EQ(pic.surface().pixels.size(), n) << wh[0] << "x" << wh[1];
    EXPECT_EQ(pic.surface().pixels.capacity(), n) << wh[0] << "x" << wh[1];
    EXPECT_EQ(pic.screenCopy().capacity(), n) << wh[0] << "x" << wh[1];
  }
}

TEST(ScreenCopy, ScreenPixelSwapsRedAndBlueOnly) {
  struct Case {
    std::uint32_t packed, screen;
  };
  const Case cases[] = {{static_cast<std::uint32_t>(RGB(255, 0, 0)), 0xFFFF0000u},
                        {static_cast<std::uint32_t>(RGB(0, 255, 0)), 0xFF00FF00u},
                        {static_cast<std::uint32_t>(RGB(0, 0, 255)), 0xFF0000FFu},
                        {static_cast<std::uint32_t>(RGB(1, 2, 3)), 0xFF010203u},
                        {0xAB000000u | static_cast<std::uint32_t>(RGB(9, 8, 7)), 0xFF090807u}};
  for (const Case& c : cases) EXPECT_EQ(ScreenPixel(c.packed), c.screen) << std::hex << c.packed;
}

}  // namespace
