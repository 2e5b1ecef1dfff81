// SPDX-License-Identifier: GPL-3.0-or-later
// The patched DMX output and the node discovery against the real Open Lighting Architecture
// daemon: olad started here as an unprivileged user with a configuration of its own, its Art-Net
// and E1.31 plugins on 127.0.0.1 and every other plugin off; what it received is read from its
// web service. The program sends from a loopback address of its own, so that it can bind the
// Art-Net port beside the daemon and hear its ArtPollReply.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <memory>
#include <string>
#include <vector>

#include "link/dmx_output.h"
#include "link/dmx_patch.h"
#include "platform/headless.h"
#include "services_qt.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"
#include "ui/patch_window.h"

using namespace quillon;

namespace {

void Pump(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A TCP port the system chose and let go, for the daemon's own services (its RPC and web
// servers take a port number, not a socket).
quint16 FreeTcpPort() {
  QTcpServer s;
  return s.listen(QHostAddress::LocalHost, 0) ? s.serverPort() : 0;
}

struct Olad {
  QTemporaryDir dir;
  QProcess process;
  quint16 http = 0;
  std::string why;  // why it is not running

  bool start() {
    const QString olad = QStandardPaths::findExecutable("olad");
    if (olad.isEmpty()) {
      why = "olad is not installed (Debian package ola)";
      return false;
    }
    if (!dir.isValid()) {
      why = "no temporary directory";
      return false;
    }
    // Every plugin the daemon knows off, but the two under test.
    for (const char* plugin : {"dummy", "espnet", "ftdidmx", "gpio", "karate", "kinet", "milinst", "opendmx",
                               "openpixelcontrol", "osc", "pathport", "renard", "sandnet", "shownet", "spi",
                               "stageprofi", "uartdmx", "usbdmx", "usbserial", "nanoleaf", "dmx4linux"})
      write(std::string("ola-") + plugin + ".conf", "enabled = false\n");
    write("ola-artnet.conf",
          "always_broadcast = false\nenabled = true\nip = 127.0.0.1\nlong_name = Quillon test node\nnet = 0\n"
          "output_ports = 4\nshort_name = QTEST\nsubnet = 0\nuse_limited_broadcast = false\nuse_loopback = true\n");
    write("ola-e131.conf",
          "enabled = true\nip = 127.0.0.1\ninput_ports = 5\noutput_ports = 0\nprepend_hostname = false\n"
          "ignore_preview = true\ndraft_discovery = false\nrevision = 0.46\n");
    http = FreeTcpPort();
    const quint16 rpc = FreeTcpPort();
    QStringList args{"-c", dir.path(), "-p", QString::number(http), "-r", QString::number(rpc), "-i", "127.0.0.1",
                     "--no-register-with-dns-sd", "-l", "2"};
    QString program = olad;
    // A daemon left running by a test that was killed would hold the protocols' ports and take
    // the next run's datagrams: it is killed with the test where setpriv can ask for that.
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (!setpriv.isEmpty()) {
      args = QStringList{"--pdeathsig=KILL", "--", olad} + args;
      program = setpriv;
    }
    // The daemon refuses to run as root: it is started as nobody then, its directory given over.
    if (geteuid() == 0) {
      if (setpriv.isEmpty()) {
        why = "running as root without setpriv to become an unprivileged user";
        return false;
      }
      QProcess::execute("chown", {"-R", "nobody", dir.path()});
      QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadOther | QFileDevice::ExeOther);
      args = QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups"} + args;
    }
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForStarted(5000)) {
      why = "olad did not start";
      return false;
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
      if (get("/json/server_stats").contains("up_since")) return true;
      if (process.state() != QProcess::Running) break;
      Pump(100);
    }
    why = "olad did not answer: " + process.readAll().toStdString();
    return false;
  }
  ~Olad() {
    if (process.state() == QProcess::Running) {
      process.terminate();
      if (!process.waitForFinished(3000)) process.kill();
      process.waitForFinished(1000);
    }
  }
  void write(const std::string& name, const std::string& text) {
    QFile f(dir.filePath(QString::fromStdString(name)));
    if (f.open(QIODevice::WriteOnly)) f.write(text.data(), static_cast<qint64>(text.size()));
  }
  QByteArray request(const QByteArray& method, const QByteArray& path, const QByteArray& body = {}) {
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, http);
    if (!s.waitForConnected(2000)) return {};
    s.write(method + " " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
            "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray reply;
    QElapsedTimer t;
    t.start();
    while (s.state() == QAbstractSocket::ConnectedState && t.elapsed() < 3000) {
      s.waitForReadyRead(100);
      reply += s.readAll();
    }
    reply += s.readAll();
    const int body0 = reply.indexOf("\r\n\r\n");
    return body0 < 0 ? QByteArray() : reply.mid(body0 + 4);
  }
  QByteArray get(const QByteArray& path) { return request("GET", path); }
  // An OLA universe fed by the given input ports ("1-I-1": the Art-Net device's input port 1).
  bool universe(int id, const QByteArray& ports) {
    const QByteArray r = request("POST", "/new_universe",
                                 "id=" + QByteArray::number(id) + "&name=u" + QByteArray::number(id) + "&add_ports=" + ports);
    return QJsonDocument::fromJson(r).object().value("ok").toBool();
  }
  std::vector<int> dmx(int universe) {
    const QJsonArray a = QJsonDocument::fromJson(get("/get_dmx?u=" + QByteArray::number(universe))).object().value("dmx").toArray();
    std::vector<int> v;
    for (const auto& x : a) v.push_back(x.toInt());
    return v;
  }
};

// A loopback address of this process's own.
std::uint32_t OwnLoopback() {
  const unsigned p = static_cast<unsigned>(getpid());
  return 0x7F000000u | (22u << 16) | ((p % 250 + 1) << 8) | ((p / 250) % 250 + 1);
}

std::vector<int> Slots(const std::vector<int>& dmx, int from, int count) {
  std::vector<int> v;
  for (int k = from; k < from + count; ++k) v.push_back(k < static_cast<int>(dmx.size()) ? dmx[static_cast<size_t>(k)] : -1);
  return v;
}

}  // namespace

TEST(DmxOla, APatchedShowReachesTheDaemonAndItsNodeAnswersThePoll) {
  Olad ola;
  if (!ola.start()) GTEST_SKIP() << ola.why;
  {
    // The daemon binds the protocols' own ports; another program holding them keeps it deaf.
    QUdpSocket probe;
    if (!probe.bind(QHostAddress(OwnLoopback()), 6454, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
      GTEST_SKIP() << "the Art-Net port cannot be shared here: " << probe.errorString().toStdString();
  }
  // Art-Net universes 1 and 3 and sACN universes 1 and 3 into OLA universes 1 and 3.
  ASSERT_TRUE(ola.universe(1, "1-I-1,2-I-0")) << ola.get("/json/get_ports").toStdString();
  ASSERT_TRUE(ola.universe(3, "1-I-3,2-I-1"));

  HeadlessServices hs;
  QtDatagramSender net;
  net.localAddress = OwnLoopback();
  Services sv = hs.services();
  sv.datagrams = &net;
  Fountain f(sv);
  f.load();
  ModelState& m = f.ms;
  // Three groups with steady heads: group 0 at 25 %, group 1 at 80 %, group 2 at 50 % in orange.
  f.frm1.hsbNstr.setValue(4);
  m.stores.Scen(0, scen::SmSm, 0) = 25;
  for (int g : {1, 2}) {
    m.stores.GR(g, grp::GroupeView) = 1;
    m.stores.GR(g, grp::Nstr) = 2;
  }
  m.stores.Scen(0, scen::SmSm, 1) = 80;
  m.stores.Scen(0, scen::SmSm, 2) = 50;
  m.stores.GR(2, grp::ColorR) = 255;
  m.stores.GR(2, grp::ColorG) = 128;
  m.stores.GR(2, grp::ColorB) = 0;
  DmxPatch p;
  p.custom = true;
  DmxDevice pump;
  pump.kind = DmxDeviceKind::Pump;
  pump.group = 0;
  pump.first = 0;
  pump.last = 3;
  pump.perGroup = true;
  pump.universe = 1;
  pump.address = 1;
  DmxDevice valve;
  valve.kind = DmxDeviceKind::Valve;
  valve.group = 1;
  valve.first = 0;
  valve.last = 0;
  valve.universe = 1;
  valve.address = 10;
  valve.threshold = 60;
  DmxDevice light;
  light.kind = DmxDeviceKind::Rgb;
  light.group = 2;
  light.first = 0;
  light.last = 0;
  light.universe = 3;
  light.address = 1;
  p.devices = {pump, valve, light};
  ChangeDmxPatch(f, p);
  f.frmProgram.optPuskProgr.setValue(true);  // the show plays
  f.frmDmx.txtAddress.setText("127.0.0.1");

  struct Run {
    int protocol;
    Long pumpHead;
  } runs[] = {{1, 25}, {2, 64}};
  for (const Run& r : runs) {
    SCOPED_TRACE(r.protocol == 1 ? "Art-Net" : "sACN");
    m.stores.Scen(0, scen::SmSm, 0) = r.pumpHead;
    f.frmDmx.optProtocol(r.protocol).setValue(true);
    ASSERT_EQ(m.link.dmx.protocol, r.protocol) << f.frmDmx.Label1.Caption();
    std::vector<int> u1, u3;
    QElapsedTimer t;
    t.start();
    const int pumpByte = r.pumpHead == 25 ? 128 : 204;  // half speed; 80 % speed
    while (t.elapsed() < 8000) {
      FrameTick(f);
      Pump(40);
      u1 = ola.dmx(1);
      u3 = ola.dmx(3);
      if (Slots(u1, 0, 1) == std::vector<int>{pumpByte} && Slots(u3, 0, 3) == std::vector<int>{128, 64, 0}) break;
    }
    EXPECT_EQ(Slots(u1, 0, 2), (std::vector<int>{pumpByte, 0}));
    EXPECT_EQ(Slots(u1, 8, 3), (std::vector<int>{0, 255, 0}));    // the valve opens above 60 %
    EXPECT_EQ(Slots(u3, 0, 4), (std::vector<int>{128, 64, 0, 0}));  // orange at half the head
    for (int slot = 0; slot < kDmxSlots; ++slot) {
      ASSERT_EQ(Slots(u1, slot, 1).at(0), SentSlot(m.link.dmx, 1, slot)) << slot;
      ASSERT_EQ(Slots(u3, slot, 1).at(0), SentSlot(m.link.dmx, 3, slot)) << slot;
    }
    f.frmDmx.optProtocol(0).setValue(true);
    Pump(100);
  }

  // The daemon's Art-Net node answers a poll and can be picked as the target. On loopback the
  // node sends its ArtPollReply to 127.0.0.1 (the broadcast of its interface there), and the
  // daemon holds the Art-Net port on every address: the program takes 127.0.0.1 itself, which is
  // more specific, and polls the daemon at another loopback address.
  net.localAddress = 0x7F000001u;
  f.frmDmx.txtAddress.setText("127.0.0.2");
  f.frmDmx.cmdPoll.Click();
  EXPECT_EQ(f.frmDmx.Label1.Caption(), "Опрос узлов Art-Net");
  QElapsedTimer t;
  t.start();
  while (f.frmDmx.lstNodes.ListCount() == 0 && t.elapsed() < 5000) Pump(50);
  ASSERT_GE(f.frmDmx.lstNodes.ListCount(), 1);
  const ArtNode& node = f.frmDmx.nodes().at(0);
  EXPECT_EQ(node.shortName, "QTEST");
  EXPECT_EQ(node.longName, "Quillon test node");
  EXPECT_EQ(node.address, 0x7F000001u);
  EXPECT_EQ(f.frmDmx.lstNodes.List(0).rfind("127.0.0.1  QTEST (Quillon test node)", 0), 0u) << f.frmDmx.lstNodes.List(0);
  f.frmDmx.txtAddress.setText("10.1.1.1");
  f.frmDmx.lstNodes.setListIndex(0);
  EXPECT_EQ(f.frmDmx.txtAddress.Text(), "127.0.0.1");
}
