// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/frame_sink.h"

#include <algorithm>

namespace quillon {

void FrameSinks::add(FrameSink& sink) {
  if (std::find(sinks_.begin(), sinks_.end(), &sink) == sinks_.end()) sinks_.push_back(&sink);
}

void FrameSinks::remove(FrameSink& sink) { sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), &sink), sinks_.end()); }

void FrameSinks::deliver(FinishedFrame frame) {
  // Counts frames even with no sinks in the list.
  frame.number = ++delivered_;
  // Adding or removing a sink inside frameDone could invalidate this loop's iterators.
  for (FrameSink* s : sinks_) s->frameDone(frame);
}

}  // namespace quillon
