// SPDX-License-Identifier: GPL-3.0-or-later
// The drops applied in bands of rows on several threads against the same frames applied on the
// calling thread alone: every pixel, depth cell and what the frame leaves behind must agree, for
// any number of bands, on pictures of any height.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "platform/headless.h"
#include "render/camera.h"
#include "render/jet_batch.h"
#include "render/render_context.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

struct Outcome {
  std::vector<std::uint32_t> pixels;
  std::vector<Long> zbuf;
  std::vector<std::int32_t> touched;
  Long Xpic = 0, Ypic = 0;
  Boolean visible = 0;
  bool hidden = false;
  long long drops = 0;
  std::uint32_t fill = 0, pen = 0;
  int penWidth = 0, penStyle = 0, curX = 0, curY = 0;
  int bands = 0;  // the bands of the last frame
};

// bands 0: the drops applied on the calling thread; else in that many bands.
Outcome Render(int bands, int threads, int frames, const std::function<void(Fountain&)>& setup, int width,
               int height) {
  HeadlessServices hs;
  Fountain f(hs.services());
  f.load();
  f.frmGraph.resizePicture(width, height);
  setup(f);
  f.ms.render.drawThreads = threads;
  JetBatch& batch = RenderContextOf(f.ms).batch;
  batch.setBands(bands);
  hs.random.seed(99);
  for (int k = 0; k < frames; ++k) FrameTick(f);
  Outcome o;
  const ModelState& m = f.ms;
  const Raster& gr = f.frmGraph.gr;
  o.pixels = f.frmGraph.pic1.surface().pixels;
  o.zbuf = m.cam.Zbuf;
  o.touched = m.cam.zbufTouched;
  o.Xpic = m.cam.Xpic;
  o.Ypic = m.cam.Ypic;
  o.visible = m.cam.FlagVisible;
  o.hidden = m.cam.pictureHidden;
  o.drops = m.render.dropsEvaluated;
  o.fill = gr.fillColor;
  o.pen = gr.penColor;
  o.penWidth = gr.penWidth;
  o.penStyle = gr.penStyle;
  o.curX = gr.currentX();
  o.curY = gr.currentY();
  o.bands = batch.bandsUsed();
  return o;
}

void Groups(Fountain& f, int groups, const int* types, const int* widths, int spacing) {
  ModelState& m = f.ms;
  for (int g = 0; g < groups; ++g) {
    const double a = kTurnFine * g / groups;
    m.stores.GR(g, grp::GroupeView) = 1;
    m.stores.GR(g, grp::Nstr) = 5;
    m.stores.GR(g, grp::TypeNasadki) = types[g];
    m.stores.GR(g, grp::Height) = 250 + 50 * g;
    m.stores.GR(g, grp::Rad) = 40;
    m.stores.GR(g, grp::Dstrui) = widths[g];
    m.stores.GR(g, grp::Xbeg) = CLng(spacing * std::cos(a));
    m.stores.GR(g, grp::Ybeg) = CLng(spacing * std::sin(a));
  }
  m.stores.GR(1, grp::Angle) = 45;
  GeomAllGroupes(m);
  StruiAllGroupes(m);
  f.frmMDI.mnuColorStreamPersp.choose();
}

// Four groups around the pool with the usual narrow drops and their splashes.
void Ring(Fountain& f) {
  const int types[4] = {5, 2, 0, 9}, widths[4] = {3, 2, 3, 4};
  Groups(f, 4, types, widths, 220);
}

// Wide jets close together: boxes of up to 7 x 12 pixels over one another, translucent, so that
// boxes, stubs and mixed colours cross every band border.
void Wide(Fountain& f) {
  const int types[5] = {5, 0, 9, 2, 5}, widths[5] = {6, 3, 5, 4, 2};
  Groups(f, 5, types, widths, 40);
}

// The start-up fountain made dense.
void Dense(Fountain& f) { f.frm1.hsbDopPic.setValue(120); }

// The camera among wide jets: points behind it repeat the last projection, and the items that
// hold them are applied by one thread while the bands wait.
void Among(Fountain& f) {
  Wide(f);
  f.ms.camera.KameraY = 100;
  f.ms.camera.KameraH = 180;
  f.ms.camera.KameraInCentr = 0;
  ChooseElevation(f.ms);
  DeriveCamera(f.ms);
}

void ExpectSame(const Outcome& a, const Outcome& b, const std::string& what) {
  ASSERT_EQ(a.pixels.size(), b.pixels.size()) << what;
  size_t differ = 0;
  for (size_t k = 0; k < a.pixels.size(); ++k) differ += a.pixels[k] != b.pixels[k];
  EXPECT_EQ(differ, 0u) << what;
  EXPECT_TRUE(a.zbuf == b.zbuf) << what;
  EXPECT_TRUE(a.touched == b.touched) << what;
  EXPECT_EQ(a.Xpic, b.Xpic) << what;
  EXPECT_EQ(a.Ypic, b.Ypic) << what;
  EXPECT_EQ(a.visible, b.visible) << what;
  EXPECT_EQ(a.hidden, b.hidden) << what;
  EXPECT_EQ(a.drops, b.drops) << what;
  EXPECT_EQ(a.fill, b.fill) << what;
  EXPECT_EQ(a.pen, b.pen) << what;
  EXPECT_EQ(a.penWidth, b.penWidth) << what;
  EXPECT_EQ(a.penStyle, b.penStyle) << what;
  EXPECT_EQ(a.curX, b.curX) << what;
  EXPECT_EQ(a.curY, b.curY) << what;
}

TEST(BandedApply, BandsGiveTheSerialPictureForEveryThreadCountAndHeight) {
  struct Scene {
    const char* name;
    std::function<void(Fountain&)> setup;
    bool behind;  // points fall behind the camera: items go to one thread between banded ones
  };
  const Scene scenes[] = {
      {"ring", Ring, false}, {"wide", Wide, false}, {"dense start-up", Dense, false}, {"camera among", Among, true}};
  struct Size {
    int w, h;
  };
  // Heights that 2, 3 and 8 do not divide, a picture of fewer rows than threads, and one of a
  // single row.
  const Size sizes[] = {{200, 150}, {161, 97}, {40, 7}, {9, 1}};
  for (const Scene& sc : scenes)
    for (const Size& sz : sizes) {
      const Outcome serial = Render(0, 1, 6, sc.setup, sz.w, sz.h);
      const std::string where = std::string(sc.name) + " " + std::to_string(sz.w) + "x" + std::to_string(sz.h);
      if (sz.h >= 97) {
        // A busy picture, not an empty one that agrees trivially.
        ASSERT_GT(serial.drops, 20000) << where;
        int lit = 0;
        for (std::uint32_t p : serial.pixels) lit += p != 0;
        ASSERT_GT(lit, sz.w * sz.h / 20) << where;
        ASSERT_EQ(serial.hidden, sc.behind) << where;
      }
      for (int threads : {1, 2, 3, 8}) {
        // Every thread a band: the most borders a picture of this height can have.
        const Outcome banded = Render(threads, threads, 6, sc.setup, sz.w, sz.h);
        const std::string what = where + ", " + std::to_string(threads) + " threads";
        ExpectSame(serial, banded, what);
        EXPECT_EQ(banded.bands, std::min(threads, sz.h)) << what;
      }
    }
}

TEST(BandedApply, FewerBandsThanThreadsAndTheDefault) {
  // Two bands apply while the other threads only compute; by default no band is used at all.
  auto dense = [](Fountain& f) {
    Wide(f);
    f.frm1.hsbDopPic.setValue(200);
  };
  const Outcome serial = Render(0, 8, 4, dense, 200, 150);
  EXPECT_EQ(serial.bands, 0);
  ASSERT_GT(serial.drops, 20000);
  for (int bands : {1, 2, 5}) {
    const Outcome banded = Render(bands, 8, 4, dense, 200, 150);
    ExpectSame(serial, banded, std::to_string(bands) + " bands of 8 threads");
    EXPECT_EQ(banded.bands, bands);
  }
}

}  // namespace
