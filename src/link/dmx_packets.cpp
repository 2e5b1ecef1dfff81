// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/dmx_packets.h"

#include <cmath>
#include <algorithm>
#include <cstring>

namespace quillon {

namespace {

void Put16(Byte* p, unsigned v) {
  p[0] = static_cast<Byte>((v >> 8) & 0xFF);
  p[1] = static_cast<Byte>(v & 0xFF);
}

void Put32(Byte* p, std::uint32_t v) {
  Put16(p, v >> 16);
  Put16(p + 2, v & 0xFFFF);
}

// ACN PDUs carry their length in the low 12 bits under the flags 0x7.
void PutFlagsLength(Byte* p, std::size_t length) { Put16(p, 0x7000u | (static_cast<unsigned>(length) & 0x0FFFu)); }

// The root layer of every E1.31 packet, for a packet of `size` bytes.
void PutRoot(Byte* out, std::size_t size, std::uint32_t vector, const SacnCid& cid) {
  Put16(out + 0, 0x0010);  // preamble size
  Put16(out + 2, 0x0000);  // post-amble size
  static const Byte kAcnId[12] = {'A', 'S', 'C', '-', 'E', '1', '.', '1', '7', 0, 0, 0};
  std::memcpy(out + 4, kAcnId, 12);
  PutFlagsLength(out + 16, size - 16);
  Put32(out + 18, vector);
  std::memcpy(out + 22, cid.data(), cid.size());
}

void PutSourceName(Byte* out) {
  std::memset(out, 0, 64);
  std::memcpy(out, kSacnSourceName, sizeof kSacnSourceName);
}

}  // namespace

void BuildArtDmx(Byte* out, int portAddress, Byte sequence, const Byte* slots) {
  std::memcpy(out, "Art-Net", 8);  // with its terminating zero
  out[8] = 0x00;                   // OpCode 0x5000 (OpDmx), low byte first
  out[9] = 0x50;
  Put16(out + 10, 14);  // protocol version, high byte first
  out[12] = sequence;
  out[13] = 0;  // physical input port
  const unsigned pa = static_cast<unsigned>(portAddress) & 0x7FFFu;
  out[14] = static_cast<Byte>(pa & 0xFF);  // SubUni: sub-net and universe
  out[15] = static_cast<Byte>(pa >> 8);    // Net
  Put16(out + 16, kDmxSlots);
  std::memcpy(out + 18, slots, kDmxSlots);
}

std::size_t BuildSacnDiscovery(Byte* out, const SacnCid& cid, const std::uint16_t* universes, int count) {
  count = count < 0 ? 0 : (count > 512 ? 512 : count);
  const std::size_t size = kSacnDiscoveryHeader + 2 * static_cast<std::size_t>(count);
  PutRoot(out, size, 0x00000008, cid);  // VECTOR_ROOT_E131_EXTENDED
  PutFlagsLength(out + 38, size - 38);
  Put32(out + 40, 0x00000002);  // VECTOR_E131_EXTENDED_DISCOVERY
  PutSourceName(out + 44);
  Put32(out + 108, 0);  // reserved
  PutFlagsLength(out + 112, size - 112);
  Put32(out + 114, 0x00000001);  // VECTOR_UNIVERSE_DISCOVERY_UNIVERSE_LIST
  out[118] = 0;                  // page
  out[119] = 0;                  // last page
  for (int k = 0; k < count; ++k) Put16(out + kSacnDiscoveryHeader + 2 * k, universes[k]);
  return size;
}

void BuildSacnData(Byte* out, const SacnCid& cid, int universe, Byte sequence, const Byte* slots, bool terminated,
                   Byte priority) {
  PutRoot(out, kSacnDataSize, 0x00000004, cid);  // VECTOR_ROOT_E131_DATA
  // Framing layer.
  PutFlagsLength(out + 38, kSacnDataSize - 38);
  Put32(out + 40, 0x00000002);  // VECTOR_E131_DATA_PACKET
  PutSourceName(out + 44);
  out[108] = priority;
  Put16(out + 109, 0);  // no synchronisation universe
  out[111] = sequence;
  out[112] = terminated ? 0x40 : 0x00;
  Put16(out + 113, static_cast<unsigned>(universe) & 0xFFFFu);
  // DMP layer.
  PutFlagsLength(out + 115, kSacnDataSize - 115);
  out[117] = 0x02;           // VECTOR_DMP_SET_PROPERTY
  out[118] = 0xA1;           // address and data type
  Put16(out + 119, 0x0000);  // first property address
  Put16(out + 121, 0x0001);  // address increment
  Put16(out + 123, kDmxSlots + 1);
  out[125] = 0;  // start code
  std::memcpy(out + 126, slots, kDmxSlots);
}

void BuildArtPoll(Byte* out) {
  static const Byte kId[8] = {'A', 'r', 't', '-', 'N', 'e', 't', 0};
  std::memcpy(out, kId, 8);
  out[8] = 0x00;  // OpPoll 0x2000, low byte first
  out[9] = 0x20;
  out[10] = 0;  // protocol version 14
  out[11] = 14;
  out[12] = 0x00;  // replies only when asked, to the poller
  out[13] = 0x10;  // lowest diagnostics priority
}

std::optional<ArtNode> ParseArtPollReply(const Byte* data, std::size_t size) {
  // The fields up to the output switches; older nodes end there.
  constexpr std::size_t kLeast = 194;
  static const Byte kId[8] = {'A', 'r', 't', '-', 'N', 'e', 't', 0};
  if (!data || size < kLeast || std::memcmp(data, kId, 8) != 0 || data[8] != 0x00 || data[9] != 0x21)
    return std::nullopt;
  ArtNode n;
  n.address = static_cast<std::uint32_t>(data[10]) << 24 | static_cast<std::uint32_t>(data[11]) << 16 |
              static_cast<std::uint32_t>(data[12]) << 8 | data[13];
  auto text = [data](std::size_t at, std::size_t most) {
    std::string s;
    for (std::size_t k = 0; k < most && data[at + k] != 0; ++k) {
      const Byte c = data[at + k];
      s += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';  // a name is ASCII; anything else shown as such
    }
    return s;
  };
  n.shortName = text(26, 17);
  n.longName = text(44, 63);
  const int count = std::min(4, static_cast<int>(data[173]));
  for (int k = 0; k < count; ++k) {
    ArtNode::Port p;
    p.output = (data[174 + k] & 0x80) != 0;
    p.input = (data[174 + k] & 0x40) != 0;
    const Byte sw = p.output || !p.input ? data[190 + k] : data[186 + k];
    p.universe = (data[18] & 0x7F) << 8 | (data[19] & 0x0F) << 4 | (sw & 0x0F);
    n.ports.push_back(p);
  }
  if (size > 211) n.bindIndex = data[211];
  return n;
}

}  // namespace quillon
