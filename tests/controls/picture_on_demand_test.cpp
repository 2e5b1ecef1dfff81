// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "controls/form.h"
#include "controls/picture_box.h"

using namespace quillon;

namespace {

// A picture painted on demand holds no pixels until they are asked for, and then holds what its
// painter draws from the state of that moment, at the size it was last given.
TEST(PictureOnDemand, PaintedWhenAskedForAtItsLastSize) {
  struct Case {
    const char* what;
    std::function<void(PictureBox&)> between;  // what happens while it is due
    int width, height;
    int paints;  // before the read
  };
  const Case cases[] = {
      {"nothing", [](PictureBox&) {}, 40, 30, 0},
      {"resized", [](PictureBox& p) { p.resizeSurface(12, 5); }, 12, 5, 0},
      {"due again", [](PictureBox& p) { p.paintLater(); }, 40, 30, 0},
  };
  for (const Case& c : cases) {
    Form form("frm");
    PictureBox pic(&form, "pic1");
    pic.resizeSurface(40, 30);
    std::uint32_t colour = 0x123456;
    int paints = 0;
    pic.paintOnDemand([&] {
      ++paints;
      Surface& s = pic.surface();
      for (std::uint32_t& px : s.pixels) px = colour;
    });
    EXPECT_TRUE(pic.paintDue()) << c.what;
    c.between(pic);
    colour = 0xABCDEF;  // the painter reads the state as it is when the pixels are asked for
    EXPECT_EQ(paints, c.paints) << c.what;
    const PictureBox& seen = pic;
    ASSERT_EQ(seen.surface().width, c.width) << c.what;
    ASSERT_EQ(seen.surface().height, c.height) << c.what;
    EXPECT_EQ(paints, 1) << c.what;
    EXPECT_FALSE(pic.paintDue()) << c.what;
    EXPECT_EQ(pic.surface().pixels.size(), static_cast<size_t>(c.width * c.height)) << c.what;
    EXPECT_EQ(pic.surface().row(c.height - 1)[c.width - 1], 0xABCDEFu) << c.what;
    // Painted once: asking again reads the same pixels.
    pic.surface().row(0)[0] = 7;
    EXPECT_EQ(pic.surface().row(0)[0], 7u) << c.what;
    EXPECT_EQ(paints, 1) << c.what;
    // Due again, it lets its pixels go and paints afresh when asked.
    pic.paintLater();
    EXPECT_TRUE(pic.paintDue()) << c.what;
    EXPECT_EQ(pic.surface().row(0)[0], 0xABCDEFu) << c.what;
    EXPECT_EQ(paints, 2) << c.what;
  }
}

// A picture without a painter is never due: paintLater leaves its pixels alone.
TEST(PictureOnDemand, APictureWithoutAPainterKeepsItsPixels) {
  Form form("frm");
  PictureBox pic(&form, "pic1");
  pic.resizeSurface(3, 2);
  pic.surface().row(1)[2] = 99;
  pic.paintLater();
  EXPECT_FALSE(pic.paintDue());
  EXPECT_EQ(pic.surface().row(1)[2], 99u);
}

}  // namespace
