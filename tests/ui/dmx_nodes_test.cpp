// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "link/dmx_packets.h"
#include "platform/headless.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

// An ArtPollReply as a node sends it: 239 bytes, its address, names and up to four ports.
std::vector<Byte> Reply(std::uint32_t ip, const char* shortName, const char* longName, int net, int sub,
                        std::vector<std::pair<Byte, Byte>> ports /* type, switch */, Byte bind = 0) {
  std::vector<Byte> p(239, 0);
  std::memcpy(p.data(), "Art-Net", 8);
  p[8] = 0x00;
  p[9] = 0x21;
  p[10] = static_cast<Byte>(ip >> 24);
  p[11] = static_cast<Byte>(ip >> 16);
  p[12] = static_cast<Byte>(ip >> 8);
  p[13] = static_cast<Byte>(ip);
  p[14] = 0x36;  // port 6454, low byte first
  p[15] = 0x19;
  p[18] = static_cast<Byte>(net);
  p[19] = static_cast<Byte>(sub);
  std::strncpy(reinterpret_cast<char*>(p.data() + 26), shortName, 17);
  std::strncpy(reinterpret_cast<char*>(p.data() + 44), longName, 63);
  p[173] = static_cast<Byte>(ports.size());
  for (size_t k = 0; k < ports.size(); ++k) {
    p[174 + k] = ports[k].first;
    p[186 + k] = ports[k].second;  // inputs
    p[190 + k] = ports[k].second;  // outputs
  }
  p[211] = bind;
  return p;
}

}  // namespace

TEST(ArtPoll, PacketAndRepliesReadAsTheyAreMeant) {
  std::array<Byte, kArtPollSize> poll{};
  BuildArtPoll(poll.data());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(poll.data())), "Art-Net");
  EXPECT_EQ(poll[8], 0x00);
  EXPECT_EQ(poll[9], 0x20);
  EXPECT_EQ(poll[11], 14);

  const auto node = Reply(0x7F000001u, "QTEST", "Quillon test node", 1, 2, {{0x80, 3}, {0x40, 5}, {0xC0, 15}});
  const auto n = ParseArtPollReply(node.data(), node.size());
  ASSERT_TRUE(n);
  EXPECT_EQ(n->address, 0x7F000001u);
  EXPECT_EQ(n->shortName, "QTEST");
  EXPECT_EQ(n->longName, "Quillon test node");
  ASSERT_EQ(n->ports.size(), 3u);
  EXPECT_EQ(n->ports[0].universe, 0x123);  // net 1, sub-net 2, switch 3
  EXPECT_TRUE(n->ports[0].output);
  EXPECT_FALSE(n->ports[0].input);
  EXPECT_EQ(n->ports[1].universe, 0x125);
  EXPECT_TRUE(n->ports[1].input);
  EXPECT_EQ(n->ports[2].universe, 0x12F);

  // What is no reply is nothing: too short, another operation, another protocol; a name that
  // fills its field ends there.
  std::vector<Byte> shortOne(node.begin(), node.begin() + 150);
  std::vector<Byte> dmx = node;
  dmx[9] = 0x50;
  std::vector<Byte> other = node;
  other[0] = 'X';
  for (const auto* bad : {&shortOne, &dmx, &other}) EXPECT_FALSE(ParseArtPollReply(bad->data(), bad->size()));
  EXPECT_FALSE(ParseArtPollReply(nullptr, 300));
  std::vector<Byte> full = node;
  std::memset(full.data() + 26, 'A', 18);
  std::memset(full.data() + 44, 'B', 64);
  full[173] = 200;  // more ports than a reply holds
  const auto f = ParseArtPollReply(full.data(), full.size());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->shortName, std::string(17, 'A'));
  EXPECT_EQ(f->longName, std::string(63, 'B'));
  EXPECT_EQ(f->ports.size(), 4u);
}

TEST(ArtPoll, TheDmxWindowListsTheNodesAndPicksOneAsTarget) {
  HeadlessServices hs;
  Fountain f(hs.services());
  f.load();
  DmxWindow& w = f.frmDmx;
  w.txtAddress.setText("10.0.0.9");
  w.cmdPoll.Click();
  const auto& sent = hs.datagrams.sent;
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].address, 0x0A000009u);  // the typed node
  EXPECT_EQ(sent[1].address, 0xFFFFFFFFu);  // and everyone
  for (const auto& d : sent) {
    EXPECT_EQ(d.port, kArtNetPort);
    EXPECT_EQ(d.bytes.size(), kArtPollSize);
  }
  EXPECT_EQ(w.Label1.Caption(), "Опрос узлов Art-Net");
  hs.datagrams.deliver(0x0A000009u, 6454, Reply(0x0A000009u, "Pumps", "Pump room node", 0, 0, {{0x80, 1}, {0x80, 3}}));
  hs.datagrams.deliver(0x0A00000Bu, 6454, Reply(0x0A00000Bu, "Lights", "Lights", 0, 1, {{0x80, 0}}));
  hs.datagrams.deliver(0x0A000009u, 6454, Reply(0x0A000009u, "Pumps", "Pump room node", 0, 0, {{0x80, 1}, {0x80, 3}}));
  hs.datagrams.deliver(0x0A00000Cu, 6454, std::vector<Byte>(kArtPollSize, 0));
  ASSERT_EQ(w.lstNodes.ListCount(), 2);  // a node answering twice is listed once
  EXPECT_EQ(w.lstNodes.List(0), "10.0.0.9  Pumps (Pump room node), порты: 1 вых, 3 вых");
  EXPECT_EQ(w.lstNodes.List(1), "10.0.0.11  Lights, порты: 16 вых");
  w.optProtocol(1).setValue(true);
  w.lstNodes.setListIndex(1);
  EXPECT_EQ(w.txtAddress.Text(), "10.0.0.11");
  EXPECT_EQ(f.ms.link.dmx.address, 0x0A00000Bu);  // the running output goes there at once
  EXPECT_EQ(f.ms.link.dmx.protocol, 1);

  // Without the Art-Net port the program still sends, and says what it cannot hear.
  hs.datagrams.portBusy = "address in use";
  w.cmdPoll.Click();
  EXPECT_EQ(w.lstNodes.ListCount(), 0);
  EXPECT_EQ(w.Label1.Caption(), "Опрос узлов Art-Net; порт 6454 занят (address in use): ответы на ArtPoll не придут");
  FrameTick(f);
  EXPECT_EQ(w.Label1.Caption(),
            "Отправлено пакетов: 4; порт 6454 занят (address in use): ответы на ArtPoll не придут");
}
