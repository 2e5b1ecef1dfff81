/*
 * Turns the heads noted during a tick into DMX slots and sends them as Art-Net or sACN packets,
 * shifting each group in time. DmxStep drives each frame: it stores the present frame in a history
 * ring, takes delayed groups from that ring, computes leading groups from a future show position,
 * and passes the result to SendDmxFrame. DmxLinkState holds the target, sequence counters, ring
 * and error text between frames. Before output starts, the typed address goes through
 * CheckDmxTarget, with a name lookup first where NeedsLookup asks for one, and StartDmxOutput then
 * installs the target and resets the counters and history.
 */
#include "link/dmx_output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "show/head_lookahead.h"

namespace quillon {

namespace {

constexpr char kCidKey[] = "dmx/sacn_cid";

// Two digits for each of the 16 bytes give the 32 characters that CidOf requires when the setting
// is read back.
std::string HexOf(const SacnCid& cid) {
  std::string s;
  char buf[3];
  for (Byte b : cid) {
    std::snprintf(buf, sizeof buf, "%02x", b);
    s += buf;
  }
  return s;
}

// Any other length or a non-hex character gives nothing, which makes LoadSacnCid create a new
// identifier. Both letter cases are accepted.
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

bool Shown(const ModelState& m, int g) { return g >= m.NgrBeg && g <= m.NgrEnd && m.GR(g, grp::GroupeView) == 1; }

// Past frames: a ring of whole frames, grown (and emptied) when a longer delay needs it.
void KeepHistory(DmxLinkState& dmx, const DmxFrame& present, Long back) {
  // No ring is allocated until some group is held back. Once it exists it is fed every frame, even
  // with no delay, so its frames stay consecutive.
  if (back <= 0 && dmx.historyFrames == 0) return;
  // The present frame takes a place too: holding back 2 frames needs a ring of 3. Growing drops
  // the old frames, so delayed groups send 0 until enough new ones are stored.
  if (back + 1 > dmx.historyFrames) {
    dmx.historyFrames = back + 1;
    dmx.history.assign(static_cast<size_t>(dmx.historyFrames) * kDmxChannels, 0);
    dmx.historyNext = 0;
    dmx.historyCount = 0;
  }
  std::copy(present.begin(), present.end(), dmx.history.begin() + static_cast<long>(dmx.historyNext) * kDmxChannels);
  dmx.historyNext = (dmx.historyNext + 1) % dmx.historyFrames;
  dmx.historyCount = std::min(dmx.historyCount + 1, dmx.historyFrames);
}

// The slots of group g as they were `back` frames ago (0 = this frame); nothing before the
// output started.
void FromHistory(const DmxLinkState& dmx, int g, Long back, DmxFrame& out) {
  Byte* to = out.data() + g * kMaxNozzles;
  // historyCount includes the present frame, so with 3 stored the oldest available is back = 2.
  if (back >= dmx.historyCount) {
    std::fill(to, to + kMaxNozzles, Byte{0});
    return;
  }
  // historyNext - 1 is the newest frame. The remainder of a negative number is negative in C++,
  // hence the added historyFrames: with 5 frames, historyNext 1 and back 3, -3 becomes slot 2.
  const Long slot = ((dmx.historyNext - 1 - back) % dmx.historyFrames + dmx.historyFrames) % dmx.historyFrames;
  const Byte* from = dmx.history.data() + static_cast<size_t>(slot) * kDmxChannels + g * kMaxNozzles;
  std::copy(from, from + kMaxNozzles, to);
}

// sACN receivers learn which universes a source sends from a list it sends every 10 s, to the
// discovery group or, when the output goes to one address, to that address.
void SendSacnDiscovery(DmxLinkState& dmx, DatagramSender* sender, double P) {
  if (dmx.protocol != 2 || !sender) return;
  dmx.discoveryMs += P;
  if (dmx.discoveryMs < kSacnDiscoveryIntervalMs) return;
  // Subtracting keeps the remainder, so the average interval stays at 10 s: with P = 33 the sum
  // reaches 10032 and 32 is carried over.
  dmx.discoveryMs -= kSacnDiscoveryIntervalMs;
  if (dmx.discoveryMs >= kSacnDiscoveryIntervalMs) dmx.discoveryMs = 0;  // a frame period above 10 s
  std::array<std::uint16_t, kDmxUniverses> universes;
  for (int u = 0; u < kDmxUniverses; ++u) universes[u] = static_cast<std::uint16_t>(dmx.firstUniverse + u);
  std::array<Byte, kSacnDiscoveryHeader + 2 * kDmxUniverses> packet;
  const std::size_t size = BuildSacnDiscovery(packet.data(), dmx.cid, universes.data(), kDmxUniverses);
  if (sender->send(dmx.multicast ? kSacnDiscoveryAddress : dmx.address, kSacnPort, packet.data(), size))
    ++dmx.packetsSent;
}

}  // namespace

Long DelayFrames(Long delayMs, double P) { return P > 0 ? CLng(delayMs / P) : 0; }

double FlightTimeS(double heightCm) {
  // Written as a negated comparison so that a NaN height also gives 0 instead of reaching the
  // square root.
  if (!(heightCm > 0)) return 0;
  return std::sqrt(2 * heightCm / kGravityCm);
}

Long LeadFrames(double heightCm, double P) { return P > 0 ? CLng(FlightTimeS(heightCm) * 1000 / P) : 0; }

// The sign selects the source in DmxStep. A height of 490.5 cm takes 1 s, or 25 frames at P = 40;
// a delay of 400 ms takes off 10, leaving 15 ahead. A negative delay adds to the lead.
Long GroupAheadFrames(const DmxLinkState& dmx, const ModelState& m, int g, double P) {
  const Long lead = dmx.lead ? LeadFrames(m.GR(g, grp::Height), P) : 0;
  return lead - DelayFrames(dmx.delayMs, P);
}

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

bool IsHostName(const std::string& text) {
  if (text.empty() || text.size() > 253) return false;
  size_t label = 0;
  bool anyLetter = false;
  for (size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '.') {
      // An empty label is tested first, so text[k - 1] is not read when the text begins with a
      // dot.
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

// The limit leaves room for all four universes: the first may be at most 32764 for Art-Net and
// 63996 for sACN. Other protocol values pass unchecked.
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
    if (protocol == 2) {
      t.ok = true;
      t.multicast = true;
      return t;
    }
    t.message = "Нет адреса получателя";
    return t;
  }
  std::optional<std::uint32_t> ip = ParseIpv4(address);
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
  // These two bytes carry the UUID version and variant: byte 6 becomes 0x40..0x4F and byte 8
  // becomes 0x80..0xBF, with the other bits left random.
  dmx.cid[6] = static_cast<Byte>((dmx.cid[6] & 0x0F) | 0x40);
  dmx.cid[8] = static_cast<Byte>((dmx.cid[8] & 0x3F) | 0x80);
  if (settings) settings->setValue(kCidKey, HexOf(dmx.cid));
}

void StartDmxOutput(DmxLinkState& dmx, int protocol, const DmxTarget& target, Long firstUniverse,
                    DatagramSender* sender) {
  // This must run before the fields below are overwritten, because the closing packets go to the
  // old universes and address. It also runs when sACN is restarted with another target.
  if (dmx.protocol == 2 && sender) {
    // Stream_Terminated three times, as receivers expect, so that they let go at once.
    DmxFrame zero{};
    std::array<Byte, kSacnDataSize> packet;
    for (int rep = 0; rep < 3; ++rep)
      for (int u = 0; u < kDmxUniverses; ++u) {
        const int universe = dmx.firstUniverse + u;
        // The count continues from the last data packet, since receivers may discard a packet
        // whose sequence number appears to go backwards.
        dmx.sacnSequence[u] = static_cast<Byte>(dmx.sacnSequence[u] + 1);
        BuildSacnData(packet.data(), dmx.cid, universe, dmx.sacnSequence[u], zero.data() + u * kDmxSlots, true);
        sender->send(dmx.multicast ? SacnMulticastAddress(universe) : dmx.address, kSacnPort, packet.data(),
                     packet.size());
      }
  }
  // Any value other than 1 or 2 turns the output off. target.ok is not read here, so the caller
  // must have checked the target before choosing 1 or 2.
  dmx.protocol = static_cast<Integer>(protocol == 1 || protocol == 2 ? protocol : 0);
  dmx.address = target.address;
  dmx.multicast = target.multicast;
  dmx.firstUniverse = firstUniverse;
  dmx.artSequence.fill(0);
  dmx.sacnSequence.fill(0);
  dmx.history.clear();
  dmx.history.shrink_to_fit();
  dmx.historyFrames = dmx.historyNext = dmx.historyCount = 0;
  dmx.packetsSent = 0;
  dmx.discoveryMs = 0;
  dmx.sent.fill(0);
  dmx.error.clear();
}

bool SendDmxFrame(DmxLinkState& dmx, const DmxFrame& frame, DatagramSender* sender) {
  if (dmx.protocol == 0) return true;
  if (!sender) {
    dmx.error = "нет сети";
    return false;
  }
  // A failed universe does not stop the rest. The error text is that of the last failure, and only
  // a frame with no failures clears it.
  bool ok = true;
  dmx.sent = frame;
  std::array<Byte, kSacnDataSize> packet;  // the larger of the two kinds
  for (int u = 0; u < kDmxUniverses; ++u) {
    const int universe = dmx.firstUniverse + u;
    const Byte* slots = frame.data() + u * kDmxSlots;
    bool sent;
    if (dmx.protocol == 1) {
      // ArtDmx sequences run 1..255; 0 would tell the receiver not to reorder.
      dmx.artSequence[u] = static_cast<Byte>(dmx.artSequence[u] % 255 + 1);
      BuildArtDmx(packet.data(), universe, dmx.artSequence[u], slots);
      sent = sender->send(dmx.address, kArtNetPort, packet.data(), kArtDmxSize);
    } else {
      // Unlike the Art-Net counter, this one wraps from 255 to 0 through the cast to Byte.
      dmx.sacnSequence[u] = static_cast<Byte>(dmx.sacnSequence[u] + 1);
      BuildSacnData(packet.data(), dmx.cid, universe, dmx.sacnSequence[u], slots);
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

void DmxStep(ModelState& m, DmxTickPanel& panel, DatagramSender* sender, double P) {
  DmxLinkState& dmx = m.dmx;
  if (dmx.protocol != 0) {
    DmxFrame present{};
    for (int c = 0; c < kDmxChannels; ++c)
      present[static_cast<size_t>(c)] = HeadByte(dmx.heads[static_cast<size_t>(c)]);
    std::array<Long, kGroups> ahead{};
    Long back = 0;
    // The position moves only under a sound track or a running program; received heads have no
    // future to look into.
    const bool moving = (m.FlagOpenWave != 0 || m.Pusk != 0) && m.FlagCom != 2;
    for (int g = 0; g < kGroups; ++g) {
      ahead[g] = GroupAheadFrames(dmx, m, g, P);
      // With a standing position the lead is dropped and the group sends its present heads.
      if (ahead[g] > 0 && !moving) ahead[g] = 0;
      // One ring serves all groups, so it must reach back as far as the longest hold: shifts of
      // -3, 5 and -1 give 3.
      back = std::max(back, -ahead[g]);
    }
    // Must come before FromHistory, which counts back from the frame stored last and takes it as
    // the present one.
    KeepHistory(dmx, present, back);
    // Groups with no shift keep these bytes; the loop below replaces only the delayed and the
    // leading ones.
    DmxFrame frame = present;
    std::array<Single, kMaxNozzles> heads;
    BeatLoops loops;
    if (panel.chkPetlyaProgr) loops.program = panel.chkPetlyaProgr->Value() == 1;
    if (panel.chkPetlyaScena) loops.scene = panel.chkPetlyaScena->Value() == 1;
    for (int g = 0; g < kGroups; ++g) {
      if (ahead[g] < 0) {
        FromHistory(dmx, g, -ahead[g], frame);
      } else if (ahead[g] > 0) {
        Byte* to = frame.data() + g * kMaxNozzles;
        if (!Shown(m, g)) continue;  // its slots are already 0
        const bool track = m.FlagOpenWave != 0;
        // A sound track gives the future position by adding the lead to its frame number; without
        // one, the beats are run forward under the loop switches.
        const ShowPosition pos = track
                                     ? TrackPositionAt(m, CLng(static_cast<double>(m.PositionWaveFrame) + ahead[g]), P)
                                     : BeatPositionAhead(m, ahead[g], P, loops);
        HeadsOfGroupAt(m, g, pos, track ? PositionSource::Track : PositionSource::Beats, P, heads.data());
        for (int n = 0; n < kMaxNozzles; ++n) to[n] = HeadByte(heads[static_cast<size_t>(n)]);
      }
    }
    SendSacnDiscovery(dmx, sender, P);
    if (SendDmxFrame(dmx, frame, sender))
      panel.Label1.setCaption("Отправлено пакетов: " + std::to_string(dmx.packetsSent));
    else
      panel.Label1.setCaption("Ошибка отправки: " + dmx.error);
  }
  // The next tick notes its own heads; a group it skips sends 0.
  dmx.heads.fill(0);
}

}  // namespace quillon
