// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/dmx_patch.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "link/dmx_packets.h"
#include "support/csv_table.h"

using namespace quillon;

namespace {

DmxDevice Device(DmxDeviceKind kind, int group, int first, int last, int universe, int address, bool perGroup = false,
                 bool wide = false) {
  DmxDevice d;
  d.kind = kind;
  d.group = group;
  d.first = first;
  d.last = last;
  d.universe = universe;
  d.address = address;
  d.perGroup = perGroup;
  d.wide = wide;
  return d;
}

// The slots of one device rendered from one head for every nozzle.
std::vector<int> Render(const DmxDevice& d, Single head, LightColour colour = {}, double P = 40) {
  std::array<Single, kMaxNozzles> heads;
  heads.fill(head);
  std::array<Byte, kDmxSlots> slots{};
  std::vector<double> ramp(static_cast<size_t>(DeviceUnits(d)), 0);
  RenderDevice(d, heads.data(), colour, true, ramp.data(), P, slots.data());
  return std::vector<int>(slots.begin() + d.address - 1, slots.begin() + d.address - 1 + DeviceChannels(d));
}

}  // namespace

TEST(DmxPatch, ValveOpensAtItsThreshold) {
  struct Case {
    double head, threshold, level;
  } cases[] = {
      {0, 0, 0},     {0.5, 0, 1},  {29.9, 30, 0}, {30, 30, 1},
      {100, 30, 1},  {-5, 0, 0},   {100, 100, 1}, {99, 100, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ValveLevel(c.head, c.threshold), c.level) << c.head << " " << c.threshold;
  DmxDevice v = Device(DmxDeviceKind::Valve, 0, 0, 1, 1, 1);
  v.threshold = 40;
  EXPECT_EQ(Render(v, 39), (std::vector<int>{0, 0}));
  EXPECT_EQ(Render(v, 40), (std::vector<int>{255, 255}));
}

TEST(DmxPatch, PumpSpeedIsTheSquareRootOfTheHeadBetweenItsLimits) {
  struct Case {
    double head, minimum, maximum;
    int byte;
  } cases[] = {
      // No limits: half speed gives a quarter of the head.
      {0, 0, 100, 0},
      {25, 0, 100, 128},  // 127.5, halves to even
      {50, 0, 100, 180},  // 255 x 0.7071 = 180.3
      {100, 0, 100, 255},
      // A drive between 20 % and 80 %: no water stops it, any water runs it at least at 20 %.
      {0, 20, 80, 0},
      {25, 20, 80, 128},  // 20 + 60 x 0.5 = 50 %
      {50, 20, 80, 159},  // 20 + 60 x 0.7071 = 62.43 % = 159.2
      {100, 20, 80, 204},
      // A head above the group's maximum is the maximum.
      {150, 20, 80, 204},
  };
  for (const Case& c : cases) {
    DmxDevice p = Device(DmxDeviceKind::Pump, 0, 0, 0, 1, 1);
    p.minimum = c.minimum;
    p.maximum = c.maximum;
    EXPECT_EQ(Render(p, static_cast<Single>(c.head)), (std::vector<int>{c.byte})) << c.head << " " << c.minimum;
  }
}

TEST(DmxPatch, RampLimitsTheDriveFrameByFrame) {
  // 50 % a second at 40 ms a frame: 2 % a frame up to the target, and down again.
  struct Case {
    double previous, target, ramp, level;
  } cases[] = {
      {0, 100, 50, 2}, {2, 100, 50, 4}, {99, 100, 50, 100}, {100, 0, 50, 98}, {1, 0, 50, 0}, {0, 70, 0, 70},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(RampLevel(c.previous, c.target, c.ramp, 40), c.level) << c.previous << " " << c.target;

  DmxDevice p = Device(DmxDeviceKind::Pump, 0, 0, 0, 1, 1);
  p.ramp = 250;  // 10 % a frame
  std::array<Single, kMaxNozzles> heads;
  heads.fill(100);
  std::array<Byte, kDmxSlots> slots{};
  double drive = 0;
  std::vector<int> bytes;
  for (int frame = 0; frame < 12; ++frame) {
    RenderDevice(p, heads.data(), {}, true, &drive, 40, slots.data());
    bytes.push_back(slots[0]);
  }
  EXPECT_EQ(bytes, (std::vector<int>{26, 51, 76, 102, 128, 153, 178, 204, 230, 255, 255, 255}));
}

TEST(DmxPatch, SixteenBitValuesAreCoarseThenFine) {
  struct Case {
    double fraction;
    int coarse, fine;
  } cases[] = {{0, 0, 0}, {1, 255, 255}, {0.5, 128, 0}, {0.25, 64, 0}, {0.001, 0, 66}, {2, 255, 255}};
  for (const Case& c : cases) {
    Byte at[2];
    PutLevel(at, c.fraction, true);
    EXPECT_EQ(at[0], c.coarse) << c.fraction;
    EXPECT_EQ(at[1], c.fine) << c.fraction;
  }
  // A 16-bit pump at a quarter head: half speed, 32767.5 to even is 32768.
  DmxDevice p = Device(DmxDeviceKind::Pump, 0, 0, 1, 1, 10, false, true);
  EXPECT_EQ(Render(p, 25), (std::vector<int>{128, 0, 128, 0}));
  // Today's head byte spread over 16 bits keeps its coarse byte.
  DmxDevice h = Device(DmxDeviceKind::Head, 0, 0, 0, 1, 1, false, true);
  EXPECT_EQ(Render(h, 50), (std::vector<int>{129, 129}));
  EXPECT_EQ(Render(Device(DmxDeviceKind::Head, 0, 0, 0, 1, 1), 50), (std::vector<int>{129}));
}

TEST(DmxPatch, LightsAreTheColourTimesTheHead) {
  const LightColour orange{255, 128, 64};
  struct Case {
    DmxDeviceKind kind;
    bool follows;
    Single head;
    std::vector<int> slots;
  } cases[] = {
      {DmxDeviceKind::Rgb, true, 100, {255, 128, 64}},
      {DmxDeviceKind::Rgb, true, 50, {128, 64, 32}},  // 127.5 to even, 64, 32
      {DmxDeviceKind::Rgb, true, 0, {0, 0, 0}},
      {DmxDeviceKind::Rgb, false, 0, {255, 128, 64}},
      // The white emitter takes the common part, 64; the colours keep the rest.
      {DmxDeviceKind::Rgbw, true, 100, {191, 64, 0, 64}},
      {DmxDeviceKind::Rgbw, true, 50, {96, 32, 0, 32}},  // 95.5 to even
      {DmxDeviceKind::Rgbw, false, 10, {191, 64, 0, 64}},
      {DmxDeviceKind::Dimmer, true, 40, {102}},
      {DmxDeviceKind::Dimmer, false, 40, {255}},
  };
  for (const Case& c : cases) {
    DmxDevice d = Device(c.kind, 2, 0, 0, 1, 1);
    d.followsHead = c.follows;
    EXPECT_EQ(Render(d, c.head, orange), c.slots) << DeviceKindWord(c.kind) << " " << c.follows << " " << c.head;
  }
}

TEST(DmxPatch, UnitsPerNozzleOrPerGroupAndTheirWidths) {
  struct Case {
    DmxDeviceKind kind;
    bool perGroup, wide;
    int channels;
  } cases[] = {
      {DmxDeviceKind::Valve, false, false, 8}, {DmxDeviceKind::Valve, true, false, 1},
      {DmxDeviceKind::Pump, false, true, 16},  {DmxDeviceKind::Pump2, true, false, 2},
      {DmxDeviceKind::Pump2, true, true, 3},   {DmxDeviceKind::Rgb, false, false, 24},
      {DmxDeviceKind::Rgbw, true, true, 8},    {DmxDeviceKind::Dimmer, true, true, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DeviceChannels(Device(c.kind, 0, 4, 11, 1, 1, c.perGroup, c.wide)), c.channels) << DeviceKindWord(c.kind);

  // One pump for the group follows its highest nozzle; a two-channel drive sends its mode first.
  DmxDevice p = Device(DmxDeviceKind::Pump2, 0, 2, 3, 1, 5, true);
  p.modeValue = 7;
  std::array<Single, kMaxNozzles> heads{};
  heads[2] = 4;
  heads[3] = 25;
  heads[4] = 100;  // outside the range
  std::array<Byte, kDmxSlots> slots{};
  double drive = 0;
  RenderDevice(p, heads.data(), {}, true, &drive, 40, slots.data());
  EXPECT_EQ(slots[4], 7);
  EXPECT_EQ(slots[5], 128);
  EXPECT_EQ(slots[3], 0);
  EXPECT_EQ(slots[6], 0);
}

TEST(DmxPatch, DefaultLayoutIsTodaysChannels) {
  const auto devices = DefaultDevices(7);
  ASSERT_EQ(devices.size(), static_cast<size_t>(kGroups));
  for (int g = 0; g < kGroups; ++g) {
    const DmxDevice& d = devices[static_cast<size_t>(g)];
    // Channel 128 g + n is slot (128 g + n) mod 512 of universe first + (128 g + n) / 512.
    EXPECT_EQ(d.universe, ChannelUniverse(7, g * kMaxNozzles)) << g;
    EXPECT_EQ(d.address - 1, ChannelSlot(g * kMaxNozzles)) << g;
    EXPECT_EQ(DeviceChannels(d), kMaxNozzles);
    EXPECT_EQ(d.kind, DmxDeviceKind::Head);
  }
  EXPECT_TRUE(CheckPatch(devices, 1).ok);
  EXPECT_EQ(PatchUniverses(devices), (std::vector<int>{7, 8, 9, 10}));
}

TEST(DmxPatch, OverlapsAndMisfitsAreFound) {
  using K = DmxDeviceKind;
  struct Case {
    std::vector<DmxDevice> devices;
    int protocol;
    std::vector<bool> bad;
    std::string message;
  } cases[] = {
      // Back to back is fine, one slot over is not.
      {{Device(K::Valve, 0, 0, 9, 1, 1), Device(K::Valve, 1, 0, 9, 1, 11)}, 1, {false, false}, ""},
      {{Device(K::Valve, 0, 0, 9, 1, 1), Device(K::Valve, 1, 0, 9, 1, 10)},
       1,
       {true, true},
       "Адреса перекрываются: строки 1 и 2"},
      // The same slots in other universes do not meet.
      {{Device(K::Rgb, 0, 0, 9, 1, 1), Device(K::Rgb, 1, 0, 9, 3, 1)}, 2, {false, false}, ""},
      // A short device inside a long one found after a third that starts between them.
      {{Device(K::Valve, 0, 0, 99, 2, 1), Device(K::Valve, 1, 0, 0, 2, 50), Device(K::Valve, 2, 0, 0, 2, 80)},
       1,
       {true, true, true},
       "Адреса перекрываются: строки 1 и 2"},
      {{Device(K::Rgbw, 0, 0, 127, 1, 2)}, 1, {true}, "Устройство не помещается во вселенную (строка 1)"},
      {{Device(K::Pump, 0, 0, 0, 1, 512, false, true)}, 1, {true}, "Устройство не помещается во вселенную (строка 1)"},
      {{Device(K::Pump, 0, 0, 0, 0, 1)}, 2, {true}, "Вселенная sACN: от 1 до 63999 (строка 1)"},
      {{Device(K::Pump, 0, 0, 0, 40000, 1)}, 1, {true}, "Вселенная Art-Net: от 0 до 32767 (строка 1)"},
      {{Device(K::Pump, 0, 0, 0, 63999, 1)}, 2, {false}, ""},
      {{Device(K::Pump, 16, 0, 0, 1, 1)}, 2, {true}, "Устройство не помещается во вселенную (строка 1)"},
      {{Device(K::Pump, 0, 5, 4, 1, 1)}, 2, {true}, "Устройство не помещается во вселенную (строка 1)"},
  };
  for (const Case& c : cases) {
    const PatchCheck check = CheckPatch(c.devices, c.protocol);
    EXPECT_EQ(check.ok, c.message.empty()) << c.message;
    EXPECT_EQ(check.bad, c.bad) << c.message;
    EXPECT_EQ(check.message, c.message);
  }
}

TEST(DmxPatch, KeysAndTableHoldEveryRow) {
  DmxPatch patch;
  patch.custom = true;
  DmxDevice pump = Device(DmxDeviceKind::Pump2, 3, 0, 127, 3, 100, true, true);
  pump.minimum = 12.5;
  pump.maximum = 90;
  pump.ramp = 40;
  pump.latencyMs = 250;
  pump.modeValue = 9;
  DmxDevice light = Device(DmxDeviceKind::Rgbw, 15, 10, 19, 63999, 1);
  light.followsHead = false;
  DmxDevice valve = Device(DmxDeviceKind::Valve, 0, 0, 0, 1, 512);
  valve.threshold = 33.25;
  patch.devices = {pump, light, valve};
  patch.priorities = {{3, 150}};
  ProjectExtra extra;
  extra.set("track.file", "a.wav");
  WritePatchKeys(patch, extra);
  EXPECT_EQ(extra.get("track.file"), "a.wav");
  const DmxPatch back = ReadPatchKeys(extra);
  ASSERT_TRUE(back.custom);
  ASSERT_EQ(back.devices.size(), 3u);
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(DeviceLine(back.devices[k]), DeviceLine(patch.devices[k])) << k;
  EXPECT_EQ(back.priorities, patch.priorities);
  EXPECT_EQ(PatchCsv(back.devices),
            "device,group,nozzles,type,universe,address,channels\n"
            "1,4,1-128,\"Насос (ЧП, 2 канала)\",3,100,3\n"
            "2,16,11-20,Прожектор RGBW,63999,1,40\n"
            "3,1,1-1,Клапан,1,512,1\n");

  // Back to today's layout: no device keys remain.
  WritePatchKeys(DmxPatch{}, extra);
  EXPECT_FALSE(ReadPatchKeys(extra).custom);
  EXPECT_EQ(extra.items.size(), 1u);

  // Rows that do not read are left out; what reads is kept.
  ProjectExtra bad;
  bad.set("dmx.patch.count", "4");
  bad.set("dmx.patch.1", "pump 0 0 127 1 1 0 8 0 0 100 0 0 1 1");
  bad.set("dmx.patch.2", "laser 0 0 127 1 1 0 8 0 0 100 0 0 1 1");
  bad.set("dmx.patch.3", "rgb 0 0 500 1 1 0 8 0 0 100 0 0 1 1");
  bad.set("dmx.patch.4", "valve 0 0");
  bad.set("dmx.priority.5", "900");
  const DmxPatch read = ReadPatchKeys(bad);
  EXPECT_TRUE(read.custom);
  ASSERT_EQ(read.devices.size(), 1u);
  EXPECT_EQ(read.devices[0].kind, DmxDeviceKind::Pump);
  EXPECT_TRUE(read.priorities.empty());
}

// The electrician opens the table in a spreadsheet: every kind's row reads back as the seven
// columns of its device, whatever its caption holds.
TEST(DmxPatch, TheTableReadsBackAsOneRowOfSevenColumnsPerDevice) {
  std::vector<DmxDevice> devices;
  for (int k = 0; k < kDmxDeviceKinds; ++k)
    devices.push_back(Device(static_cast<DmxDeviceKind>(k), k, 2, 5 + k, 1 + k, 10 * k + 1, k % 2 == 0, k % 3 == 0));
  const auto rows = test::ReadCsv(PatchCsv(devices));
  ASSERT_EQ(rows.size(), devices.size() + 1);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"device", "group", "nozzles", "type", "universe", "address", "channels"}));
  for (size_t k = 0; k < devices.size(); ++k) {
    const DmxDevice& d = devices[k];
    EXPECT_EQ(rows[k + 1],
              (std::vector<std::string>{std::to_string(k + 1), std::to_string(d.group + 1),
                                        "3-" + std::to_string(d.last + 1), DeviceKindCaption(d.kind),
                                        std::to_string(d.universe), std::to_string(d.address),
                                        std::to_string(DeviceChannels(d))}))
        << DeviceKindCaption(d.kind);
  }
}
