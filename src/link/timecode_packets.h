// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes of timecode on the wire: Art-Net's OpTimeCode datagram and MIDI Time Code's quarter
// frames and full-frame message, each built and read back.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "link/dmx_packets.h"  // the Art-Net port
#include "show/timecode.h"

namespace quillon {

constexpr std::size_t kArtTimeCodeSize = 19;
using ArtTimeCodePacket = std::array<std::uint8_t, kArtTimeCodeSize>;

// "Art-Net\0", OpCode 0x9700 low byte first, protocol 14, two fillers, frames, seconds, minutes,
// hours, type (0 film 24, 1 EBU 25, 2 drop-frame 29.97, 3 SMPTE 30).
ArtTimeCodePacket ArtTimeCode(const Timecode& tc, TcRate r);

struct ReceivedTimecode {
  Timecode tc;
  TcRate rate = TcRate::Fps25;
};
// An OpTimeCode datagram read back; nothing for anything else (other opcodes, short, bad values).
std::optional<ReceivedTimecode> ReadArtTimeCode(const std::uint8_t* data, std::size_t size);

// Quarter frame `piece` 0..7 of tc: F1, then piece << 4 | its nibble (frames low, frames high,
// seconds low, seconds high, minutes low, minutes high, hours low, rate << 1 | hours high).
std::array<std::uint8_t, 2> MtcQuarterFrame(const Timecode& tc, TcRate r, int piece);
// The full-frame message a receiver locates to at once: F0 7F 7F 01 01 hh mm ss ff F7, the rate
// in bits 5..6 of hh.
std::array<std::uint8_t, 10> MtcFullFrame(const Timecode& tc, TcRate r);

// Reads MIDI Time Code from a byte stream: a full frame gives its label at once; eight quarter
// frames in order give the label they carry plus the two frames their sending took.
class MtcReader {
 public:
  // Every complete label found in bytes, in order.
  std::vector<ReceivedTimecode> feed(const std::uint8_t* data, std::size_t size);

 private:
  void quarter(std::uint8_t v, std::vector<ReceivedTimecode>& out);
  std::array<int, 8> nibbles_{};
  int expect_ = 0;  // next piece in order, 0..7
  bool inQuarter_ = false;
  std::vector<std::uint8_t> sysex_;
  bool inSysex_ = false;
};

}  // namespace quillon
