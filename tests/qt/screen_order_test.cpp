// SPDX-License-Identifier: GPL-3.0-or-later
// The view is handed to the screen in its own order; every colour still shows as the model packs
// it, red + 256 green + 65536 blue.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "app/numbers.h"
#include "binding.h"
#include "controls/form.h"
#include "controls/picture_box.h"
#include "screen_order.h"

using namespace quillon;

namespace {

struct Shade {
  int r, g, b;
};
// Pure channels, where a swap of red and blue shows at once, mixed ones, black and white.
const Shade kShades[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {1, 2, 3},   {200, 100, 50},
                         {0, 0, 0},   {255, 255, 255}, {17, 0, 240}, {128, 64, 255}};
constexpr int kCount = sizeof kShades / sizeof kShades[0];

Surface Painted() {
  Surface s;
  s.resize(kCount, 2);
  for (int k = 0; k < kCount; ++k) {
    s.row(0)[k] = static_cast<std::uint32_t>(RGB(kShades[k].r, kShades[k].g, kShades[k].b));
    // The fourth byte of a packed colour is not part of it.
    s.row(1)[k] = s.row(0)[k] | 0xAB000000u;
  }
  return s;
}

void ExpectShades(const QImage& img, const char* what) {
  for (int y = 0; y < 2; ++y)
    for (int k = 0; k < kCount; ++k) {
      const QRgb p = img.pixel(k, y);
      EXPECT_EQ(qRed(p), kShades[k].r) << what << " pixel " << k << " row " << y;
      EXPECT_EQ(qGreen(p), kShades[k].g) << what << " pixel " << k << " row " << y;
      EXPECT_EQ(qBlue(p), kShades[k].b) << what << " pixel " << k << " row " << y;
    }
}

TEST(ScreenOrder, PackedColoursTurnIntoTheSameColoursInTheScreensOrder) {
  const Surface s = Painted();
  QImage img(s.width, s.height, QImage::Format_RGB32);
  ToScreenOrder(s, img);
  ExpectShades(img, "converted");
}

TEST(ScreenOrder, ThePictureBoxShowsItsSurfaceColourForColour) {
  Form form{"frmPicture"};
  PictureBox pic{&form, "picView"};
  pic.Move(0, 0, 1500, 600);
  pic.resizeSurface(kCount, 2);
  pic.surface() = Painted();
  FormView view(form, nullptr);
  QWidget* w = view.widgetOf(&pic);
  ASSERT_NE(w, nullptr);
  w->resize(kCount, 2);
  ExpectShades(w->grab().toImage(), "painted");
}

}  // namespace
