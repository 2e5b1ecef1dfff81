// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/dmx_packets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillon;

namespace {

// Bytes from hex digits; blanks only separate the fields for the reader.
std::vector<Byte> Hex(const std::string& text) {
  std::string hex;
  for (char c : text)
    if (c != ' ') hex += c;
  std::vector<Byte> out;
  for (size_t k = 0; k + 1 < hex.size(); k += 2)
    out.push_back(static_cast<Byte>(std::stoi(hex.substr(k, 2), nullptr, 16)));
  return out;
}

std::array<Byte, kDmxSlots> Ramp() {
  std::array<Byte, kDmxSlots> s{};
  for (int k = 0; k < kDmxSlots; ++k) s[static_cast<size_t>(k)] = static_cast<Byte>(k * 7 + 3);
  return s;
}

const SacnCid kCid = {0x5b, 0x1e, 0x2a, 0x77, 0x90, 0x01, 0x4c, 0xd2, 0x8e, 0x3f, 0x10, 0x62, 0xaa, 0xbb, 0xcc, 0xdd};

}  // namespace

TEST(HeadByte, IsTheRecordingByte) {
  struct Case {
    Single head;
    int byte;
  } cases[] = {
      {50, 129},  // 129.0
      {99, 255},  // 255.42 saturates at the byte's top
      {0, 0},
      {-3, 0},
      {200, 255},  // a received head above 99
      {1, 3},      // 2.58 rounds up
      {0.5f, 1},   // 1.29
      {25, 64},    // 64.5: halves to even
      {75, 194},   // 193.5: halves to even
      {std::nanf(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(HeadByte(c.head), c.byte) << c.head;
}

TEST(ArtDmx, HeaderFieldsAndSlotsAreExact) {
  struct Case {
    int portAddress;
    Byte sequence;
    const char* header;  // 18 bytes
  } cases[] = {
      // ID "Art-Net\0", OpCode 0x5000 low first, version 14 high first, sequence, physical 0,
      // SubUni, Net, length 512 high first.
      {1, 1, "4172742d4e657400 0050 000e 01 00 01 00 0200"},
      {4, 255, "4172742d4e657400 0050 000e ff 00 04 00 0200"},
      {0x1234, 7, "4172742d4e657400 0050 000e 07 00 34 12 0200"},
      {32767, 2, "4172742d4e657400 0050 000e 02 00 ff 7f 0200"},
  };
  const auto slots = Ramp();
  for (const Case& c : cases) {
    std::array<Byte, kArtDmxSize> packet;
    packet.fill(0xEE);
    BuildArtDmx(packet.data(), c.portAddress, c.sequence, slots.data());
    std::vector<Byte> expected = Hex(c.header);
    ASSERT_EQ(expected.size(), 18u);
    expected.insert(expected.end(), slots.begin(), slots.end());
    EXPECT_EQ(std::vector<Byte>(packet.begin(), packet.end()), expected) << c.portAddress;
  }
}

TEST(SacnData, LayersAreExact) {
  const auto slots = Ramp();
  std::array<Byte, kSacnDataSize> packet;
  packet.fill(0xEE);
  BuildSacnData(packet.data(), kCid, 0x0102, 0x2a, slots.data());
  std::vector<Byte> expected = Hex(
      // Root layer: preamble 16, post-amble 0, "ASC-E1.17", flags and length 622, vector 4, CID.
      "0010 0000 4153432d45312e3137000000 726e 00000004"
      "5b1e2a7790014cd28e3f1062aabbccdd"
      // Framing layer: flags and length 600, vector 2, source name (64 bytes).
      "7258 00000002"
      "5175696c6c6f6e00000000000000000000000000000000000000000000000000"
      "0000000000000000000000000000000000000000000000000000000000000000"
      // priority 100, sync address 0, sequence, options, universe.
      "64 0000 2a 00 0102"
      // DMP layer: flags and length 523, vector 2, types 0xa1, first address 0, increment 1,
      // 513 values, start code 0.
      "720b 02 a1 0000 0001 0201 00");
  ASSERT_EQ(expected.size(), 126u);
  expected.insert(expected.end(), slots.begin(), slots.end());
  EXPECT_EQ(std::vector<Byte>(packet.begin(), packet.end()), expected);
}

TEST(SacnData, LayerLengthsCoverThePacketToItsEnd) {
  std::array<Byte, kSacnDataSize> packet{};
  std::array<Byte, kDmxSlots> slots{};
  BuildSacnData(packet.data(), kCid, 1, 0, slots.data());
  struct Layer {
    size_t at;
    const char* name;
  } layers[] = {{16, "root"}, {38, "framing"}, {115, "dmp"}};
  for (const Layer& l : layers) {
    const unsigned word = packet[l.at] << 8 | packet[l.at + 1];
    EXPECT_EQ(word >> 12, 0x7u) << l.name;
    EXPECT_EQ(l.at + (word & 0x0FFF), kSacnDataSize) << l.name;
  }
}

TEST(SacnData, TerminationSetsOnlyTheOptionBit) {
  const auto slots = Ramp();
  std::array<Byte, kSacnDataSize> plain, ended;
  BuildSacnData(plain.data(), kCid, 9, 3, slots.data());
  BuildSacnData(ended.data(), kCid, 9, 3, slots.data(), true);
  for (size_t k = 0; k < kSacnDataSize; ++k) {
    if (k == 112)
      EXPECT_EQ(ended[k], 0x40);
    else
      EXPECT_EQ(ended[k], plain[k]) << k;
  }
}

TEST(SacnData, MulticastGroupOfAUniverse) {
  EXPECT_EQ(SacnMulticastAddress(1), 0xEFFF0001u);  // 239.255.0.1
  EXPECT_EQ(SacnMulticastAddress(0x1234), 0xEFFF1234u);
  EXPECT_EQ(SacnMulticastAddress(63999), 0xEFFFF9FFu);  // 239.255.249.255
}

TEST(ChannelLayout, NozzleOfGroupToUniverseAndSlot) {
  struct Case {
    int g, n, first, universe, slot;
  } cases[] = {
      {0, 0, 1, 1, 0},     {0, 127, 1, 1, 127},  {3, 127, 1, 1, 511}, {4, 0, 1, 2, 0},
      {7, 5, 10, 11, 389}, {15, 127, 1, 4, 511}, {8, 0, 0, 2, 0},
  };
  for (const Case& c : cases) {
    const int ch = 128 * c.g + c.n;
    EXPECT_EQ(ChannelUniverse(c.first, ch), c.universe) << c.g << " " << c.n;
    EXPECT_EQ(ChannelSlot(ch), c.slot) << c.g << " " << c.n;
  }
}

TEST(SacnDiscovery, UniverseListIsExact) {
  const std::uint16_t universes[] = {1, 2, 3, 0x1234};
  std::array<Byte, kSacnDiscoveryHeader + 8> packet;
  packet.fill(0xEE);
  ASSERT_EQ(BuildSacnDiscovery(packet.data(), kCid, universes, 4), 128u);
  const std::vector<Byte> expected = Hex(
      // Root layer: flags and length 112, VECTOR_ROOT_E131_EXTENDED, CID.
      "0010 0000 4153432d45312e3137000000 7070 00000008"
      "5b1e2a7790014cd28e3f1062aabbccdd"
      // Framing layer: flags and length 90, VECTOR_E131_EXTENDED_DISCOVERY, source name, reserved.
      "705a 00000002"
      "5175696c6c6f6e00000000000000000000000000000000000000000000000000"
      "0000000000000000000000000000000000000000000000000000000000000000"
      "00000000"
      // Discovery layer: flags and length 16, VECTOR_UNIVERSE_DISCOVERY_UNIVERSE_LIST, page 0 of
      // 0, the universes.
      "7010 00000001 00 00 0001 0002 0003 1234");
  EXPECT_EQ(std::vector<Byte>(packet.begin(), packet.end()), expected);
}
