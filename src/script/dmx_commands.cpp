// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/dmx_commands.h"

#include "link/dmx_patch.h"
#include "script/runner.h"
#include "ui/fountain.h"
#include "ui/patch_window.h"

namespace quillon {

namespace {

// Carries out the script lines that edit the DMX patch and drive the hardware test, and prints the
// patch as text. RunDmxCommand picks Patch or Test by the first word. Patch edits a copy and hands
// it to ChangeDmxPatch as the last step, so a line refused halfway leaves the patch in use as it
// was. Test writes straight into the link state, where testMode tells which test is on. Bad input
// leaves through a ScriptError.
[[noreturn]] void Fail(const std::string& reason) { throw ScriptError{reason}; }

// The upper bound is the last row, so with no devices the range is 0 to -1 and each row number is
// refused.
int Row(const DmxPatch& p, const std::string& word) {
  return static_cast<int>(ParseInteger(word, 0, static_cast<long long>(p.devices.size()) - 1));
}

void Patch(Fountain& f, const std::vector<std::string>& w) {
  if (w.size() < 2) Fail("patch clear|default|add|set|priority|csv ...");
  const std::string& what = w[1];
  if (what == "clear" || what == "default") {
    if (w.size() != 2) Fail("patch " + what);
    DmxPatch p;
    // Both words start from an empty device list and keep the universe priorities; clear alone
    // marks the patch as custom.
    p.custom = what == "clear";
    p.priorities = f.ms.link.dmx.patch.priorities;
    ChangeDmxPatch(f, p);
  } else if (what == "add") {
    if (w.size() < 8 || w.size() > 10)
      Fail("patch add KIND GROUP FIRST LAST UNIVERSE ADDRESS [per-group] [16bit]");
    const auto kind = DeviceKindOfWord(w[2]);
    if (!kind) Fail("unknown device kind " + w[2]);
    DmxDevice d;
    d.kind = *kind;
    d.group = static_cast<int>(ParseInteger(w[3], 0, kGroups - 1));
    d.first = static_cast<int>(ParseInteger(w[4], 0, kMaxNozzles - 1));
    // FIRST is the lower bound for LAST, so the range cannot run backwards: after FIRST 10, LAST 9
    // is refused and LAST 10 is accepted.
    d.last = static_cast<int>(ParseInteger(w[5], d.first, kMaxNozzles - 1));
    d.universe = static_cast<int>(ParseInteger(w[6], 0, kSacnMaxUniverse));
    d.address = static_cast<int>(ParseInteger(w[7], 1, kDmxSlots));
    for (size_t k = 8; k < w.size(); ++k) {
      if (w[k] == "per-group")
        d.perGroup = true;
      else if (w[k] == "16bit")
        d.wide = true;
      else
        Fail("patch add: unknown option " + w[k]);
    }
    DmxPatch p = EditablePatch(f);
    if (!f.ms.link.dmx.patch.custom) p.devices.clear();  // the first row of a patch of one's own
    p.devices.push_back(d);
    ChangeDmxPatch(f, p);
  } else if (what == "set") {
    if (w.size() != 5) Fail("patch set ROW NAME VALUE");
    DmxPatch p = EditablePatch(f);
    DmxDevice& d = p.devices[static_cast<size_t>(Row(p, w[2]))];
    const std::string& name = w[3];
    const std::string& value = w[4];
    auto number = [&](double lo, double hi) {
      const double v = ParseNumber(value);
      // Written as a negated test so that nan, which ParseNumber lets through, is refused too.
      if (!(v >= lo && v <= hi)) Fail("patch set " + name + ": out of range " + value);
      return v;
    };
    if (name == "threshold")
      d.threshold = number(0, 100);
    else if (name == "minimum")
      d.minimum = number(0, 100);
    else if (name == "maximum")
      d.maximum = number(0, 100);
    else if (name == "ramp")
      d.ramp = number(0, 100000);
    else if (name == "latency")
      d.latencyMs = number(0, kDmxMaxDelayMs);
    else if (name == "mode")
      d.modeValue = static_cast<int>(ParseInteger(value, 0, 255));
    else if (name == "follows")
      d.followsHead = ParseInteger(value, 0, 1) == 1;
    else
      Fail("patch set: unknown setting " + name);
    ChangeDmxPatch(f, p);
  } else if (what == "priority") {
    if (w.size() != 4) Fail("patch priority UNIVERSE VALUE");
    const int u = static_cast<int>(ParseInteger(w[2], kSacnMinUniverse, kSacnMaxUniverse));
    const int v = static_cast<int>(ParseInteger(w[3], 0, 200));
    // Copied from the patch itself and not through EditablePatch, so the custom flag and the
    // device rows stay as they are.
    DmxPatch p = f.ms.link.dmx.patch;
    bool found = false;
    for (auto& kv : p.priorities)
      if (kv.first == u) {
        kv.second = v;
        found = true;
      }
    // Appended only when the universe has no entry yet; a second line for the same universe
    // changes the value in place.
    if (!found) p.priorities.emplace_back(u, v);
    ChangeDmxPatch(f, p);
  } else if (what == "csv") {
    if (w.size() != 3) Fail("patch csv FILE");
    // An empty result means success; otherwise it is the reason for the failure.
    const std::string why = ExportPatchCsv(f, w[2]);
    if (!why.empty()) Fail("cannot write " + w[2] + ": " + why);
  } else {
    Fail("patch clear|default|add|set|priority|csv ...");
  }
}

void Test(Fountain& f, const std::vector<std::string>& w) {
  DmxLinkState& dmx = f.ms.link.dmx;
  if (w.size() == 2 && w[1] == "off") {
    dmx.testMode = 0;
    return;
  }
  auto value = [&](const std::string& word) {
    const double v = ParseNumber(word);
    if (!(v >= 0 && v <= 100)) Fail("dmxtest: a value 0..100, not " + word);
    return v;
  };
  if (w.size() == 4 && w[1] == "device") {
    // ROW counts through the live devices here, not through the patch's own rows as in `patch
    // set`.
    dmx.testDevice = static_cast<int>(ParseInteger(w[2], 0, static_cast<long long>(dmx.live.size()) - 1));
    dmx.testValue = value(w[3]);
    // Set after both numbers are parsed, so a line with a bad number does not switch the mode.
    dmx.testMode = 1;
  } else if (w.size() == 4 && w[1] == "group") {
    dmx.testGroup = static_cast<int>(ParseInteger(w[2], 0, kGroups - 1));
    dmx.testValue = value(w[3]);
    dmx.testMode = 2;
  } else if (w.size() == 3 && (w[1] == "all" || w[1] == "chase")) {
    dmx.testValue = value(w[2]);
    dmx.testMode = w[1] == "all" ? 3 : 4;
    // The chase state goes back to zero with each such line, even while a chase is already on.
    dmx.testChaseMs = 0;
    dmx.testChaseAt = 0;
  } else {
    Fail("dmxtest off | device ROW VALUE | group GROUP VALUE | all VALUE | chase VALUE");
  }
}

}  // namespace

bool RunDmxCommand(Fountain& f, const std::vector<std::string>& w) {
  if (w.empty()) return false;
  if (w[0] == "patch") {
    Patch(f, w);
    return true;
  }
  if (w[0] == "dmxtest") {
    Test(f, w);
    return true;
  }
  return false;
}

std::string PrintPatch(const Fountain& f) {
  const DmxPatch& p = f.ms.link.dmx.patch;
  const std::vector<DmxDevice> devices = PatchDevices(p, f.frmDmx.hsbUniverse.Value());
  std::string s = std::to_string(devices.size()) + (p.custom ? " devices" : " devices (today's layout)");
  // A failed check does not stop the printing: its message joins the count on the first line and
  // the rows, numbered from 0, still follow.
  const PatchCheck check = CheckPatch(devices, f.frmDmx.selectedProtocol());
  if (!check.ok) s += "; " + check.message;
  for (size_t k = 0; k < devices.size(); ++k) s += "\n  " + std::to_string(k) + ": " + DeviceLine(devices[k]);
  for (const auto& kv : p.priorities)
    s += "\n  priority " + std::to_string(kv.first) + " " + std::to_string(kv.second);
  return s;
}

}  // namespace quillon
