// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"
#include "support/started_program.h"

using namespace quillon;

namespace {

// Most numbers in these tests follow from the 600 by 400 picture, whose centre is at 300, 200.
// click() presses and releases at the same point, without a drag.
struct Started : test::StartedProgram {
  ViewWindow& g = f.frmGraph;
  Started() : StartedProgram(600, 400) {}
  void plan() { f.frmMDI.mnuVievIzo.choose(); }
  void click(int button, int shift, float x, float y) {
    g.pic1.MouseDown(button, shift, x, y);
    g.pic1.MouseUp(button, shift, x, y);
  }
};

// The picture and the caption change at once, but the depth buffer waits for the next tick, so
// after a resize the two sizes differ until then.
TEST(ViewWindow, ResizeSetsThePictureTheCaptionAndTheNextDepthBuffer) {
  Started s;
  EXPECT_EQ(s.m.camera.GraphWidth, 600);
  EXPECT_EQ(s.m.camera.GraphHeight, 400);
  EXPECT_EQ(s.g.pic1.surface().width, 600);
  EXPECT_EQ(s.g.pic1.surface().height, 400);
  // The control's width is in twips, 15 to a pixel.
  EXPECT_EQ(s.g.pic1.Width(), 600 * 15);
  EXPECT_EQ(s.g.Caption(), " 3D вид     600x400");
  FrameTick(s.f);
  EXPECT_EQ(s.m.cam.zbufWidth, 600);
  EXPECT_EQ(s.m.cam.zbufHeight, 400);
  EXPECT_EQ(s.m.cam.Zbuf.size(), 600u * 400u);
  // A resize between frames changes the buffer at the next frame.
  s.g.resizePicture(320, 200);
  EXPECT_EQ(s.m.camera.GraphWidth, 320);
  FrameTick(s.f);
  EXPECT_EQ(s.m.cam.Zbuf.size(), 320u * 200u);
  // The language is read when the caption is built, so another resize is needed before the English
  // text appears.
  s.f.frmMDI.mnuEnglish.setChecked(true);
  s.g.resizePicture(300, 200);
  EXPECT_EQ(s.g.Caption(), " 3D View     300x200");
}

// The pool's radius of 400 is drawn as 0.48 of the picture's height, 192 pixels. A click 100
// pixels above the centre gives 100 * 400 / 192 = 208, with Y growing upwards. The modifiers must
// be Shift alone; adding Ctrl makes the click do nothing.
TEST(ViewWindow, ShiftClickInThePlanPlacesTheCurrentGroup) {
  Started s;
  s.plan();
  GroupParametersWindow& w = s.f.frm1;
  struct Case {
    const char* what;
    int button, shift;
    float x, y;
    int xbeg, ybeg;
  } cases[] = {
      {"centre", vbLeftButton, vbShiftMask, 300, 200, 0, 0},
      {"the pool's right edge", vbLeftButton, vbShiftMask, 300 + 0.48f * 400, 200, 400, 0},
      {"a quarter up", vbLeftButton, vbShiftMask, 300, 100, 0, 208},
      {"without Shift", vbLeftButton, 0, 300, 200, 123, -77},
      {"with Ctrl too", vbLeftButton, vbShiftMask | vbCtrlMask, 300, 200, 123, -77},
      {"right button", vbRightButton, vbShiftMask, 300, 200, 123, -77},
  };
  for (const Case& c : cases) {
    // Both sliders start each case away from any clicked position, so an ignored click is seen by
    // 123 and -77 staying put.
    w.hsbXbeg.setValue(123);
    w.vsbYbeg.setValue(-77);
    s.click(c.button, c.shift, c.x, c.y);
    EXPECT_EQ(w.hsbXbeg.Value(), c.xbeg) << c.what;
    EXPECT_EQ(w.vsbYbeg.Value(), c.ybeg) << c.what;
    EXPECT_EQ(s.m.stores.GR(0, grp::Xbeg), c.xbeg) << c.what;
  }
  // In the 3D view a Shift-click does nothing.
  s.f.frmMDI.mnuVievPersp.choose();
  w.hsbXbeg.setValue(123);
  s.click(vbLeftButton, vbShiftMask, 300, 200);
  EXPECT_EQ(w.hsbXbeg.Value(), 123);
}

// The request for the menu is recorded instead of shown. The two right clicks account for both
// entries; the plain left click at the end must add none.
TEST(ViewWindow, RightClickOpensTheModellingMenuInBothViews) {
  Started s;
  std::vector<std::string> shown;
  s.g.popupRequested = [&](MenuItem& menu) { shown.push_back(menu.name()); };
  s.click(vbRightButton, 0, 10, 10);
  s.plan();
  s.click(vbRightButton, 0, 590, 390);
  s.click(vbLeftButton, 0, 50, 50);
  EXPECT_EQ(shown, (std::vector<std::string>{"mnuEdit", "mnuEdit"}));
}

// Both ways of closing have to hide the view, clear its flag and uncheck both view items in the
// menu. They differ in the depth buffer: Esc keeps it and unloading releases it.
TEST(ViewWindow, EscAndUnloadCloseTheView) {
  for (bool unload : {false, true}) {
    Started s;
    FrameTick(s.f);
    ASSERT_EQ(s.g.flag(), 1);
    if (unload) {
      s.g.Unload();
      s.g.Hide();
    } else {
      s.g.keyPress(27);
    }
    EXPECT_FALSE(s.g.Visible());
    EXPECT_EQ(s.g.flag(), 0);
    EXPECT_FALSE(s.f.frmMDI.mnuVievPersp.Checked());
    EXPECT_FALSE(s.f.frmMDI.mnuVievIzo.Checked());
    EXPECT_EQ(s.m.cam.Zbuf.empty(), unload) << "only unloading frees the depth buffer";
    // Closed: the picture is left alone, the heads are still computed.
    const std::vector<std::uint32_t> before = s.g.pic1.surface().pixels;
    // One jet in group 0 gives the tick something to compute, so the heads show that the work goes
    // on without a picture.
    s.m.stores.GR(0, grp::Nstr) = 1;
    FrameTick(s.f);
    EXPECT_EQ(s.g.pic1.surface().pixels, before);
    EXPECT_EQ(s.m.render.heads, std::vector<float>{99.0f});
    // The menu opens it again.
    s.f.frmMDI.mnuVievIzo.choose();
    EXPECT_TRUE(s.g.Visible());
    EXPECT_EQ(s.g.flag(), 1);
    FrameTick(s.f);
    EXPECT_NE(s.g.pic1.surface().pixels, before);
  }
}

// The warning's text is there from the start; what changes is the picture, which is hidden while
// the camera is too close. The state is decided anew at each tick, so moving the slider back takes
// effect on the next frame.
TEST(ViewWindow, CameraInsideTheSceneShowsTheWarning) {
  Started s;
  EXPECT_EQ(s.g.Label1.Caption(), " Слишком большое увеличение!");
  // The camera past the fountain: the jets lie behind it.
  s.f.frmView.Check2.setValue(0);
  s.f.frmView.hsbKameraY.setValue(0);
  FrameTick(s.f);
  EXPECT_FALSE(s.g.pic1.Visible());
  // Moved back out, the next frame shows the picture again.
  s.f.frmView.hsbKameraY.setValue(-2000);
  FrameTick(s.f);
  EXPECT_TRUE(s.g.pic1.Visible());
}

}  // namespace

namespace {

// Unloading closes the background, and the first frame after reopening has to load it again from
// the path in the project. The width of 8 identifies the small file written here, as the view
// itself is 600 wide.
TEST(ViewWindow, ReopenedAfterUnloadLoadsItsBackgroundAnew) {
  Started s;
  Surface picture;
  picture.resize(8, 6);
  picture.pixels.assign(picture.pixels.size(), 0x336699u);
  const std::string path = ::testing::TempDir() + "view_window_background.bmp";
  ASSERT_TRUE(BmpImageIO().save(path, picture));
  s.m.pool.GrafFile = path;
  s.g.Unload();
  s.g.Hide();
  EXPECT_FALSE(s.m.scenery.fonOpen);
  s.f.frmMDI.mnuVievPersp.choose();
  FrameTick(s.f);
  EXPECT_TRUE(s.m.scenery.hasPicture);
  EXPECT_TRUE(s.m.scenery.fonOpen);
  EXPECT_EQ(s.m.scenery.picture.width, 8);
}

}  // namespace
