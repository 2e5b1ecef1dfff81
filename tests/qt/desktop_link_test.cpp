// SPDX-License-Identifier: GPL-3.0-or-later
// The communications panel on real widgets with the real frame clock: a user connects, and the
// running program sends a message every frame to the other end of a pseudo-terminal pair.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>

#include "binding.h"
#include "pty_pair.h"
#include "serial_port_qt.h"
#include "services_qt.h"
#include "platform/headless.h"
#include "ui/fountain.h"

using namespace quillon;

TEST(DesktopLink, AConnectedPanelSendsAMessageEveryFrame) {
  test::PtyPair pty;
  ASSERT_TRUE(pty.ready()) << "socat is needed (scripts/setup.sh --tests)";
  qputenv("QUILLON_COM3", pty.prog().toLocal8Bit());
  QtClock clock;
  QtSerialPort serial;
  HeadlessServices hs;
  Services sv = hs.services();
  sv.clock = &clock;
  sv.serial = &serial;
  Fountain f(sv);
  Desktop desktop(f);
  desktop.start();
  f.frmMDI.mnuComPort.choose();
  FormView* com = desktop.viewOf(f.frmCom);
  ASSERT_NE(com, nullptr);
  auto* connect = qobject_cast<QAbstractButton*>(com->widgetOf(&f.frmCom.Option1(1)));
  ASSERT_NE(connect, nullptr);
  connect->click();
  qunsetenv("QUILLON_COM3");
  EXPECT_EQ(f.ms.link.FlagCom, 1);
  EXPECT_FALSE(com->widgetOf(&f.frmCom.cboComPort)->isEnabled());
  f.Timer4.fire();
  WaitWithEvents(600);
  const std::string sent = pty.receive();
  // At 40 ms a frame, several whole messages; each is the one nozzle's head then blanks.
  ASSERT_GE(sent.size(), 3 * 33u);
  EXPECT_EQ(sent.size() % 33, 0u);
  EXPECT_EQ(sent.substr(sent.size() - 33), std::string(1, static_cast<char>(99)) + std::string(32, ' '));
  auto* standAlone = qobject_cast<QAbstractButton*>(com->widgetOf(&f.frmCom.Option1(0)));
  ASSERT_NE(standAlone, nullptr);
  standAlone->click();
  EXPECT_EQ(f.ms.link.FlagCom, 0);
  EXPECT_FALSE(serial.isOpen());
}
