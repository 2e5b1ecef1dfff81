// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "link/com_link.h"
#include "support/started_program.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

// Checks the serial link of a started program, from the option buttons of its panel to the nozzle
// heads after a frame, with a scripted port in place of hardware. Linked lets only port "3" open
// and sets the nozzle count; connect() then chooses the mode, which FlagCom holds as 0
// stand-alone, 1 transmit or 2 receive. Tests put bytes in the port's incoming buffer or read what
// was written, and tickHeads() runs one frame between. A connection must come before the frame,
// since FlagCom decides where the heads come from.
struct Linked : test::StartedProgram {
  ComWindow& com = f.frmCom;
  explicit Linked(int nozzles = 4) : StartedProgram(64, 48) {
    hs.serial.openable = {"3"};
    f.frm1.hsbNstr.setValue(nozzles);
  }
  void connect(bool receive) {
    com.Option1(1).setValue(true);
    // Holds only while Option2(0) is still chosen, as on a fresh program; after an earlier receive
    // the mode goes straight to 2. A failed ASSERT leaves connect() alone, and the calling test
    // runs on.
    ASSERT_EQ(m.link.FlagCom, 1);
    if (receive) com.Option2(1).setValue(true);
  }
  std::vector<float> tickHeads() {
    FrameTick(f);
    return m.render.heads;
  }
};

// Builds a message of exactly kLinkMessageLength bytes, one per head from the front, with 'x' as
// filler. The cast keeps the bit pattern, so 255 travels as byte 0xFF; values beyond the length
// would be cut off.
std::string Message(std::initializer_list<int> first) {
  std::string s;
  for (int v : first) s += static_cast<char>(v);
  s.resize(kLinkMessageLength, 'x');
  return s;
}

}  // namespace

TEST(ComPanel, StartsStandAloneWithTheModeButtonsDisabled) {
  Linked l;
  EXPECT_TRUE(l.com.Option1(0).Value());
  EXPECT_EQ(l.com.cboComPort.Text(), "3");
  EXPECT_EQ(l.com.cboComPort.List(9), "10");
  EXPECT_TRUE(l.com.Option2(0).Value());
  EXPECT_FALSE(l.com.Option2(0).Enabled());
  EXPECT_FALSE(l.com.Option2(1).Enabled());
  EXPECT_EQ(l.com.Label1.Caption(), "0");
}

TEST(ComPanel, ConnectingOpensThePortAndTheModeFollowsTheOptions) {
  Linked l;
  l.connect(false);
  EXPECT_TRUE(l.hs.serial.opened);
  EXPECT_EQ(l.hs.serial.openedPort, "3");
  EXPECT_FALSE(l.com.cboComPort.Enabled());
  EXPECT_TRUE(l.com.Option2(1).Enabled());
  EXPECT_EQ(l.com.Label1.Caption(), "1");
  l.com.Option2(1).setValue(true);
  EXPECT_EQ(l.m.link.FlagCom, 2);
  EXPECT_EQ(l.com.Label1.Caption(), "2");
  l.com.Option1(0).setValue(true);
  EXPECT_EQ(l.m.link.FlagCom, 0);
  EXPECT_FALSE(l.hs.serial.opened);
  EXPECT_TRUE(l.com.cboComPort.Enabled());
  EXPECT_FALSE(l.com.Option2(0).Enabled());
  // Receive stays chosen for the next connection.
  l.com.Option1(1).setValue(true);
  EXPECT_EQ(l.m.link.FlagCom, 2);
}

TEST(ComPanel, APortThatDoesNotOpenFallsBackToStandAlone) {
  Linked l;
  // Index 9 is port "10", which is not in openable, so the opening fails.
  l.com.cboComPort.setListIndex(9);
  l.com.Option1(1).setValue(true);
  EXPECT_TRUE(l.com.Option1(0).Value());
  EXPECT_FALSE(l.com.Option1(1).Value());
  EXPECT_EQ(l.m.link.FlagCom, 0);
  EXPECT_TRUE(l.com.cboComPort.Enabled());
  EXPECT_FALSE(l.com.Option2(1).Enabled());
  EXPECT_NE(l.com.lblPortState.Caption().find("10"), std::string::npos);
}

TEST(ComLink, ReceivedMessageWithZeroAndHighBytesSetsTheHeads) {
  Linked l;
  l.connect(true);
  // Byte 0 would end a C string and 255 and 128 are negative in a signed char, so these values
  // catch both kinds of mishandling.
  l.hs.serial.incoming = Message({0, 255, 7, 128});
  EXPECT_EQ(l.tickHeads(), (std::vector<float>{0, 255, 7, 128}));
  EXPECT_EQ(l.com.Label23.BackColor(), kLinkAccepted);
  EXPECT_EQ(l.com.Label5.Caption(), "33");
  EXPECT_EQ(l.m.link.BufCom[1], 255);
  EXPECT_EQ(l.m.link.StrCom.substr(0, 33), Message({0, 255, 7, 128}));
  EXPECT_EQ(l.m.link.StrCom.size(), 2048u);
  // Nothing new: the heads of the last accepted message stay.
  EXPECT_EQ(l.tickHeads(), (std::vector<float>{0, 255, 7, 128}));
  EXPECT_EQ(l.com.Label23.Caption(), "В буфере нет данных");
  EXPECT_EQ(l.com.Label23.BackColor(), kLinkRefused);
}

TEST(ComLink, NothingReceivedMeansEveryHeadZero) {
  Linked l;
  l.connect(true);
  EXPECT_EQ(l.tickHeads(), (std::vector<float>{0, 0, 0, 0}));
  EXPECT_EQ(l.com.Label23.BackColor(), kLinkRefused);
}

TEST(ComLink, MalformedMessagesChangeNothing) {
  const std::string good = Message({10, 20, 30, 40});
  // The lengths are 0, 1, 32, 34, 66, 1000 and 70000, against the accepted 33. Two whole messages
  // in one read are refused too, instead of the first being taken.
  const std::string cases[] = {
      "",
      std::string(1, '\x63'),
      good.substr(0, 32),
      good + "y",
      good + good,
      std::string(1000, '\xFF'),
      std::string(70000, '\x01'),
  };
  for (const std::string& bad : cases) {
    // A fresh program for each case, given a good message first, so that the heads and buffers
    // hold known values that a bad message could spoil.
    Linked l;
    l.connect(true);
    l.hs.serial.incoming = good;
    ASSERT_EQ(l.tickHeads(), (std::vector<float>{10, 20, 30, 40}));
    const std::vector<Byte> buf = l.m.link.BufCom;
    const std::string str = l.m.link.StrCom;
    l.hs.serial.incoming = bad;
    EXPECT_EQ(l.tickHeads(), (std::vector<float>{10, 20, 30, 40})) << bad.size();
    EXPECT_EQ(l.m.link.BufCom, buf) << bad.size();
    EXPECT_EQ(l.m.link.StrCom, str) << bad.size();
    EXPECT_EQ(l.com.Label23.BackColor(), kLinkRefused) << bad.size();
    // The limit counts UTF-8 bytes, and a Cyrillic letter or a middle dot takes two, so even 70000
    // received bytes give a short caption.
    EXPECT_LE(l.com.Label23.Caption().size(), 2 * kLinkShownBytes + 3) << bad.size();
    EXPECT_EQ(l.m.link.FlagCom, 2);
  }
}

TEST(ComLink, AMessageSplitOverTwoFramesIsRefusedTwice) {
  Linked l;
  l.connect(true);
  const std::string msg = Message({50, 60, 70, 80});
  // The parts are 16 and 17 bytes. Neither is kept for the next frame, so the whole message sent
  // afterwards is accepted.
  l.hs.serial.incoming = msg.substr(0, 16);
  EXPECT_EQ(l.tickHeads(), (std::vector<float>{0, 0, 0, 0}));
  l.hs.serial.incoming = msg.substr(16);
  EXPECT_EQ(l.tickHeads(), (std::vector<float>{0, 0, 0, 0}));
  l.hs.serial.incoming = msg;
  EXPECT_EQ(l.tickHeads(), (std::vector<float>{50, 60, 70, 80}));
}

TEST(ComLink, NozzlesPastTheMessageTakeTheRestOfTheText) {
  Linked l(40);
  l.connect(true);
  l.hs.serial.incoming = std::string(33, '\x05');
  const std::vector<float> heads = l.tickHeads();
  ASSERT_EQ(heads.size(), 40u);
  // Index 32 is the last byte of the 33-byte message; later nozzles read on into StrCom.
  EXPECT_EQ(heads[32], 5);
  EXPECT_EQ(heads[33], 32);  // the blank padding of StrCom
}

TEST(ComLink, APeerThatNeverStopsSendingDoesNotHoldTheFrame) {
  struct Flooding : ScriptedSerialPort {
    int reads = 0;
    // Data always seems to be waiting, so a loop that reads until the port is empty would never
    // return.
    int bytesWaiting() override { return 1000; }
    std::string readAll() override {
      ++reads;
      return std::string(33, '\x09');
    }
  } flood;
  Linked l;
  // Replaces the port before connect() opens it, and needs its own openable list. flood is
  // declared before the program, so it outlives the pointer held here.
  l.f.sv.serial = &flood;
  flood.openable = {"3"};
  l.connect(true);
  // One 33-byte read is accepted; two joined would make 66 bytes and be refused.
  EXPECT_EQ(l.tickHeads(), (std::vector<float>{9, 9, 9, 9}));
  EXPECT_EQ(flood.reads, 1 + kLinkMaxRereads);
}

TEST(ComLink, TransmitSendsTheHeadsOfTheLastGroupThenBlanks) {
  Linked l;
  l.connect(false);
  FrameTick(l.f);
  FrameTick(l.f);
  ASSERT_EQ(l.hs.serial.written.size(), 2u);
  // The first frame sends what the buffer held at start-up, the second the heads of the first.
  EXPECT_EQ(l.hs.serial.written[0], std::string(33, ' '));
  // Four heads at 99 and 29 blanks make up the 33 bytes.
  EXPECT_EQ(l.hs.serial.written[1], std::string(4, static_cast<char>(99)) + std::string(29, ' '));
  EXPECT_EQ(l.m.link.StrCom.size(), 2048u);
  EXPECT_EQ(l.com.Label50.Caption(), std::to_string(kSerialSent));
}

TEST(ComLink, APortThatFailsWhileOpenFallsBackToStandAloneWithTheReason) {
  for (bool receive : {false, true}) {
    Linked l;
    l.connect(receive);
    FrameTick(l.f);
    // The port fails after a frame that worked, so the fallback happens within a tick, not while
    // connecting.
    l.hs.serial.failed = "устройство отключено";
    FrameTick(l.f);
    EXPECT_EQ(l.m.link.FlagCom, 0) << receive;
    EXPECT_TRUE(l.com.Option1(0).Value());
    EXPECT_FALSE(l.hs.serial.opened);
    EXPECT_NE(l.com.lblPortState.Caption().find("устройство отключено"), std::string::npos);
    // The program goes on: the next frame computes its own heads again.
    FrameTick(l.f);
    EXPECT_EQ(l.m.render.heads, (std::vector<float>{99, 99, 99, 99}));
  }
}

TEST(ComLink, ReceivedBytesAsTheLabelShowsThem) {
  // The bytes are Windows-1251 and the expected text is UTF-8. Control bytes and 0x80 and 0x99
  // become middle dots. The explicit length 3 is needed because the literal starts with a zero
  // byte.
  struct Case {
    std::string bytes, shown;
  } cases[] = {
      {"AZ 09", "AZ 09"},
      {std::string("\0\x1F\x7F", 3), "···"},
      {"\xC0\xDF\xE0\xFF", "АЯая"},
      {"\xA8\xB8", "Ёё"},
      {"\x80\x99", "··"},
  };
  for (const Case& c : cases) EXPECT_EQ(LinkBytesText(c.bytes), c.shown);
}
