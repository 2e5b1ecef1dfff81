// SPDX-License-Identifier: GPL-3.0-or-later
// The DMX output window driven as a user drives it.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

namespace quillon {
namespace {

// Drives the DMX output window through its controls and checks the result in its status label, in
// the link state and in the datagrams that the headless services record. Each test builds its own
// loaded program, so no setting or packet carries over from one test to the next. The controls act
// on the state as soon as they are set, and the tests then run FrameTick to see what is sent. Host
// names go through a fake lookup, whose answers can be held back with defer and released with
// answerLookups.
struct Started {
  HeadlessServices hs;
  // Must stay below hs: members are built in declaration order and f takes its services from hs.
  // They are destroyed in reverse, so f goes first.
  Fountain f{hs.services()};
  DmxWindow& w = f.frmDmx;
  DmxLinkState& dmx = f.ms.link.dmx;
  Started() { f.load(); }
};

TEST(DmxWindow, OpensFromTheCommunicationsMenuInItsStartState) {
  Started s;
  MenuItem& item = s.f.frmMDI.mnuDmx;
  EXPECT_EQ(item.Caption(), "Выход DMX...");
  EXPECT_EQ(item.parent(), &s.f.frmMDI.mnuCom);
  EXPECT_FALSE(s.w.Visible());
  item.choose();
  EXPECT_TRUE(s.w.Visible());
  EXPECT_EQ(s.w.Caption(), "  Выход DMX");
  struct Text {
    Control& c;
    const char* caption;
  } captions[] = {{s.w.optProtocol(0), "Выкл"},
                  {s.w.optProtocol(1), "Art-Net"},
                  {s.w.optProtocol(2), "sACN"},
                  {s.w.Label4, "Задержка, мс"},
                  {s.w.chkLead, "Упреждение по высоте струи"},
                  {s.w.Label1, "Выкл"},
                  {s.w.lblUniverse, "1"}};
  for (const Text& t : captions) EXPECT_EQ(t.c.Caption(), t.caption) << t.c.name();
  EXPECT_TRUE(s.w.optProtocol(0).Value());
  EXPECT_EQ(s.w.txtAddress.Text(), "127.0.0.1");
  EXPECT_EQ(s.w.txtDelay.Text(), "0");
  EXPECT_EQ(s.w.hsbUniverse.Min(), 0);
  EXPECT_EQ(s.w.hsbUniverse.Max(), 63999);  // the last sACN universe; Art-Net stops at 32767 on use
  EXPECT_EQ(s.w.hsbUniverse.Value(), 1);
  EXPECT_EQ(s.w.chkLead.Value(), 0);
  EXPECT_EQ(s.dmx.protocol, 0);
  // Every control lies inside the window.
  for (Control* c : s.w.controls()) {
    // Catches a control that was moved or widened past the form's edge, where the user could not
    // see all of it.
    EXPECT_LE(c->Left() + c->Width(), s.w.ScaleWidth()) << c->name();
    EXPECT_LE(c->Top() + c->Height(), s.w.ScaleHeight()) << c->name();
  }
  // 27 is the Escape key, which hides the window.
  int esc = 27;
  s.w.KeyPress(esc);
  EXPECT_FALSE(s.w.Visible());
  // The serial panel keeps its own item.
  s.f.frmMDI.mnuComPort.choose();
  EXPECT_TRUE(s.f.frmCom.Visible());
}

TEST(DmxWindow, EnglishCaptions) {
  Started s;
  // The window has not been opened here, so the language switch has to recaption a hidden form
  // too.
  s.f.frmMDI.mnuEnglish.choose();
  EXPECT_EQ(s.w.Caption(), "  DMX Output");
  EXPECT_EQ(s.w.optProtocol(0).Caption(), "Off");
  EXPECT_EQ(s.w.Label2.Caption(), "Address:");
  EXPECT_EQ(s.w.Label3.Caption(), "Universe:");
  EXPECT_EQ(s.w.Label4.Caption(), "Delay, ms");
  EXPECT_EQ(s.w.chkLead.Caption(), "Lead by jet height");
}

TEST(DmxWindow, BadTargetsLeaveTheOutputOffWithTheReason) {
  struct Case {
    int protocol;
    const char* address;
    // The first of four consecutive universes, so the limits lie three below each protocol's last
    // one: 32764 + 3 = 32767 for Art-Net and 63996 + 3 = 63999 for sACN. Starting at 32766 would
    // need 32769.
    int universe;
    const char* message;
  } cases[] = {
      {1, "192.168.1", 1, "Неверный адрес: 192.168.1"},
      {2, "no.such.host", 1, "Неверный адрес: no.such.host"},
      {1, "", 1, "Нет адреса получателя"},
      {2, "127.0.0.1", 0, "Вселенная sACN: от 1 до 63996"},
      {1, "127.0.0.1", 32766, "Вселенная Art-Net: от 0 до 32764"},
  };
  for (const Case& c : cases) {
    Started s;
    s.w.txtAddress.setText(c.address);
    s.w.hsbUniverse.setValue(c.universe);
    // Chosen last, so that the address and the universe are already in place when the choice is
    // checked.
    s.w.optProtocol(c.protocol).setValue(true);
    EXPECT_TRUE(s.w.optProtocol(0).Value()) << c.address;
    EXPECT_EQ(s.dmx.protocol, 0) << c.address;
    EXPECT_EQ(s.w.Label1.Caption(), c.message);
    FrameTick(s.f);
    EXPECT_TRUE(s.hs.datagrams.sent.empty()) << c.address;
  }
}

TEST(DmxWindow, ATargetChangedWhileSendingIsCheckedAtOnce) {
  Started s;
  // The only name this test's lookup can resolve.
  s.hs.datagrams.hosts["controller.local"] = 0x0A000005u;
  s.w.optProtocol(1).setValue(true);
  FrameTick(s.f);
  s.w.txtAddress.setText("10.0.0.9");
  EXPECT_TRUE(s.w.optProtocol(1).Value());
  FrameTick(s.f);
  EXPECT_EQ(s.hs.datagrams.sent.back().address, 0x0A000009u);
  // A name is looked up without waiting for the answer: nothing goes out meanwhile, and the
  // output starts when the answer comes.
  s.hs.datagrams.defer = true;
  s.w.txtAddress.setText("controller.local");
  EXPECT_TRUE(s.w.optProtocol(1).Value());
  EXPECT_EQ(s.w.Label1.Caption(), "Поиск узла: controller.local");
  // Counted after the numeric address has already sent packets, so only growth during the pending
  // lookup would show.
  size_t before = s.hs.datagrams.sent.size();
  FrameTick(s.f);
  EXPECT_EQ(s.hs.datagrams.sent.size(), before);
  s.hs.datagrams.answerLookups();
  // The count starts again at 0 with the new output, although earlier frames have sent packets.
  EXPECT_EQ(s.w.Label1.Caption(), "Отправлено пакетов: 0");
  FrameTick(s.f);
  EXPECT_EQ(s.hs.datagrams.sent.back().address, 0x0A000005u);
  const int lookups = s.hs.datagrams.lookups;
  s.w.hsbUniverse.setValue(9);
  FrameTick(s.f);
  // Byte 14 of an ArtDmx packet is the low byte of its universe. The last packet of the frame
  // carries 9 + 3 = 12.
  EXPECT_EQ(s.hs.datagrams.sent.back().bytes[14], 9 + 3);  // the fourth universe of nine on
  EXPECT_EQ(s.hs.datagrams.sent.back().address, 0x0A000005u);
  EXPECT_EQ(s.hs.datagrams.lookups, lookups);  // the name is not looked up again
  // One past the limit: 32765 + 3 = 32768 no longer fits Art-Net's 15-bit universe, so the running
  // output is switched off.
  s.w.hsbUniverse.setValue(32765);
  EXPECT_TRUE(s.w.optProtocol(0).Value());
  EXPECT_EQ(s.w.Label1.Caption(), "Вселенная Art-Net: от 0 до 32764");
  s.w.hsbUniverse.setValue(9);
  s.w.optProtocol(1).setValue(true);
  // Lookups are still deferred and none is answered here, so this unfinished address has to be
  // refused without waiting for one.
  s.w.txtAddress.setText("10.0.0.");
  EXPECT_TRUE(s.w.optProtocol(0).Value());
  EXPECT_EQ(s.w.Label1.Caption(), "Неверный адрес: 10.0.0.");
  const size_t sent = s.hs.datagrams.sent.size();
  FrameTick(s.f);
  EXPECT_EQ(s.hs.datagrams.sent.size(), sent);
}

TEST(DmxWindow, ALateNameAnswerCountsOnlyForTheChoiceStillMade) {
  Started s;
  s.hs.datagrams.hosts["old.local"] = 0x0A000001u;
  s.hs.datagrams.hosts["new.local"] = 0x0A000002u;
  s.hs.datagrams.defer = true;
  s.w.txtAddress.setText("old.local");
  s.w.optProtocol(1).setValue(true);
  // Typed on before the first answer: only the name now in the box counts.
  s.w.txtAddress.setText("new.local");
  // Releases the answers while new.local is in the box. An answer for old.local that was still
  // accepted could send the packets to 10.0.0.1.
  s.hs.datagrams.answerLookups();
  FrameTick(s.f);
  // Stops the test here if nothing was sent, because back() on an empty list is undefined.
  ASSERT_FALSE(s.hs.datagrams.sent.empty());
  EXPECT_EQ(s.hs.datagrams.sent.back().address, 0x0A000002u);
  // Switched off while a lookup is under way: its answer starts nothing.
  s.w.txtAddress.setText("old.local");
  // The order matters: the name is typed while Art-Net is still on, and the output is switched off
  // before the answer arrives.
  s.w.optProtocol(0).setValue(true);
  s.hs.datagrams.answerLookups();
  EXPECT_EQ(s.dmx.protocol, 0);
  EXPECT_EQ(s.w.Label1.Caption(), "Выкл");
  // A name that does not resolve is refused when the answer comes.
  s.w.txtAddress.setText("nosuch.local");
  s.w.optProtocol(2).setValue(true);
  EXPECT_EQ(s.w.Label1.Caption(), "Поиск узла: nosuch.local");
  s.hs.datagrams.answerLookups();
  EXPECT_TRUE(s.w.optProtocol(0).Value());
  EXPECT_EQ(s.w.Label1.Caption(), "Неверный адрес: nosuch.local");
  const size_t sent = s.hs.datagrams.sent.size();
  FrameTick(s.f);
  EXPECT_EQ(s.hs.datagrams.sent.size(), sent);
}

TEST(DmxWindow, DelayTakesWholeMillisecondsInItsRange) {
  struct Case {
    const char* text;
    bool taken;
    // Read only when taken is true; a refused text is compared with 7 instead.
    Long ms;
  } cases[] = {{"-1000", true, -1000},   {"250", true, 250},  {"+40", true, 40}, {"10000", true, 10000},
               {"-10000", true, -10000}, {"10001", false, 0}, {"abc", false, 0}, {"", false, 0},
               {"-", false, 0},          {"1.5", false, 0},   {" 5", false, 0},  {"99999999999999999999", false, 0}};
  for (const Case& c : cases) {
    Started s;
    // A valid value that differs from the default 0, so a refused text that reset the delay would
    // be noticed. After "10001" the delay must still be 7. The twenty-digit case is too large for
    // 64 bits and must be refused, not wrapped into range.
    s.w.txtDelay.setText("7");
    s.w.txtDelay.setText(c.text);
    EXPECT_EQ(s.dmx.delayMs, c.taken ? c.ms : 7) << c.text;
    if (!c.taken) {
      EXPECT_EQ(s.w.Label1.Caption(), "Задержка: целое число мс от -10000 до 10000") << c.text;
    }
  }
}

TEST(DmxWindow, LeadFollowsItsCheckBox) {
  Started s;
  s.w.chkLead.setValue(1);
  EXPECT_TRUE(s.dmx.lead);
  // Cleared again to show that the state follows the box both ways and does not stay set.
  s.w.chkLead.setValue(0);
  EXPECT_FALSE(s.dmx.lead);
}

}  // namespace
}  // namespace quillon
