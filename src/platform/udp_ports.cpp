// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/udp_ports.h"

#include <charconv>
#include <cstdlib>

namespace quillon {

namespace {

// The whole range must be one decimal number: from_chars skips no leading space and takes no plus
// sign, and stopping short of end, as in "6454x", or overflowing fails too. port is written only
// on success.
bool ReadPort(const char* begin, const char* end, std::uint16_t& port) {
  unsigned v = 0;
  const auto r = std::from_chars(begin, end, v);
  if (r.ec != std::errc() || r.ptr != end || v < 1 || v > 65535) return false;
  port = static_cast<std::uint16_t>(v);
  return true;
}

}  // namespace

UdpPortMap UdpPortMap::Parse(const std::string& text) {
  UdpPortMap map;
  std::size_t start = 0;
  // For "6454:40123,5568:40124" start goes 0, 11, 22, and 22 is past the size of 21, which ends
  // the loop.
  while (start <= text.size()) {
    std::size_t stop = text.find(',', start);
    if (stop == std::string::npos) stop = text.size();
    const std::string entry = text.substr(start, stop - start);
    const std::size_t colon = entry.find(':');
    std::uint16_t from = 0;
    std::uint16_t to = 0;
    if (colon != std::string::npos && ReadPort(entry.data(), entry.data() + colon, from) &&
        ReadPort(entry.data() + colon + 1, entry.data() + entry.size(), to)) {
      // A later entry for the same port wins, as a later assignment would.
      bool replaced = false;
      for (auto& m : map.moves_)
        if (m.first == from) {
          m.second = to;
          replaced = true;
        }
      // Each source port is held once, so the first match in to() is the only one.
      if (!replaced) map.moves_.emplace_back(from, to);
    }
    start = stop + 1;
  }
  return map;
}

UdpPortMap UdpPortMap::FromEnvironment() {
  const char* v = std::getenv(kTestUdpPortsVariable);
  return v ? Parse(v) : UdpPortMap{};
}

// One step only: with "1:2,2:3" port 1 gives 2, not 3.
std::uint16_t UdpPortMap::to(std::uint16_t port) const {
  for (const auto& m : moves_)
    if (m.first == port) return m.second;
  return port;
}

}  // namespace quillon
