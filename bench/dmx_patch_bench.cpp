// SPDX-License-Identifier: GPL-3.0-or-later
// What a patch of real devices adds to the DMX output of a frame: a full fountain (16 groups of
// 128 nozzles, every nozzle with water) out through
//   Default:  today's layout, 16 head devices over four universes;
//   Patched:  200 devices over six universes: per group ten valve rows of one slot a nozzle, a
//             16-bit pump and an RGBW light for the whole group, and eight two-channel drives;
//             the pumps ramp and some devices carry a latency.
// The datagrams are discarded: the building is what differs. The difference of the two is the
// patch's cost per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "link/dmx_output.h"
#include "link/dmx_patch.h"
#include "discard_sender.h"
#include "platform/headless.h"
#include "ui/fountain.h"

using namespace quillon;

namespace {

using bench::DiscardSender;

DmxPatch TwoHundredDevices() {
  DmxPatch p;
  p.custom = true;
  for (int g = 0; g < kGroups; ++g) {
    const int universe = 1 + g / 3, base = 1 + (g % 3) * 134;
    for (int r = 0; r < 10; ++r) {
      DmxDevice v;
      v.kind = DmxDeviceKind::Valve;
      v.group = g;
      v.first = r * 13;
      v.last = r == 9 ? kMaxNozzles - 1 : r * 13 + 12;
      v.universe = universe;
      v.address = base + v.first;
      v.threshold = 20;
      p.devices.push_back(v);
    }
    DmxDevice pump;
    pump.kind = DmxDeviceKind::Pump;
    pump.group = g;
    pump.last = kMaxNozzles - 1;
    pump.perGroup = pump.wide = true;
    pump.universe = universe;
    pump.address = base + 128;
    pump.minimum = 20;
    pump.ramp = 50;
    pump.latencyMs = 80 * (g % 3);
    p.devices.push_back(pump);
    DmxDevice light = pump;
    light.kind = DmxDeviceKind::Rgbw;
    light.wide = false;
    light.address = base + 130;
    light.latencyMs = 0;
    p.devices.push_back(light);
  }
  for (int k = 0; k < 8; ++k) {
    DmxDevice d;
    d.kind = DmxDeviceKind::Pump2;
    d.group = 2 * k;
    d.last = kMaxNozzles - 1;
    d.perGroup = true;
    d.universe = 7;
    d.address = 1 + 2 * k;
    p.devices.push_back(d);
  }
  return p;
}

struct Full {
  HeadlessServices hs;
  std::unique_ptr<Fountain> f;
  std::array<Single, kDmxChannels> heads;
  explicit Full(bool patched) {
    f = std::make_unique<Fountain>(hs.services());
    f->load();
    ModelState& m = f->ms;
    for (int g = 0; g < kGroups; ++g) {
      m.stores.GR(g, grp::GroupeView) = 1;
      m.stores.GR(g, grp::Nstr) = kMaxNozzles;
    }
    for (int c = 0; c < kDmxChannels; ++c) heads[static_cast<size_t>(c)] = static_cast<Single>(c % 100);
    m.link.dmx.heads = heads;
    if (patched) m.link.dmx.patch = TwoHundredDevices();
    DmxTarget t;
    t.ok = true;
    t.address = 0x7F000002u;
    StartDmxOutput(m.link.dmx, 1, t, 1, nullptr);
  }
  void step(DatagramSender& net) {
    DmxStep(f->ms, f->frmDmx.tickPanel, &net, 40);
    f->ms.link.dmx.heads = heads;
  }
};

void Output(benchmark::State& state, bool patched) {
  Full full(patched);
  if (patched && (full.f->ms.link.dmx.live.size() != 200 || !CheckPatch(full.f->ms.link.dmx.live, 1).ok)) {
    state.SkipWithError("the patch is not 200 clean devices");
    return;
  }
  DiscardSender net;
  for (auto _ : state) full.step(net);
  state.counters["devices"] = static_cast<double>(full.f->ms.link.dmx.live.size());
  state.counters["universes"] = static_cast<double>(full.f->ms.link.dmx.universes.size());
}

}  // namespace

BENCHMARK_CAPTURE(Output, Default, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Output, Patched200, true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
