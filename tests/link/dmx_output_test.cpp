// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/dmx_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "show/head_lookahead.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

constexpr std::uint32_t kLoopback = 0x7F000001u;

struct Started {
  HeadlessServices hs;
  Fountain f{hs.services()};
  ModelState& m = f.ms;
  DmxWindow& w = f.frmDmx;
  Started() { f.load(); }

  // Group 0 with n nozzles at a steady head of `head` percent (the default scene's base head).
  void steadyGroup(int n, Long head) {
    f.frm1.hsbNstr.setValue(n);
    m.stores.Scen(0, scen::SmSm, 0) = head;
  }
  // A show that moves: group g's head pulses about 50 % with a three-beat period (25 frames, two
  // beats, would land on the same phase of a two-beat one).
  void pulsing(int g) {
    m.stores.Scen(0, scen::SmSm, g) = 50;
    m.stores.Scen(0, scen::ASm, g) = 45;
    m.stores.Scen(0, scen::FSm, g) = 3;
  }
  void show(int g, int nozzles, Long heightCm) {
    m.stores.GR(g, grp::GroupeView) = 1;
    m.stores.GR(g, grp::Nstr) = nozzles;
    m.stores.GR(g, grp::Height) = heightCm;
  }
  // The sound track at frame p, and the position it gives, as the sound-track step takes it.
  void trackAt(Long p) {
    m.audio.FlagOpenWave = True;
    const double P = f.period();
    hs.sound.opened = true;
    hs.sound.position = p * P;
    m.audio.PositionWaveMsec = CLng(p * P);
    m.audio.PositionWaveFrame = p;
    const ShowPosition pos = TrackPositionAt(m, p, P);
    m.playback.CtScen = pos.scene;
    m.playback.CtRepeat = pos.pass;
    m.playback.CtLength = pos.beat;
    m.playback.CtKadrov = pos.frame;
    for (int g = 0; g < kGroups; ++g) m.playback.CtSm[g] = m.playback.CtA[g] = m.playback.CtF[g] = m.playback.CtRot[g] = CInt(pos.beat);
  }
  // The slot values the view shows at track frame p, nozzle by nozzle of group g.
  std::vector<Byte> viewAt(Long p, int g, int nozzles) {
    const Integer keep = m.link.dmx.protocol;
    m.link.dmx.protocol = 0;
    trackAt(p);
    FrameTick(f);
    std::vector<Byte> out;
    for (int n = 0; n < nozzles; ++n) {
      // Shown groups come in order, so group g's heads follow the earlier shown groups'.
      size_t at = 0;
      for (int e = 0; e < g; ++e)
        if (m.stores.GR(e, grp::GroupeView) == 1) at += static_cast<size_t>(m.stores.GR(e, grp::Nstr));
      out.push_back(HeadByte(m.render.heads.at(at + static_cast<size_t>(n))));
    }
    m.link.dmx.protocol = keep;
    return out;
  }
  const std::vector<Byte>& lastPacket(int universeOffset) {
    const auto& sent = hs.datagrams.sent;
    return sent.at(sent.size() - kDmxUniverses + static_cast<size_t>(universeOffset)).bytes;
  }
  std::vector<Byte> slotsOf(const std::vector<Byte>& packet, size_t from, size_t count) {
    const size_t header = packet.size() == kArtDmxSize ? 18 : 126;
    return std::vector<Byte>(packet.begin() + static_cast<long>(header + from),
                             packet.begin() + static_cast<long>(header + from + count));
  }
};

int Universe(const std::vector<Byte>& p) {
  return p.size() == kArtDmxSize ? (p[15] << 8 | p[14]) : (p[113] << 8 | p[114]);
}

}  // namespace

TEST(DmxTiming, DelayAndLeadInFrames) {
  struct Case {
    Long delayMs;
    double P;
    Long frames;
  } delays[] = {
      {-1000, 40, -25}, {1000, 40, 25}, {0, 40, 0},      {20, 40, 0} /* 0.5: to even */, {60, 40, 2} /* 1.5: to even */,
      {-60, 40, -2},    {100, 20, 5},   {10000, 2000, 5}};
  for (const Case& c : delays) EXPECT_EQ(DelayFrames(c.delayMs, c.P), c.frames) << c.delayMs << " " << c.P;

  EXPECT_NEAR(FlightTimeS(1500), 1.75, 0.005);  // a 15 m jet reaches its top about 1.75 s later
  EXPECT_DOUBLE_EQ(FlightTimeS(500), std::sqrt(1000.0 / 981.0));
  EXPECT_EQ(FlightTimeS(0), 0);
  EXPECT_EQ(FlightTimeS(-40), 0);
  struct Lead {
    double heightCm, P;
    Long frames;
  } leads[] = {{500, 40, 25}, {1500, 40, 44}, {1500, 20, 87}, {0, 40, 0}, {-300, 40, 0}, {2000, 2000, 1}};
  for (const Lead& c : leads) EXPECT_EQ(LeadFrames(c.heightCm, c.P), c.frames) << c.heightCm << " " << c.P;
}

TEST(DmxTarget, AddressesAndUniversesAreChecked) {
  RecordingDatagramSender net;
  struct Case {
    int protocol;
    const char* address;
    Long universe;
    bool ok;
    std::uint32_t to;
    bool multicast;
  } cases[] = {
      {1, "127.0.0.1", 1, true, kLoopback, false},
      {2, "10.0.0.255", 7, true, 0x0A0000FFu, false},
      {1, "localhost", 0, true, kLoopback, false},
      {1, "", 1, false, 0, false},
      {2, "", 1, true, 0, true},
      {1, "nosuch.example", 1, false, 0, false},
      {1, "256.1.1.1", 1, false, 0, false},
      {1, "1.2.3", 1, false, 0, false},
      {1, "1.2.3.4.5", 1, false, 0, false},
      {1, " 127.0.0.1", 1, false, 0, false},
      {1, "127.0.0.1 ", 1, false, 0, false},
      {1, "0.0.0.0", 1, false, 0, false},
      {1, "1.2.3.-4", 1, false, 0, false},
      {1, "12345", 1, false, 0, false},
      {1, "127.0.0.1", 32764, true, kLoopback, false},
      {1, "127.0.0.1", 32765, false, 0, false},  // the fourth universe would pass 32767
      {2, "127.0.0.1", 0, false, 0, false},      // sACN has no universe 0
      {2, "127.0.0.1", 32767, true, kLoopback, false},
  };
  for (const Case& c : cases) {
    std::optional<std::uint32_t> looked;
    if (NeedsLookup(c.address)) net.resolve(c.address, [&](std::optional<std::uint32_t> ip) { looked = ip; });
    const DmxTarget t = CheckDmxTarget(c.protocol, c.address, c.universe, looked);
    EXPECT_EQ(t.ok, c.ok) << c.protocol << " '" << c.address << "' " << c.universe;
    EXPECT_EQ(t.message.empty(), c.ok) << c.address;
    if (t.ok) {
      EXPECT_EQ(t.address, c.to) << c.address;
      EXPECT_EQ(t.multicast, c.multicast) << c.address;
    }
  }
}

TEST(DmxOutput, ArtNetThreeTicksOfOneGroupOfFourAtHalfHead) {
  Started s;
  s.steadyGroup(4, 50);
  s.w.optProtocol(1).setValue(true);
  for (int t = 0; t < 3; ++t) FrameTick(s.f);
  const auto& sent = s.hs.datagrams.sent;
  ASSERT_EQ(sent.size(), 12u);
  for (size_t k = 0; k < sent.size(); ++k) {
    const auto& p = sent[k].bytes;
    SCOPED_TRACE(k);
    EXPECT_EQ(sent[k].address, kLoopback);
    EXPECT_EQ(sent[k].port, kArtNetPort);
    ASSERT_EQ(p.size(), kArtDmxSize);
    EXPECT_EQ(Universe(p), 1 + static_cast<int>(k % 4));
    EXPECT_EQ(p[12], 1 + k / 4);  // each universe's own sequence: 1, 2, 3
    for (size_t slot = 0; slot < kDmxSlots; ++slot) EXPECT_EQ(p[18 + slot], k % 4 == 0 && slot < 4 ? 129 : 0) << slot;
  }
  EXPECT_EQ(s.w.Label1.Caption(), "Отправлено пакетов: 12");
}

TEST(DmxOutput, ArtNetSequenceCyclesPast255WithoutZero) {
  Started s;
  s.m.render.redrawGraph = 0;  // no drawing: only the packets matter here
  s.w.optProtocol(1).setValue(true);
  for (int t = 0; t < 256; ++t) FrameTick(s.f);
  const auto& sent = s.hs.datagrams.sent;
  EXPECT_EQ(sent[sent.size() - 8].bytes[12], 255);
  EXPECT_EQ(sent[sent.size() - 4].bytes[12], 1);
}

TEST(DmxOutput, SacnCarriesTheSameSlotsInValidLayers) {
  Started s;
  s.hs.settings.values["dmx/sacn_cid"] = "00112233445566778899aabbccddeeff";
  s.steadyGroup(4, 50);
  s.w.optProtocol(2).setValue(true);
  for (int t = 0; t < 3; ++t) FrameTick(s.f);
  const auto& all = s.hs.datagrams.sent;
  // Switching on lists the universes for the receivers at once; the frames follow.
  ASSERT_EQ(all.size(), 13u);
  EXPECT_EQ(all[0].bytes.size(), kSacnDiscoveryHeader + 8);
  EXPECT_EQ(all[0].address, kLoopback);
  const std::vector<RecordingDatagramSender::Datagram> sent(all.begin() + 1, all.end());
  for (size_t k = 0; k < sent.size(); ++k) {
    const auto& p = sent[k].bytes;
    SCOPED_TRACE(k);
    EXPECT_EQ(sent[k].address, kLoopback);
    EXPECT_EQ(sent[k].port, kSacnPort);
    ASSERT_EQ(p.size(), kSacnDataSize);
    EXPECT_EQ(std::string(p.begin() + 4, p.begin() + 13), "ASC-E1.17");
    EXPECT_EQ(p[22], 0x00);
    EXPECT_EQ(p[37], 0xff);  // the stored identifier
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.data() + 44)), "Quillon");
    EXPECT_EQ(p[108], 100);
    EXPECT_EQ(p[111], 1 + k / 4);
    EXPECT_EQ(Universe(p), 1 + static_cast<int>(k % 4));
    EXPECT_EQ(p[125], 0);  // start code
    for (size_t slot = 0; slot < kDmxSlots; ++slot) EXPECT_EQ(p[126 + slot], k % 4 == 0 && slot < 4 ? 129 : 0) << slot;
  }
}

TEST(DmxOutput, SacnWithoutAddressGoesToEachUniversesGroup) {
  Started s;
  s.w.txtAddress.setText("");
  s.w.hsbUniverse.setValue(300);
  s.w.optProtocol(2).setValue(true);
  FrameTick(s.f);
  const auto& all = s.hs.datagrams.sent;
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[0].address, kSacnDiscoveryAddress);  // the universe list first
  const std::vector<RecordingDatagramSender::Datagram> sent(all.begin() + 1, all.end());
  for (int u = 0; u < 4; ++u) {
    EXPECT_EQ(sent[static_cast<size_t>(u)].address, SacnMulticastAddress(300 + u));
    EXPECT_EQ(Universe(sent[static_cast<size_t>(u)].bytes), 300 + u);
  }
}

TEST(DmxOutput, SacnIdentifierIsMadeOnceAndKept) {
  MemorySettings kept;
  SacnCid first{};
  for (int run = 0; run < 2; ++run) {
    Started s;
    s.hs.settings.values = kept.values;
    s.w.optProtocol(2).setValue(true);
    FrameTick(s.f);
    const auto& p = s.hs.datagrams.sent.at(0).bytes;
    SacnCid cid;
    std::copy(p.begin() + 22, p.begin() + 38, cid.begin());
    if (run == 0) {
      first = cid;
      EXPECT_NE(cid, SacnCid{});
      EXPECT_EQ(cid[6] >> 4, 4);  // a random UUID
      ASSERT_EQ(s.hs.settings.values.count("dmx/sacn_cid"), 1u);
      kept.values = s.hs.settings.values;
    } else {
      EXPECT_EQ(cid, first);
    }
  }
}

TEST(DmxOutput, SwitchingSacnOffEndsTheStream) {
  Started s;
  s.w.optProtocol(2).setValue(true);
  FrameTick(s.f);
  s.w.optProtocol(0).setValue(true);
  const auto& sent = s.hs.datagrams.sent;
  ASSERT_EQ(sent.size(), 1u + 4u + 12u);  // the universe list, a frame, the stream's end
  for (size_t k = 5; k < sent.size(); ++k) {
    EXPECT_EQ(sent[k].bytes[112], 0x40) << k;
    EXPECT_EQ(sent[k].bytes[111], 2 + (k - 5) / 4) << k;  // the sequence runs on
  }
  FrameTick(s.f);
  EXPECT_EQ(sent.size(), 17u);  // off sends nothing
  EXPECT_EQ(s.w.Label1.Caption(), "Выкл");
}

TEST(DmxOutput, HiddenGroupsAndNozzlesPastTheCountSendZero) {
  Started s;
  s.steadyGroup(3, 99);
  s.show(5, 2, 0);  // group 5: channels 640, 641 -> universe 2, slots 128, 129
  s.m.stores.Scen(0, scen::SmSm, 5) = 99;
  s.w.optProtocol(1).setValue(true);
  FrameTick(s.f);
  EXPECT_EQ(s.slotsOf(s.lastPacket(0), 0, 4), (std::vector<Byte>{255, 255, 255, 0}));
  EXPECT_EQ(s.slotsOf(s.lastPacket(1), 127, 4), (std::vector<Byte>{0, 255, 255, 0}));
  s.m.stores.GR(5, grp::GroupeView) = 0;
  FrameTick(s.f);
  EXPECT_EQ(s.slotsOf(s.lastPacket(1), 128, 2), (std::vector<Byte>{0, 0}));
}

TEST(DmxOutput, SendErrorShowsAndTheTickGoesOn) {
  Started s;
  s.steadyGroup(2, 50);
  s.w.optProtocol(1).setValue(true);
  FrameTick(s.f);
  s.hs.datagrams.failWith = "Network unreachable";
  const Integer before = s.m.frame.i;
  s.m.render.heads.clear();
  FrameTick(s.f);
  EXPECT_EQ(s.w.Label1.Caption(), "Ошибка отправки: Network unreachable");
  EXPECT_EQ(s.m.frame.i, before + 1);
  EXPECT_EQ(s.m.render.heads.size(), 2u);
  EXPECT_TRUE(s.w.optProtocol(1).Value());  // the output stays on and tries again
  s.hs.datagrams.failWith.clear();
  FrameTick(s.f);
  EXPECT_EQ(s.w.Label1.Caption(), "Отправлено пакетов: 8");
}

TEST(DmxOutput, NegativeDelaySendsTheHeadsTheViewShowsLater) {
  Started s;
  s.steadyGroup(4, 50);
  s.pulsing(0);
  const Long p = 30;
  const std::vector<Byte> later = s.viewAt(p + 25, 0, 4);
  const std::vector<Byte> now = s.viewAt(p, 0, 4);
  ASSERT_NE(later, now);  // the show moves, so the test can tell the two apart
  s.w.txtDelay.setText("-1000");
  s.w.optProtocol(1).setValue(true);
  s.trackAt(p);
  FrameTick(s.f);
  EXPECT_EQ(s.slotsOf(s.lastPacket(0), 0, 4), later);
  // The picture still shows the present.
  std::vector<Byte> shown;
  for (int n = 0; n < 4; ++n) shown.push_back(HeadByte(s.m.render.heads.at(static_cast<size_t>(n))));
  EXPECT_EQ(shown, now);
}

TEST(DmxOutput, LeadIsEachGroupsOwnFlightTime) {
  Started s;
  s.steadyGroup(4, 50);
  s.pulsing(0);
  s.m.stores.GR(0, grp::Height) = 500;  // 25 frames at 40 ms
  s.show(1, 3, 1500);            // 44 frames
  s.pulsing(1);
  const Long p = 17;
  const std::vector<Byte> g0 = s.viewAt(p + 25, 0, 4), g1 = s.viewAt(p + 44, 1, 3);
  ASSERT_NE(g0, s.viewAt(p, 0, 4));
  ASSERT_NE(g1, s.viewAt(p, 1, 3));
  s.w.chkLead.setValue(1);
  s.w.optProtocol(1).setValue(true);
  s.trackAt(p);
  FrameTick(s.f);
  EXPECT_EQ(s.slotsOf(s.lastPacket(0), 0, 4), g0);
  EXPECT_EQ(s.slotsOf(s.lastPacket(0), 128, 3), g1);

  // The lead comes on top of the delay: 25 - 25 frames for group 0 is the present.
  s.w.txtDelay.setText("1000");
  const std::vector<Byte> g1late = s.viewAt(p + 19, 1, 3);
  s.trackAt(p);
  FrameTick(s.f);
  EXPECT_EQ(s.slotsOf(s.lastPacket(0), 0, 4), s.viewAt(p, 0, 4));
  EXPECT_EQ(s.slotsOf(s.lastPacket(0), 128, 3), g1late);
}

TEST(DmxOutput, PositiveDelayHoldsTheOutputBackInWholeFrames) {
  Started s;
  s.steadyGroup(2, 50);
  s.pulsing(0);
  s.w.txtDelay.setText("80");  // 2 frames
  s.w.optProtocol(1).setValue(true);
  std::vector<std::vector<Byte>> shown, sent;
  for (Long p = 40; p < 48; ++p) {
    s.trackAt(p);
    FrameTick(s.f);
    shown.push_back({HeadByte(s.m.render.heads.at(0)), HeadByte(s.m.render.heads.at(1))});
    sent.push_back(s.slotsOf(s.lastPacket(0), 0, 2));
  }
  EXPECT_EQ(sent[0], (std::vector<Byte>{0, 0}));  // nothing before the output started
  EXPECT_EQ(sent[1], (std::vector<Byte>{0, 0}));
  for (size_t t = 2; t < sent.size(); ++t) EXPECT_EQ(sent[t], shown[t - 2]) << t;
  EXPECT_NE(shown[2], shown[3]);
}

TEST(DmxOutput, StandingShowLeadsToTheSameHeads) {
  // No track and no running program: the position stays, so the heads ahead are those of now.
  Started s;
  s.steadyGroup(2, 50);
  s.pulsing(0);
  s.m.stores.GR(0, grp::Height) = 1500;
  s.w.chkLead.setValue(1);
  s.w.optProtocol(1).setValue(true);
  FrameTick(s.f);
  EXPECT_EQ(s.slotsOf(s.lastPacket(0), 0, 2),
            (std::vector<Byte>{HeadByte(s.m.render.heads.at(0)), HeadByte(s.m.render.heads.at(1))}));
}

TEST(DmxOutput, LeadUnderBeatPlaybackLooksAtTheBeatsAhead) {
  // A running program without a track: 25 frames ahead of frame 40 is beat 5, frame 3, with the
  // counters playback would have left there.
  Started s;
  s.steadyGroup(4, 50);
  s.pulsing(0);
  s.m.stores.Scen(0, scen::ControlGroupe, 0) = 1;
  s.m.stores.GR(0, grp::Height) = 500;  // 25 frames ahead
  // Playback as it stands after frame F of the default scene (12.5 frames a beat).
  auto standAt = [&](Long F) {
    const Long beat = static_cast<Long>(F / 12.5);
    s.m.playback.Pusk = True;
    s.m.playback.CtScen = 0;
    s.m.playback.CtRepeat = 0;
    s.m.playback.CtLength = beat;
    s.m.playback.CtKadrov = F - FloorL(12.5 * beat);
    s.m.playback.KadrPos = F;
    for (int g = 0; g < kGroups; ++g) {
      s.m.playback.CtSm[g] = static_cast<Integer>(beat % 3);
      s.m.playback.CtA[g] = s.m.playback.CtF[g] = static_cast<Integer>(beat % 8);
      s.m.playback.CtRot[g] = static_cast<Integer>(beat % 8);
    }
  };
  const Long F = 40;
  standAt(F + 25);  // beat 5, frame 3
  FrameTick(s.f);
  std::vector<Byte> later;
  for (size_t n = 0; n < 4; ++n) later.push_back(HeadByte(s.m.render.heads.at(n)));
  standAt(F);
  FrameTick(s.f);
  std::vector<Byte> now;
  for (size_t n = 0; n < 4; ++n) now.push_back(HeadByte(s.m.render.heads.at(n)));
  ASSERT_NE(later, now);
  s.w.chkLead.setValue(1);
  s.w.optProtocol(1).setValue(true);
  standAt(F);
  FrameTick(s.f);
  EXPECT_EQ(s.slotsOf(s.lastPacket(0), 0, 4), later);
}

TEST(DmxOutput, LeadUnderRunningPlaybackIsThePictureFramesLater) {
  // The real beat playback, run twice: once to see what the view shows tick by tick, once with
  // the output leading by 25 frames. Two scenes of different tempo, looped by ЦиклПрогр, and a
  // moving wave, so that passes, scene changes and every counter take part.
  auto run = [](bool lead, bool loopScene, int ticks) {
    Started s;
    s.steadyGroup(4, 50);
    ModelState& m = s.m;
    for (int sc = 0; sc < 2; ++sc) {
      m.stores.Scen(sc, scen::length, 0) = 2;
      m.stores.Scen(sc, scen::NumRepeat, 0) = 2;
      m.stores.Scen(sc, scen::temp, 0) = sc == 0 ? 500 : 330;
      m.stores.Scen(sc, scen::EndProgr, 0) = sc == 1 ? 1 : 0;
      m.stores.Scen(sc, scen::SmSm, 0) = 50;
      m.stores.Scen(sc, scen::ASm, 0) = 30 + 10 * sc;
      m.stores.Scen(sc, scen::FSm, 0) = 2;
      m.stores.Scen(sc, scen::AA, 0) = 15;
      m.stores.Scen(sc, scen::Vector, 0) = 2;
      m.stores.Scen(sc, scen::TRot, 0) = 3;
      m.stores.Scen(sc, scen::Ext, 0) = 10;
    }
    m.stores.GR(0, grp::Height) = 500;
    m.render.redrawGraph = 0;  // the heads are all this test looks at
    s.f.frmProgram.chkPetlyaScena.setValue(loopScene ? 1 : 0);
    if (lead) s.w.chkLead.setValue(1);
    s.w.optProtocol(1).setValue(true);
    s.f.frmProgram.optPuskProgr.setValue(true);
    std::vector<std::vector<Byte>> shown, sent;
    for (int t = 0; t < ticks; ++t) {
      FrameTick(s.f);
      std::vector<Byte> view;
      for (size_t n = 0; n < 4; ++n) view.push_back(HeadByte(m.render.heads.at(n)));
      shown.push_back(view);
      sent.push_back(s.slotsOf(s.lastPacket(0), 0, 4));
    }
    return std::make_pair(shown, sent);
  };
  for (bool loopScene : {false, true}) {
    // 83 frames a round of the program: the lead reaches past its end into the next round.
    const auto plain = run(false, loopScene, 125);
    const auto led = run(true, loopScene, 100);
    for (size_t t = 0; t < led.second.size(); ++t) {
      EXPECT_EQ(plain.second[t], plain.first[t]) << t;  // without a lead, what is shown goes out
      EXPECT_EQ(led.second[t], plain.first[t + 25]) << loopScene << " tick " << t;
    }
  }
}

TEST(DmxOutput, SacnListsItsUniversesEveryTenSeconds) {
  for (const char* address : {"127.0.0.1", ""}) {
    Started s;
    s.m.render.redrawGraph = 0;
    s.w.txtAddress.setText(address);
    s.w.hsbUniverse.setValue(20);
    s.w.optProtocol(2).setValue(true);
    const auto& sent = s.hs.datagrams.sent;
    std::vector<size_t> lists;  // ticks that sent a universe list
    for (int t = 1; t <= 500; ++t) {
      const size_t before = sent.size();
      FrameTick(s.f);
      for (size_t k = before; k < sent.size(); ++k)
        if (sent[k].bytes.size() != kSacnDataSize) {
          lists.push_back(static_cast<size_t>(t));
          EXPECT_EQ(sent[k].address, *address ? kLoopback : kSacnDiscoveryAddress);
          EXPECT_EQ(sent[k].port, kSacnPort);
          ASSERT_EQ(sent[k].bytes.size(), kSacnDiscoveryHeader + 8);
          EXPECT_EQ(sent[k].bytes[121], 20);  // the first universe of the list
          EXPECT_EQ(sent[k].bytes[127], 23);
        }
    }
    // 40 ms a frame: 10 s is 250 frames.
    EXPECT_EQ(lists, (std::vector<size_t>{250, 500})) << address;
  }
}
