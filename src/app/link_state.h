// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The links to the outside: the serial link (one head byte per nozzle to or from the
// controller) and the DMX output over Ethernet.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/dmx_patch_state.h"
#include "app/numbers.h"
#include "app/records.h"

namespace quillon {

// Every nozzle's head as DMX over Ethernet (Art-Net or sACN): the output's settings as its
// window leaves them, and what the output keeps from frame to frame.
struct DmxLinkState {
  Integer protocol = 0;                               // 0 off, 1 Art-Net, 2 sACN
  std::uint32_t address = 0x7F000001u;                // target IPv4 address, host byte order
  bool multicast = false;                             // no address typed: sACN to each universe's own group
  Long firstUniverse = 1;                             // first of the four universes, 0..32767
  Long delayMs = 0;                                   // output offset, ms -10000..10000; < 0 sends earlier
  bool lead = false;                                  // each group leads by its water's flight time
  std::array<Byte, 16> cid{};                         // sACN component identifier of this installation
  std::array<Single, kGroups * kMaxNozzles> heads{};  // this frame's head of nozzle n of group g at 128 g + n, %
  DmxPatch patch;                                     // which device takes which slots
  std::vector<DmxDevice> live;                        // the devices going out, the patch's or today's layout
  std::vector<int> universes;                         // the universes they use, sorted
  std::vector<int> deviceUniverse;                    // index into universes of each live device
  std::vector<size_t> rampAt;                         // first entry of each live device in ramp
  std::vector<double> ramp;                           // each pump unit's drive as last sent, %
  std::vector<Byte> artSequence;                      // last ArtDmx sequence per universe, 1..255
  std::vector<Byte> sacnSequence;                     // last sACN sequence per universe, 0..255
  std::vector<Single> history;                        // heads of past frames, a ring of whole frames
  Long historyFrames = 0;                             // frames the ring holds
  Long historyNext = 0;                               // ring slot the next frame goes to
  Long historyCount = 0;                           // frames written since the ring was emptied, at most historyFrames
  std::vector<std::array<Single, kMaxNozzles>> aheadHeads;  // this frame's heads of coming positions
  std::vector<std::pair<int, Long>> aheadKeys;              // their group and frames ahead
  std::vector<Byte> sent;                          // slot values last sent, 512 per entry of universes
  // The hardware test: 0 off, 1 one device, 2 one group, 3 all, 4 a chase through the devices.
  int testMode = 0;
  int testDevice = 0;      // row of the live devices, from 0
  int testGroup = 0;       // 0..15
  double testValue = 100;  // %
  double testChaseMs = 0;  // time on the chase's present device, ms
  int testChaseAt = 0;     // the chase's present device
  double discoveryMs = 0;                          // frame time since the last sACN universe list, ms
  long long packetsSent = 0;                       // datagrams sent since the output was switched on
  std::string error;                               // last send error; empty while packets go out
  std::string portNote;                            // why answers to an ArtPoll cannot arrive; empty when they can
};

struct LinkState {
  Integer FlagCom = 0;       // 0 off, 1 transmit, 2 receive
  std::vector<Byte> BufCom;  // one head byte per nozzle, 3000 bytes once allocated
  std::string StrCom;        // the message text, 2048 characters
  DmxLinkState dmx;          // the DMX output
};

}  // namespace quillon
