// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dmx_monitor_window.h"

#include <algorithm>
#include <cstdlib>

#include "link/dmx_output.h"
#include "link/dmx_patch.h"
#include "ui/fountain.h"

namespace quillon {

namespace {

// Soft colours that tell neighbouring devices apart; a free slot is grey.
constexpr std::uint32_t kPalette[] = {
    0x9DC8F0, 0xA8E6A1, 0xF5C99B, 0xD9B3F0, 0xF0E68C, 0x9BE3DE, 0xF2A7B6, 0xC4D98E,
};
// Written as 0xRRGGBB like the palette, so each passes through Packed before it is stored in a
// pixel.
constexpr std::uint32_t kFree = 0xB0B0B0, kGrid = 0x606060, kLevel = 0x303030;

// Swaps the red and blue bytes and leaves green in place: 0x9DC8F0 becomes 0xF0C89D.
std::uint32_t Packed(std::uint32_t rgb) {  // 0xRRGGBB as red + 256 green + 65536 blue
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

}  // namespace

// The width is the slot grid at 15 units to the pixel plus a margin of 120 on each side. build()
// comes before wire(), which indexes the optTest buttons that build() adds.
DmxMonitorWindow::DmxMonitorWindow(Fountain& f)
    : Window(f, "frmDmxMonitor", "  Монитор DMX", kColumns * kCellW * 15 + 240, 7200, RGB(192, 192, 192)) {
  setKeyPreview(true);
  build();
  wire();
}

void DmxMonitorWindow::build() {
  place(lblUniverse, 120, 150, 1200, 255).setCaption("Вселенная:");
  place(txtUniverse, 1380, 120, 1200, 315);
  txtUniverse.setText("1");
  place(picSlots, 120, 540, kColumns * kCellW * 15, kRows * kCellH * 15);
  picSlots.resizeSurface(kColumns * kCellW, kRows * kCellH);
  const int below = 540 + kRows * kCellH * 15 + 90;
  place(lblSlot, 120, below, kColumns * kCellW * 15, 255);
  place(fraTest, 120, below + 360, kColumns * kCellW * 15, 1900).setCaption("Проверка оборудования");
  const char* names[] = {"Выкл", "Устройство", "Группа", "Все", "По очереди"};
  for (int k = 0; k < 5; ++k) {
    optTest.add(this, "optTest", k);
    place(optTest(k), 240 + 1800 * k, below + 660, 1700, 300).setCaption(names[k]);
  }
  // Set before wire() attaches the handlers, so opening the program does not go through applyTest.
  optTest(0).setValue(true);
  place(lblTarget, 240, below + 1110, 1500, 255).setCaption("Номер:");
  place(txtTarget, 1800, below + 1080, 1000, 315);
  txtTarget.setText("1");
  place(lblValue, 3000, below + 1110, 1500, 255).setCaption("Значение, %:");
  place(txtValue, 4560, below + 1080, 1000, 315);
  txtValue.setText("100");
  place(lblTest, 240, below + 1560, kColumns * kCellW * 15 - 240, 255);
  Timer1.setInterval(100);
  Timer1.setEnabled(true);
  // The monitor is mostly closed: its picture is painted when it is shown or read.
  picSlots.paintOnDemand([this] { paint(); });
}

// slot counts from 0 and is printed from 1. With a protocol running the devices are the live ones;
// otherwise they are worked out from the patch as the DMX window now has it, so the text follows
// edits made there.
std::string DmxMonitorWindow::describe(int slot) const {
  const DmxLinkState& dmx = f.ms.link.dmx;
  const std::vector<DmxDevice> devices =
      dmx.protocol != 0 ? dmx.live : PatchDevices(dmx.patch, f.frmDmx.hsbUniverse.Value());
  std::string s = "Адрес " + std::to_string(slot + 1) + ": " + std::to_string(SentSlot(dmx, universe_, slot));
  const SlotOwner o = FindSlotOwner(devices, universe_, slot);
  if (o.device < 0) return s + ", свободен";
  const DmxDevice& d = devices[static_cast<size_t>(o.device)];
  s += ", строка " + std::to_string(o.device + 1) + ", " + DeviceKindCaption(d.kind) + ", группа " +
       std::to_string(d.group + 1);
  s += d.perGroup ? ", вся группа" : ", форсунка " + std::to_string(o.nozzle + 1);
  return s;
}

// A visible monitor is painted at once. A hidden one is only marked, and the callback given to
// paintOnDemand in build() does the work when the picture is needed.
void DmxMonitorWindow::redraw() {
  if (Visible()) {
    paint();
  } else {
    picSlots.paintLater();
  }
  picSlots.refresh();
}

// Works in two passes: first it notes which device owns each of the 512 slots, then it colours the
// cells by owner and draws the sent levels over them.
void DmxMonitorWindow::paint() {
  const DmxLinkState& dmx = f.ms.link.dmx;
  // Both branches yield a temporary list, a copy in the live case, and the const reference keeps
  // it alive until paint() ends.
  const std::vector<DmxDevice>& devices = dmx.protocol != 0 ? dmx.live : PatchDevices(dmx.patch, f.frmDmx.hsbUniverse.Value());
  std::array<int, 512> owner;
  owner.fill(-1);
  for (size_t k = 0; k < devices.size(); ++k) {
    const DmxDevice& d = devices[k];
    if (d.universe != universe_) continue;
    // Addresses count from 1: a device at address 10 with 3 channels takes slots 9, 10 and 11.
    // Channels outside the 512 are dropped, and where devices overlap the earlier one in the list
    // keeps the slot.
    for (int c = 0; c < DeviceChannels(d); ++c)
      if (d.address - 1 + c >= 0 && d.address - 1 + c < 512 && owner[static_cast<size_t>(d.address - 1 + c)] < 0)
        owner[static_cast<size_t>(d.address - 1 + c)] = static_cast<int>(k);
  }
  Surface& sf = picSlots.surface();
  for (int slot = 0; slot < 512; ++slot) {
    const int cx = (slot % kColumns) * kCellW, cy = (slot / kColumns) * kCellH;
    const int o = owner[static_cast<size_t>(slot)];
    // The eight colours repeat, so device 8 looks like device 0.
    const std::uint32_t fill = Packed(o < 0 ? kFree : kPalette[static_cast<size_t>(o) % std::size(kPalette)]);
    const int value = SentSlot(dmx, universe_, slot);
    // A bar from the bottom of the cell as high as the value.
    const int bar = (value * (kCellH - 2) + 127) / 255;
    // The + 127 rounds the bar to the nearest row. A value of 255 fills kCellH - 2 rows, which
    // leaves the grid line and one row of the device's colour above it even at full level.
    for (int y = 0; y < kCellH; ++y) {
      if (cy + y >= sf.height) break;
      std::uint32_t* row = sf.row(cy + y);
      for (int x = 0; x < kCellW && cx + x < sf.width; ++x) {
        std::uint32_t c = fill;
        if (x == 0 || y == 0) c = Packed(kGrid);
        else if (y >= kCellH - bar && x >= 3 && x < kCellW - 3) c = Packed(kLevel);
        row[cx + x] = c;
      }
    }
  }
}

// Runs again on every change of mode, target or value. Each refused input sets testMode to 0
// before returning, so a wrong entry ends the running test instead of leaving it on the old
// settings.
void DmxMonitorWindow::applyTest() {
  DmxLinkState& dmx = f.ms.link.dmx;
  int mode = 0;
  for (int k = 0; k < 5; ++k)
    if (optTest(k).Value()) mode = k;
  if (mode == 0) {
    dmx.testMode = 0;
    lblTest.setCaption("Выкл");
    return;
  }
  char* end = nullptr;
  const double value = std::strtod(txtValue.Text().c_str(), &end);
  const long target = std::strtol(txtTarget.Text().c_str(), nullptr, 10);
  // The range is tested as a negation so that NaN, which fails every comparison, is refused too.
  // Empty text needs its own test because it converts to 0, a valid value.
  if (txtValue.Text().empty() || *end != 0 || !(value >= 0 && value <= 100)) {
    dmx.testMode = 0;
    lblTest.setCaption("Значение: от 0 до 100 %");
    return;
  }
  // Text that is not a number converts to 0 and is refused here by the lower bound. The upper
  // bound is the live device list, not the patch.
  if (mode == 1 && (target < 1 || target > static_cast<long>(dmx.live.size()))) {
    dmx.testMode = 0;
    lblTest.setCaption("Нет устройства " + txtTarget.Text());
    return;
  }
  if (mode == 2 && (target < 1 || target > kGroups)) {
    dmx.testMode = 0;
    lblTest.setCaption("Группа: от 1 до " + std::to_string(kGroups));
    return;
  }
  dmx.testValue = value;
  // The user counts from 1 and the model from 0: target 3 becomes index 2 in both fields.
  dmx.testDevice = static_cast<int>(target - 1);
  dmx.testGroup = static_cast<int>(target - 1);
  // The chase starts over only when the mode changes, so correcting the value or target while it
  // runs does not throw it back to the start. The comparison needs the old testMode, which is why
  // that is assigned afterwards.
  if (dmx.testMode != mode) {
    dmx.testChaseMs = 0;
    dmx.testChaseAt = 0;
  }
  dmx.testMode = mode;
  // Only chooses the caption: the test is already set, and while a show or track runs the user is
  // told that it waits.
  const bool stopped = f.ms.playback.Pusk == 0 && f.ms.audio.FlagOpenWave == 0;
  lblTest.setCaption(stopped ? "Проверка на выходе" : "Проверка начнётся, когда показ остановится");
}

void DmxMonitorWindow::wire() {
  for (int k = 0; k < 5; ++k) optTest(k).Click = [this] { applyTest(); };
  // While the test is off, typing changes nothing; the fields are read when a mode is chosen.
  txtTarget.Change = [this] {
    if (!optTest(0).Value()) applyTest();
  };
  txtValue.Change = [this] {
    if (!optTest(0).Value()) applyTest();
  };
  txtUniverse.Change = [this] {
    const long u = std::strtol(txtUniverse.Text().c_str(), nullptr, 10);
    // A number out of range leaves the universe shown before in place.
    if (u >= 0 && u <= kSacnMaxUniverse) universe_ = static_cast<int>(u);
    redraw();
  };
  picSlots.MouseDown = [this](int, int, float x, float y) {
    // The cast cuts toward zero, so x = -0.5 would count as column 0; negative positions are
    // therefore tested on x and y themselves.
    const int col = static_cast<int>(x) / kCellW, row = static_cast<int>(y) / kCellH;
    if (x < 0 || y < 0 || col >= kColumns || row >= kRows) return;
    // The reverse of the layout in paint(), where a slot's column is the remainder and its row the
    // quotient by kColumns.
    lblSlot.setCaption(describe(row * kColumns + col));
  };
  // Drawn only while it can be seen.
  Timer1.TimerEvent = [this] {
    if (Visible()) redraw();
  };
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
}

}  // namespace quillon
