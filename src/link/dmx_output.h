// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DMX output over Ethernet: every nozzle's head, four universes a frame, as Art-Net or sACN,
// held back by a delay or sent ahead of the picture so that the water arrives on time.
#include <optional>
#include <string>

#include "app/model_state.h"
#include "controls/buttons.h"
#include "controls/static_controls.h"
#include "link/dmx_packets.h"
#include "platform/services.h"

namespace quillon {

constexpr Long kDmxMaxDelayMs = 10000;  // |txtDelay| at most, ms
constexpr double kGravityCm = 981;      // cm/s^2

// The delay as whole frames of P ms (nearest, halves to even): > 0 holds back, < 0 sends ahead.
Long DelayFrames(Long delayMs, double P);
// The time a jet needs to climb to heightCm, sqrt(2 h / g) in s; 0 for no height.
double FlightTimeS(double heightCm);
// That time as whole frames of P ms (nearest, halves to even).
Long LeadFrames(double heightCm, double P);
// How many frames ahead of the picture group g's heads go out: its lead (when leading) less
// the delay. Negative values are frames behind.
Long GroupAheadFrames(const DmxLinkState& dmx, const ModelState& m, int g, double P);

// The tick's head of nozzle n of group g, kept for this frame's output.
inline void NoteDmxHead(DmxLinkState& dmx, int g, int n, Single head) {
  if (g >= 0 && g < kGroups && n >= 0 && n < kMaxNozzles) dmx.heads[static_cast<size_t>(g * kMaxNozzles + n)] = head;
}

// A dotted IPv4 address (four decimal parts 0..255), host byte order.
std::optional<std::uint32_t> ParseIpv4(const std::string& text);
// Letters, digits, hyphens and dots in labels of 1..63 characters: a name worth resolving.
bool IsHostName(const std::string& text);

// Where the output may go, or why it may not.
struct DmxTarget {
  bool ok = false;
  std::uint32_t address = 0;
  bool multicast = false;
  std::string message;  // why not, in the words Label1 shows
};
// A host name to be looked up before the address can be checked.
bool NeedsLookup(const std::string& address);
// The target typed for a protocol (1 Art-Net, 2 sACN) and a first universe. An empty address
// means multicast for sACN and is refused for Art-Net. A host name stands for what its lookup
// answered (nothing: it did not resolve).
DmxTarget CheckDmxTarget(int protocol, const std::string& address, Long firstUniverse,
                         std::optional<std::uint32_t> looked = std::nullopt);
// Why the four universes from firstUniverse do not exist in a protocol, or nothing when they do.
std::optional<std::string> CheckDmxUniverses(int protocol, Long firstUniverse);

// The installation's sACN identifier from the settings; a new random one is made and kept
// there when none is stored.
void LoadSacnCid(DmxLinkState& dmx, Settings* settings);

// Switches the output to a protocol (0 off) with a checked target; a fresh start of the
// sequences and the history. Switching sACN off tells the receivers the stream has ended.
void StartDmxOutput(DmxLinkState& dmx, int protocol, const DmxTarget& target, Long firstUniverse,
                    DatagramSender* sender);

// Sends the four universes of one frame in today's layout; false on a send error, kept in
// dmx.error.
bool SendDmxFrame(DmxLinkState& dmx, const DmxFrame& frame, DatagramSender* sender);
// Sends dmx.sent, one packet per universe the devices use.
bool SendDmxUniverses(DmxLinkState& dmx, DatagramSender* sender);
// A slot (0..511) of a universe as last sent; 0 for a universe no device uses.
Byte SentSlot(const DmxLinkState& dmx, int universe, int slot);
// How many universes from the first one the sent frame reaches: at least today's four.
int SentUniverseSpan(const DmxLinkState& dmx);
// Puts a new patch in place; a running output carries on with its devices (pumps from rest)
// and ends the sACN streams of universes it no longer uses.
void SetDmxPatch(DmxLinkState& dmx, const DmxPatch& patch, DatagramSender* sender);

// The hardware test's chase moves on to the next device this often.
constexpr double kDmxChaseStepMs = 1000;

// The output's label, and the loop switches of beat-driven playback that decide where a
// running program will be (absent: their start values, ЦиклПрогр on and ЦиклСцены off).
struct DmxTickPanel {
  Label& Label1;
  const CheckBox* chkPetlyaProgr = nullptr;
  const CheckBox* chkPetlyaScena = nullptr;
};

// End of the frame tick: the frame's heads (noted by the tick), those of past frames for what
// is held back and those of coming positions for what leads, out to the target. Send errors
// show in Label1 and never stop the tick. P is the frame period in ms.
void DmxStep(ModelState& m, DmxTickPanel& panel, DatagramSender* sender, double P);

}  // namespace quillon
