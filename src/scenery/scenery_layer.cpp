// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenery/scenery_layer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "render/raster.h"
#include "render/render_context.h"
#include "scenery/background.h"
#include "scenery/pool.h"

namespace quillon {

namespace {

// Rows of one colour (the sky, the horizon, the black below a small pool) are filled, not
// copied: the copy is the price of a kept frame, and the sky is a third of the picture. Only the
// other rows are kept, one after another: the sky would otherwise be held twice.
void Keep(KeptScenery& keep, const Surface& picture) {
  keep.rowColour.assign(static_cast<size_t>(picture.height), 0);
  int mixed = 0;
  for (int y = 0; y < picture.height; ++y) {
    const std::uint32_t* row = picture.row(y);
    const std::uint32_t* end = row + picture.width;
    if (picture.width > 0 && std::all_of(row, end, [c = row[0]](std::uint32_t v) { return v == c; }))
      keep.rowColour[static_cast<size_t>(y)] = row[0];
    else
      keep.rowColour[static_cast<size_t>(y)] = -1 - mixed++;
  }
  const size_t n = static_cast<size_t>(mixed) * static_cast<size_t>(picture.width);
  // Rows of another count let the old buffer go first, so that no larger one is kept.
  if (keep.rows.capacity() != n) std::vector<std::uint32_t>().swap(keep.rows);
  keep.rows.resize(n);
  for (int y = 0; y < picture.height; ++y) {
    const std::int64_t c = keep.rowColour[static_cast<size_t>(y)];
    if (c < 0) std::copy(picture.row(y), picture.row(y) + picture.width, keep.rows.data() + static_cast<size_t>(-1 - c) * static_cast<size_t>(picture.width));
  }
}

// blackened: the picture is all black already, and its black rows are left as they are.
// Otherwise every row is written, so the copy is the frame's only pass over the picture.
void CopyBack(const KeptScenery& keep, Surface& picture, bool blackened, int y0, int y1) {
  for (int y = y0; y < y1; ++y) {
    const std::int64_t c = keep.rowColour[static_cast<size_t>(y)];
    std::uint32_t* row = picture.row(y);
    if (c < 0) {
      const std::uint32_t* from = keep.rows.data() + static_cast<size_t>(-1 - c) * static_cast<size_t>(picture.width);
      std::copy(from, from + picture.width, row);
    } else if (c != 0 || !blackened) {
      std::fill(row, row + picture.width, static_cast<std::uint32_t>(c));
    }
  }
}

}  // namespace

void SceneryCopy::rows(size_t part, size_t parts) const {
  // Nothing between the frame preparation and the jets' drawing resizes the picture or forgets
  // the kept scenery; should either happen, nothing is written rather than rows of another size.
  if (!keep || parts == 0 || picture->width != keep->width || picture->height != keep->height ||
      keep->rowColour.size() != static_cast<size_t>(picture->height))
    return;
  const auto h = static_cast<size_t>(picture->height);
  CopyBack(*keep, *picture, blackened, static_cast<int>(part * h / parts), static_cast<int>((part + 1) * h / parts));
}

SceneryFrom DrawBlankScenery3D(ModelState& m, Surface& picture, bool horizon, bool ground, bool pool,
                               bool blackened) {
  SceneryCopy now;
  const SceneryFrom from = DrawBlankScenery3D(m, picture, horizon, ground, pool, blackened, now);
  now.rows(0, 1);
  return from;
}

SceneryFrom DrawBlankScenery3D(ModelState& m, Surface& picture, bool horizon, bool ground, bool pool,
                               bool blackened, SceneryCopy& later) {
  later = SceneryCopy();
  KeptScenery& keep = m.scenery.kept;
  Raster gr(picture);
  gr.borrowFills(RenderContextOf(m).fills);
  keep.tape.clear();
  gr.record(&keep.tape);
  if (horizon) DrawGorizont(m, gr, true);
  if (ground) DrawZemlya(m, gr);
  if (pool) DrawBassein3D(m, gr);
  gr.record(nullptr);
  const bool repeats = keep.tape == keep.last && picture.width == keep.width && picture.height == keep.height;
  if (repeats && keep.kept) {
    later.keep = &keep;
    later.picture = &picture;
    later.blackened = blackened;
    return SceneryFrom::CopiedBack;
  }
  // Recording reads no pixel: a picture still to be blackened is blackened only now, before the
  // replay (whose flood fill reads the picture).
  if (!blackened) gr.fillBlack(0, 0, picture.width, picture.height);
  if (!repeats) {
    // A new drawing (the camera or the pool moved): drawn, and kept only once it repeats, so a
    // moving scene pays no copy.
    gr.replay(keep.tape);
    std::swap(keep.tape, keep.last);
    keep.width = picture.width;
    keep.height = picture.height;
    keep.kept = false;
    return SceneryFrom::Drawn;
  }
  gr.replay(keep.tape);
  Keep(keep, picture);
  keep.kept = true;
  return SceneryFrom::DrawnAndKept;
}

}  // namespace quillon
