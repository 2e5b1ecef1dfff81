// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_sink.h"
#include "support/started_program.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

// Keeps what each frame carried, and where in the order it was handed the frame.
struct Recorder : FrameSink {
  std::vector<FinishedFrame> frames;
  std::vector<std::vector<NozzleHead>> heads;
  // Null unless a test checks the order of calls; frameDone then skips the name.
  std::vector<std::string>* order = nullptr;
  std::string name;
  void frameDone(const FinishedFrame& f) override {
    frames.push_back(f);
    // FinishedFrame holds the heads by pointer, so the values are copied here to stay readable
    // after later ticks. A frame without heads adds an empty vector, which keeps heads and frames
    // matched index for index.
    heads.push_back(f.heads ? *f.heads : std::vector<NozzleHead>{});
    if (order) order->push_back(name);
  }
};

struct Sunk : test::StartedProgram {
  Recorder rec;
  // The base is built first, so the program's own sinks are already in the list when rec joins it.
  Sunk() : StartedProgram(160, 120) { f.frameSinks.add(rec); }
  void start() { f.frmProgram.optPuskProgr.setValue(true); }
};

TEST(FrameSinks, EveryTickHandsItsNumberedFrameToEachSinkInOrder) {
  FrameSinks list;
  std::vector<std::string> order;
  Recorder a, b;
  a.name = "a", b.name = "b";
  a.order = b.order = &order;
  list.add(a);
  list.add(b);
  list.add(a);  // once only
  EXPECT_EQ(list.size(), 2u);
  std::vector<NozzleHead> heads{{0, 0, 10}};
  FinishedFrame fr;
  fr.heads = &heads;
  list.deliver(fr);
  list.remove(a);
  list.deliver(fr);
  // The first delivery reaches a and b, the second only b. Had the repeated add counted, a would
  // appear twice in the first.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "b"}));
  ASSERT_EQ(b.frames.size(), 2u);
  EXPECT_EQ(b.frames[0].number, 1);
  EXPECT_EQ(b.frames[1].number, 2);
  // Deliveries are counted, not calls to sinks: two here, though three calls were made. The
  // numbers come from the list, as the test leaves fr.number alone.
  EXPECT_EQ(list.delivered(), 2);
}

TEST(FrameSinks, TheFrameCarriesTheHeadsThePictureAndTheShowTimeOfItsTick) {
  Sunk s;
  s.f.frmSwitchGroupe.hsbPeriodKadra.setValue(30);
  s.start();
  for (int k = 0; k < 5; ++k) FrameTick(s.f);
  ASSERT_EQ(s.rec.frames.size(), 5u);
  for (size_t k = 0; k < 5; ++k) {
    const FinishedFrame& fr = s.rec.frames[k];
    EXPECT_EQ(fr.number, static_cast<long long>(k + 1));
    EXPECT_EQ(fr.periodMs, 30);
    EXPECT_TRUE(fr.running);
    // Addresses are compared: the frame points at the picture's own surface and holds no copy of
    // its pixels.
    EXPECT_EQ(fr.picture, &s.f.frmGraph.pic1.surface());
  }
  // The last frame's heads are the ones the tick computed, with their group and nozzle.
  const std::vector<NozzleHead>& last = s.rec.heads.back();
  // Only the last frame can be checked this way, because m.render.heads holds the values of the
  // latest tick.
  ASSERT_EQ(last.size(), s.m.render.heads.size());
  ASSERT_FALSE(last.empty());
  for (size_t k = 0; k < last.size(); ++k) EXPECT_EQ(last[k].head, s.m.render.heads[k]) << k;
  EXPECT_EQ(last.front().group, s.m.group.NgrBeg);
  EXPECT_EQ(last.front().nozzle, 0);
  EXPECT_EQ(last.back().nozzle, static_cast<Integer>(s.m.frame.NstrCycle - 1));
  EXPECT_EQ(s.rec.frames.back().showFrame, s.m.playback.KadrPos);
  EXPECT_DOUBLE_EQ(s.rec.frames.back().showTimeMs, s.m.playback.KadrPos * 30.0);
}

TEST(FrameSinks, AStoppedShowStandsStillAndARemovedSinkHearsNothing) {
  Sunk s;
  FrameTick(s.f);
  ASSERT_EQ(s.rec.frames.size(), 1u);
  // A tick of a stopped show still delivers a frame, marked as not running.
  EXPECT_FALSE(s.rec.frames[0].running);
  s.f.frameSinks.remove(s.rec);
  FrameTick(s.f);
  EXPECT_EQ(s.rec.frames.size(), 1u);
  // The program's own outputs (serial, DMX, TPL, animation, timecode) are still in the list.
  EXPECT_EQ(s.f.frameSinks.size(), 5u);
}

}  // namespace
