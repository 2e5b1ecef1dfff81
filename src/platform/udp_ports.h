// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the lighting network's well-known UDP ports really are. Tests must never need 6454 or
// 5568 to be free (a console or a DMX daemon on the machine may hold them), so a test binds its
// listener to a port the system chooses and tells the program to use that port instead:
//   QUILLON_TEST_UDP_PORTS=6454:40123,5568:40124   in the started program's environment, or
//   sender.ports = UdpPortMap::Parse("6454:40123")  on a sender made in the test's own process.
// Every socket that sends to or binds a well-known port asks `ports.to(port)` first; without the
// variable every port is itself. It is a test setting only: no window offers it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quillon {

inline constexpr const char* kTestUdpPortsVariable = "QUILLON_TEST_UDP_PORTS";

class UdpPortMap {
 public:
  // "FROM:TO" pairs separated by commas; an entry that is not two ports from 1 to 65535 is
  // skipped, so that a mistyped setting cannot send to port 0.
  static UdpPortMap Parse(const std::string& text);
  // The map the environment variable above gives; empty when it is unset.
  static UdpPortMap FromEnvironment();

  std::uint16_t to(std::uint16_t port) const;
  bool empty() const { return moves_.empty(); }

 private:
  std::vector<std::pair<std::uint16_t, std::uint16_t>> moves_;
};

}  // namespace quillon
