// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the drawing keeps from one call to the next, owned by one program instance: the drawing
// threads, the batch of a frame's jets with its drop lists, the pixel tables of the last
// projection, the live stream's drop list and the fills' work buffers. Two programs in one
// process, or an offline render beside the live view, each draw with a context of their own and
// share nothing.
#include <memory>
#include <vector>

#include "render/camera.h"
#include "render/draw_pool.h"
#include "render/jet_batch.h"
#include "render/live_streams.h"
#include "render/raster.h"

namespace quillon {

struct RenderContext {
  DrawPool pool;
  JetBatch batch{pool};

  // The pixel tables depend on the picture, its offsets and the view scale only: kept while
  // those stay.
  struct TableKey {
    bool perspective = false;
    double gw = 0, gh = 0, size = 0;
    Long PosXpic = 0, PosYpic = 0;
    bool operator==(const TableKey& o) const {
      return perspective == o.perspective && gw == o.gw && gh == o.gh && size == o.size && PosXpic == o.PosXpic &&
             PosYpic == o.PosYpic;
    }
  };
  std::shared_ptr<PixelTables> tables;
  TableKey tablesMade;
  Projection tablesFor;

  DropList liveList;           // the single live stream's drops
  RasterScratchStore fills;    // the work buffers of fills drawn through a passing raster
  std::vector<PointI> poolTop, poolGround;  // the pool's projected corners
};

// The context of the program instance that owns m, made on first use.
RenderContext& RenderContextOf(const ModelState& m);

}  // namespace quillon
