// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/patch_window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "link/dmx_patch.h"
#include "platform/headless.h"
#include "show/head_lookahead.h"
#include "support/csv_table.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

struct Patched {
  HeadlessServices hs;
  Fountain f{hs.services()};
  ModelState& m = f.ms;
  PatchWindow& w = f.frmPatch;
  Patched() { f.load(); }

  // Group g shown with a steady head; group 0 through its window, as the user sets it.
  void steadyGroup(int g, int nozzles, Long head) {
    if (g == 0) {
      f.frm1.hsbNstr.setValue(nozzles);
    } else {
      m.stores.GR(g, grp::GroupeView) = 1;
      m.stores.GR(g, grp::Nstr) = nozzles;
    }
    m.stores.Scen(0, scen::SmSm, g) = head;
  }
  DmxDevice device(DmxDeviceKind kind, int group, int first, int last, int universe, int address) {
    DmxDevice d;
    d.kind = kind;
    d.group = group;
    d.first = first;
    d.last = last;
    d.universe = universe;
    d.address = address;
    return d;
  }
  void use(std::vector<DmxDevice> devices) {
    DmxPatch p;
    p.custom = true;
    p.devices = std::move(devices);
    ChangeDmxPatch(f, p);
  }
  // The packets of the last frame by universe.
  std::vector<Byte> packetOf(int universe) {
    const auto& sent = hs.datagrams.sent;
    for (size_t k = sent.size(); k-- > 0;) {
      const auto& p = sent[k].bytes;
      if (p.size() == kArtDmxSize && (p[15] << 8 | p[14]) == universe) return p;
      if (p.size() == kSacnDataSize && (p[113] << 8 | p[114]) == universe) return p;
    }
    return {};
  }
  std::vector<int> slots(int universe, int from, int count) {
    const std::vector<Byte> p = packetOf(universe);
    const size_t header = p.size() == kArtDmxSize ? 18 : 126;
    if (p.empty()) return {};
    return std::vector<int>(p.begin() + static_cast<long>(header) + from, p.begin() + static_cast<long>(header) + from + count);
  }
};

}  // namespace

TEST(PatchWindow, FieldsEditTheSelectedRowAndTheProjectKeys) {
  Patched s;
  EXPECT_EQ(s.w.lstDevices.ListCount(), 16);
  EXPECT_EQ(s.m.extra.find("dmx.patch.count"), nullptr);  // today's layout keeps no keys
  s.w.lstDevices.setListIndex(2);
  EXPECT_EQ(s.w.txtGroup.Text(), "3");
  EXPECT_EQ(s.w.txtAddress.Text(), "257");
  s.w.cboKind.setListIndex(static_cast<int>(DmxDeviceKind::Pump));
  ASSERT_TRUE(s.m.link.dmx.patch.custom);
  ASSERT_EQ(s.m.link.dmx.patch.devices.size(), 16u);
  EXPECT_EQ(s.m.link.dmx.patch.devices[2].kind, DmxDeviceKind::Pump);
  EXPECT_EQ(s.m.extra.get("dmx.patch.count"), "16");
  EXPECT_TRUE(s.w.txtMinimum.Enabled());
  EXPECT_FALSE(s.w.txtThreshold.Enabled());
  struct Edit {
    TextBox* box;
    const char* text;
    bool taken;
  } edits[] = {
      {&s.w.txtMinimum, "20", true}, {&s.w.txtMaximum, "90,5", true}, {&s.w.txtRamp, "-1", false},
      {&s.w.txtAddress, "513", false}, {&s.w.txtAddress, "300", true}, {&s.w.txtGroup, "17", false},
      {&s.w.txtFirst, "x", false},     {&s.w.txtLatency, "150", true},
  };
  for (const Edit& e : edits) {
    const std::string before = s.m.extra.get("dmx.patch.3");
    e.box->setText(e.text);
    if (e.taken) {
      EXPECT_NE(s.m.extra.get("dmx.patch.3"), before) << e.box->name() << " " << e.text;
    } else {
      EXPECT_EQ(s.m.extra.get("dmx.patch.3"), before) << e.box->name() << " " << e.text;
      EXPECT_EQ(s.w.lblState.Caption().rfind("Неверное значение", 0), 0u) << e.text;
    }
  }
  const DmxDevice& d = s.m.link.dmx.patch.devices[2];
  EXPECT_EQ(d.minimum, 20);
  EXPECT_EQ(d.maximum, 90.5);
  EXPECT_EQ(d.address, 300);
  EXPECT_EQ(d.latencyMs, 150);
  // The row now runs into group 3's slots at 385.
  EXPECT_EQ(s.w.lblState.Caption(), "Адреса перекрываются: строки 3 и 4");
  EXPECT_EQ(s.w.lblState.ForeColor(), RGB(255, 0, 0));
  EXPECT_EQ(s.w.lstDevices.List(3).rfind("!! ", 0), 0u);
  s.w.cmdDelete.Click();
  EXPECT_EQ(s.m.link.dmx.patch.devices.size(), 15u);
  EXPECT_EQ(s.w.lblState.Caption(), "Устройств: 15");
  s.w.cmdDefault.Click();
  EXPECT_FALSE(s.m.link.dmx.patch.custom);
  EXPECT_EQ(s.m.extra.find("dmx.patch.count"), nullptr);
}

TEST(PatchWindow, OverlapKeepsTheOutputOffUntilMended) {
  Patched s;
  s.steadyGroup(0, 4, 50);
  s.use({s.device(DmxDeviceKind::Valve, 0, 0, 3, 1, 1), s.device(DmxDeviceKind::Dimmer, 0, 0, 0, 1, 4)});
  s.f.frmDmx.optProtocol(1).setValue(true);
  EXPECT_TRUE(s.f.frmDmx.optProtocol(0).Value());
  EXPECT_EQ(s.f.frmDmx.Label1.Caption(), "Адреса перекрываются: строки 1 и 2");
  FrameTick(s.f);
  EXPECT_TRUE(s.hs.datagrams.sent.empty());
  s.w.lstDevices.setListIndex(1);
  s.w.txtAddress.setText("5");
  s.f.frmDmx.optProtocol(1).setValue(true);
  FrameTick(s.f);
  EXPECT_EQ(s.slots(1, 0, 6), (std::vector<int>{255, 255, 255, 255, 128, 0}));
  // A clash made while the output runs stops it.
  s.w.txtAddress.setText("2");
  EXPECT_TRUE(s.f.frmDmx.optProtocol(0).Value());
  EXPECT_EQ(s.m.link.dmx.protocol, 0);
}

TEST(PatchWindow, PumpValveAndLightGroupsGoToTheirUniverses) {
  Patched s;
  s.steadyGroup(0, 4, 25);
  s.steadyGroup(1, 2, 60);
  s.steadyGroup(2, 2, 50);
  s.m.stores.GR(2, grp::ColorR) = 255;
  s.m.stores.GR(2, grp::ColorG) = 0;
  s.m.stores.GR(2, grp::ColorB) = 100;
  DmxDevice pump = s.device(DmxDeviceKind::Pump, 0, 0, 3, 1, 1);
  pump.perGroup = true;
  DmxDevice valve = s.device(DmxDeviceKind::Valve, 1, 0, 1, 3, 500);
  valve.threshold = 70;
  DmxDevice light = s.device(DmxDeviceKind::Rgb, 2, 0, 2, 3, 10);  // a third nozzle the group lacks
  s.use({pump, valve, light});
  DmxPatch p = s.m.link.dmx.patch;
  p.priorities = {{3, 150}};
  ChangeDmxPatch(s.f, p);
  s.hs.settings.values["dmx/sacn_cid"] = "00112233445566778899aabbccddeeff";
  s.f.frmDmx.optProtocol(2).setValue(true);
  FrameTick(s.f);
  const auto& sent = s.hs.datagrams.sent;
  ASSERT_EQ(sent.size(), 3u);  // the list of universes 1 and 3, then their frames; nothing for 2
  EXPECT_EQ(sent[0].bytes.size(), kSacnDiscoveryHeader + 4);
  EXPECT_EQ(sent[0].bytes[120] << 8 | sent[0].bytes[121], 1);
  EXPECT_EQ(sent[0].bytes[122] << 8 | sent[0].bytes[123], 3);
  // The pump: a head of 25 % is half speed.
  EXPECT_EQ(s.slots(1, 0, 2), (std::vector<int>{128, 0}));
  EXPECT_EQ(s.packetOf(1)[108], 100);
  EXPECT_EQ(s.packetOf(3)[108], 150);
  EXPECT_EQ(s.slots(3, 499, 3), (std::vector<int>{0, 0, 0}));  // 60 % is under the valve's 70
  EXPECT_EQ(s.slots(3, 9, 10), (std::vector<int>{128, 0, 50, 128, 0, 50, 0, 0, 0, 0}));
  s.m.stores.Scen(0, scen::SmSm, 1) = 80;
  FrameTick(s.f);
  EXPECT_EQ(s.slots(3, 499, 3), (std::vector<int>{255, 255, 0}));
}

TEST(PatchWindow, LatencySendsADeviceEarlier) {
  Patched s;
  s.steadyGroup(0, 4, 50);
  s.m.stores.Scen(0, scen::ASm, 0) = 45;
  s.m.stores.Scen(0, scen::FSm, 0) = 3;
  // The bytes the default layout sends with the output a second early are those a device that
  // reacts a second late is sent.
  auto run = [&s](bool latency) {
    s.m.audio.FlagOpenWave = True;
    s.hs.sound.opened = true;
    const double P = s.f.period();
    const Long p = 30;
    s.hs.sound.position = p * P;
    s.m.audio.PositionWaveMsec = CLng(p * P);
    s.m.audio.PositionWaveFrame = p;
    const ShowPosition pos = TrackPositionAt(s.m, p, P);
    s.m.playback.CtScen = pos.scene;
    s.m.playback.CtRepeat = pos.pass;
    s.m.playback.CtLength = pos.beat;
    s.m.playback.CtKadrov = pos.frame;
    for (int g = 0; g < kGroups; ++g) s.m.playback.CtSm[g] = s.m.playback.CtA[g] = s.m.playback.CtF[g] = s.m.playback.CtRot[g] = CInt(pos.beat);
    FrameTick(s.f);
    return s.slots(1, 0, 4);
  };
  s.f.frmDmx.txtDelay.setText("-1000");
  s.f.frmDmx.optProtocol(1).setValue(true);
  const std::vector<int> early = run(false);
  s.f.frmDmx.optProtocol(0).setValue(true);
  s.f.frmDmx.txtDelay.setText("0");
  DmxDevice d = s.device(DmxDeviceKind::Head, 0, 0, 3, 1, 1);
  d.latencyMs = 1000;
  s.use({d});
  s.f.frmDmx.optProtocol(1).setValue(true);
  const std::vector<int> late = run(true);
  EXPECT_EQ(late, early);
  s.m.link.dmx.patch.devices[0].latencyMs = 0;
  SetDmxPatch(s.m.link.dmx, s.m.link.dmx.patch, nullptr);
  EXPECT_NE(run(true), early);  // the show moves, so the two can be told apart
}

TEST(PatchWindow, KeysRestoredAfterALoadRebuildThePatch) {
  Patched s;
  s.use({s.device(DmxDeviceKind::Pump2, 4, 0, 127, 9, 100)});
  const ProjectExtra saved = s.m.extra;
  s.w.cmdDefault.Click();
  EXPECT_FALSE(s.m.link.dmx.patch.custom);
  s.m.extra = saved;
  s.f.extraRestored();
  ASSERT_TRUE(s.m.link.dmx.patch.custom);
  ASSERT_EQ(s.m.link.dmx.patch.devices.size(), 1u);
  EXPECT_EQ(DeviceLine(s.m.link.dmx.patch.devices[0]), DeviceLine(s.device(DmxDeviceKind::Pump2, 4, 0, 127, 9, 100)));
  EXPECT_EQ(s.w.lstDevices.ListCount(), 1);
  EXPECT_EQ(s.w.lstDevices.List(0), "1. Насос (ЧП, 2 канала), группа 5, форсунки 1-128, вселенная 9, адрес 100-355 (256 кан.)");
  // A project without keys is today's layout again.
  s.m.extra = ProjectExtra{};
  s.f.extraRestored();
  EXPECT_FALSE(s.m.link.dmx.patch.custom);
  EXPECT_EQ(s.w.lstDevices.ListCount(), 16);
}

TEST(DmxMonitor, SlotsNameTheirDeviceAndTheTestRestoresTheShow) {
  Patched s;
  s.steadyGroup(0, 4, 99);
  DmxDevice rgb = s.device(DmxDeviceKind::Rgb, 0, 0, 3, 1, 1);
  DmxDevice valve = s.device(DmxDeviceKind::Valve, 0, 0, 3, 1, 20);
  s.use({rgb, valve});
  s.f.frmDmx.optProtocol(1).setValue(true);
  FrameTick(s.f);
  DmxMonitorWindow& mon = s.f.frmDmxMonitor;
  EXPECT_EQ(mon.describe(7), "Адрес 8: 252, строка 1, Прожектор RGB, группа 1, форсунка 3");
  EXPECT_EQ(mon.describe(20), "Адрес 21: 255, строка 2, Клапан, группа 1, форсунка 2");
  EXPECT_EQ(mon.describe(100), "Адрес 101: 0, свободен");
  // A click on the grid's cell of slot 21 (column 20, row 0).
  mon.picSlots.MouseDown(1, 0, 20 * DmxMonitorWindow::kCellW + 5, 5);
  EXPECT_EQ(mon.lblSlot.Caption(), "Адрес 21: 255, строка 2, Клапан, группа 1, форсунка 2");
  // Cells are coloured by their device: one colour inside a device, another across devices.
  mon.redraw();
  // The closed monitor holds no pixels until its picture is read.
  EXPECT_FALSE(mon.Visible());
  EXPECT_TRUE(mon.picSlots.paintDue());
  const Surface& sf = mon.picSlots.surface();
  auto cell = [&sf](int slot) { return sf.row(2)[(slot % DmxMonitorWindow::kColumns) * DmxMonitorWindow::kCellW + 1]; };
  EXPECT_EQ(cell(0), cell(11));
  EXPECT_NE(cell(11), cell(19));
  EXPECT_NE(cell(19), cell(25));

  struct Step {
    int option;
    const char* target;
    const char* value;
    std::vector<int> rgbThenValve;
  } steps[] = {
      {3, "1", "50", {128, 128, 128, 128}},
      {1, "2", "0", {252, 252, 252, 0}},
      {2, "1", "100", {255, 255, 255, 255}},
      {0, "1", "100", {252, 252, 252, 255}},
  };
  for (const Step& st : steps) {
    mon.txtTarget.setText(st.target);
    mon.txtValue.setText(st.value);
    mon.optTest(st.option).setValue(true);
    FrameTick(s.f);
    const std::vector<int> got = s.slots(1, 0, 3);
    std::vector<int> all = got;
    all.push_back(s.slots(1, 19, 1).at(0));
    EXPECT_EQ(all, st.rgbThenValve) << st.option;
  }
  // The chase lights one device at a time, a second each.
  mon.txtValue.setText("100");
  mon.optTest(4).setValue(true);
  FrameTick(s.f);
  EXPECT_EQ(s.slots(1, 0, 1).at(0), 255);
  EXPECT_EQ(s.slots(1, 19, 1).at(0), 0);
  for (int t = 0; t < 25; ++t) FrameTick(s.f);
  EXPECT_EQ(s.slots(1, 0, 1).at(0), 0);
  EXPECT_EQ(s.slots(1, 19, 1).at(0), 255);
  // A running show takes the output back.
  s.m.playback.Pusk = 1;
  FrameTick(s.f);
  EXPECT_EQ(s.slots(1, 19, 1).at(0), 255);
  EXPECT_EQ(s.slots(1, 0, 1).at(0), 252);
}

TEST(PatchWindow, TheExportedTableMatchesThePatch) {
  Patched s;
  DmxDevice pump = s.device(DmxDeviceKind::Pump2, 0, 0, 127, 1, 1);
  pump.perGroup = true;
  pump.wide = true;
  DmxDevice valves = s.device(DmxDeviceKind::Valve, 1, 10, 41, 1, 10);
  DmxDevice lights = s.device(DmxDeviceKind::Rgb, 15, 0, 127, 4, 100);
  s.use({pump, valves, lights});
  const std::string path = ::testing::TempDir() + "quillon_patch_table.csv";
  s.hs.files.answers.push_back(path);
  s.w.cmdExport.Click();
  std::FILE* in = std::fopen(path.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  std::string text;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) text.append(buf, n);
  std::fclose(in);
  std::remove(path.c_str());
  // Row by row: the number, the group and nozzles from 1, the kind's caption, where it starts
  // and how many slots it takes.
  // Read as a spreadsheet reads it: the two-channel pump's caption holds a comma of its own.
  const std::vector<std::vector<std::string>> rows = test::ReadCsv(text);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"device", "group", "nozzles", "type", "universe", "address", "channels"}));
  const std::vector<DmxDevice>& devices = s.m.link.dmx.patch.devices;
  for (size_t k = 0; k < devices.size(); ++k) {
    const DmxDevice& d = devices[k];
    const std::vector<std::string> want = {std::to_string(k + 1),
                                           std::to_string(d.group + 1),
                                           std::to_string(d.first + 1) + "-" + std::to_string(d.last + 1),
                                           DeviceKindCaption(d.kind),
                                           std::to_string(d.universe),
                                           std::to_string(d.address),
                                           std::to_string(DeviceChannels(d))};
    EXPECT_EQ(rows[k + 1], want) << k;
  }
  EXPECT_EQ(rows[1][6], "3");     // mode, then a 16-bit speed
  EXPECT_EQ(rows[2][6], "32");    // a slot per valve
  EXPECT_EQ(rows[3][6], "384");   // three per light
}

// What clashes is drawn in red where the user looks for it: the rows in the list, and the
// universe and address of the selected row while it is one of them.
TEST(PatchWindow, ClashingRowsAndTheSlotsOfTheSelectedOneAreRed) {
  Patched s;
  DmxDevice pump = s.device(DmxDeviceKind::Pump, 0, 0, 3, 1, 511);  // four slots from 511: past the end
  s.use({s.device(DmxDeviceKind::Valve, 0, 0, 3, 1, 1), s.device(DmxDeviceKind::Dimmer, 0, 0, 0, 1, 4),
         s.device(DmxDeviceKind::Rgb, 1, 0, 0, 1, 100), pump});
  const std::int32_t red = RGB(255, 0, 0), black = RGB(0, 0, 0);
  // Each step first moves row `row` to `address` (none for the first), then looks at every row.
  const struct {
    const char* step;
    int row;
    const char* address;
    std::vector<std::int32_t> rows;
  } cases[] = {
      {"a clash and a misfit", -1, "", {red, red, black, red}},
      {"the dimmer moved off the valve", 1, "5", {black, black, black, red}},
      {"the pump moved into the universe", 3, "200", {black, black, black, black}},
  };
  for (const auto& c : cases) {
    if (c.row >= 0) {
      s.w.lstDevices.setListIndex(c.row);
      s.w.txtAddress.setText(c.address);
    }
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(s.w.lstDevices.ItemForeColor(k), c.rows[static_cast<size_t>(k)]) << c.step << ", row " << k;
      s.w.lstDevices.setListIndex(k);
      EXPECT_EQ(s.w.txtAddress.ForeColor(), c.rows[static_cast<size_t>(k)]) << c.step << ", row " << k;
      EXPECT_EQ(s.w.txtUniverse.ForeColor(), c.rows[static_cast<size_t>(k)]) << c.step << ", row " << k;
    }
  }
  EXPECT_EQ(s.w.lblState.ForeColor(), black);
}
