// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our own raster: the drawing primitives of a picture with their exact pixel semantics, on a
// Surface. Colours are packed red + 256 green + 65536 blue.
//
// Pixel rules the callers rely on:
//  - lineTo excludes its end pixel, so a polyline paints every joint once;
//  - ellipse with the invisible pen paints the pixels of [left, right) x [top, bottom) whose
//    centres lie inside the inscribed ellipse (a box of zero width or height paints nothing);
//    with a visible pen the box includes its right and bottom edges and the outline is
//    penWidth pixels thick;
//  - polygon fills the pixels whose centres lie inside (even-odd rule), then outlines it;
//  - getPixel answers -1 outside the picture, setPixel outside does nothing.
// The small primitives stay inline here: the drop loop calls them per drop.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/surface.h"

namespace quillon {

class TextDrawer;

constexpr int kPenSolid = 0;
constexpr int kPenInvisible = 5;
constexpr int kFillSolid = 0;
constexpr int kFillTransparent = 1;

struct PointI {
  int x = 0, y = 0;
};

// The fills' work buffers, kept so that a fill allocates nothing once the picture size has been
// seen. Made on first use; a copy starts empty, so no two rasters share buffers by accident.
struct RasterScratch;
class RasterScratchStore {
 public:
  RasterScratchStore();
  RasterScratchStore(const RasterScratchStore&);
  RasterScratchStore& operator=(const RasterScratchStore&);
  ~RasterScratchStore();
  RasterScratch& get();

 private:
  std::unique_ptr<RasterScratch> p_;
};

// A surface with its drawing state (pen, fill, current point, text position, font, user scale).
class Raster {
 public:
  explicit Raster(Surface& s) : s_(&s) {}
  void attach(Surface& s) { s_ = &s; }
  // A raster made for one drawing step fills with the buffers of a longer-lived owner.
  void borrowFills(RasterScratchStore& store) { lent_ = &store; }
  Surface& surface() { return *s_; }
  const Surface& surface() const { return *s_; }
  int width() const { return s_->width; }
  int height() const { return s_->height; }

  std::uint32_t penColor = 0x0000FF;  // red
  int penWidth = 1;
  int penStyle = kPenSolid;
  std::uint32_t fillColor = 0;
  int fillStyle = kFillSolid;
  std::uint32_t backColor = 0;
  int textX = 0, textY = 0;
  int fontSize = 10;
  bool fontBold = true;
  bool fontItalic = true;

  void moveTo(int x, int y) {
    curX_ = x;
    curY_ = y;
  }
  int currentX() const { return curX_; }
  int currentY() const { return curY_; }
  // Draws from the current point to (x, y), excluding the end pixel; (x, y) becomes current.
  void lineTo(int x, int y);
  // The ellipse inscribed in the box, filled; outlined unless the pen is invisible. With the
  // invisible pen the right and bottom edges of the box are not painted.
  void ellipse(int left, int top, int right, int bottom) {
    if (penStyle == kPenInvisible) {
      if (fillStyle == kFillSolid) fillEllipseBox(left, top, right, bottom, fillColor);
    } else {
      ellipseOutlined(left, top, right, bottom);
    }
  }
  void polygon(const std::vector<PointI>& pts);
  // Fills with the fill colour the region around (x, y) bounded by pixels of the border colour.
  void floodFill(int x, int y, std::uint32_t border);
  // The flood fill from (x, y) on a picture whose every row is all of one colour: the band of
  // rows around y up to rows of the border colour in column x, each filled across.
  void fillRowBand(int x, int y, std::uint32_t border);

  // While a tape is attached, lineTo, polygon, floodFill and fillRowBand are written onto it
  // with the pen and fill they would draw with, and not drawn; replay draws a tape's drawing.
  // Two equal tapes replayed on equal pictures paint the same pixels.
  void record(std::vector<std::int64_t>* tape) { tape_ = tape; }
  void replay(const std::vector<std::int64_t>& tape);
  void setPixel(int x, int y, std::uint32_t c) {
    if (s_->inside(x, y)) s_->row(y)[x] = c;
  }
  // The pixel's colour, -1 outside the picture.
  std::int64_t getPixel(int x, int y) const { return s_->inside(x, y) ? static_cast<std::int64_t>(s_->row(y)[x]) : -1; }
  // Block copy of a rectangle of src at (sx, sy) onto this picture at (x, y), clipped to both.
  void copyFrom(int x, int y, int w, int h, const Surface& src, int sx, int sy);
  // Block copy in black mode.
  void fillBlack(int x, int y, int w, int h);
  // Paints the whole surface in the background colour; text position to (0, 0).
  void clear();

  // User coordinates: (x1, y1) at the top-left, (x2, y2) at the bottom-right.
  void scale(double x1, double y1, double x2, double y2);
  void lineUser(double xa, double ya, double xb, double yb, std::uint32_t color);
  // Pixel of a user coordinate (identity until scale is called).
  int userToPixelX(double x) const;
  int userToPixelY(double y) const;

  // Prints at the text position in the pen colour, no background; the position moves past it.
  void print(TextDrawer& td, const std::string& text);

  // Paints the pixels of [left, right) x [top, bottom) whose centres lie inside the inscribed
  // ellipse. Boxes of one or two pixels either way are full rectangles.
  void fillEllipseBox(int left, int top, int right, int bottom, std::uint32_t c) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return;
    if (w <= 2 && h <= 2) {
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) setPixel(x, y, c);
      return;
    }
    fillEllipseSpans(left, top, w, h, c, 0, s_->height);
  }
  // The same, painting only the rows [rowLo, rowHi): a box drawn in parts by row bands paints,
  // part by part, the pixels it paints whole.
  void fillEllipseBoxRows(int left, int top, int right, int bottom, std::uint32_t c, int rowLo, int rowHi) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return;
    if (w <= 2 && h <= 2) {
      for (int y = std::max(top, rowLo); y < std::min(bottom, rowHi); ++y)
        for (int x = left; x < right; ++x) setPixel(x, y, c);
      return;
    }
    fillEllipseSpans(left, top, w, h, c, std::max(rowLo, 0), std::min(rowHi, s_->height));
  }

 private:
  void fillEllipseSpans(int left, int top, int w, int h, std::uint32_t c, int rowLo, int rowHi);
  void fillPolygon(const std::vector<PointI>& pts);
  void ellipseOutlined(int left, int top, int right, int bottom);
  void span(int y, int x0, int x1, std::uint32_t c);  // [x0, x1), clipped
  void brush(int x, int y, std::uint32_t c);          // one pen dab of penWidth pixels

  void note(int op, std::initializer_list<std::int64_t> args);
  RasterScratch& scratch() { return lent_ ? lent_->get() : own_.get(); }

  Surface* s_;
  RasterScratchStore own_;
  RasterScratchStore* lent_ = nullptr;
  std::vector<std::int64_t>* tape_ = nullptr;
  int curX_ = 0, curY_ = 0;
  double ux1_ = 0, uy1_ = 0, ux2_ = 1, uy2_ = 1;
  bool userScale_ = false;
};

// Keeps the caller's pen and fill while a drawing step sets its own; restores them on leaving.
struct SavedPen {
  explicit SavedPen(Raster& r)
      : gr(r), color(r.penColor), width(r.penWidth), style(r.penStyle), fill(r.fillColor), fillStyle(r.fillStyle) {}
  ~SavedPen() {
    gr.penColor = color;
    gr.penWidth = width;
    gr.penStyle = style;
    gr.fillColor = fill;
    gr.fillStyle = fillStyle;
  }
  SavedPen(const SavedPen&) = delete;
  SavedPen& operator=(const SavedPen&) = delete;
  Raster& gr;
  std::uint32_t color;
  int width, style;
  std::uint32_t fill;
  int fillStyle;
};

}  // namespace quillon
