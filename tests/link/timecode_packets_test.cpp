// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/timecode_packets.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillon;

// Pins the bytes of the Art-Net and MIDI timecode messages and how they are read back. In the
// Art-Net tests ArtTimeCode builds 19 bytes and ReadArtTimeCode returns a label with its rate, or
// nothing. The MTC tests first fix the output of MtcQuarterFrame and MtcFullFrame against tables,
// then use those builders as input for MtcReader. That reader keeps state between calls to feed,
// so the steps of the last test depend on their order.
TEST(ArtTimeCode, TheBytesFollowTheArtNetLayout) {
  struct Case {
    Timecode tc;
    TcRate rate;
    std::uint8_t type;
  } cases[] = {{{1, 2, 3, 4}, TcRate::Fps24, 0},
               {{23, 59, 59, 24}, TcRate::Fps25, 1},
               {{10, 10, 0, 0}, TcRate::Fps2997Drop, 2},
               {{0, 0, 0, 29}, TcRate::Fps30, 3}};
  for (const Case& c : cases) {
    const ArtTimeCodePacket p = ArtTimeCode(c.tc, c.rate);
    const std::uint8_t want[19] = {'A', 'r', 't', '-', 'N', 'e', 't', 0,
                                   0x00, 0x97,  // OpTimeCode, low byte first
                                   0, 14,       // protocol version 14
                                   0, 0,        // filler, stream
                                   static_cast<std::uint8_t>(c.tc.frames), static_cast<std::uint8_t>(c.tc.seconds),
                                   static_cast<std::uint8_t>(c.tc.minutes), static_cast<std::uint8_t>(c.tc.hours),
                                   c.type};
    ASSERT_EQ(p.size(), 19u);
    for (size_t k = 0; k < 19; ++k) EXPECT_EQ(p[k], want[k]) << k;
    const auto back = ReadArtTimeCode(p.data(), p.size());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->tc, c.tc);
    EXPECT_EQ(back->rate, c.rate);
  }
}

TEST(ArtTimeCode, ReadingRefusesWhatIsNotATimecode) {
  const ArtTimeCodePacket good = ArtTimeCode({1, 0, 0, 0}, TcRate::Fps25);
  struct Case {
    const char* what;
    int at;
    std::uint8_t value;
    size_t size;
  } cases[] = {{"short", -1, 0, 18},        {"ArtDmx", 9, 0x50, 19},   {"bad id", 0, 'B', 19},
               {"frames 25 at 25", 14, 25, 19}, {"hour 24", 17, 24, 19}, {"type 4", 18, 4, 19},
               {"dropped label", 18, 2, 19}};  // 01:00:00;00 exists, but frame 0 of 01:01 not
  for (const Case& c : cases) {
    ArtTimeCodePacket p = good;
    if (c.at >= 0) p[static_cast<size_t>(c.at)] = c.value;
    // This case needs two changed bytes, minute 1 as well as type 2. Together they read
    // 01:01:00;00, a label that drop-frame counting skips, since only minutes divisible by ten
    // keep frames 0 and 1.
    if (std::string(c.what) == "dropped label") p[16] = 1;
    EXPECT_FALSE(ReadArtTimeCode(p.data(), c.size).has_value()) << c.what;
  }
  EXPECT_FALSE(ReadArtTimeCode(nullptr, 19).has_value());
}

TEST(Mtc, QuarterAndFullFrameBytes) {
  const Timecode tc{17, 43, 58, 29};  // 0x11, 0x2B, 0x3A, 0x1D
  const std::uint8_t data[kTcRates][8] = {
      // pieces 0..7: 0x0D, 0x11, 0x2A, 0x33, 0x4B, 0x52, 0x61, 0x7 (rate << 1 | 1)
      {0x0D, 0x11, 0x2A, 0x33, 0x4B, 0x52, 0x61, 0x71},
      {0x0D, 0x11, 0x2A, 0x33, 0x4B, 0x52, 0x61, 0x73},
      {0x0D, 0x11, 0x2A, 0x33, 0x4B, 0x52, 0x61, 0x75},
      {0x0D, 0x11, 0x2A, 0x33, 0x4B, 0x52, 0x61, 0x77},
  };
  // The data byte has the piece number in its high nibble and four bits of the label in its low
  // one, low half first: frame 29 is 0x1D, so piece 0 is 0x0D and piece 1 is 0x11. Only piece 7
  // changes with the rate.
  for (int r = 0; r < kTcRates; ++r)
    for (int piece = 0; piece < 8; ++piece) {
      const auto q = MtcQuarterFrame(tc, static_cast<TcRate>(r), piece);
      EXPECT_EQ(q[0], 0xF1);
      EXPECT_EQ(q[1], data[r][piece]) << r << " " << piece;
    }
  // The hour byte of a full frame also carries the rate, shifted left by five: hour 17 is 0x11,
  // and rate 2 adds 0x40 to give 0x51.
  const std::uint8_t full[kTcRates] = {0x11, 0x31, 0x51, 0x71};
  for (int r = 0; r < kTcRates; ++r) {
    const auto m = MtcFullFrame(tc, static_cast<TcRate>(r));
    const std::uint8_t want[10] = {0xF0, 0x7F, 0x7F, 0x01, 0x01, full[r], 43, 58, 29, 0xF7};
    for (size_t k = 0; k < 10; ++k) EXPECT_EQ(m[k], want[k]) << r << " " << k;
  }
}

TEST(Mtc, TheReaderAssemblesQuarterFramesAndFullFrames) {
  const TcRate r = TcRate::Fps25;
  MtcReader reader;
  std::vector<std::uint8_t> bytes;
  // A stream that starts in the middle of a label: pieces 5..7 are ignored, then two whole labels.
  for (int piece = 5; piece < 8; ++piece) {
    const auto q = MtcQuarterFrame({1, 0, 0, 0}, r, piece);
    bytes.insert(bytes.end(), q.begin(), q.end());
  }
  // 90000 is 01:00:00:00 at 25 frames a second (3600 x 25). The next label is 90002 because eight
  // quarter frames take two frames to send.
  for (std::int64_t label : {90000, 90002})
    for (int piece = 0; piece < 8; ++piece) {
      const auto q = MtcQuarterFrame(TimecodeOf(label, r), r, piece);
      bytes.insert(bytes.end(), q.begin(), q.end());
    }
  auto got = reader.feed(bytes.data(), bytes.size());
  ASSERT_EQ(got.size(), 2u);
  // The eight pieces end two frames after the label they carry.
  EXPECT_EQ(*FrameCount(got[0].tc, r), 90002);
  EXPECT_EQ(*FrameCount(got[1].tc, r), 90004);
  // A full frame is a label at once, even split over two reads.
  const auto full = MtcFullFrame({2, 3, 4, 5}, TcRate::Fps30);
  // Four of the ten bytes yield nothing yet; the reader has to hold them until the other six
  // arrive.
  EXPECT_TRUE(reader.feed(full.data(), 4).empty());
  got = reader.feed(full.data() + 4, 6);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].tc, (Timecode{2, 3, 4, 5}));
  EXPECT_EQ(got[0].rate, TcRate::Fps30);
  // A lost piece drops that label rather than making up a wrong one.
  bytes.clear();
  for (int piece = 0; piece < 8; ++piece) {
    // The same reader has already seen piece 3 of earlier labels; filling the gap with that old
    // piece would yield a label here.
    if (piece == 3) continue;
    const auto q = MtcQuarterFrame(TimecodeOf(90010, r), r, piece);
    bytes.insert(bytes.end(), q.begin(), q.end());
  }
  EXPECT_TRUE(reader.feed(bytes.data(), bytes.size()).empty());
}
