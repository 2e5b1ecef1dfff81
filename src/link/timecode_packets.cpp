// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/timecode_packets.h"

#include <cstring>

namespace quillon {

namespace {
// Builds and reads timecode messages for Art-Net and MIDI. The builders lay the label's fields out
// as they are, without checking them, while both readers pass their result through Checked, so a
// label they return has a frame count at its rate. MtcReader keeps its place in an unfinished
// message between calls, so a stream may be cut anywhere.
constexpr std::uint8_t kArtId[8] = {'A', 'r', 't', '-', 'N', 'e', 't', 0};

// The enumerators' values are the codes on the wire, so their order must not change. The two-bit
// MIDI field can't exceed 3, but an Art-Net type byte can hold anything up to 255.
std::optional<TcRate> RateOfCode(int code) {
  if (code < 0 || code >= kTcRates) return std::nullopt;
  return static_cast<TcRate>(code);
}

std::optional<ReceivedTimecode> Checked(const Timecode& tc, std::optional<TcRate> r) {
  if (!r || !FrameCount(tc, *r)) return std::nullopt;
  return ReceivedTimecode{tc, *r};
}
}  // namespace

ArtTimeCodePacket ArtTimeCode(const Timecode& tc, TcRate r) {
  ArtTimeCodePacket p{};
  std::memcpy(p.data(), kArtId, 8);
  p[8] = 0x00;
  p[9] = 0x97;
  p[10] = 0;
  // The protocol number goes high byte first, unlike the opcode before it.
  p[11] = 14;
  p[14] = static_cast<std::uint8_t>(tc.frames);
  p[15] = static_cast<std::uint8_t>(tc.seconds);
  p[16] = static_cast<std::uint8_t>(tc.minutes);
  p[17] = static_cast<std::uint8_t>(tc.hours);
  p[18] = static_cast<std::uint8_t>(r);
  return p;
}

std::optional<ReceivedTimecode> ReadArtTimeCode(const std::uint8_t* data, std::size_t size) {
  // The size is tested before any byte is read. Longer datagrams pass, and the protocol number is
  // not looked at.
  if (!data || size < kArtTimeCodeSize || std::memcmp(data, kArtId, 8) != 0 || data[8] != 0x00 || data[9] != 0x97)
    return std::nullopt;
  return Checked(Timecode{data[17], data[16], data[15], data[14]}, RateOfCode(data[18]));
}

std::array<std::uint8_t, 2> MtcQuarterFrame(const Timecode& tc, TcRate r, int piece) {
  piece &= 7;
  int v = 0;
  switch (piece) {
    case 0: v = tc.frames & 0x0F; break;
    case 1: v = (tc.frames >> 4) & 0x01; break;
    case 2: v = tc.seconds & 0x0F; break;
    case 3: v = (tc.seconds >> 4) & 0x03; break;
    case 4: v = tc.minutes & 0x0F; break;
    case 5: v = (tc.minutes >> 4) & 0x03; break;
    case 6: v = tc.hours & 0x0F; break;
    // Piece 7 shares its nibble: rate code 1 at 17 hours gives 2 | 1 = 3, sent as 0x73.
    default: v = (static_cast<int>(r) << 1) | ((tc.hours >> 4) & 0x01); break;
  }
  return {0xF1, static_cast<std::uint8_t>((piece << 4) | v)};
}

std::array<std::uint8_t, 10> MtcFullFrame(const Timecode& tc, TcRate r) {
  // Rate code 1 at 17 hours gives 0x20 | 0x11 = 0x31.
  return {0xF0, 0x7F, 0x7F, 0x01, 0x01, static_cast<std::uint8_t>((static_cast<int>(r) << 5) | (tc.hours & 0x1F)),
          static_cast<std::uint8_t>(tc.minutes), static_cast<std::uint8_t>(tc.seconds),
          static_cast<std::uint8_t>(tc.frames), 0xF7};
}

std::vector<ReceivedTimecode> MtcReader::feed(const std::uint8_t* data, std::size_t size) {
  std::vector<ReceivedTimecode> out;
  for (std::size_t k = 0; k < size; ++k) {
    const std::uint8_t b = data[k];
    if (inQuarter_) {
      inQuarter_ = false;
      // A status byte here means the data byte was lost; it falls through to be handled as a
      // status itself.
      if (b < 0x80) {
        quarter(b, out);
        continue;
      }
    }
    if (inSysex_) {
      if (b == 0xF7) {
        inSysex_ = false;
        // F0 and F7 are not stored, which leaves eight of the ten bytes. The second is the device
        // number, and any is accepted.
        if (sysex_.size() == 8 && sysex_[0] == 0x7F && sysex_[2] == 0x01 && sysex_[3] == 0x01) {
          const Timecode tc{sysex_[4] & 0x1F, sysex_[5], sysex_[6], sysex_[7]};
          if (auto t = Checked(tc, RateOfCode((sysex_[4] >> 5) & 3))) {
            out.push_back(*t);
            // A full frame is a jump, so a half-gathered set of quarter frames is given up.
            expect_ = 0;
          }
        }
        continue;
      }
      if (b < 0x80) {
        // The cap stops a long foreign message from growing the buffer, yet lies above 8, so such
        // a message still fails the length test.
        if (sysex_.size() < 16) sysex_.push_back(b);
        continue;
      }
      inSysex_ = false;  // any other status byte ends it unfinished
    }
    if (b == 0xF1)
      inQuarter_ = true;
    else if (b == 0xF0) {
      inSysex_ = true;
      sysex_.clear();
    }
  }
  return out;
}

void MtcReader::quarter(std::uint8_t v, std::vector<ReceivedTimecode>& out) {
  const int piece = v >> 4;
  if (piece != expect_) {
    // Out of order (a start in the middle, a lost byte, or running backwards): start over.
    expect_ = piece == 0 ? 1 : 0;
    // A piece 0 out of turn already belongs to a new set, so it is kept.
    if (piece == 0) nibbles_[0] = v & 0x0F;
    return;
  }
  nibbles_[static_cast<size_t>(piece)] = v & 0x0F;
  expect_ = (piece + 1) & 7;
  if (piece != 7) return;
  // Low and high nibbles are joined again: 5 and 2 make 5 | 32 = 37 seconds.
  const Timecode tc{nibbles_[6] | ((nibbles_[7] & 1) << 4), nibbles_[4] | (nibbles_[5] << 4),
                    nibbles_[2] | (nibbles_[3] << 4), nibbles_[0] | (nibbles_[1] << 4)};
  const auto r = RateOfCode((nibbles_[7] >> 1) & 3);
  auto t = Checked(tc, r);
  // expect_ is back at 0 by now, so a bad set doesn't disturb the next.
  if (!t) return;
  // The eight pieces took two frames to send: the label they describe lies two frames back.
  t->tc = TimecodeOf(*FrameCount(t->tc, *r) + 2, *r);
  // Adding through the frame count carries over the second: 01:00:00:24 at 25 fps comes out as
  // 01:00:01:01.
  out.push_back(*t);
}

}  // namespace quillon
