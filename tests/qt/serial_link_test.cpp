// SPDX-License-Identifier: GPL-3.0-or-later
// The serial link end to end: the program's real serial port on one side of a socat
// pseudo-terminal pair, this test on the other, the program driven by script lines.
#include <gtest/gtest.h>

#include <sstream>

#include "app.h"
#include "pty_pair.h"
#include "platform/headless.h"
#include "script/runner.h"
#include "serial_port_qt.h"
#include "ui/fountain.h"

using namespace quillon;
using quillon::test::PtyPair;

namespace {

struct LinkedProgram {
  PtyPair pty;
  HeadlessServices hs;
  QtSerialPort serial;
  Fountain f{[this] {
    Services s = hs.services();
    s.serial = &serial;
    return s;
  }()};
  std::ostringstream out, err;
  ScriptRunner runner{f, ScriptServices{&hs.files, &hs.sound, &hs.random, &hs.clock, WaitWithEvents}, out, err};

  LinkedProgram() {
    qputenv("QUILLON_COM3", pty.prog().toLocal8Bit());
    f.load();
  }
  ~LinkedProgram() { qunsetenv("QUILLON_COM3"); }
  // Sends bytes from the other end and lets the script sleep until the port holds them all (a
  // loaded machine may relay slowly), then a little longer so nothing more is on its way.
  void send(const std::string& bytes) {
    pty.send(bytes);
    for (int k = 0; k < 150 && serial.bytesWaiting() < static_cast<int>(bytes.size()); ++k) run({"sleep 20"});
    run({"sleep 50"});
  }
  // What the other end has received once at least n bytes arrived (or three seconds passed).
  std::string received(size_t n) {
    std::string all = pty.receive();
    for (int k = 0; k < 150 && all.size() < n; ++k) {
      WaitWithEvents(20);
      all += pty.receive();
    }
    WaitWithEvents(50);
    return all + pty.receive();
  }
  // Runs script lines; returns what the print lines among them wrote.
  std::string run(std::initializer_list<const char*> lines) {
    out.str("");
    for (const char* line : lines) {
      try {
        runner.runLine(line);
      } catch (const ScriptError& e) {
        ADD_FAILURE() << line << ": " << e.reason;
      }
    }
    return out.str();
  }
};

std::string Message(std::initializer_list<int> first) {
  std::string s;
  for (int v : first) s += static_cast<char>(v);
  s.resize(33, 'q');
  return s;
}

}  // namespace

TEST(SerialLink, ReceivesMessagesAndRefusesAShortOne) {
  LinkedProgram p;
  ASSERT_TRUE(p.pty.ready()) << "socat is needed (scripts/setup.sh --tests)";
  EXPECT_EQ(p.run({"set frm1.hsbNstr 4", "click frmCom.Option1(1)", "click frmCom.Option2(1)", "print FlagCom"}),
            "FlagCom = 2\n");
  p.send(Message({0, 255, 1, 200}));
  EXPECT_EQ(p.run({"tick", "print heads", "print frmCom.Label23.BackColor"}),
            "heads = 0 255 1 200\nfrmCom.Label23.BackColor = " + std::to_string(kLinkAccepted) + "\n");
  p.send(Message({9, 9, 9, 9}).substr(0, 32));
  EXPECT_EQ(p.run({"tick", "print heads", "print frmCom.Label23.BackColor", "print BufCom 1"}),
            "heads = 0 255 1 200\nfrmCom.Label23.BackColor = " + std::to_string(kLinkRefused) + "\nBufCom 1 = 255\n");
  p.send(Message({3, 4, 5, 6}));
  EXPECT_EQ(p.run({"tick", "print heads"}), "heads = 3 4 5 6\n");
}

TEST(SerialLink, MalformedMessagesOverTheLineChangeNothing) {
  LinkedProgram p;
  ASSERT_TRUE(p.pty.ready()) << "socat is needed (scripts/setup.sh --tests)";
  p.run({"set frm1.hsbNstr 4", "click frmCom.Option1(1)", "click frmCom.Option2(1)"});
  p.send(Message({11, 22, 33, 44}));
  ASSERT_EQ(p.run({"tick", "print heads"}), "heads = 11 22 33 44\n");
  const std::string good = Message({1, 2, 3, 4});
  const std::string cases[] = {good.substr(0, 1), good.substr(0, 32), good + "z", good + good, std::string(5000, '\0')};
  for (const std::string& bad : cases) {
    p.send(bad);
    EXPECT_EQ(p.run({"tick", "print heads", "print FlagCom"}), "heads = 11 22 33 44\nFlagCom = 2\n")
        << bad.size();
  }
}

TEST(SerialLink, TransmitsThirtyThreeBytesAFrame) {
  LinkedProgram p;
  ASSERT_TRUE(p.pty.ready()) << "socat is needed (scripts/setup.sh --tests)";
  p.run({"set frm1.hsbNstr 4", "click frmCom.Option1(1)", "tick", "sleep 20"});
  // The first frame has no group drawn before it, so it sends blanks; every later frame the heads
  // of the group drawn last.
  EXPECT_EQ(p.received(33), std::string(33, ' '));
  p.run({"tick", "tick", "sleep 20"});
  const std::string heads = std::string(4, static_cast<char>(99)) + std::string(29, ' ');
  EXPECT_EQ(p.received(66), heads + heads);
}

TEST(SerialLink, APortThatGoesAwayFallsBackToStandAlone) {
  LinkedProgram p;
  ASSERT_TRUE(p.pty.ready()) << "socat is needed (scripts/setup.sh --tests)";
  p.run({"click frmCom.Option1(1)", "click frmCom.Option2(1)", "tick"});
  p.pty.stop();
  for (int k = 0; k < 150 && p.serial.failure().empty(); ++k) p.run({"sleep 20"});
  const std::string out = p.run({"tick", "tick", "print FlagCom", "print frmCom.Option1(0)"});
  EXPECT_EQ(out, "FlagCom = 0\nfrmCom.Option1(0) = True\n");
  EXPECT_FALSE(p.f.frmCom.lblPortState.Caption().empty());
  EXPECT_FALSE(p.serial.isOpen());
}

TEST(SerialLink, APortThatCannotBeOpenedFallsBackToStandAlone) {
  LinkedProgram p;
  qputenv("QUILLON_COM5", "/nonexistent/quillon-serial");
  const std::string out =
      p.run({"set frmCom.cboComPort 4", "click frmCom.Option1(1)", "print FlagCom", "print frmCom.Option1(0)"});
  qunsetenv("QUILLON_COM5");
  EXPECT_EQ(out, "FlagCom = 0\nfrmCom.Option1(0) = True\n");
}
