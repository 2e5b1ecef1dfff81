// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "../common/sound_fixture.h"
#include "link/timecode_packets.h"
#include "support/timecode_doubles.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

constexpr std::int64_t kHour25 = 90000;  // 01:00:00:00 at 25 fps

struct Timecoded : test::TimecodeProgram {
  TimecodeWindow& w = f.frmTimecode;
  std::vector<std::string> files;
  explicit Timecoded(bool midi = true) : test::TimecodeProgram(midi) {}
  ~Timecoded() {
    for (const std::string& p : files) std::remove(p.c_str());
  }
  // A ten-second track, open: its position is the show time.
  void openTrack() {
    files.push_back(test::WriteTone(test::TempPath("tc_track.wav"), 10000));
    hs.files.answers.push_back(files.back());
    f.frmParam.sound.optSinhronization(1).setValue(true);
    ASSERT_TRUE(m.audio.FlagOpenWave);
  }
  void tickAt(double ms) {
    hs.sound.position = ms;
    FrameTick(f);
  }
  std::vector<std::int64_t> artNetLabels(size_t from = 0) const {
    std::vector<std::int64_t> out;
    for (size_t k = from; k < hs.datagrams.sent.size(); ++k) {
      const auto& d = hs.datagrams.sent[k];
      if (d.port != kArtNetPort) continue;
      const auto r = ReadArtTimeCode(d.bytes.data(), d.bytes.size());
      EXPECT_TRUE(r.has_value());
      EXPECT_EQ(d.bytes.size(), 19u);
      if (r) out.push_back(*FrameCount(r->tc, r->rate));
    }
    return out;
  }
  void feedArtNet(std::int64_t count) {
    const auto p = ArtTimeCode(TimecodeOf(count, m.timecode.rate), m.timecode.rate);
    listener.queue.emplace_back(p.begin(), p.end());
  }
};

}  // namespace

TEST(TimecodeWindow, StartsAtOneHourAtTheRateOfTheFramePeriod) {
  Timecoded s;
  EXPECT_EQ(s.w.Caption(), "  Тайм-код");
  EXPECT_EQ(s.w.cboRate.ListCount(), 4);
  EXPECT_EQ(s.w.cboRate.Text(), "25");
  EXPECT_EQ(s.w.txtOffset.Text(), "01:00:00:00");
  EXPECT_EQ(s.w.txtFreewheel.Text(), "10");
  EXPECT_TRUE(s.w.optSource(0).Value());
  EXPECT_EQ(s.w.timecodeText(), "01:00:00:00");
  EXPECT_EQ(s.f.frmMDI.mnuTimecode.Caption(), "Тайм-код...");
  s.f.frmMDI.mnuTimecode.Click();
  EXPECT_TRUE(s.w.Visible());
  // A period of 33 ms is a 30 fps show; a chosen rate stays when the period changes again.
  s.f.frmSwitchGroupe.hsbPeriodKadra.setValue(33);
  FrameTick(s.f);
  EXPECT_EQ(s.w.cboRate.Text(), "30");
  EXPECT_EQ(s.m.extra.find("timecode.rate"), nullptr);
  s.w.cboRate.setListIndex(2);
  s.f.frmSwitchGroupe.hsbPeriodKadra.setValue(40);
  FrameTick(s.f);
  EXPECT_EQ(s.w.cboRate.Text(), "29.97 DF");
  EXPECT_EQ(s.m.extra.get("timecode.rate"), "29.97df");
  // The English caption set names the window and its parts too.
  s.f.frmMDI.mnuEnglish.Click();
  EXPECT_EQ(s.w.Caption(), "  Timecode");
  EXPECT_EQ(s.w.Frame2.Caption(), "Source");
  EXPECT_EQ(s.w.optSource(0).Caption(), "None");
}

TEST(TimecodeWindow, ArtNetGoesOutOncePerFrameOfAPlayingTrackAndASeekJumps) {
  Timecoded s;
  s.openTrack();
  s.w.chkArtNetTC.setValue(1);
  s.tickAt(0);
  for (int k = 1; k <= 12; ++k) s.tickAt(40.0 * k);
  std::vector<std::int64_t> want;
  for (int k = 0; k <= 12; ++k) want.push_back(kHour25 + k);
  EXPECT_EQ(s.artNetLabels(), want);
  for (const auto& d : s.hs.datagrams.sent) EXPECT_EQ(d.address, 0x7F000001u);
  // A standing track sends nothing more; a slow tick sends the frames it passed.
  const size_t before = s.hs.datagrams.sent.size();
  s.tickAt(480);
  s.tickAt(560);
  EXPECT_EQ(s.artNetLabels(before), (std::vector<std::int64_t>{kHour25 + 13, kHour25 + 14}));
  // A seek sends the new label alone, and the readout shows it.
  const size_t seek = s.hs.datagrams.sent.size();
  s.tickAt(5000);
  EXPECT_EQ(s.artNetLabels(seek), (std::vector<std::int64_t>{kHour25 + 125}));
  EXPECT_EQ(s.w.lblTimecode.Caption(), "01:00:05:00");
  EXPECT_EQ(s.w.timecodeText(), "01:00:05:00");
  // The DMX window's address is the target.
  s.f.frmDmx.txtAddress.setText("127.0.0.9");
  s.tickAt(5040);
  EXPECT_EQ(s.hs.datagrams.sent.back().address, 0x7F000009u);
}

TEST(TimecodeWindow, MidiTimeCodeSendsEightQuarterFramesPerTwoFramesAndAFullFrameOnASeek) {
  Timecoded s;
  s.openTrack();
  s.w.chkMTC.setValue(1);
  ASSERT_TRUE(s.midi.opened);
  s.tickAt(0);
  // The first label is a full frame.
  ASSERT_EQ(s.midi.sent.size(), 10u);
  EXPECT_EQ(s.midi.sent[0], 0xF0);
  s.midi.sent.clear();
  for (int k = 1; k <= 8; ++k) s.tickAt(40.0 * k);
  ASSERT_EQ(s.midi.sent.size(), 8u * 4u * 2u);
  for (size_t q = 0; q < 32; ++q) {
    EXPECT_EQ(s.midi.sent[2 * q], 0xF1);
    EXPECT_EQ(s.midi.sent[2 * q + 1] >> 4, static_cast<int>(q % 8)) << q;
  }
  MtcReader reader;
  const auto labels = reader.feed(s.midi.sent.data(), s.midi.sent.size());
  ASSERT_EQ(labels.size(), 4u);
  // Pieces sent during frames 1 and 2 describe frame 1 and end as frame 3 begins.
  for (size_t k = 0; k < labels.size(); ++k) EXPECT_EQ(*FrameCount(labels[k].tc, TcRate::Fps25), kHour25 + 3 + 2 * k);
  s.midi.sent.clear();
  s.tickAt(2000);
  const auto full = MtcFullFrame(TimecodeOf(kHour25 + 50, TcRate::Fps25), TcRate::Fps25);
  EXPECT_EQ(s.midi.sent, std::vector<std::uint8_t>(full.begin(), full.end()));
}

TEST(TimecodeWindow, WithoutMidiTheWindowSaysSoAndTheRestWorks) {
  Timecoded s(false);
  EXPECT_EQ(s.w.lblMidi.Caption().rfind("MIDI недоступен", 0), 0u) << s.w.lblMidi.Caption();
  s.openTrack();
  s.w.chkMTC.setValue(1);
  s.w.chkArtNetTC.setValue(1);
  s.w.optSource(2).setValue(true);
  s.tickAt(0);
  s.tickAt(40);
  EXPECT_TRUE(s.midi.sent.empty());
  EXPECT_EQ(s.artNetLabels().size(), 1u);  // the chase of a silent source holds the show
  EXPECT_EQ(s.w.lblTimecode.Caption(), "нет сигнала");
}

TEST(TimecodeWindow, AChaseFreewheelsThroughShortDropoutsAndStopsAfterLongOnes) {
  struct Case {
    int dropout;  // frames without a label
    bool stops;
  } cases[] = {{1, false}, {5, false}, {10, false}, {12, true}, {20, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dropout);
    Timecoded s;
    s.w.optSource(3).setValue(true);
    ASSERT_TRUE(s.listener.listening);
    EXPECT_EQ(s.listener.port, kArtNetPort);
    std::int64_t label = kHour25 + 100;  // 4 s into the show
    for (int k = 0; k < 10; ++k) {
      s.feedArtNet(label++);
      FrameTick(s.f);
    }
    EXPECT_EQ(s.m.timecode.status, ChaseStatus::Locked);
    EXPECT_EQ(s.m.audio.PositionWaveFrame, 109);
    EXPECT_EQ(s.w.timecodeText(), TimecodeText(TimecodeOf(label - 1, TcRate::Fps25)));
    Long last = s.m.audio.PositionWaveFrame;
    for (int k = 0; k < c.dropout; ++k) {
      FrameTick(s.f);
      ++label;
      if (s.m.timecode.status != ChaseStatus::NoSignal) {
        EXPECT_EQ(s.m.audio.PositionWaveFrame, last + 1) << k;
        if (k >= 2) {
          EXPECT_EQ(s.m.timecode.status, ChaseStatus::Freewheel);
        }
      } else {
        EXPECT_EQ(s.m.audio.PositionWaveFrame, last) << k;
        EXPECT_EQ(s.w.lblTimecode.Caption(), "нет сигнала");
        EXPECT_EQ(s.w.lblTimecode.ForeColor(), 0x0000A0);  // a red dark enough to read on grey
      }
      last = s.m.audio.PositionWaveFrame;
    }
    EXPECT_EQ(s.m.timecode.status == ChaseStatus::NoSignal, c.stops);
    // Labels again: locked at once, at the label's frame.
    s.feedArtNet(label);
    FrameTick(s.f);
    EXPECT_EQ(s.m.timecode.status, ChaseStatus::Locked);
    EXPECT_EQ(s.m.audio.PositionWaveFrame, label - kHour25);
    EXPECT_NE(s.w.lblTimecode.Caption(), "нет сигнала");
  }
}

TEST(TimecodeWindow, AChasedJumpSeeksTheShowAndTheOpenTrackFollows) {
  Timecoded s;
  s.openTrack();
  s.w.optSource(3).setValue(true);
  for (int k = 0; k < 3; ++k) {
    s.feedArtNet(kHour25 + 10 + k);
    FrameTick(s.f);
  }
  EXPECT_TRUE(s.hs.sound.playing);
  EXPECT_NEAR(s.hs.sound.position, 12 * 40.0, 80.0);
  s.feedArtNet(kHour25 + 200);
  FrameTick(s.f);
  EXPECT_EQ(s.m.audio.PositionWaveFrame, 200);
  EXPECT_DOUBLE_EQ(s.hs.sound.position, 8000.0);
  // Lost: the track stops with the show.
  for (int k = 0; k < 15; ++k) FrameTick(s.f);
  EXPECT_EQ(s.m.timecode.status, ChaseStatus::NoSignal);
  EXPECT_FALSE(s.hs.sound.playing);
  // Labels of another rate are not this chase's.
  s.w.cboRate.setListIndex(0);
  const long long heard = s.m.timecode.heard;
  s.feedArtNet(kHour25);  // now a 24 fps label: still the chase's
  s.listener.queue.push_back([] {
    const auto p = ArtTimeCode({1, 0, 0, 0}, TcRate::Fps30);
    return std::vector<std::uint8_t>(p.begin(), p.end());
  }());
  FrameTick(s.f);
  EXPECT_EQ(s.m.timecode.heard, heard + 1);
  EXPECT_EQ(s.m.timecode.status, ChaseStatus::Locked);
}

TEST(TimecodeWindow, LtcWrittenByTheProgramIsChasedWithinOneFrameOverAMinute) {
  Timecoded s;
  // The view stays shut: a minute of drawn frames is what a sanitizer build is slowest at, and the
  // chase does not depend on the picture.
  s.m.render.redrawGraph = 0;
  // 60 s from 01:00:00:00 at 25 fps, from show time 0.
  const std::string path = test::TempPath("roundtrip_ltc.wav");
  s.files.push_back(path);
  ASSERT_EQ(s.w.writeLtcWav(s.hs.writer, path, 60), "");
  std::string why;
  ASSERT_TRUE(s.w.feedRecording(path, why)) << why;
  s.w.optSource(1).setValue(true);
  int worst = 0, locked = 0;
  for (int k = 1; k <= 1500; ++k) {
    FrameTick(s.f);
    if (s.m.timecode.status != ChaseStatus::Locked) continue;
    ++locked;
    // After k ticks of 40 ms the recording has played k frames.
    worst = std::max(worst, std::abs(static_cast<int>(s.m.audio.PositionWaveFrame) - k));
  }
  EXPECT_LE(worst, 1);
  EXPECT_GE(locked, 1490);
  EXPECT_EQ(s.m.timecode.heard, 1499);
  // The recording over, the chase freewheels its ten frames and the show stands.
  for (int k = 0; k < 13; ++k) FrameTick(s.f);
  EXPECT_EQ(s.w.lblTimecode.Caption(), "нет сигнала");
}

TEST(TimecodeWindow, TheSettingsAreKeptInTheProjectAndComeBackFromIt) {
  Timecoded s;
  s.w.cboRate.setListIndex(3);
  s.w.txtOffset.setText("10:00:00:00");
  s.w.chkArtNetTC.setValue(1);
  s.w.optSource(2).setValue(true);
  s.w.txtFreewheel.setText("25");
  s.w.txtFreewheel.setText("x");  // refused, and kept as it was
  EXPECT_EQ(s.m.timecode.freewheel, 25);
  const ProjectExtra& x = s.m.extra;
  EXPECT_EQ(x.get("timecode.rate"), "30");
  EXPECT_EQ(x.get("timecode.offset"), "10:00:00:00");
  EXPECT_EQ(x.get("timecode.artnet"), "1");
  EXPECT_EQ(x.get("timecode.mtc"), "0");
  EXPECT_EQ(x.get("timecode.source"), "mtc");
  EXPECT_EQ(x.get("timecode.freewheel"), "25");
  EXPECT_EQ(s.m.timecode.offset, 10 * 3600 * 30);

  Timecoded t;
  t.m.extra = x;
  t.f.extraRestored();
  EXPECT_EQ(t.w.cboRate.Text(), "30");
  EXPECT_EQ(t.w.txtOffset.Text(), "10:00:00:00");
  EXPECT_EQ(t.w.chkArtNetTC.Value(), 1);
  EXPECT_TRUE(t.w.optSource(2).Value());
  EXPECT_EQ(t.m.timecode.source, TcSource::Mtc);
  EXPECT_EQ(t.m.timecode.freewheel, 25);
  EXPECT_EQ(t.m.timecode.offset, 10 * 3600 * 30);
  EXPECT_EQ(t.m.extra, x);  // restoring writes nothing back
  // A project without the keys puts everything back to the start.
  t.m.extra = ProjectExtra{};
  t.f.extraRestored();
  EXPECT_EQ(t.w.cboRate.Text(), "25");
  EXPECT_TRUE(t.w.optSource(0).Value());
  EXPECT_EQ(t.w.chkArtNetTC.Value(), 0);
  EXPECT_EQ(t.m.timecode.offset, kHour25);
}
