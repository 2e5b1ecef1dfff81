// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/patch_window.h"

#include <cmath>
#include <cstdlib>

#include "ui/fountain.h"
#include "ui/number_text.h"

namespace quillon {

namespace {

// Shows the DMX patch as a list of devices with a form for the selected one, and carries each edit
// back to the model. An edit, an added row or a deleted one starts from the copy EditablePatch
// returns and goes through ChangeDmxPatch, which stores the patch, applies it or stops the output
// on a conflict, and calls refresh. refresh rebuilds the view from the model with loading_ set, so
// that control events it raises do not count as edits. Groups and nozzles count from 0 in the
// model and from 1 on screen.
constexpr Long kRed = RGB(255, 0, 0), kBlack = RGB(0, 0, 0);

// A whole number typed in lo..hi, or nothing.
std::optional<int> WholeIn(const std::string& text, int lo, int hi) {
  // Nine characters at most keep the number within a 32-bit long, so strtol cannot overflow.
  if (text.empty() || text.size() > 9) return std::nullopt;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  // strtol stops at the first character it cannot use, so "12a" and a text without digits both
  // leave end short of the terminator and are refused.
  if (*end != 0 || v < lo || v > hi) return std::nullopt;
  return static_cast<int>(v);
}

// A number typed in lo..hi (a comma taken for the point), or nothing.
std::optional<double> NumberIn(const std::string& typed, double lo, double hi) {
  std::string text = typed;
  for (char& c : text)
    if (c == ',') c = '.';
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // strtod also accepts "nan", which would pass both range comparisons because each is false for
  // it; isfinite refuses it.
  if (*end != 0 || !std::isfinite(v) || v < lo || v > hi) return std::nullopt;
  return v;
}

std::string RowText(size_t k, const DmxDevice& d, bool bad) {
  std::string s = (bad ? "!! " : "") + std::to_string(k + 1) + ". " + DeviceKindCaption(d.kind) + ", группа " +
                  std::to_string(d.group + 1) + ", форсунки " + std::to_string(d.first + 1) + "-" +
                  std::to_string(d.last + 1) + ", вселенная " + std::to_string(d.universe) + ", адрес " +
                  std::to_string(d.address);
  const int n = DeviceChannels(d);
  // The last slot is included, hence the - 1: address 10 with 4 channels reads "10-13 (4 кан.)".
  s += "-" + std::to_string(d.address + n - 1) + " (" + std::to_string(n) + " кан.)";
  return s;
}

}  // namespace

// Returns a copy, so the model stays as it is until ChangeDmxPatch. A patch that is not custom yet
// is filled with the default devices first, so the first edit changes one of those rows instead of
// starting from an empty list.
DmxPatch EditablePatch(const Fountain& f) {
  DmxPatch p = f.ms.link.dmx.patch;
  if (!p.custom) {
    p.devices = DefaultDevices(f.frmDmx.hsbUniverse.Value());
    p.custom = true;
  }
  return p;
}

void ChangeDmxPatch(Fountain& f, const DmxPatch& patch) {
  // The keys are written before the check, so a patch in conflict is kept in extra as well and
  // restore can read it back.
  WritePatchKeys(patch, f.ms.extra);
  DmxLinkState& dmx = f.ms.link.dmx;
  // The check is skipped for protocol 0. Otherwise it uses the link's own protocol and first
  // universe, whereas refresh takes the values selected in the DMX window.
  if (dmx.protocol != 0) {
    const PatchCheck check = CheckPatch(PatchDevices(patch, static_cast<int>(dmx.firstUniverse)), dmx.protocol);
    if (!check.ok) {
      // The patch in conflict is stored directly, without SetDmxPatch, and the output is stopped
      // with the reason. refresh can then mark the rows to be mended.
      dmx.patch = patch;
      f.frmDmx.stop(check.message);
      f.frmPatch.refresh();
      return;
    }
  }
  SetDmxPatch(dmx, patch, f.sv.datagrams);
  f.frmPatch.refresh();
}

// Writes the rows the list shows, default devices included when the patch is not custom. The
// result is the reason for a failure; the export button takes an empty one as success.
std::string ExportPatchCsv(Fountain& f, const std::string& path) {
  if (!f.sv.writer) return "no file writer";
  return WriteWholeFile(*f.sv.writer, path, PatchCsv(PatchDevices(f.ms.link.dmx.patch, f.frmDmx.hsbUniverse.Value())));
}

// build ends with refresh, which reads controls of frmDmx, so that window must be constructed
// before this one. wire comes last, so filling the controls for the first time meets no handlers.
PatchWindow::PatchWindow(Fountain& f) : Window(f, "frmPatch", "  Коммутация DMX", 10440, 6240, RGB(192, 192, 192)) {
  setKeyPreview(true);
  build();
  wire();
}

void PatchWindow::build() {
  place(lstDevices, 120, 120, 6600, 4800);
  const int x = 6840, lx = 1560, w = 1920, h = 315;
  int y = 120;
  // Places a label and its control at the current y and moves y down by 360, so the order of the
  // calls is the order on screen. The check boxes have no label and advance y themselves.
  auto row = [&](Label& l, const char* caption, Control& c) {
    place(l, x, y + 30, lx - 60, 255).setCaption(caption);
    c.Move(x + lx, y, w, h);
    y += 360;
  };
  row(lblKind, "Тип:", cboKind);
  // The kinds are added in the order of their enum values, so a list index is the kind's number.
  // refresh and the cboKind handler convert between the two by a plain cast.
  for (int k = 0; k < kDmxDeviceKinds; ++k) cboKind.AddItem(DeviceKindCaption(static_cast<DmxDeviceKind>(k)));
  row(lblGroup, "Группа:", txtGroup);
  row(lblFirst, "Форсунки с:", txtFirst);
  row(lblLast, "по:", txtLast);
  row(lblUniverse, "Вселенная:", txtUniverse);
  row(lblAddress, "Адрес:", txtAddress);
  place(chkPerGroup, x, y, lx + w, h).setCaption("Один канал на группу");
  y += 360;
  place(chk16bit, x, y, lx + w, h).setCaption("16 бит (грубо, точно)");
  y += 360;
  row(lblThreshold, "Порог, %:", txtThreshold);
  row(lblMinimum, "Мин., %:", txtMinimum);
  row(lblMaximum, "Макс., %:", txtMaximum);
  row(lblRamp, "Разгон, %/с:", txtRamp);
  row(lblMode, "Режим:", txtMode);
  place(chkFollows, x, y, lx + w, h).setCaption("Следует за напором");
  y += 360;
  row(lblLatency, "Задержка, мс:", txtLatency);
  const int by = 5040;
  place(cmdAdd, 120, by, 1560, 375).setCaption("Добавить");
  place(cmdDelete, 1800, by, 1560, 375).setCaption("Удалить");
  place(cmdDefault, 3480, by, 1560, 375).setCaption("Как сейчас");
  place(cmdExport, 5160, by, 1560, 375).setCaption("Экспорт CSV...");
  place(lblState, 120, 5640, 10200, 480);
  refresh();
}

void PatchWindow::refresh() {
  const DmxPatch& patch = f.ms.link.dmx.patch;
  const std::vector<DmxDevice> devices = PatchDevices(patch, f.frmDmx.hsbUniverse.Value());
  const PatchCheck check = CheckPatch(devices, f.frmDmx.selectedProtocol());
  // Set before the first control is written: while it is true, edit and the list's Click return at
  // once. Without it, filling the form could write half-loaded values back or call refresh again.
  loading_ = true;
  const int keep = lstDevices.ListIndex();
  std::vector<std::string> rows;
  for (size_t k = 0; k < devices.size(); ++k) rows.push_back(RowText(k, devices[k], check.bad[k]));
  lstDevices.setItems(rows);
  std::vector<std::int32_t> colours;
  for (size_t k = 0; k < devices.size(); ++k) colours.push_back(check.bad[k] ? kRed : kBlack);
  lstDevices.setItemForeColors(colours);
  // Keeps the selection across the rebuild and falls back to the last row if the list got shorter.
  // With the last of three rows deleted, 2 becomes 1; an empty list gives -1.
  lstDevices.setListIndex(keep < lstDevices.ListCount() ? keep : lstDevices.ListCount() - 1);
  const int k = lstDevices.ListIndex();
  const bool any = k >= 0;
  for (Control* c : std::initializer_list<Control*>{&cboKind, &txtGroup, &txtFirst, &txtLast, &txtUniverse, &txtAddress,
                                                    &chkPerGroup, &chk16bit, &txtThreshold, &txtMinimum, &txtMaximum,
                                                    &txtRamp, &txtMode, &chkFollows, &txtLatency, &cmdDelete})
    c->setEnabled(any);
  // The slots of a row in conflict are where the user mends it.
  const bool clash = any && check.bad[static_cast<size_t>(k)];
  txtUniverse.setForeColor(clash ? kRed : kBlack);
  txtAddress.setForeColor(clash ? kRed : kBlack);
  if (any) {
    const DmxDevice& d = devices[static_cast<size_t>(k)];
    cboKind.setListIndex(static_cast<int>(d.kind));
    txtGroup.setText(std::to_string(d.group + 1));
    txtFirst.setText(std::to_string(d.first + 1));
    txtLast.setText(std::to_string(d.last + 1));
    txtUniverse.setText(std::to_string(d.universe));
    txtAddress.setText(std::to_string(d.address));
    chkPerGroup.setValue(d.perGroup ? 1 : 0);
    chk16bit.setValue(d.wide ? 1 : 0);
    txtThreshold.setText(NumberText(d.threshold));
    txtMinimum.setText(NumberText(d.minimum));
    txtMaximum.setText(NumberText(d.maximum));
    txtRamp.setText(NumberText(d.ramp));
    txtMode.setText(std::to_string(d.modeValue));
    chkFollows.setValue(d.followsHead ? 1 : 0);
    txtLatency.setText(NumberText(d.latencyMs));
    // Only the settings the kind has.
    const bool valve = d.kind == DmxDeviceKind::Valve;
    const bool pump = d.kind == DmxDeviceKind::Pump || d.kind == DmxDeviceKind::Pump2;
    const bool light = d.kind == DmxDeviceKind::Rgb || d.kind == DmxDeviceKind::Rgbw || d.kind == DmxDeviceKind::Dimmer;
    // These lines narrow what the loop above enabled for a selected row, so they must come after
    // it.
    txtThreshold.setEnabled(valve);
    txtMinimum.setEnabled(pump);
    txtMaximum.setEnabled(pump);
    txtRamp.setEnabled(pump);
    txtMode.setEnabled(d.kind == DmxDeviceKind::Pump2);
    chkFollows.setEnabled(light);
  }
  loading_ = false;
  if (!check.ok) {
    lblState.setForeColor(kRed);
    lblState.setCaption(check.message);
  } else {
    lblState.setForeColor(kBlack);
    lblState.setCaption((patch.custom ? "Устройств: " : "Как сейчас, устройств: ") + std::to_string(devices.size()));
  }
}

// Brings the patch back from the stored keys under the same rule as ChangeDmxPatch: one in
// conflict with an active protocol is kept for display and the output stopped. The keys are not
// written again.
void PatchWindow::restore() {
  DmxLinkState& dmx = f.ms.link.dmx;
  const DmxPatch patch = ReadPatchKeys(f.ms.extra);
  if (dmx.protocol != 0 &&
      !CheckPatch(PatchDevices(patch, static_cast<int>(dmx.firstUniverse)), dmx.protocol).ok) {
    dmx.patch = patch;
    f.frmDmx.stop(CheckPatch(PatchDevices(patch, static_cast<int>(dmx.firstUniverse)), dmx.protocol).message);
  } else {
    SetDmxPatch(dmx, patch, f.sv.datagrams);
  }
  refresh();
}

// The common path of the form's handlers. change works on a copy of the selected device and
// returns false to refuse the input; the model is then untouched and what names the bad field in
// the state line.
void PatchWindow::edit(const std::function<bool(DmxDevice&)>& change, const std::string& what) {
  if (loading_) return;
  const int k = lstDevices.ListIndex();
  DmxPatch p = EditablePatch(f);
  if (k < 0 || k >= static_cast<int>(p.devices.size())) return;
  DmxDevice d = p.devices[static_cast<size_t>(k)];
  if (!change(d)) {
    lblState.setForeColor(kRed);
    lblState.setCaption("Неверное значение: " + what);
    // Leaves without refresh, so the refused text stays in its box and the user can go on typing,
    // for example after emptying it.
    return;
  }
  p.devices[static_cast<size_t>(k)] = d;
  ChangeDmxPatch(f, p);
}

void PatchWindow::wire() {
  // Selecting a row loads it into the form. refresh sets the list index itself, and the guard
  // keeps that from starting another refresh.
  lstDevices.Click = [this] {
    if (!loading_) refresh();
  };
  cboKind.Click = [this] {
    edit(
        [this](DmxDevice& d) {
          if (cboKind.ListIndex() < 0) return false;
          d.kind = static_cast<DmxDeviceKind>(cboKind.ListIndex());
          return true;
        },
        "тип");
  };
  // Ties a text box to an int field of the device. lo and hi bound the number as typed, and offset
  // is taken off before storing: with offset 1, group 3 is stored as 2. The box is captured by
  // reference, which holds because it is a member of the window.
  auto whole = [this](TextBox& t, int lo, int hi, int offset, int DmxDevice::*field, const char* what) {
    t.Change = [this, &t, lo, hi, offset, field, what] {
      edit(
          [&t, lo, hi, offset, field](DmxDevice& d) {
            const auto v = WholeIn(t.Text(), lo, hi);
            if (!v) return false;
            d.*field = *v - offset;
            return true;
          },
          what);
    };
  };
  whole(txtGroup, 1, kGroups, 1, &DmxDevice::group, "группа");
  whole(txtFirst, 1, kMaxNozzles, 1, &DmxDevice::first, "первая форсунка");
  whole(txtLast, 1, kMaxNozzles, 1, &DmxDevice::last, "последняя форсунка");
  whole(txtUniverse, 0, kSacnMaxUniverse, 0, &DmxDevice::universe, "вселенная");
  whole(txtAddress, 1, kDmxSlots, 0, &DmxDevice::address, "адрес");
  whole(txtMode, 0, 255, 0, &DmxDevice::modeValue, "режим");
  auto number = [this](TextBox& t, double lo, double hi, double DmxDevice::*field, const char* what) {
    t.Change = [this, &t, lo, hi, field, what] {
      edit(
          [&t, lo, hi, field](DmxDevice& d) {
            const auto v = NumberIn(t.Text(), lo, hi);
            if (!v) return false;
            d.*field = *v;
            return true;
          },
          what);
    };
  };
  number(txtThreshold, 0, 100, &DmxDevice::threshold, "порог");
  number(txtMinimum, 0, 100, &DmxDevice::minimum, "минимум");
  number(txtMaximum, 0, 100, &DmxDevice::maximum, "максимум");
  number(txtRamp, 0, 100000, &DmxDevice::ramp, "разгон");
  number(txtLatency, 0, kDmxMaxDelayMs, &DmxDevice::latencyMs, "задержка");
  auto check = [this](CheckBox& c, bool DmxDevice::*field) {
    c.Click = [this, &c, field] {
      edit(
          [&c, field](DmxDevice& d) {
            d.*field = c.Value() == 1;
            return true;
          },
          c.Caption());
    };
  };
  check(chkPerGroup, &DmxDevice::perGroup);
  check(chk16bit, &DmxDevice::wide);
  check(chkFollows, &DmxDevice::followsHead);
  cmdAdd.Click = [this] {
    DmxPatch p = EditablePatch(f);
    // A new row copies the selected one to the slots after it, where they are most likely free.
    DmxDevice d;
    const int k = lstDevices.ListIndex();
    if (k >= 0 && k < static_cast<int>(p.devices.size())) {
      d = p.devices[static_cast<size_t>(k)];
      // The next free slot follows from the width of the copied device: address 10 with 4 channels
      // gives 14. The cap keeps the start within kDmxSlots.
      d.address = std::min(kDmxSlots, d.address + DeviceChannels(d));
    } else {
      d.kind = DmxDeviceKind::Valve;
      d.universe = f.frmDmx.hsbUniverse.Value();
    }
    p.devices.push_back(d);
    ChangeDmxPatch(f, p);
    // Comes after ChangeDmxPatch, whose refresh has rebuilt the list with the new row at its end.
    lstDevices.setListIndex(lstDevices.ListCount() - 1);
  };
  cmdDelete.Click = [this] {
    DmxPatch p = EditablePatch(f);
    const int k = lstDevices.ListIndex();
    if (k < 0 || k >= static_cast<int>(p.devices.size())) return;
    p.devices.erase(p.devices.begin() + k);
    ChangeDmxPatch(f, p);
  };
  cmdDefault.Click = [this] {
    // Starts from a fresh patch without the edited rows and carries over just the priorities.
    DmxPatch p;
    p.priorities = f.ms.link.dmx.patch.priorities;
    ChangeDmxPatch(f, p);
  };
  cmdExport.Click = [this] {
    if (!f.sv.files) return;
    const auto path = f.sv.files->save("Экспорт коммутации DMX", {{"Таблица CSV (*.csv)", "*.csv"}});
    // A cancelled dialog yields no path and ends the export without a message.
    if (!path) return;
    const std::string why = ExportPatchCsv(f, *path);
    if (!why.empty()) f.message("Не удалось записать " + *path + ": " + why);
  };
  KeyPress = [this](int& key) {
    // 27 is Escape. The window is hidden, not destroyed, so its controls keep their state.
    if (key == 27) Hide();
  };
}

}  // namespace quillon
