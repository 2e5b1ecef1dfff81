// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/dmx_patch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/records.h"
#include "link/dmx_packets.h"

namespace quillon {

namespace {

// Turns nozzle heads and light colours into DMX slot values for the devices of a patch, checks
// that the patch can go out, and converts it to and from text. Sizes rest on UnitChannels and
// DeviceUnits, which the range check, the rendering and the slot lookup share, so a new device
// kind has to be sized there first. A device is rendered only if Fits accepts it; overlaps are
// found by CheckPatch alone. Pump drives are the one state carried between frames, and the caller
// holds it. StoredDevice and DeviceOf are a pair and must agree on the field order.
struct KindName {
  DmxDeviceKind kind;
  const char* word;
  const char* caption;
};
// Indexed directly by the enum's value in DeviceKindWord and DeviceKindCaption, so the rows must
// stand in the enum's order. The words also go into stored patches: changing one makes DeviceOf
// refuse the rows saved with it.
constexpr KindName kKinds[kDmxDeviceKinds] = {
    {DmxDeviceKind::Valve, "valve", "Клапан"},
    {DmxDeviceKind::Pump, "pump", "Насос (ЧП)"},
    {DmxDeviceKind::Pump2, "pump2", "Насос (ЧП, 2 канала)"},
    {DmxDeviceKind::Rgb, "rgb", "Прожектор RGB"},
    {DmxDeviceKind::Rgbw, "rgbw", "Прожектор RGBW"},
    {DmxDeviceKind::Dimmer, "dimmer", "Диммер"},
    {DmxDeviceKind::Head, "head", "Напор (как сейчас)"},
};

// A NaN fails the first comparison and comes out as lo, where std::clamp would pass it on to the
// integer conversions.
double Clamp(double v, double lo, double hi) { return v > lo ? (v < hi ? v : hi) : lo; }

// At most ten significant digits and no trailing zeros: 50.0 becomes "50", 0.25 stays "0.25".
std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

// The head a unit answers to: one nozzle's, or the highest of the range, which a pump feeding
// them all must reach.
Single UnitHead(const DmxDevice& d, const Single* heads, int unit) {
  // Units count from the start of the range, so unit 2 of a device with first 10 reads nozzle 12.
  if (!d.perGroup) return heads[d.first + unit];
  Single h = heads[d.first];
  for (int n = d.first + 1; n <= d.last; ++n) h = std::max(h, heads[n]);
  return h;
}

void PutComponent(Byte* at, int component, double f, bool wide) {
  const double c = Clamp(component, 0, 255) * f;
  if (wide) {
    const Long v = CLng(c * 257);
    at[0] = static_cast<Byte>(v >> 8);
    at[1] = static_cast<Byte>(v & 0xFF);
  } else {
    at[0] = static_cast<Byte>(CLng(c));
  }
}

// Addresses count from 1, so the last slot taken is address - 1 + channels: 128 channels fit at
// 385 (384 + 128 = 512) but not at 386. An empty or reversed nozzle range is refused too, so a
// device that fits has at least one unit.
bool Fits(const DmxDevice& d) {
  return d.group >= 0 && d.group < kGroups && d.first >= 0 && d.first <= d.last && d.last < kMaxNozzles &&
         d.address >= 1 && d.address - 1 + DeviceChannels(d) <= kDmxSlots;
}

}  // namespace

const char* DeviceKindWord(DmxDeviceKind k) { return kKinds[static_cast<int>(k)].word; }
const char* DeviceKindCaption(DmxDeviceKind k) { return kKinds[static_cast<int>(k)].caption; }
// An exact, case-sensitive match; an unknown word gives nothing, which makes DeviceOf drop the
// row.
std::optional<DmxDeviceKind> DeviceKindOfWord(const std::string& word) {
  for (const KindName& k : kKinds)
    if (word == k.word) return k.kind;
  return std::nullopt;
}

int UnitChannels(const DmxDevice& d) {
  const int w = d.wide ? 2 : 1;
  switch (d.kind) {
    case DmxDeviceKind::Pump2:
      return 1 + w;  // the mode is one slot whatever the speed's width
    case DmxDeviceKind::Rgb:
      return 3 * w;
    case DmxDeviceKind::Rgbw:
      return 4 * w;
    default:
      return w;
  }
}
// A reversed range counts as no units rather than a negative number, since callers may ask before
// Fits has been checked.
int DeviceUnits(const DmxDevice& d) { return d.perGroup ? 1 : std::max(0, d.last - d.first + 1); }
int DeviceChannels(const DmxDevice& d) { return UnitChannels(d) * DeviceUnits(d); }

std::vector<DmxDevice> DefaultDevices(int firstUniverse) {
  std::vector<DmxDevice> devices(kGroups);
  for (int g = 0; g < kGroups; ++g) {
    DmxDevice& d = devices[static_cast<size_t>(g)];
    d.kind = DmxDeviceKind::Head;
    d.group = g;
    d.first = 0;
    d.last = kMaxNozzles - 1;
    // Multiplication comes before the division; kMaxNozzles / kDmxSlots on its own would be 0.
    // Group 5 starts at channel 640, which is universe first + 1 and address 129.
    d.universe = firstUniverse + g * kMaxNozzles / kDmxSlots;
    d.address = 1 + g * kMaxNozzles % kDmxSlots;
  }
  return devices;
}

std::vector<DmxDevice> PatchDevices(const DmxPatch& patch, int firstUniverse) {
  // A custom patch carries its own universes, so firstUniverse has no effect on it, and one
  // without devices stays empty instead of falling back to the default layout.
  return patch.custom ? patch.devices : DefaultDevices(firstUniverse);
}

PatchCheck CheckPatch(const std::vector<DmxDevice>& devices, int protocol) {
  PatchCheck c;
  c.bad.assign(devices.size(), false);
  c.outside.assign(devices.size(), false);
  auto fault = [&c](size_t k, const std::string& why) {
    c.bad[k] = true;
    // Tested before ok is cleared, so only the first fault leaves its message while later ones
    // still mark their rows.
    if (c.ok) c.message = why;
    c.ok = false;
  };
  // Protocol 0 takes the wider limit at both ends, 0..63999.
  const int lo = protocol == 2 ? kSacnMinUniverse : 0;
  const int hi = protocol == 1 ? kArtNetMaxUniverse : kSacnMaxUniverse;
  for (size_t k = 0; k < devices.size(); ++k) {
    const DmxDevice& d = devices[k];
    const std::string row = "строка " + std::to_string(k + 1);
    if (d.universe < lo || d.universe > hi)
      fault(k, "Вселенная " + std::string(protocol == 1 ? "Art-Net" : "sACN") + ": от " + std::to_string(lo) + " до " +
                   std::to_string(hi) + " (" + row + ")");
    else if (!Fits(d))
      fault(k, "Устройство не помещается во вселенную (" + row + ")");
    // Copied before the overlap search below, which adds to bad but must not touch outside.
    c.outside[k] = c.bad[k];
  }
  // Slot ranges ordered by universe and start: a range that starts before the end of one met
  // earlier overlaps it.
  std::vector<size_t> order;
  // Rows already at fault stay out of the overlap search, as their slot ranges mean nothing.
  for (size_t k = 0; k < devices.size(); ++k)
    if (!c.bad[k]) order.push_back(k);
  std::sort(order.begin(), order.end(), [&devices](size_t a, size_t b) {
    const DmxDevice &x = devices[a], &y = devices[b];
    // The row number breaks ties, so two devices at the same address always sort the same way.
    return x.universe != y.universe ? x.universe < y.universe : (x.address != y.address ? x.address < y.address : a < b);
  });
  // Comparing with the direct neighbour would not do: with ranges 1..100, 10..20 and 50..60, the
  // third is clear of the second but lies inside the first.
  size_t reach = 0;  // the earlier range that ends last in this universe
  for (size_t i = 1; i < order.size(); ++i) {
    const DmxDevice& prev = devices[order[reach]];
    const DmxDevice& d = devices[order[i]];
    const bool same = prev.universe == d.universe;
    // The right side is the last slot of the earlier range: 128 channels from address 1 end at
    // 128, so a device at 129 is free of it.
    if (same && d.address <= prev.address - 1 + DeviceChannels(prev)) {
      // Sorted order is not row order, so the pair is put back with the lower row first for the
      // message.
      const size_t a = std::min(order[reach], order[i]), b = std::max(order[reach], order[i]);
      fault(a, "Адреса перекрываются: строки " + std::to_string(a + 1) + " и " + std::to_string(b + 1));
      // Marked directly because the message from fault already names both rows.
      c.bad[b] = true;
    }
    // The first range of a new universe starts the reach afresh; within one universe it moves only
    // to a range that ends later.
    if (!same || d.address - 1 + DeviceChannels(d) > prev.address - 1 + DeviceChannels(prev)) reach = i;
  }
  return c;
}

// The test for head > 0 keeps the valve shut with a threshold of 0, which a head of 0 would
// otherwise meet.
double ValveLevel(double head, double threshold) { return head > 0 && head >= threshold ? 1 : 0; }

// With minimum 20 and maximum 100, a head of 25 gives 20 + 80 x 0.5 = 60 %. The smallest head
// above 0 already asks for about the minimum, while 0 gives 0 and not the minimum.
double PumpLevel(double head, double minimum, double maximum) {
  const double h = Clamp(head, 0, 100);
  if (!(h > 0)) return 0;
  const double lo = Clamp(minimum, 0, 100), hi = Clamp(maximum, 0, 100);
  return lo + (hi - lo) * std::sqrt(h / 100);
}

double RampLevel(double previous, double target, double ramp, double P) {
  if (!(ramp > 0) || !(P > 0)) return target;
  // P is in ms and ramp in % per second: 50 %/s over a 40 ms frame allows 2 %, so 10 on the way to
  // 60 becomes 12. The last step is shortened to the distance left and lands on the target.
  const double step = ramp * P / 1000;
  return previous + Clamp(target - previous, -step, step);
}

// Scales straight to the full range of the width, unlike PutHead with its 2.58: 0.5 gives 128 in
// one slot and 32768, the bytes 128 and 0, in two, halves going to even.
void PutLevel(Byte* at, double fraction, bool wide) {
  const double f = Clamp(fraction, 0, 1);
  if (wide) {
    const Long v = CLng(f * 65535);
    at[0] = static_cast<Byte>(v >> 8);
    at[1] = static_cast<Byte>(v & 0xFF);
  } else {
    at[0] = static_cast<Byte>(CLng(f * 255));
  }
}

void PutHead(Byte* at, Single head, bool wide) {
  if (!wide) {
    at[0] = HeadByte(head);
    return;
  }
  // The byte value is not rounded before it is spread, so the fine slot holds what the single byte
  // loses: head 10 is 25.8, which gives 26 in one slot but 6631, the bytes 25 and 231, in two.
  const Long v = CLng(Clamp(static_cast<double>(head) * 2.58, 0, 255) * 257);
  at[0] = static_cast<Byte>(v >> 8);
  at[1] = static_cast<Byte>(v & 0xFF);
}

void RenderDevice(const DmxDevice& d, const Single* heads, const LightColour& colour, bool shown, double* ramp,
                  double P, Byte* slots) {
  // The writes below have no bounds check of their own; this keeps them within the 512 slots and
  // the reads within the group's heads.
  if (!Fits(d)) return;
  const int width = UnitChannels(d), units = DeviceUnits(d);
  Byte* at = slots + d.address - 1;
  // Plain head bytes, the form DefaultDevices uses for every group, skip the switch; the result is
  // the same as PutHead for each nozzle.
  if (d.kind == DmxDeviceKind::Head && !d.wide && !d.perGroup) {
    for (int u = 0; u < units; ++u) at[u] = HeadByte(heads[d.first + u]);
    return;
  }
  for (int u = 0; u < units; ++u, at += width) {
    const double h = UnitHead(d, heads, u);
    switch (d.kind) {
      case DmxDeviceKind::Head:
        PutHead(at, static_cast<Single>(h), d.wide);
        break;
      case DmxDeviceKind::Valve:
        PutLevel(at, ValveLevel(h, d.threshold), d.wide);
        break;
      case DmxDeviceKind::Pump:
      case DmxDeviceKind::Pump2: {
        // ramp[u] is last frame's drive and is replaced by this frame's, so a pump must be
        // rendered once a frame: a second call would move it two steps. The array needs an entry
        // for each unit, and other kinds leave it alone.
        const double level = RampLevel(ramp[u], PumpLevel(h, d.minimum, d.maximum), d.ramp, P);
        ramp[u] = level;
        Byte* speed = at;
        if (d.kind == DmxDeviceKind::Pump2) {
          // The mode goes out even while the pump stands still; only the speed follows the head.
          at[0] = static_cast<Byte>(std::clamp(d.modeValue, 0, 255));
          speed = at + 1;
        }
        PutLevel(speed, level / 100, d.wide);
        break;
      }
      case DmxDeviceKind::Rgb:
      case DmxDeviceKind::Rgbw:
      case DmxDeviceKind::Dimmer: {
        // A light that follows the head is dimmed by it, 40 % giving 0.4. Otherwise it is fully on
        // or off with the group's place in the show.
        const double f = d.followsHead ? Clamp(h, 0, 100) / 100 : (shown ? 1 : 0);
        const int step = d.wide ? 2 : 1;
        if (d.kind == DmxDeviceKind::Dimmer) {
          PutComponent(at, 255, f, d.wide);
        } else if (d.kind == DmxDeviceKind::Rgb) {
          PutComponent(at, colour.r, f, d.wide);
          PutComponent(at + step, colour.g, f, d.wide);
          PutComponent(at + 2 * step, colour.b, f, d.wide);
        } else {
          // The white emitter takes what the three colours have in common.
          const int w = std::clamp(std::min({colour.r, colour.g, colour.b}), 0, 255);
          // The white share is taken off each colour so that it is not emitted twice: 200, 150,
          // 100 becomes 100, 50, 0 and white 100.
          PutComponent(at, colour.r - w, f, d.wide);
          PutComponent(at + step, colour.g - w, f, d.wide);
          PutComponent(at + 2 * step, colour.b - w, f, d.wide);
          PutComponent(at + 3 * step, w, f, d.wide);
        }
        break;
      }
    }
  }
}

// Takes no ramp, so pumps jump to the level at once and their stored drives stay as they were.
void RenderDeviceLevel(const DmxDevice& d, double fraction, Byte* slots) {
  if (!Fits(d)) return;
  const int width = UnitChannels(d), units = DeviceUnits(d), step = d.wide ? 2 : 1;
  Byte* at = slots + d.address - 1;
  for (int u = 0; u < units; ++u, at += width) {
    int k = 0;
    if (d.kind == DmxDeviceKind::Pump2) {
      at[0] = static_cast<Byte>(std::clamp(d.modeValue, 0, 255));
      k = 1;
    }
    // Moves by whole values, one or two slots each. A wide two-channel pump has width 3, so k = 1
    // writes slots 1 and 2 and the loop ends.
    for (; k < width; k += step) PutLevel(at + k, fraction, d.wide);
  }
}

SlotOwner FindSlotOwner(const std::vector<DmxDevice>& devices, int universe, int slot) {
  SlotOwner o;
  for (size_t k = 0; k < devices.size(); ++k) {
    const DmxDevice& d = devices[k];
    // slot counts from 0 and address from 1. For an 8-bit RGB device at address 10 with first 4,
    // slot 13 gives at = 4: unit 1, so nozzle 5, and channel 1, its green.
    const int at = slot - (d.address - 1);
    if (d.universe != universe || at < 0 || at >= DeviceChannels(d)) continue;
    o.device = static_cast<int>(k);
    o.nozzle = d.first + (d.perGroup ? 0 : at / UnitChannels(d));
    o.channel = at % UnitChannels(d);
    // Where devices overlap, the lowest row is the answer.
    return o;
  }
  return o;
}

std::vector<int> PatchUniverses(const std::vector<DmxDevice>& devices) {
  std::vector<int> u;
  for (const DmxDevice& d : devices) u.push_back(d.universe);
  // std::unique removes only neighbouring repeats, so the sort has to come first.
  std::sort(u.begin(), u.end());
  u.erase(std::unique(u.begin(), u.end()), u.end());
  return u;
}

int UniversePriority(const DmxPatch& patch, int universe) {
  for (const auto& p : patch.priorities)
    if (p.first == universe) return p.second;
  return kSacnPriority;
}

std::string DeviceLine(const DmxDevice& d) {
  std::string s = std::string(DeviceKindWord(d.kind)) + " " + std::to_string(d.group) + " " + std::to_string(d.first) +
                  " " + std::to_string(d.last) + " " + std::to_string(d.universe) + " " + std::to_string(d.address);
  if (d.perGroup) s += " per-group";
  if (d.wide) s += " 16bit";
  switch (d.kind) {
    case DmxDeviceKind::Valve:
      s += " threshold=" + Number(d.threshold);
      break;
    case DmxDeviceKind::Pump2:
      s += " mode=" + std::to_string(d.modeValue);
      // A two-channel pump has the plain pump's settings as well, printed after its mode.
      [[fallthrough]];
    case DmxDeviceKind::Pump:
      s += " minimum=" + Number(d.minimum) + " maximum=" + Number(d.maximum) + " ramp=" + Number(d.ramp);
      break;
    case DmxDeviceKind::Rgb:
    case DmxDeviceKind::Rgbw:
    case DmxDeviceKind::Dimmer:
      s += std::string(" follows=") + (d.followsHead ? "1" : "0");
      break;
    case DmxDeviceKind::Head:
      break;
  }
  s += " latency=" + Number(d.latencyMs);
  return s;
}

namespace {
// A field as a spreadsheet reads it back: one with a comma, a quote or a line break goes in
// quotes, its quotes doubled ("Насос (ЧП, 2 канала)" has a comma).
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}
}  // namespace

std::string PatchCsv(const std::vector<DmxDevice>& devices) {
  std::string s = "device,group,nozzles,type,universe,address,channels\n";
  for (size_t k = 0; k < devices.size(); ++k) {
    const DmxDevice& d = devices[k];
    // Group and nozzles are kept from 0 and get 1 added; the universe goes out as stored, and so
    // does the address, which already counts from 1.
    s += std::to_string(k + 1) + "," + std::to_string(d.group + 1) + "," + std::to_string(d.first + 1) + "-" +
         std::to_string(d.last + 1) + "," + CsvField(DeviceKindCaption(d.kind)) + "," + std::to_string(d.universe) +
         "," + std::to_string(d.address) + "," + std::to_string(DeviceChannels(d)) + "\n";
  }
  return s;
}

namespace {
constexpr char kPrefix[] = "dmx.patch.";
constexpr char kPriorityPrefix[] = "dmx.priority.";

// Every field is written whatever the kind, because DeviceOf reads them by position. Changing the
// order or leaving one out makes stored projects unreadable or puts values in the wrong fields.
std::string StoredDevice(const DmxDevice& d) {
  return std::string(DeviceKindWord(d.kind)) + " " + std::to_string(d.group) + " " + std::to_string(d.first) + " " +
         std::to_string(d.last) + " " + std::to_string(d.universe) + " " + std::to_string(d.address) + " " +
         (d.perGroup ? "1" : "0") + " " + (d.wide ? "16" : "8") + " " + Number(d.threshold) + " " +
         Number(d.minimum) + " " + Number(d.maximum) + " " + Number(d.ramp) + " " + Number(d.latencyMs) + " " +
         std::to_string(d.modeValue) + " " + (d.followsHead ? "1" : "0");
}

// A stored device, or nothing when the line is not one: a file may hold anything.
std::optional<DmxDevice> DeviceOf(const std::string& text) {
  std::istringstream in(text);
  std::string word;
  int perGroup = 0, bits = 8, follows = 1;
  DmxDevice d;
  if (!(in >> word)) return std::nullopt;
  const auto kind = DeviceKindOfWord(word);
  if (!kind) return std::nullopt;
  d.kind = *kind;
  // A missing or non-numeric field fails the whole chain, and the row is refused rather than
  // filled with defaults.
  if (!(in >> d.group >> d.first >> d.last >> d.universe >> d.address >> perGroup >> bits >> d.threshold >>
        d.minimum >> d.maximum >> d.ramp >> d.latencyMs >> d.modeValue >> follows))
    return std::nullopt;
  for (double v : {d.threshold, d.minimum, d.maximum, d.ramp, d.latencyMs})
    if (!std::isfinite(v)) return std::nullopt;
  d.perGroup = perGroup != 0;
  // Any width other than 16 reads as 8-bit.
  d.wide = bits == 16;
  d.followsHead = follows != 0;
  // The mode and the latency are pulled into range, while a bad place in the patch, tested below,
  // costs the row.
  d.modeValue = std::clamp(d.modeValue, 0, 255);
  d.latencyMs = Clamp(d.latencyMs, 0, 10000);
  // The project does not say here which protocol will be used, so the widest universe range is
  // allowed; CheckPatch narrows it for the chosen protocol.
  if (!Fits(d) || d.universe < 0 || d.universe > kSacnMaxUniverse) return std::nullopt;
  return d;
}
}  // namespace

void WritePatchKeys(const DmxPatch& patch, ProjectExtra& extra) {
  // Cleared first, or the higher rows of a longer earlier patch would stay behind in the project.
  extra.eraseWithPrefix(kPrefix);
  extra.eraseWithPrefix(kPriorityPrefix);
  // Without a custom patch no count is written, and ReadPatchKeys takes its absence to mean the
  // default layout. Priorities are stored either way, as they apply to universes and not to
  // devices.
  if (patch.custom) {
    extra.set(std::string(kPrefix) + "count", std::to_string(patch.devices.size()));
    for (size_t k = 0; k < patch.devices.size(); ++k)
      extra.set(kPrefix + std::to_string(k + 1), StoredDevice(patch.devices[k]));
  }
  for (const auto& p : patch.priorities)
    extra.set(kPriorityPrefix + std::to_string(p.first), std::to_string(p.second));
}

DmxPatch ReadPatchKeys(const ProjectExtra& extra) {
  DmxPatch patch;
  for (const auto& kv : extra.items) {
    const std::string& key = kv.first;
    // sizeof counts the terminating zero of the prefix, hence the - 1.
    if (key.compare(0, sizeof kPriorityPrefix - 1, kPriorityPrefix) == 0) {
      char* end = nullptr;
      const long u = std::strtol(key.c_str() + sizeof kPriorityPrefix - 1, &end, 10);
      const long p = std::strtol(kv.second.c_str(), nullptr, 10);
      // The rest of the key must be a number to its end. A bare prefix parses as 0 and falls to
      // the lower universe limit.
      if (end && *end == 0 && u >= kSacnMinUniverse && u <= kSacnMaxUniverse && p >= 0 && p <= 200)
        patch.priorities.emplace_back(static_cast<int>(u), static_cast<int>(p));
    }
  }
  const std::string* count = extra.find(std::string(kPrefix) + "count");
  if (!count) return patch;
  const long n = std::strtol(count->c_str(), nullptr, 10);
  // Set by the count alone, so a stored patch with no readable rows stays custom and drives
  // nothing instead of turning into the default layout.
  patch.custom = true;
  // Rows that do not read are left out rather than made up; the count is bounded by the rows
  // that can exist.
  for (long k = 1; k <= n && k <= 4096; ++k)
    if (const std::string* row = extra.find(kPrefix + std::to_string(k)))
      if (const auto d = DeviceOf(*row)) patch.devices.push_back(*d);
  return patch;
}

}  // namespace quillon
