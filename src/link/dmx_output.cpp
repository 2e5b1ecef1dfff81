// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/dmx_output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "link/dmx_patch.h"
#include "show/head_lookahead.h"

namespace quillon {

namespace {

constexpr char kCidKey[] = "dmx/sacn_cid";

std::string HexOf(const SacnCid& cid) {
  std::string s;
  char buf[3];
  for (Byte b : cid) {
    std::snprintf(buf, sizeof buf, "%02x", b);
    s += buf;
  }
  return s;
}

// Reads 32 hex digits of either case, high digit first: "4b" gives 4 * 16 + 11 = 75. Another
// length or any other character yields nullopt, on which LoadSacnCid makes a new identifier.
std::optional<SacnCid> CidOf(const std::string& hex) {
  if (hex.size() != 32) return std::nullopt;
  SacnCid cid{};
  for (size_t k = 0; k < 16; ++k) {
    int v = 0;
    for (size_t j = 0; j < 2; ++j) {
      const char c = hex[2 * k + j];
      int d;
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
      else
        return std::nullopt;
      v = v * 16 + d;
    }
    cid[k] = static_cast<Byte>(v);
  }
  return cid;
}

bool Shown(const ModelState& m, int g) { return g >= m.group.NgrBeg && g <= m.group.NgrEnd && m.stores.GR(g, grp::GroupeView) == 1; }

// Past frames: a ring of whole frames of heads, grown (and emptied) when a longer delay needs it.
void KeepHistory(DmxLinkState& dmx, Long back) {
  // Without a delay the ring is not allocated. Once it exists it is fed even when back is 0, so
  // that a delay set later finds past frames.
  if (back <= 0 && dmx.historyFrames == 0) return;
  // Reaching back 3 frames takes 4 slots, since the current frame is stored too. Old frames are
  // not carried over; FromHistory gives zeros for those not yet stored again.
  if (back + 1 > dmx.historyFrames) {
    dmx.historyFrames = back + 1;
    dmx.history.assign(static_cast<size_t>(dmx.historyFrames) * kDmxChannels, 0);
    dmx.historyNext = 0;
    dmx.historyCount = 0;
  }
  std::copy(dmx.heads.begin(), dmx.heads.end(), dmx.history.begin() + static_cast<long>(dmx.historyNext) * kDmxChannels);
  dmx.historyNext = (dmx.historyNext + 1) % dmx.historyFrames;
  dmx.historyCount = std::min(dmx.historyCount + 1, dmx.historyFrames);
}

const std::array<Single, kMaxNozzles> kNoHeads{};

// The heads of group g as they were `back` frames ago (0 = this frame); none before the output
// started.
const Single* FromHistory(const DmxLinkState& dmx, int g, Long back) {
  if (back == 0) return dmx.heads.data() + g * kMaxNozzles;
  if (back >= dmx.historyCount) return kNoHeads.data();
  // historyNext - 1 is the frame KeepHistory just stored, so that has to run first. A negative
  // number has a negative remainder in C++, hence the added length: with 4 frames, historyNext 1
  // and back 2, -2 % 4 + 4 gives slot 2.
  const Long slot = ((dmx.historyNext - 1 - back) % dmx.historyFrames + dmx.historyFrames) % dmx.historyFrames;
  return dmx.history.data() + static_cast<size_t>(slot) * kDmxChannels + g * kMaxNozzles;
}

// The universes, sequences and pump drives of the devices that go out.
void PrepareDevices(DmxLinkState& dmx) {
  // Everything here is derived from dmx.patch, firstUniverse and protocol, which must be set
  // beforehand. deviceUniverse and rampAt run parallel to dmx.live, so live must not change
  // without them.
  dmx.live = PatchDevices(dmx.patch, static_cast<int>(dmx.firstUniverse));
  // A device that does not fit its universe never goes out; the window says so before it starts.
  const PatchCheck check = CheckPatch(dmx.live, dmx.protocol);
  std::vector<DmxDevice> fit;
  for (size_t k = 0; k < dmx.live.size(); ++k)
    if (!check.outside[k]) fit.push_back(dmx.live[k]);
  dmx.live = std::move(fit);
  dmx.universes = PatchUniverses(dmx.live);
  dmx.deviceUniverse.clear();
  dmx.rampAt.clear();
  size_t units = 0;
  for (const DmxDevice& d : dmx.live) {
    // An index into dmx.universes, not a universe number; the binary search relies on that list
    // being in ascending order.
    dmx.deviceUniverse.push_back(static_cast<int>(
        std::lower_bound(dmx.universes.begin(), dmx.universes.end(), d.universe) - dmx.universes.begin()));
    // The devices share one flat ramp array: with 1, 3 and 2 units they start at 0, 1 and 4, and
    // it holds 6.
    dmx.rampAt.push_back(units);
    units += static_cast<size_t>(DeviceUnits(d));
  }
  // Pumps are at rest when the output starts, and ramp up from there.
  dmx.ramp.assign(units, 0);
  dmx.artSequence.assign(dmx.universes.size(), 0);
  dmx.sacnSequence.assign(dmx.universes.size(), 0);
  dmx.sent.assign(dmx.universes.size() * kDmxSlots, 0);
  dmx.aheadHeads.reserve(dmx.live.size());
  dmx.aheadKeys.reserve(dmx.live.size());
}

Long LatencyFrames(const DmxDevice& d, double P) { return P > 0 ? CLng(d.latencyMs / P) : 0; }

// sACN receivers learn which universes a source sends from a list it sends every 10 s, to the
// discovery group or, when the output goes to one address, to that address.
void SendSacnList(DmxLinkState& dmx, DatagramSender* sender);

void SendSacnDiscovery(DmxLinkState& dmx, DatagramSender* sender, double P) {
  if (dmx.protocol != 2 || !sender) return;
  dmx.discoveryMs += P;
  if (dmx.discoveryMs < kSacnDiscoveryIntervalMs) return;
  // Subtracting rather than zeroing keeps the overshoot: at 30 ms a frame the list goes out after
  // 10020 ms, and 20 ms count towards the next.
  dmx.discoveryMs -= kSacnDiscoveryIntervalMs;
  if (dmx.discoveryMs >= kSacnDiscoveryIntervalMs) dmx.discoveryMs = 0;  // a frame period above 10 s
  SendSacnList(dmx, sender);
}

void SendSacnList(DmxLinkState& dmx, DatagramSender* sender) {
  // One page holds 512 universes; a patch uses at most as many universes as it has devices.
  const int count = static_cast<int>(std::min<size_t>(dmx.universes.size(), 512));
  std::array<std::uint16_t, 512> universes;
  for (int u = 0; u < count; ++u) universes[static_cast<size_t>(u)] = static_cast<std::uint16_t>(dmx.universes[static_cast<size_t>(u)]);
  std::array<Byte, kSacnDiscoveryHeader + 2 * 512> packet;
  const std::size_t size = BuildSacnDiscovery(packet.data(), dmx.cid, universes.data(), count);
  if (sender->send(dmx.multicast ? kSacnDiscoveryAddress : dmx.address, kSacnPort, packet.data(), size))
    ++dmx.packetsSent;
}

}  // namespace

// The delay in whole frames: 120 ms at 40 ms a frame is 3. A period of 0 or less gives 0 instead
// of a division by zero.
Long DelayFrames(Long delayMs, double P) { return P > 0 ? CLng(delayMs / P) : 0; }

// The time of a free fall from this height, sqrt(2h/g), which without drag is also the rise time
// to it. The negated test sends NaN to 0 along with zero and negative heights.
double FlightTimeS(double heightCm) {
  if (!(heightCm > 0)) return 0;
  return std::sqrt(2 * heightCm / kGravityCm);
}

Long LeadFrames(double heightCm, double P) { return P > 0 ? CLng(FlightTimeS(heightCm) * 1000 / P) : 0; }

// Positive means frames into the future, negative frames into the past. With a lead of 20 and a
// delay of 3 frames the group is 17 ahead; with lead off it is at -3 and comes from the history.
Long GroupAheadFrames(const DmxLinkState& dmx, const ModelState& m, int g, double P) {
  const Long lead = dmx.lead ? LeadFrames(m.stores.GR(g, grp::Height), P) : 0;
  return lead - DelayFrames(dmx.delayMs, P);
}

// Takes four decimal parts of one to three digits with nothing before or after them. The first
// part ends up in the highest byte: parts 1, 2, 3 and 4 give 0x01020304.
std::optional<std::uint32_t> ParseIpv4(const std::string& text) {
  std::uint32_t address = 0;
  size_t k = 0;
  for (int part = 0; part < 4; ++part) {
    if (part > 0) {
      if (k >= text.size() || text[k] != '.') return std::nullopt;
      ++k;
    }
    const size_t begin = k;
    unsigned v = 0;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9' && k - begin < 3) v = v * 10 + (text[k++] - '0');
    if (k == begin || v > 255) return std::nullopt;
    address = (address << 8) | v;
  }
  if (k != text.size()) return std::nullopt;
  return address;
}

// Accepts letters, digits and inner hyphens in dot-separated labels of 1 to 63 characters, 253 in
// all. A final dot leaves an empty last label and is refused.
bool IsHostName(const std::string& text) {
  if (text.empty() || text.size() > 253) return false;
  size_t label = 0;
  bool anyLetter = false;
  for (size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '.') {
      // The empty label is tested first, which also keeps text[k - 1] from being read at k = 0.
      if (label == 0 || text[k - 1] == '-') return false;
      label = 0;
      continue;
    }
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '-') return false;
    if (c == '-' && label == 0) return false;
    anyLetter = anyLetter || letter;
    if (++label > 63) return false;
  }
  // All digits and dots is a mistyped address, not a name.
  return label > 0 && text.back() != '-' && anyLetter;
}

// Returns the message for the user, or nullopt when the range fits. The whole run of kDmxUniverses
// has to fit, so the highest start is kDmxUniverses - 1 below the protocol's last universe.
std::optional<std::string> CheckDmxUniverses(int protocol, Long firstUniverse) {
  if (protocol == 1 && (firstUniverse < 0 || firstUniverse > kArtNetMaxUniverse - kDmxUniverses + 1))
    return "Вселенная Art-Net: от 0 до " + std::to_string(kArtNetMaxUniverse - kDmxUniverses + 1);
  if (protocol == 2 && (firstUniverse < kSacnMinUniverse || firstUniverse > kSacnMaxUniverse - kDmxUniverses + 1))
    return "Вселенная sACN: от " + std::to_string(kSacnMinUniverse) + " до " +
           std::to_string(kSacnMaxUniverse - kDmxUniverses + 1);
  return std::nullopt;
}

bool NeedsLookup(const std::string& address) { return !ParseIpv4(address) && IsHostName(address); }

DmxTarget CheckDmxTarget(int protocol, const std::string& address, Long firstUniverse,
                         std::optional<std::uint32_t> looked) {
  DmxTarget t;
  if (const auto why = CheckDmxUniverses(protocol, firstUniverse)) {
    t.message = *why;
    return t;
  }
  if (address.empty()) {
    // Only sACN can do without an address, as each universe has its own multicast group.
    if (protocol == 2) {
      t.ok = true;
      t.multicast = true;
      return t;
    }
    t.message = "Нет адреса получателя";
    return t;
  }
  std::optional<std::uint32_t> ip = ParseIpv4(address);
  // A looked-up value counts only for a name, so it cannot stand in for a mistyped number.
  if (!ip && IsHostName(address)) ip = looked;
  if (!ip) {
    t.message = "Неверный адрес: " + address;
    return t;
  }
  if (*ip == 0) {
    t.message = "Неверный адрес: " + address;
    return t;
  }
  t.ok = true;
  t.address = *ip;
  return t;
}

// Fills dmx.cid, which the sACN packets carry, so it has to run before sACN output starts. Without
// settings a new CID is made but not stored.
void LoadSacnCid(DmxLinkState& dmx, Settings* settings) {
  if (settings)
    if (const auto cid = CidOf(settings->value(kCidKey))) {
      dmx.cid = *cid;
      return;
    }
  // A random (version 4) UUID: receivers tell sources apart by it, so it is made once and kept.
  std::random_device rd;
  for (size_t k = 0; k < dmx.cid.size(); k += 4) {
    const std::uint32_t r = rd();
    for (size_t j = 0; j < 4; ++j) dmx.cid[k + j] = static_cast<Byte>(r >> (8 * j));
  }
  // The high half of byte 6 becomes the version, 4, and the top two bits of byte 8 the variant,
  // binary 10: 0xAB turns into 0x4B and 0xFF into 0xBF.
  dmx.cid[6] = static_cast<Byte>((dmx.cid[6] & 0x0F) | 0x40);
  dmx.cid[8] = static_cast<Byte>((dmx.cid[8] & 0x3F) | 0x80);
  if (settings) settings->setValue(kCidKey, HexOf(dmx.cid));
}

void StartDmxOutput(DmxLinkState& dmx, int protocol, const DmxTarget& target, Long firstUniverse,
                    DatagramSender* sender) {
  // The old stream is ended before anything below changes, because the closing packets need its
  // protocol, target, universes and running sequence numbers.
  if (dmx.protocol == 2 && sender) {
    // Stream_Terminated three times, as receivers expect, so that they let go at once.
    const std::array<Byte, kDmxSlots> zero{};
    std::array<Byte, kSacnDataSize> packet;
    for (int rep = 0; rep < 3; ++rep)
      for (size_t u = 0; u < dmx.universes.size(); ++u) {
        const int universe = dmx.universes[u];
        dmx.sacnSequence[u] = static_cast<Byte>(dmx.sacnSequence[u] + 1);
        BuildSacnData(packet.data(), dmx.cid, universe, dmx.sacnSequence[u], zero.data(), true,
                      static_cast<Byte>(UniversePriority(dmx.patch, universe)));
        sender->send(dmx.multicast ? SacnMulticastAddress(universe) : dmx.address, kSacnPort, packet.data(),
                     packet.size());
      }
  }
  dmx.protocol = static_cast<Integer>(protocol == 1 || protocol == 2 ? protocol : 0);
  dmx.address = target.address;
  dmx.multicast = target.multicast;
  dmx.firstUniverse = firstUniverse;
  // Needs the protocol and firstUniverse set above, and must come before SendSacnList, which reads
  // the universes it makes.
  PrepareDevices(dmx);
  dmx.history.clear();
  dmx.history.shrink_to_fit();
  // With historyFrames at 0, KeepHistory starts a new ring, so no frame of the previous output is
  // replayed.
  dmx.historyFrames = dmx.historyNext = dmx.historyCount = 0;
  dmx.packetsSent = 0;
  dmx.discoveryMs = 0;
  dmx.testChaseMs = 0;
  dmx.testChaseAt = 0;
  dmx.error.clear();
  // Receivers learn of a new source's universes at once, not 10 s later.
  if (dmx.protocol == 2 && sender) SendSacnList(dmx, sender);
}

// Sends dmx.sent, one packet per universe. A failed packet does not stop the rest; the result is
// then false and error holds the last failure. With output off there is nothing to send, which
// counts as success.
bool SendDmxUniverses(DmxLinkState& dmx, DatagramSender* sender) {
  if (dmx.protocol == 0) return true;
  if (!sender) {
    dmx.error = "нет сети";
    return false;
  }
  bool ok = true;
  std::array<Byte, kSacnDataSize> packet;  // the larger of the two kinds
  for (size_t u = 0; u < dmx.universes.size(); ++u) {
    const int universe = dmx.universes[u];
    const Byte* slots = dmx.sent.data() + u * kDmxSlots;
    bool sent;
    if (dmx.protocol == 1) {
      // ArtDmx sequences run 1..255; 0 would tell the receiver not to reorder.
      dmx.artSequence[u] = static_cast<Byte>(dmx.artSequence[u] % 255 + 1);
      BuildArtDmx(packet.data(), universe, dmx.artSequence[u], slots);
      sent = sender->send(dmx.address, kArtNetPort, packet.data(), kArtDmxSize);
    } else {
      dmx.sacnSequence[u] = static_cast<Byte>(dmx.sacnSequence[u] + 1);
      BuildSacnData(packet.data(), dmx.cid, universe, dmx.sacnSequence[u], slots, false,
                    static_cast<Byte>(UniversePriority(dmx.patch, universe)));
      sent = sender->send(dmx.multicast ? SacnMulticastAddress(universe) : dmx.address, kSacnPort, packet.data(),
                          kSacnDataSize);
    }
    if (sent) {
      ++dmx.packetsSent;
    } else {
      ok = false;
      dmx.error = sender->lastError();
      if (dmx.error.empty()) dmx.error = "пакет не отправлен";
    }
  }
  if (ok) dmx.error.clear();
  return ok;
}

bool SendDmxFrame(DmxLinkState& dmx, const DmxFrame& frame, DatagramSender* sender) {
  // Today's layout: channel c at slot c mod 512 of the universe c / 512 from the first.
  dmx.sent.assign(dmx.universes.size() * kDmxSlots, 0);
  for (size_t u = 0; u < dmx.universes.size(); ++u) {
    // Channel 600, for instance, is slot 88 of the universe at offset 1. Universes beyond the
    // first kDmxUniverses have no channels in the frame and stay at zero.
    const Long offset = dmx.universes[u] - dmx.firstUniverse;
    if (offset >= 0 && offset < kDmxUniverses)
      std::copy(frame.begin() + offset * kDmxSlots, frame.begin() + (offset + 1) * kDmxSlots,
                dmx.sent.begin() + static_cast<long>(u * kDmxSlots));
  }
  return SendDmxUniverses(dmx, sender);
}

// Reads back the value last put together for a slot counted from 0. A universe missing from
// dmx.universes or a slot out of range reads as 0.
Byte SentSlot(const DmxLinkState& dmx, int universe, int slot) {
  const auto it = std::lower_bound(dmx.universes.begin(), dmx.universes.end(), universe);
  if (it == dmx.universes.end() || *it != universe || slot < 0 || slot >= kDmxSlots) return 0;
  const size_t u = static_cast<size_t>(it - dmx.universes.begin());
  return u * kDmxSlots + slot < dmx.sent.size() ? dmx.sent[u * kDmxSlots + static_cast<size_t>(slot)] : 0;
}

// How many universes, counted from firstUniverse, reach the highest one in use, but at least
// kDmxUniverses.
int SentUniverseSpan(const DmxLinkState& dmx) {
  int span = kDmxUniverses;
  for (int u : dmx.universes) span = std::max<int>(span, static_cast<int>(u - dmx.firstUniverse + 1));
  return span;
}

namespace {

// Nothing drives the heads: no program runs, no sound track is open and none are received over the
// serial link. DmxStep lets the hardware test through only then.
bool Stopped(const ModelState& m) { return m.playback.Pusk == 0 && m.audio.FlagOpenWave == 0 && m.link.FlagCom != 2; }

// The hardware test's devices at its value, on top of what the show gives.
void ApplyTest(DmxLinkState& dmx, double P) {
  if (dmx.live.empty()) return;
  const double f = dmx.testValue / 100;
  if (dmx.testMode == 4) {
    dmx.testChaseMs += P;
    // A loop, as one frame may last several steps; the remainder is kept, so the chase does not
    // drift with the frame period.
    while (dmx.testChaseMs >= kDmxChaseStepMs) {
      dmx.testChaseMs -= kDmxChaseStepMs;
      dmx.testChaseAt = (dmx.testChaseAt + 1) % static_cast<int>(dmx.live.size());
    }
    // The device list may have become shorter since the last frame.
    if (dmx.testChaseAt >= static_cast<int>(dmx.live.size())) dmx.testChaseAt = 0;
  }
  for (size_t k = 0; k < dmx.live.size(); ++k) {
    const DmxDevice& d = dmx.live[k];
    Byte* slots = dmx.sent.data() + static_cast<size_t>(dmx.deviceUniverse[k]) * kDmxSlots;
    switch (dmx.testMode) {
      case 1:
        if (static_cast<int>(k) == dmx.testDevice) RenderDeviceLevel(d, f, slots);
        break;
      case 2:
        if (d.group == dmx.testGroup) RenderDeviceLevel(d, f, slots);
        break;
      case 3:
        RenderDeviceLevel(d, f, slots);
        break;
      case 4:
        // The other devices are set to 0 so that one at a time is on; modes 1 and 2 leave the
        // others as the show set them.
        RenderDeviceLevel(d, static_cast<int>(k) == dmx.testChaseAt ? f : 0, slots);
        break;
      default:
        break;
    }
  }
}

}  // namespace

// One frame of output: finds how far each device looks ahead or back, stores this frame's heads,
// renders the devices into dmx.sent, lays the hardware test over them and sends. It expects
// dmx.heads to be filled already.
void DmxStep(ModelState& m, DmxTickPanel& panel, DatagramSender* sender, double P) {
  DmxLinkState& dmx = m.link.dmx;
  if (dmx.protocol != 0) {
    std::array<Long, kGroups> ahead{};
    // The position moves only under a sound track or a running program; received heads have no
    // future to look into.
    const bool moving = (m.audio.FlagOpenWave != 0 || m.playback.Pusk != 0) && m.link.FlagCom != 2;
    for (int g = 0; g < kGroups; ++g) ahead[g] = GroupAheadFrames(dmx, m, g, P);
    // A device that reacts late is sent its values that much earlier.
    auto deviceAhead = [&](const DmxDevice& d) {
      // A group 17 frames ahead and a latency of 80 ms at 40 ms a frame make 19. While nothing
      // moves, a positive offset becomes 0 and the current heads are used; a negative one still
      // reads the past.
      const Long a = ahead[d.group] + LatencyFrames(d, P);
      return a > 0 && !moving ? Long{0} : a;
    };
    Long back = 0;
    // The ring must be long enough for the device that looks back furthest before FromHistory is
    // used.
    for (const DmxDevice& d : dmx.live) back = std::max(back, -deviceAhead(d));
    KeepHistory(dmx, back);
    BeatLoops loops;
    if (panel.chkPetlyaProgr) loops.program = panel.chkPetlyaProgr->Value() == 1;
    if (panel.chkPetlyaScena) loops.scene = panel.chkPetlyaScena->Value() == 1;
    dmx.aheadKeys.clear();
    std::fill(dmx.sent.begin(), dmx.sent.end(), Byte{0});
    for (size_t k = 0; k < dmx.live.size(); ++k) {
      const DmxDevice& d = dmx.live[k];
      const int g = d.group;
      const Long a = deviceAhead(d);
      const Single* heads;
      if (a <= 0) {
        heads = FromHistory(dmx, g, -a);
      } else if (!Shown(m, g)) {
        heads = kNoHeads.data();
      } else {
        // Devices with the same group and offset share one computed set of heads. The keys are
        // cleared each frame, while the buffers in aheadHeads are reused.
        size_t at = 0;
        while (at < dmx.aheadKeys.size() && dmx.aheadKeys[at] != std::make_pair(g, a)) ++at;
        if (at == dmx.aheadKeys.size()) {
          dmx.aheadKeys.emplace_back(g, a);
          if (dmx.aheadHeads.size() < dmx.aheadKeys.size()) dmx.aheadHeads.emplace_back();
          const bool track = m.audio.FlagOpenWave != 0;
          // An open track sets the position even if a program runs too; otherwise the beats are
          // followed, with the loops ticked on the panel.
          const ShowPosition pos = track ? TrackPositionAt(m, CLng(static_cast<double>(m.audio.PositionWaveFrame) + a), P)
                                         : BeatPositionAhead(m, a, P, loops);
          HeadsOfGroupAt(m, g, pos, track ? PositionSource::Track : PositionSource::Beats, P,
                         dmx.aheadHeads[at].data());
        }
        heads = dmx.aheadHeads[at].data();
      }
      LightColour colour;
      colour.r = static_cast<int>(std::clamp<Long>(m.stores.GR(g, grp::ColorR), 0, 255));
      colour.g = static_cast<int>(std::clamp<Long>(m.stores.GR(g, grp::ColorG), 0, 255));
      colour.b = static_cast<int>(std::clamp<Long>(m.stores.GR(g, grp::ColorB), 0, 255));
      // The ramp values persist between frames, and rampAt gives each device its own stretch of
      // them.
      RenderDevice(d, heads, colour, Shown(m, g), dmx.ramp.data() + dmx.rampAt[k], P,
                   dmx.sent.data() + static_cast<size_t>(dmx.deviceUniverse[k]) * kDmxSlots);
    }
    if (dmx.testMode != 0 && Stopped(m)) ApplyTest(dmx, P);
    SendSacnDiscovery(dmx, sender, P);
    // A failure only shows on the panel; the protocol stays on and the next frame tries again.
    if (SendDmxUniverses(dmx, sender))
      panel.Label1.setCaption("Отправлено пакетов: " + std::to_string(dmx.packetsSent) +
                              (dmx.portNote.empty() ? "" : "; " + dmx.portNote));
    else
      panel.Label1.setCaption("Ошибка отправки: " + dmx.error);
  }
  // The next tick notes its own heads; a group it skips sends 0.
  dmx.heads.fill(0);
}

void SetDmxPatch(DmxLinkState& dmx, const DmxPatch& patch, DatagramSender* sender) {
  // Copied before PrepareDevices, which replaces the universe list and sets the sequences to 0.
  const std::vector<int> before = dmx.universes;
  const std::vector<Byte> artBefore = dmx.artSequence, sacnBefore = dmx.sacnSequence;
  dmx.patch = patch;
  // With output off the patch is just kept; StartDmxOutput prepares the devices from it.
  if (dmx.protocol == 0) return;
  PrepareDevices(dmx);
  // A universe that stays keeps its sequence, so that receivers take its next packet; one no
  // device uses any more is ended for sACN receivers at once rather than after their timeout.
  std::array<Byte, kSacnDataSize> packet;
  const std::array<Byte, kDmxSlots> zero{};
  for (size_t k = 0; k < before.size() && k < artBefore.size() && k < sacnBefore.size(); ++k) {
    const auto it = std::lower_bound(dmx.universes.begin(), dmx.universes.end(), before[k]);
    if (it != dmx.universes.end() && *it == before[k]) {
      const size_t u = static_cast<size_t>(it - dmx.universes.begin());
      dmx.artSequence[u] = artBefore[k];
      dmx.sacnSequence[u] = sacnBefore[k];
    } else if (dmx.protocol == 2 && sender) {
      Byte sequence = sacnBefore[k];
      for (int rep = 0; rep < 3; ++rep) {
        // The numbering goes on from the universe's last packet, wrapping from 255 to 0, so the
        // three closing packets follow in order.
        BuildSacnData(packet.data(), dmx.cid, before[k], ++sequence, zero.data(), true,
                      static_cast<Byte>(UniversePriority(dmx.patch, before[k])));
        sender->send(dmx.multicast ? SacnMulticastAddress(before[k]) : dmx.address, kSacnPort, packet.data(),
                     packet.size());
      }
    }
  }
}

}  // namespace quillon
