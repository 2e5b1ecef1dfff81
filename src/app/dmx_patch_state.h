// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a real installation hangs on the DMX lines: pumps on frequency drives, valves, lights,
// each at its own universe and address. Plain data; link/dmx_patch.h converts heads through it.
#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

enum class DmxDeviceKind : int {
  Valve = 0,  // on/off at a threshold: 0 or 255
  Pump,       // frequency drive: speed from the head by the affinity laws
  Pump2,      // frequency drive on two channels: mode, then speed
  Rgb,        // light: red, green, blue
  Rgbw,       // light: red, green, blue, white
  Dimmer,     // light: one brightness channel
  Head,       // the head in percent times 2.58, the player file's recording byte
};
constexpr int kDmxDeviceKinds = 7;

struct DmxDevice {
  DmxDeviceKind kind = DmxDeviceKind::Head;
  int group = 0;                  // 0..15
  int first = 0, last = 127;      // nozzles first..last of the group, 0..127
  int universe = 1;               // Art-Net 0..32767, sACN 1..63999
  int address = 1;                // start slot, 1..512
  bool perGroup = false;          // one unit for the nozzles together, else one per nozzle
  bool wide = false;              // 16 bits a value, coarse then fine
  double threshold = 0;           // valve: opens at this head and above, %; no water never opens
  double minimum = 0;             // pump: drive at the smallest head, % of full speed
  double maximum = 100;           // pump: drive at full head, %
  double ramp = 0;                // pump: most the drive may change, % per second; 0 no limit
  double latencyMs = 0;           // the device reacts this much later than its command, ms
  int modeValue = 1;              // two-channel pump: value of its mode channel, 0..255
  bool followsHead = true;        // light: colour times the head, else the colour alone
};

struct DmxPatch {
  // No device list of its own: today's fixed layout (group g, nozzle n at channel 128 g + n of
  // the four universes from the window's first one) is used.
  bool custom = false;
  std::vector<DmxDevice> devices;
  // sACN priority of a universe, 0..200; universes not listed send 100.
  std::vector<std::pair<int, int>> priorities;
};

}  // namespace quillon
