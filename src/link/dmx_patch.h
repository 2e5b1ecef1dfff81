// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DMX patch: which device of the installation takes which slots, and how a nozzle's head
// becomes the value a pump drive, a valve or a light wants.
#include <optional>
#include <string>
#include <vector>

#include "app/dmx_patch_state.h"
#include "app/numbers.h"
#include "app/project_extra.h"

namespace quillon {

// The runner's word (valve, pump, pump2, rgb, rgbw, dimmer, head) and the window's caption.
const char* DeviceKindWord(DmxDeviceKind k);
const char* DeviceKindCaption(DmxDeviceKind k);
std::optional<DmxDeviceKind> DeviceKindOfWord(const std::string& word);

// Slots one unit (a nozzle, or the group) takes, how many units, and the device's slots in all.
int UnitChannels(const DmxDevice& d);
int DeviceUnits(const DmxDevice& d);
int DeviceChannels(const DmxDevice& d);

// Today's fixed layout: group g's 128 nozzles as head bytes at 128 (g mod 4) + 1 of universe
// first + g / 4.
std::vector<DmxDevice> DefaultDevices(int firstUniverse);
// The devices a patch drives with the window's first universe.
std::vector<DmxDevice> PatchDevices(const DmxPatch& patch, int firstUniverse);

// What keeps a patch from going out: a device beyond its universe's 512 slots or outside the
// protocol's universes (protocol 1 Art-Net, 2 sACN, 0 either), a group or nozzle range that does
// not exist, and slots that two devices claim. `bad` marks the rows at fault.
struct PatchCheck {
  bool ok = true;
  std::vector<bool> bad;
  std::vector<bool> outside;  // the rows that cannot go out at all (not those that overlap)
  std::string message;  // the first fault, in the words the windows show
};
PatchCheck CheckPatch(const std::vector<DmxDevice>& devices, int protocol);

// The conversions, head in % of the group's maximum height.
// A valve opens (1) at its threshold and above; no water never opens it.
double ValveLevel(double head, double threshold);
// A drive's speed in %: sqrt(head / 100) between the minimum and the maximum, since the head
// grows with the square of the speed; no water stops the pump.
double PumpLevel(double head, double minimum, double maximum);
// The drive after one frame of P ms, moving from previous towards target by at most ramp % per
// second (0: at once).
double RampLevel(double previous, double target, double ramp, double P);
// A fraction 0..1 as one slot (0..255) or two (0..65535, coarse then fine).
void PutLevel(Byte* at, double fraction, bool wide);
// The head as today's byte (head x 2.58), or that byte's 16-bit spread.
void PutHead(Byte* at, Single head, bool wide);

// A light's colour, 0..255 each.
struct LightColour {
  int r = 255, g = 255, b = 255;
};

// Writes device d into the 512 slots of its universe: heads are its group's 128 heads, shown
// whether the group is in the show, ramp its pumps' drives in % (one per unit), carried from
// frame to frame.
void RenderDevice(const DmxDevice& d, const Single* heads, const LightColour& colour, bool shown, double* ramp,
                  double P, Byte* slots);
// Every slot of device d at one fraction (the hardware test): a two-channel pump keeps its mode.
void RenderDeviceLevel(const DmxDevice& d, double fraction, Byte* slots);

// Which device owns slot (0..511) of a universe, and the nozzle (the first of the range for a
// unit of the whole group) it answers to.
struct SlotOwner {
  int device = -1;  // row, -1 for none
  int nozzle = -1;
  int channel = 0;  // slot within the unit, from 0
};
SlotOwner FindSlotOwner(const std::vector<DmxDevice>& devices, int universe, int slot);

// The sorted universes the devices use.
std::vector<int> PatchUniverses(const std::vector<DmxDevice>& devices);
// The sACN priority of a universe (100 unless set).
int UniversePriority(const DmxPatch& patch, int universe);

// One line of `print patch`: KIND GROUP FIRST LAST UNIVERSE ADDRESS [per-group] [16bit] and the
// settings that matter for the kind.
std::string DeviceLine(const DmxDevice& d);
// The table for the electrician: device, group, nozzles, type, universe, address, channels;
// groups, nozzles and devices counted from 1.
std::string PatchCsv(const std::vector<DmxDevice>& devices);

// The patch under the project's "dmx." keys: written when it changes, read after a load.
void WritePatchKeys(const DmxPatch& patch, ProjectExtra& extra);
DmxPatch ReadPatchKeys(const ProjectExtra& extra);

}  // namespace quillon
