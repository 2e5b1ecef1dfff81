// SPDX-License-Identifier: GPL-3.0-or-later
// What the DMX output adds to a frame tick: all 2048 channels of a full fountain (16 groups of
// 128 nozzles) out as four universes.
//   Ours:  the output step of the tick (slot bytes from the heads, history, packets, sends);
//   Floor: the least any sender does: every head made a byte by one multiply and a truncation,
//          the 2048 bytes copied into four prepared packets and the four datagrams handed over;
//   Peer:  packets built as a competent developer would at first: a vector per packet, fields
//          appended one by one, the slots converted on the way;
// each with the datagrams discarded (the building alone) and sent over a real UDP socket to
// loopback (127.0.0.2, where nothing listens). The lead adds the heads of a coming position for
// every group; it is measured as well.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

#include "link/dmx_output.h"
#include "link/dmx_packets.h"
#include "discard_sender.h"
#include "platform/headless.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

using bench::DiscardSender;

class SocketSender : public DatagramSender {
 public:
  SocketSender() : fd_(socket(AF_INET, SOCK_DGRAM, 0)) {}
  ~SocketSender() override { close(fd_); }
  void resolve(const std::string&, Resolved done) override { done(std::nullopt); }
  bool send(std::uint32_t address, std::uint16_t port, const std::uint8_t* data, std::size_t size) override {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(address);
    return sendto(fd_, data, size, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) == static_cast<ssize_t>(size);
  }
  std::string lastError() const override { return "send failed"; }

 private:
  int fd_;
};

constexpr std::uint32_t kTarget = 0x7F000002u;

// A full fountain after one tick, its output switched on.
struct Full {
  HeadlessServices hs;
  std::unique_ptr<Fountain> f;
  std::array<Single, kDmxChannels> heads;
  Full(int protocol, bool lead) {
    f = std::make_unique<Fountain>(hs.services());
    f->load();
    ModelState& m = f->ms;
    for (int g = 0; g < kGroups; ++g) {
      m.stores.GR(g, grp::GroupeView) = 1;
      m.stores.GR(g, grp::Nstr) = kMaxNozzles;
      m.stores.GR(g, grp::Height) = 200 + 100 * g;
      m.stores.Scen(0, scen::SmSm, g) = 50;
      m.stores.Scen(0, scen::ASm, g) = 40;
      m.stores.Scen(0, scen::AA, g) = 10;
    }
    for (int c = 0; c < kDmxChannels; ++c) heads[static_cast<size_t>(c)] = static_cast<Single>(c % 100);
    m.link.dmx.heads = heads;
    DmxTarget t;
    t.ok = true;
    t.address = kTarget;
    LoadSacnCid(m.link.dmx, nullptr);
    StartDmxOutput(m.link.dmx, protocol, t, 1, nullptr);
    m.link.dmx.lead = lead;
    m.audio.FlagOpenWave = lead ? True : False;  // a track moves the position, so the lead looks ahead
    m.audio.PositionWaveFrame = 40;
  }
  void step(DatagramSender& net) {
    ModelState& m = f->ms;
    DmxStep(m, f->frmDmx.tickPanel, &net, 40);
    // The tick notes every head again before the next step.
    m.link.dmx.heads = heads;
  }
};

std::unique_ptr<DatagramSender> Network(bool loopback) {
  if (loopback) return std::make_unique<SocketSender>();
  return std::make_unique<DiscardSender>();
}

void Ours(benchmark::State& state, int protocol, bool lead, bool loopback) {
  Full full(protocol, lead);
  const auto net = Network(loopback);
  for (auto _ : state) full.step(*net);
  state.SetItemsProcessed(state.iterations() * kDmxChannels);
}

// The slots copied into four packets whose headers are ready, and the four sends.
void Floor(benchmark::State& state, int protocol, bool loopback) {
  const auto owned = Network(loopback);
  DatagramSender& net = *owned;
  std::array<Single, kDmxChannels> heads;
  for (int c = 0; c < kDmxChannels; ++c) heads[static_cast<size_t>(c)] = static_cast<Single>(c % 100);
  DmxFrame frame;
  const std::size_t header = protocol == 1 ? 18 : 126, size = protocol == 1 ? kArtDmxSize : kSacnDataSize;
  std::vector<Byte> packets(kDmxUniverses * size, 0);
  for (auto _ : state) {
    // Every head becomes a byte at least by a multiply and a conversion.
    for (int c = 0; c < kDmxChannels; ++c)
      frame[static_cast<size_t>(c)] = static_cast<Byte>(static_cast<int>(heads[static_cast<size_t>(c)] * 2.58f));
    for (int u = 0; u < kDmxUniverses; ++u) {
      Byte* p = packets.data() + u * size;
      std::memcpy(p + header, frame.data() + u * kDmxSlots, kDmxSlots);
      net.send(kTarget, protocol == 1 ? kArtNetPort : kSacnPort, p, size);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kDmxChannels);
}

void Peer(benchmark::State& state, bool loopback) {
  const auto owned = Network(loopback);
  DatagramSender& net = *owned;
  std::vector<float> heads(kDmxChannels);
  for (int c = 0; c < kDmxChannels; ++c) heads[static_cast<size_t>(c)] = static_cast<float>(c % 100);
  Byte sequence = 0;
  for (auto _ : state) {
    ++sequence;
    for (int u = 0; u < kDmxUniverses; ++u) {
      std::vector<Byte> p;
      const char id[] = "Art-Net";
      p.insert(p.end(), id, id + 8);
      for (Byte b : {Byte{0x00}, Byte{0x50}, Byte{0}, Byte{14}, sequence, Byte{0}, static_cast<Byte>(1 + u), Byte{0},
                     Byte{2}, Byte{0}})
        p.push_back(b);
      for (int s = 0; s < kDmxSlots; ++s) p.push_back(HeadByte(heads[static_cast<size_t>(u * kDmxSlots + s)]));
      net.send(kTarget, kArtNetPort, p.data(), p.size());
    }
  }
  state.SetItemsProcessed(state.iterations() * kDmxChannels);
}

}  // namespace

BENCHMARK_CAPTURE(Ours, ArtNetBuild, 1, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, ArtNetBuild, 1, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Peer, ArtNetBuild, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Ours, SacnBuild, 2, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, SacnBuild, 2, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Ours, ArtNetLoopback, 1, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, ArtNetLoopback, 1, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Peer, ArtNetLoopback, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Ours, SacnLoopback, 2, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, SacnLoopback, 2, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Ours, ArtNetLeadAllGroups, 1, true, false)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
