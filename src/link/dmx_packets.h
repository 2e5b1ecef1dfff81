// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DMX over Ethernet: the two packet kinds lighting consoles and fountain controllers receive,
// Art-Net ArtDmx and sACN (E1.31) data packets, and the layout of the nozzle heads on their
// slots. Plain bytes in, plain bytes out.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/numbers.h"
#include "app/records.h"

namespace quillon {

constexpr int kDmxSlots = 512;
constexpr int kDmxChannels = kGroups * kMaxNozzles;      // 2048: nozzle n of group g at 128 g + n
constexpr int kDmxUniverses = kDmxChannels / kDmxSlots;  // 4
constexpr std::uint16_t kArtNetPort = 6454;
constexpr std::uint16_t kSacnPort = 5568;
constexpr std::size_t kArtDmxSize = 18 + kDmxSlots;     // 530
constexpr std::size_t kSacnDataSize = 126 + kDmxSlots;  // 638
constexpr int kArtNetMaxUniverse = 32767;               // 15-bit Port-Address
constexpr int kSacnMinUniverse = 1, kSacnMaxUniverse = 63999;
constexpr std::uint8_t kSacnPriority = 100;
constexpr char kSacnSourceName[] = "Quillon";

using DmxFrame = std::array<Byte, kDmxChannels>;
using SacnCid = std::array<Byte, 16>;

// A head in percent as a slot value: the recording byte of the player file, Hproz x 2.58 to
// the nearest integer (halves to even), 0..255. A received head above 99 saturates at 255.
// Clamped before the rounding so that 2048 of them a frame go without a branch to mispredict.
inline Byte HeadByte(Single hproz) {
  const double b = static_cast<double>(hproz) * 2.58;
#if defined(__SSE2__)
  // maxsd answers its second operand when the first is not a number; the conversion rounds as
  // the default mode does, to nearest with halves to even.
  const __m128d x = _mm_min_sd(_mm_max_sd(_mm_set_sd(b), _mm_setzero_pd()), _mm_set_sd(255.0));
  return static_cast<Byte>(_mm_cvtsd_si32(x));
#else
  return static_cast<Byte>(CLng(b > 0 ? (b < 255 ? b : 255) : 0));
#endif
}

// The universe and slot of channel c (0..2047) for the first universe `first`.
inline int ChannelUniverse(int first, int c) { return first + c / kDmxSlots; }
inline int ChannelSlot(int c) { return c % kDmxSlots; }

// ArtDmx of 512 slots for a 15-bit Port-Address into out[0..529].
void BuildArtDmx(Byte* out, int portAddress, Byte sequence, const Byte* slots);

// An E1.31 data packet of 512 slots (start code 0) into out[0..637]. `terminated` sets the
// Stream_Terminated option, which tells receivers to drop this source at once.
void BuildSacnData(Byte* out, const SacnCid& cid, int universe, Byte sequence, const Byte* slots,
                   bool terminated = false, Byte priority = kSacnPriority);

// An E1.31 universe discovery packet listing `count` universes (at most 512, sorted) as page 0
// of 0 into out, which holds kSacnDiscoveryHeader + 2 count bytes; answers the size.
constexpr std::size_t kSacnDiscoveryHeader = 120;
constexpr std::uint32_t kSacnDiscoveryAddress = 0xEFFFFAD6u;  // 239.255.250.214, universe 64214
constexpr double kSacnDiscoveryIntervalMs = 10000;
std::size_t BuildSacnDiscovery(Byte* out, const SacnCid& cid, const std::uint16_t* universes, int count);

// ArtPoll: asks every Art-Net node that hears it for an ArtPollReply (14 bytes into out).
constexpr std::size_t kArtPollSize = 14;
void BuildArtPoll(Byte* out);

// What an ArtPollReply tells of a node.
struct ArtNode {
  std::uint32_t address = 0;  // its IPv4 address, host byte order
  std::string shortName;      // at most 17 characters
  std::string longName;       // at most 63
  struct Port {
    int universe = 0;  // 15-bit Port-Address
    bool output = false, input = false;
  };
  std::vector<Port> ports;  // at most 4 a reply
  int bindIndex = 0;        // which of a node's replies this is, for nodes of more than 4 ports
};
// The node a datagram describes, or nothing when it is no ArtPollReply.
std::optional<ArtNode> ParseArtPollReply(const Byte* data, std::size_t size);

// The multicast group of an sACN universe: 239.255.hi.lo, host byte order.
constexpr std::uint32_t SacnMulticastAddress(int universe) {
  return 0xEFFF0000u | (static_cast<std::uint32_t>(universe) & 0xFFFFu);
}

}  // namespace quillon
