// SPDX-License-Identifier: GPL-3.0-or-later
// The DMX output as a controller on the network receives it: real datagrams on loopback, from
// the program itself and from the program's Qt sender.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkDatagram>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUdpSocket>
#include <memory>
#include <string>
#include <vector>

#include "binding.h"
#include "link/dmx_packets.h"
#include "platform/headless.h"
#include "platform/udp_ports.h"
#include "services_qt.h"
#include "support/started_program.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

// A listener for a protocol's datagrams on a port the system chose, so that the test runs while
// anything else on the machine holds the protocol's own port; the program is told to send there.
struct Listener {
  QUdpSocket socket;
  QString address;
  quint16 protocolPort;
  explicit Listener(quint16 protocol) : protocolPort(protocol) {
    if (socket.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0)) address = QStringLiteral("127.0.0.1");
  }
  // The test setting that moves the protocol's port to this listener's.
  std::string moved() const { return std::to_string(protocolPort) + ":" + std::to_string(socket.localPort()); }
  bool ok() const { return !address.isEmpty(); }
  // Every datagram that arrives within the wait, after the first one; waits at most 5 s.
  std::vector<QByteArray> take(size_t expected) {
    std::vector<QByteArray> got;
    QElapsedTimer t;
    t.start();
    while (got.size() < expected && t.elapsed() < 5000) {
      if (!socket.hasPendingDatagrams()) socket.waitForReadyRead(100);
      while (socket.hasPendingDatagrams()) got.push_back(socket.receiveDatagram().data());
    }
    // Anything more that was sent arrives at once on loopback.
    socket.waitForReadyRead(100);
    while (socket.hasPendingDatagrams()) got.push_back(socket.receiveDatagram().data());
    return got;
  }
};

int Byte_(const QByteArray& p, int k) { return static_cast<unsigned char>(p.at(k)); }

// The program run on a script, as a user runs it, with its ports moved; its standard output.
std::string RunProgram(const std::string& script, const std::string& ports) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kTestUdpPortsVariable), QString::fromStdString(ports));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(QUILLON_BIN), {QStringLiteral("--script"), QStringLiteral("-")});
  if (!p.waitForStarted(10000)) return "not started";
  p.write(script.c_str());
  p.closeWriteChannel();
  p.waitForFinished(30000);
  return p.readAllStandardOutput().toStdString();
}

void ExpectSlots(const QByteArray& p, int header, int packetIndex, int lit, int value) {
  for (int slot = 0; slot < kDmxSlots; ++slot) {
    const int expected = packetIndex % 4 == 0 && slot < lit ? value : 0;
    ASSERT_EQ(Byte_(p, header + slot), expected) << "packet " << packetIndex << " slot " << slot;
  }
}

}  // namespace

TEST(DmxNetwork, ArtNetFromTheProgram) {
  Listener l(kArtNetPort);
  ASSERT_TRUE(l.ok());
  const std::string out = RunProgram("set frm1.hsbNstr 4\nset frmDmx.txtAddress " + l.address.toStdString() +
                                     "\nclick frmDmx.optProtocol(1)\ntick 3\nprint frmDmx.Label1\n",
                                     l.moved());
  EXPECT_EQ(out, "frmDmx.Label1 = Отправлено пакетов: 12\n");
  const std::vector<QByteArray> got = l.take(12);
  ASSERT_EQ(got.size(), 12u);
  for (int k = 0; k < 12; ++k) {
    const QByteArray& p = got[static_cast<size_t>(k)];
    ASSERT_EQ(p.size(), static_cast<int>(kArtDmxSize));
    EXPECT_EQ(p.left(8), QByteArray("Art-Net\0", 8));
    EXPECT_EQ(Byte_(p, 8) | Byte_(p, 9) << 8, 0x5000);
    EXPECT_EQ(Byte_(p, 14) | Byte_(p, 15) << 8, 1 + k % 4);  // universes 1 to 4, in that order
    EXPECT_EQ(Byte_(p, 12), 1 + k / 4);                      // each universe's sequence runs on
    // The default nozzle's head 99 % is the byte 255.
    ExpectSlots(p, 18, k, 4, 255);
  }
}

TEST(DmxNetwork, SacnFromTheProgram) {
  Listener l(kSacnPort);
  ASSERT_TRUE(l.ok());
  const std::string out = RunProgram("set frm1.hsbNstr 4\nset frmDmx.txtAddress " + l.address.toStdString() +
                                     "\nclick frmDmx.optProtocol(2)\ntick 3\nclick frmDmx.optProtocol(0)\n",
                                     l.moved());
  EXPECT_EQ(out, "");
  // The universe list at once, three frames of four universes, then the stream's end three
  // times over.
  const std::vector<QByteArray> all = l.take(25);
  ASSERT_EQ(all.size(), 25u);
  ASSERT_EQ(all[0].size(), static_cast<int>(kSacnDiscoveryHeader + 8));
  EXPECT_EQ(Byte_(all[0], 21), 0x08);  // VECTOR_ROOT_E131_EXTENDED
  const std::vector<QByteArray> got(all.begin() + 1, all.end());
  for (int k = 0; k < 24; ++k) {
    const QByteArray& p = got[static_cast<size_t>(k)];
    ASSERT_EQ(p.size(), static_cast<int>(kSacnDataSize));
    EXPECT_EQ(p.mid(4, 12), QByteArray("ASC-E1.17\0\0\0", 12));
    EXPECT_EQ(Byte_(p, 16) << 8 | Byte_(p, 17), 0x7000 | 622);
    EXPECT_EQ(Byte_(p, 21), 0x04);
    EXPECT_EQ(p.mid(22, 16), got[0].mid(22, 16));  // one source throughout
    EXPECT_EQ(Byte_(p, 38) << 8 | Byte_(p, 39), 0x7000 | 600);
    EXPECT_EQ(Byte_(p, 43), 0x02);
    EXPECT_EQ(p.mid(44, 8), QByteArray("Quillon\0", 8));
    EXPECT_EQ(Byte_(p, 108), 100);
    EXPECT_EQ(Byte_(p, 111), 1 + k / 4);
    EXPECT_EQ(Byte_(p, 112), k < 12 ? 0x00 : 0x40);
    EXPECT_EQ(Byte_(p, 113) << 8 | Byte_(p, 114), 1 + k % 4);
    EXPECT_EQ(Byte_(p, 115) << 8 | Byte_(p, 116), 0x7000 | 523);
    EXPECT_EQ(Byte_(p, 117), 0x02);
    EXPECT_EQ(Byte_(p, 118), 0xA1);
    EXPECT_EQ(Byte_(p, 123) << 8 | Byte_(p, 124), 513);
    EXPECT_EQ(Byte_(p, 125), 0);
    if (k < 12) ExpectSlots(p, 126, k, 4, 255);
  }
}

// The started program with its datagrams sent through Qt; the sender is a base listed first, so
// that it exists when the start-up runs.
struct QtSender {
  QtDatagramSender net;
};
struct ProgramOnQtSender : QtSender, test::StartedProgram {
  ProgramOnQtSender() : StartedProgram(0, 0, [this](Services& s) { s.datagrams = &net; }) {}
};

TEST(DmxNetwork, HalfHeadThroughTheQtSender) {
  for (quint16 port : {kArtNetPort, kSacnPort}) {
    Listener l(port);
    ASSERT_TRUE(l.ok());
    ProgramOnQtSender p;
    p.net.ports = UdpPortMap::Parse(l.moved());
    Fountain& f = p.f;
    f.frm1.hsbNstr.setValue(4);
    f.ms.stores.Scen(0, scen::SmSm, 0) = 50;
    f.frmDmx.txtAddress.setText(l.address.toStdString());
    f.frmDmx.optProtocol(port == kArtNetPort ? 1 : 2).setValue(true);
    for (int t = 0; t < 3; ++t) FrameTick(f);
    std::vector<QByteArray> got = l.take(port == kArtNetPort ? 12 : 13);
    // sACN lists its universes first.
    if (port == kSacnPort && !got.empty() && got[0].size() == static_cast<int>(kSacnDiscoveryHeader + 8))
      got.erase(got.begin());
    ASSERT_EQ(got.size(), 12u) << port;
    for (int k = 0; k < 12; ++k) ExpectSlots(got[static_cast<size_t>(k)], port == kArtNetPort ? 18 : 126, k, 4, 129);
  }
}

TEST(DmxNetwork, AHostNameIsLookedUpWhileTheProgramRunsOn) {
  ProgramOnQtSender p;
  Fountain& f = p.f;
  f.ms.link.dmx.address = 0;  // so that only the answer can put loopback there
  f.frmDmx.txtAddress.setText("localhost");
  f.frmDmx.optProtocol(1).setValue(true);
  // The click returns before the name service answers; the answer starts the output.
  EXPECT_EQ(f.frmDmx.Label1.Caption(), "Поиск узла: localhost");
  EXPECT_EQ(f.ms.link.dmx.protocol, 0);
  QElapsedTimer t;
  t.start();
  while (f.ms.link.dmx.protocol != 1 && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_EQ(f.ms.link.dmx.protocol, 1) << f.frmDmx.Label1.Caption();
  EXPECT_TRUE(f.frmDmx.optProtocol(1).Value());
  EXPECT_EQ(f.ms.link.dmx.address, 0x7F000001u);
  // Where another program holds the Art-Net port, the output says it cannot hear ArtPoll replies.
  const std::string caption = f.frmDmx.Label1.Caption();
  if (f.ms.link.dmx.portNote.empty()) {
    EXPECT_EQ(caption, "Отправлено пакетов: 0");
  } else {
    EXPECT_EQ(caption, "Отправлено пакетов: 0; " + f.ms.link.dmx.portNote);
    EXPECT_EQ(f.ms.link.dmx.portNote.rfind("порт 6454 занят (", 0), 0u) << f.ms.link.dmx.portNote;
  }
}

TEST(DmxNetwork, TheWindowOnTheDesktop) {
  Listener l(kArtNetPort);
  ASSERT_TRUE(l.ok());
  HeadlessServices hs;
  QtDatagramSender net;
  net.ports = UdpPortMap::Parse(l.moved());
  Services sv = hs.services();
  sv.datagrams = &net;
  Fountain f(sv);
  Desktop desktop(f);
  desktop.start();
  QApplication::processEvents();
  QMenu* com = nullptr;
  for (QAction* a : desktop.mainView().menuBar()->actions())
    if (a->text() == QStringLiteral("Коммуникации")) com = a->menu();
  ASSERT_NE(com, nullptr);
  QAction* item = nullptr;
  for (QAction* a : com->actions())
    if (a->text() == QStringLiteral("Выход DMX...")) item = a;
  ASSERT_NE(item, nullptr);
  item->trigger();
  QApplication::processEvents();
  FormView* view = desktop.viewOf(f.frmDmx);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->windowTitle(), QStringLiteral("  Выход DMX"));
  // Typed into the widget as a user types: the control takes it, the output goes there.
  auto* address = qobject_cast<QLineEdit*>(view->widgetOf(&f.frmDmx.txtAddress));
  ASSERT_NE(address, nullptr);
  EXPECT_EQ(address->text(), QStringLiteral("127.0.0.1"));
  address->selectAll();
  for (const QChar ch : l.address) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(address, &press);
  }
  EXPECT_EQ(address->text(), l.address);
  EXPECT_EQ(f.frmDmx.txtAddress.Text(), l.address.toStdString());
  f.frmDmx.optProtocol(1).setValue(true);
  FrameTick(f);
  EXPECT_EQ(l.take(4).size(), 4u);
}
