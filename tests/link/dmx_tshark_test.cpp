// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of packet the DMX output sends, written into a capture file and read back by
// Wireshark's own dissectors (tshark): none may be malformed or draw an expert warning.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "link/dmx_packets.h"

using namespace quillon;

namespace {

// Low byte first: 0xA1B2C3D4 goes out as d4 c3 b2 a1. A pcap reader learns the byte order from
// that first number, so every later 32-bit header field must be written the same way.
void Put32le(std::vector<Byte>& out, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<Byte>(v >> (8 * k)));
}

// One UDP datagram in an IPv4 packet of a raw-IP capture record.
void Record(std::vector<Byte>& pcap, std::uint32_t from, std::uint32_t to, std::uint16_t sport, std::uint16_t dport,
            const std::vector<Byte>& payload, std::uint32_t second) {
  // 20 bytes of IPv4 header without options, then 8 of UDP. Fields not set below stay 0, and bytes
  // 10 and 11 must still be 0 while the checksum is summed.
  std::vector<Byte> ip(28, 0);
  const std::size_t total = 28 + payload.size();
  // Version 4, header length 5 words of 4 bytes.
  ip[0] = 0x45;
  ip[2] = static_cast<Byte>(total >> 8);
  ip[3] = static_cast<Byte>(total);
  ip[8] = 64;
  // Protocol 17 is UDP.
  ip[9] = 17;
  for (int k = 0; k < 4; ++k) {
    ip[12 + k] = static_cast<Byte>(from >> (24 - 8 * k));
    ip[16 + k] = static_cast<Byte>(to >> (24 - 8 * k));
  }
  // The one's complement sum of the ten header words, so lengths and addresses must be in place
  // first. For the 530-byte ArtDmx payload the words add up to 0x18542, the carry folds in to give
  // 0x8543, and the checksum stored is its complement, 0x7ABC.
  unsigned sum = 0;
  for (int k = 0; k < 20; k += 2) sum += static_cast<unsigned>(ip[k] << 8 | ip[k + 1]);
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  ip[10] = static_cast<Byte>(~sum >> 8);
  ip[11] = static_cast<Byte>(~sum);
  ip[20] = static_cast<Byte>(sport >> 8);
  ip[21] = static_cast<Byte>(sport);
  ip[22] = static_cast<Byte>(dport >> 8);
  ip[23] = static_cast<Byte>(dport);
  // The UDP length counts its own 8 header bytes: a 128-byte discovery packet gives the 136 its
  // filter looks for.
  ip[24] = static_cast<Byte>((8 + payload.size()) >> 8);
  ip[25] = static_cast<Byte>(8 + payload.size());
  // A UDP checksum of 0 means none, which IPv4 allows.
  ip.insert(ip.end(), payload.begin(), payload.end());
  // Record header: seconds, microseconds, bytes captured, bytes on the wire. Equal lengths mark
  // the packet as not cut short.
  Put32le(pcap, second);
  Put32le(pcap, 0);
  Put32le(pcap, static_cast<std::uint32_t>(ip.size()));
  Put32le(pcap, static_cast<std::uint32_t>(ip.size()));
  pcap.insert(pcap.end(), ip.begin(), ip.end());
}

// Gives what the command printed, or an empty string if it could not be started. The exit status
// is dropped, so callers judge by the text alone.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
  }
  return out;
}

}  // namespace

TEST(DmxDissectors, EveryPacketKindDecodesCleanly) {
  if (std::system("command -v tshark >/dev/null 2>&1") != 0) GTEST_SKIP() << "tshark is not installed";
  SacnCid cid{};
  for (std::size_t k = 0; k < cid.size(); ++k) cid[k] = static_cast<Byte>(0x11 * k);
  // The CID is a UUID: the high digit 4 here is its version, and the top bits 10 of byte 8 its
  // variant.
  cid[6] = 0x4A;
  cid[8] = 0x8B;
  std::array<Byte, kDmxSlots> slots;
  for (int k = 0; k < kDmxSlots; ++k) slots[static_cast<size_t>(k)] = static_cast<Byte>(k * 7);
  struct Packet {
    const char* what;
    std::uint16_t port;
    std::vector<Byte> bytes;
    const char* field;  // a field the dissector must have found
  };
  std::vector<Packet> packets;
  // One buffer, sized for the sACN data packet and reused: each push_back copies the bytes before
  // the next build overwrites them. The shorter Art-Net packets copy only their own length.
  std::vector<Byte> b(kSacnDataSize);
  BuildArtDmx(b.data(), 3, 17, slots.data());
  packets.push_back({"ArtDmx", kArtNetPort, std::vector<Byte>(b.begin(), b.begin() + kArtDmxSize), "artnet.output"});
  BuildArtPoll(b.data());
  packets.push_back({"ArtPoll", kArtNetPort, std::vector<Byte>(b.begin(), b.begin() + kArtPollSize), "artnet.poll"});
  BuildSacnData(b.data(), cid, 3, 9, slots.data(), false, 150);
  // frame.number is the packet's place in this list, counted from 1. Inserting a packet earlier
  // means renumbering these filters and the "Frame 3:" search below.
  packets.push_back({"sACN data", kSacnPort, b, "acn.dmx.universe == 3 && frame.number == 3"});
  BuildSacnData(b.data(), cid, 63999, 10, slots.data(), true);
  packets.push_back({"sACN stream terminated", kSacnPort, b, "acn.dmx.universe == 63999 && frame.number == 4"});
  const std::uint16_t universes[] = {1, 3, 40000, 63999};
  std::vector<Byte> d(kSacnDiscoveryHeader + 2 * 512);
  // Cut to the length returned, 120 + 2 x 4 = 128, so that no unused room is sent as payload.
  d.resize(BuildSacnDiscovery(d.data(), cid, universes, 4));
  // Wireshark 4.0's ACN dissector knows no universe discovery and shows the packet as plain UDP;
  // it must still find nothing wrong with it.
  packets.push_back({"sACN universe discovery", kSacnPort, d, "udp.length == 136 && frame.number == 5"});

  std::vector<Byte> pcap;
  Put32le(pcap, 0xA1B2C3D4u);
  pcap.push_back(2), pcap.push_back(0), pcap.push_back(4), pcap.push_back(0);  // version 2.4
  Put32le(pcap, 0);
  Put32le(pcap, 0);
  Put32le(pcap, 65535);
  Put32le(pcap, 101);  // raw IP
  for (std::size_t k = 0; k < packets.size(); ++k)
    Record(pcap, 0x7F000002u, 0x7F000001u, packets[k].port, packets[k].port, packets[k].bytes,
           static_cast<std::uint32_t>(k + 1));
  // The process id keeps test runs side by side from sharing a file.
  const std::string path = ::testing::TempDir() + "quillon_dmx_" + std::to_string(getpid()) + ".pcap";
  FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fwrite(pcap.data(), 1, pcap.size(), out);
  std::fclose(out);

  // Wireshark finds E1.31 by looking at the packets, and opens its DMX layer, only when asked.
  const std::string tshark = "tshark -n -r '" + path + "' --enable-heuristic acn -o acn.dmx_enable:TRUE ";
  const std::string summary = Output(tshark + "-T fields -e frame.number -e _ws.col.Protocol -e _ws.col.Info 2>&1");
  const std::string expert = Output(tshark + "-q -z expert,note 2>&1");
  const std::string detail = Output(tshark + "-V 2>&1");
  SCOPED_TRACE(summary);
  EXPECT_EQ(summary.find("Malformed"), std::string::npos);
  EXPECT_EQ(detail.find("Malformed"), std::string::npos);
  EXPECT_EQ(expert.find("Warning"), std::string::npos) << expert;
  EXPECT_EQ(expert.find("Error"), std::string::npos) << expert;
  for (const Packet& p : packets) {
    // A matching packet prints its frame number, so any digit means the filter hit. Errors are
    // discarded here because digits in their text would pass for a match.
    const std::string fields = Output(tshark + "-Y '" + std::string(p.field) + "' -T fields -e frame.number 2>/dev/null");
    EXPECT_NE(fields.find_first_of("0123456789"), std::string::npos) << p.what << " was not decoded as such";
  }
  // Removed after the last tshark run but before the ASSERT below, which would return and leave it
  // behind.
  std::remove(path.c_str());
  // The searches for "Malformed" would also succeed on empty output; this shows that tshark did
  // decode the capture.
  EXPECT_NE(detail.find("Art-Net"), std::string::npos);
  const std::size_t third = detail.find("Frame 3:");
  ASSERT_NE(third, std::string::npos);
  EXPECT_NE(detail.find("Priority: 150", third), std::string::npos) << detail.substr(third, 3000);
}
