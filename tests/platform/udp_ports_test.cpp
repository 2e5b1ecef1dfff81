// SPDX-License-Identifier: GPL-3.0-or-later
// The test setting that moves the lighting network's ports reads only whole, valid pairs.
#include "platform/udp_ports.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace quillon;

// Checks how UdpPortMap turns text such as "6454:40123" into port replacements, and that to()
// gives back the asked port when no valid pair names it. Parse gets the text directly in the first
// test, while FromEnvironment takes it from a variable in the second. A bad entry is dropped
// alone, and the valid ones beside it still count.
TEST(UdpPorts, ReadsPairsAndSkipsWhatIsNotAPair) {
  using Asks = std::vector<std::pair<std::uint16_t, std::uint16_t>>;  // asked port, answer
  const struct {
    const char* text;
    Asks asks;
  } cases[] = {
      {"", {{6454, 6454}, {5568, 5568}}},
      {"6454:40123", {{6454, 40123}, {5568, 5568}, {40123, 40123}}},
      {"6454:40123,5568:40124", {{6454, 40123}, {5568, 40124}}},
      {"6454:1,6454:2", {{6454, 2}}},  // the later entry wins
      {"6454:0", {{6454, 6454}}},      // port 0 is no port to send to
      {"6454:65536", {{6454, 6454}}},
      {"0:5", {{0, 0}}},
      {"6454:-1", {{6454, 6454}}},
      {"6454:12x", {{6454, 6454}}},
      {"6454 :12", {{6454, 6454}}},
      {"6454", {{6454, 6454}}},
      {":12,5568:7", {{5568, 7}, {6454, 6454}}},
      {"junk,,6454:9,", {{6454, 9}}},
      {"65535:1", {{65535, 1}}},
  };
  for (const auto& c : cases) {
    const UdpPortMap map = UdpPortMap::Parse(c.text);
    for (const auto& [asked, answer] : c.asks) EXPECT_EQ(map.to(asked), answer) << '"' << c.text << "\" " << asked;
  }
  // empty() tells whether a valid pair was found, not whether there was text.
  EXPECT_TRUE(UdpPortMap::Parse("6454:0,x").empty());
  EXPECT_FALSE(UdpPortMap::Parse("6454:7").empty());
}

TEST(UdpPorts, TheEnvironmentGivesTheMap) {
  const char* before = getenv(kTestUdpPortsVariable);
  // A copy, because setenv and unsetenv may invalidate the text getenv pointed to. Afterwards the
  // pointer is only tested for null.
  const std::string kept = before ? before : "";
  unsetenv(kTestUdpPortsVariable);
  EXPECT_TRUE(UdpPortMap::FromEnvironment().empty());
  setenv(kTestUdpPortsVariable, "5568:31000", 1);
  // The variable is read at each call: the map was empty before setenv and has the pair now.
  EXPECT_EQ(UdpPortMap::FromEnvironment().to(5568), 31000);
  EXPECT_EQ(UdpPortMap::FromEnvironment().to(6454), 6454);
  // A variable that was not set must be removed again, not left as an empty one.
  if (before)
    setenv(kTestUdpPortsVariable, kept.c_str(), 1);
  else
    unsetenv(kTestUdpPortsVariable);
}
