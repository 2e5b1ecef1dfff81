// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a finished frame goes. The tick computes a frame (the show position, every nozzle's head,
// the view picture) and then hands it, once, to each sink in the order they were added; the
// serial link, the DMX output, the TPL recording, the animation frames and the video export are
// sinks. A sink keeps what it needs of a frame only as long as it takes to send it.
//
// Adding an output: derive from FrameSink, implement frameDone, and add the object to the
// program's list (Fountain::frameSinks). The sink must not outlive its place in the list, must
// not add or remove sinks from inside frameDone, and must not change the model's show state: the
// next sink sees the same frame.
#include <vector>

#include "app/nozzle_head.h"
#include "controls/surface.h"

namespace quillon {

struct FinishedFrame {
  long long number = 0;     // frames handed out by this list so far, 1 for the first
  double periodMs = 40;     // the frame period the frame was computed at, ms
  double showTimeMs = 0;    // show position: the track's position while a track is open, else
                            // the program's frame position times the period, ms
  Long showFrame = 0;       // the program's frame shown (KadrPos), frames from the start
  bool running = false;     // the program runs ("Пуск") or a track is open: the position moves
  const Surface* picture = nullptr;  // the view picture as the frame left it (drawn or not)
  bool pictureDrawn = false;         // the view is open and this frame drew into the picture
  const std::vector<NozzleHead>* heads = nullptr;  // every shown group's heads, computing order
};

class FrameSink {
 public:
  virtual ~FrameSink() = default;
  virtual void frameDone(const FinishedFrame& frame) = 0;
};

class FrameSinks {
 public:
  // Appends a sink; adding one already in the list does nothing.
  void add(FrameSink& sink);
  void remove(FrameSink& sink);
  // Every sink out: a program that must send nothing anywhere (an offline render).
  void clear() { sinks_.clear(); }
  // Numbers the frame (number is set here) and hands it to every sink in order.
  void deliver(FinishedFrame frame);
  long long delivered() const { return delivered_; }
  size_t size() const { return sinks_.size(); }

 private:
  std::vector<FrameSink*> sinks_;
  long long delivered_ = 0;
};

}  // namespace quillon
