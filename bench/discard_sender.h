// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A datagram sender that sends nothing and counts the bytes: what the output's own work costs,
// with no socket in the way.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/services.h"

namespace quillon::bench {

class DiscardSender : public DatagramSender {
 public:
  void resolve(const std::string&, Resolved done) override { done(std::nullopt); }
  bool send(std::uint32_t, std::uint16_t, const std::uint8_t* data, std::size_t size) override {
    benchmark::DoNotOptimize(data);
    bytes += size;
    return true;
  }
  std::string lastError() const override { return {}; }
  std::size_t bytes = 0;
};

}  // namespace quillon::bench
