#pragma once
// Our own raster: the drawing primitives of a picture with their exact pixel semantics, on a
// Surface. Colours are packed red + 256 green + 65536 blue.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/surface.h"

namespace quillon {

class TextDrawer;

constexpr int kPenSolid = 0;
constexpr int kPenInvisible = 5;

struct PointI {
  int x = 0, y = 0;
};

// A surface with its drawing state (pen, fill, current point, text position, font, user scale).
class Raster {
 public:
  explicit Raster(Surface& s) : s_(&s) {}
  void attach(Surface& s) { s_ = &s; }
  Surface& surface() { return *s_; }
  int width() const { return s_->width; }
  int height() const { return s_->height; }

  std::uint32_t penColor = 0x0000FF;  // red
  int penWidth = 1;
  int penStyle = kPenSolid;
  std::uint32_t fillColor = 0;
  std::uint32_t backColor = 0;
  int textX = 0, textY = 0;
  int fontSize = 10;
  bool fontBold = true;
  bool fontItalic = true;

  void moveTo(int x, int y);
  // Draws from the current point to (x, y), excluding the end pixel; (x, y) becomes current.
  void lineTo(int x, int y);
  // The ellipse inscribed in the box, filled; outlined unless the pen is invisible. With the
  // invisible pen the right and bottom edges of the box are not painted.
  void ellipse(int left, int top, int right, int bottom);
  void polygon(const std::vector<PointI>& pts);
  void floodFill(int x, int y, std::uint32_t border);
  void setPixel(int x, int y, std::uint32_t c) {
    if (s_->inside(x, y)) s_->row(y)[x] = c;
  }
  // The pixel's colour, -1 outside the picture.
  std::int64_t getPixel(int x, int y) const {
    return s_->inside(x, y) ? static_cast<std::int64_t>(s_->row(y)[x]) : -1;
  }
  void copyFrom(int x, int y, int w, int h, const Surface& src, int sx, int sy);
  void fillBlack(int x, int y, int w, int h);
  // Paints the whole surface in the background colour; text position to (0, 0).
  void clear();

  // User coordinates: (x1, y1) at the top-left, (x2, y2) at the bottom-right.
  void scale(double x1, double y1, double x2, double y2);
  void lineUser(double xa, double ya, double xb, double yb, std::uint32_t color);

  // Prints at the text position in the pen colour, no background; the position moves past it.
  void print(TextDrawer& td, const std::string& text);

 private:
  Surface* s_;
  int curX_ = 0, curY_ = 0;
  double ux1_ = 0, uy1_ = 0, ux2_ = 1, uy2_ = 1;
  bool userScale_ = false;
};

}  // namespace quillon
