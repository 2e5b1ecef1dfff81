// SPDX-License-Identifier: GPL-3.0-or-later
// Timecode on the network as other equipment meets it: Art-Net OpTimeCode datagrams from the
// program on loopback, read by tshark's dissector, and Art-Net timecode sent to the program for it
// to chase; MIDI Time Code through the ALSA sequencer where the machine has one.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QProcess>
#include <QUdpSocket>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/sound_fixture.h"
#include "link/timecode_packets.h"
#include "platform/udp_ports.h"

using namespace quillon;

namespace {

// 3600 seconds at 25 frames each: the frame count of 01:00:00:00, the label the tests expect at
// the very start of the track.
constexpr std::int64_t kHour25 = 90000;

// Runs the program on a script with the Art-Net port moved; while it runs, `during` is called
// every 20 ms. Gives its standard output.
std::string RunProgram(const std::string& script, const std::string& ports, const std::function<void()>& during = {}) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kTestUdpPortsVariable), QString::fromStdString(ports));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(QUILLON_BIN), {QStringLiteral("--script"), QStringLiteral("-")});
  if (!p.waitForStarted(10000)) return "not started";
  p.write(script.c_str());
  // Closing the channel after the write ends the script's input, so the program can come to the
  // end of it and exit.
  p.closeWriteChannel();
  QElapsedTimer t;
  t.start();
  // waitForFinished(20) gives false when its 20 ms run out, so `during` runs on this thread
  // between the waits, and the time it takes counts towards the 30 s limit. At the limit the
  // output so far is returned, and the QProcess destructor kills the program.
  while (!p.waitForFinished(20) && t.elapsed() < 30000)
    if (during) during();
  // Standard error is added behind standard output, so in a test that compares the whole text an
  // unexpected warning fails it too.
  return p.readAllStandardOutput().toStdString() + p.readAllStandardError().toStdString();
}

// The datagrams as a capture file of raw IPv4, for tshark to read.
void WritePcap(const std::string& path, const std::vector<QByteArray>& payloads, quint16 port) {
  std::string f;
  auto put = [&f](std::uint32_t v, int n, bool big) {
    for (int k = 0; k < n; ++k) f.push_back(static_cast<char>(big ? v >> (8 * (n - 1 - k)) : v >> (8 * k)));
  };
  // The pcap file header: the magic number tells the reader the byte order and that the stamps
  // carry microseconds, then version 2.4, two zero fields, the longest packet kept, and the link
  // type.
  put(0xA1B2C3D4u, 4, false);
  put(2, 2, false);
  put(4, 2, false);
  put(0, 4, false);
  put(0, 4, false);
  put(65535, 4, false);
  put(101, 4, false);  // raw IP
  std::uint32_t usec = 0;
  for (const QByteArray& pl : payloads) {
    // IPv4 header, UDP header and payload: a 19-byte timecode packet makes 47.
    const auto total = static_cast<std::uint32_t>(20 + 8 + pl.size());
    std::string ip;
    auto be = [&ip](std::uint32_t v, int n) {
      for (int k = n - 1; k >= 0; --k) ip.push_back(static_cast<char>(v >> (8 * k)));
    };
    // IPv4 fields in network order: version 4 with a header of five words, time to live 64,
    // protocol 17 for UDP. The checksum stays zero here because the sum below must run over the
    // header with that field empty.
    be(0x45, 1), be(0, 1), be(total, 2), be(0, 2), be(0, 2), be(64, 1), be(17, 1), be(0, 2);
    be(0x7F000001u, 4), be(0x7F000001u, 4);
    // The header checksum: add the ten 16-bit words, fold the carries back into the low 16 bits,
    // and store the complement in bytes 10 and 11.
    std::uint32_t sum = 0;
    for (size_t k = 0; k < 20; k += 2)
      sum += (static_cast<unsigned char>(ip[k]) << 8) | static_cast<unsigned char>(ip[k + 1]);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    ip[10] = static_cast<char>((~sum >> 8) & 0xFF);
    ip[11] = static_cast<char>(~sum & 0xFF);
    // UDP header with the same port at both ends; its length counts its own 8 bytes, and a zero
    // checksum means none was computed.
    be(port, 2), be(port, 2), be(8 + static_cast<std::uint32_t>(pl.size()), 2), be(0, 2);
    ip.append(pl.constData(), static_cast<size_t>(pl.size()));
    // Made-up stamps 40 ms apart: the first packet is at 0.040 s, the 25th at 1 s and 0 µs.
    usec += 40000;
    put(usec / 1000000, 4, false);
    put(usec % 1000000, 4, false);
    // Captured length and original length are equal, as no packet is cut short.
    put(total, 4, false);
    put(total, 4, false);
    f += ip;
  }
  QFile out(QString::fromStdString(path));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(f.data(), static_cast<qint64>(f.size()));
}

// Gives only what the command wrote to standard output. The exit status is dropped, so a command
// that could not run shows as an empty string, which callers must check for.
std::string Shell(const std::string& cmd) {
  std::string out;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

}  // namespace

TEST(TimecodeNetwork, ArtNetTimecodeFromAPlayingTrackHasNoGapsAndJumpsOnASeek) {
  // Bound before the program starts, so the datagrams wait in this socket until the program has
  // ended and the loop below reads them.
  QUdpSocket listener;
  ASSERT_TRUE(listener.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
  const std::string tone = test::WriteTone(test::TempPath("tc_net_track.wav"), 10000);
  ASSERT_FALSE(tone.empty());
  // The file name goes in ahead of the option that opens the track. Fifty positions 40 ms apart
  // follow, one tick each, and then a jump from 1960 to 6000 ms.
  std::string script = "dialog " + tone + "\nset frmParam.optSinhronization(1) 1\nset frmTimecode.chkArtNetTC 1\n";
  for (int k = 0; k < 50; ++k) script += "track " + std::to_string(40 * k) + "\ntick\n";
  script += "track 6000\ntick\ntrack 6040\ntick\nprint Timecode\n";
  const std::string out = RunProgram(script, "6454:" + std::to_string(listener.localPort()));
  std::remove(tone.c_str());
  // 6040 ms is frame 151, which is 6 seconds and 1 frame past the hour.
  EXPECT_EQ(out, "Timecode = 01:00:06:01\n");

  std::vector<QByteArray> got;
  QElapsedTimer t;
  t.start();
  // The inner loop empties the queue without stopping at 52, so surplus datagrams already waiting
  // make the count below fail.
  while (got.size() < 52 && t.elapsed() < 5000) {
    if (!listener.hasPendingDatagrams()) listener.waitForReadyRead(100);
    while (listener.hasPendingDatagrams()) got.push_back(listener.receiveDatagram().data());
  }
  ASSERT_EQ(got.size(), 52u);
  std::vector<std::int64_t> labels;
  for (const QByteArray& p : got) {
    ASSERT_EQ(p.size(), 19);
    const auto r = ReadArtTimeCode(reinterpret_cast<const std::uint8_t*>(p.constData()), 19);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->rate, TcRate::Fps25);
    labels.push_back(*FrameCount(r->tc, r->rate));
  }
  // Position 40 * k ms must carry label k past the hour, one datagram per tick; a skipped or
  // repeated frame shifts every later label.
  for (int k = 0; k < 50; ++k) EXPECT_EQ(labels[static_cast<size_t>(k)], kHour25 + k) << k;
  EXPECT_EQ(labels[50], kHour25 + 150);
  EXPECT_EQ(labels[51], kHour25 + 151);

  // tshark's Art-Net dissector takes every datagram as an ArtTimeCode with nothing to warn of.
  const std::string pcap = test::TempPath("tc_net.pcap");
  // Written with the standard port, not the one the listener used, so that tshark picks its
  // Art-Net dissector.
  WritePcap(pcap, got, kArtNetPort);
  const std::string fields =
      Shell("tshark -r " + pcap + " -T fields -E separator=, -e artnet.header.opcode -e artnet.header.protver "
            "-e _ws.expert.severity -e _ws.malformed 2>/dev/null");
  std::remove(pcap.c_str());
  ASSERT_FALSE(fields.empty()) << "tshark did not run (scripts/setup.sh --tests installs it)";
  std::string want;
  for (size_t k = 0; k < got.size(); ++k) want += "0x9700,14,,\n";
  EXPECT_EQ(fields, want);
}

TEST(TimecodeNetwork, TheProgramChasesArtNetTimecodeItHears) {
  // A port the system chose for the program to listen on instead of 6454.
  quint16 port = 0;
  {
    // The probe closes at the end of this block, which frees its port for the program to bind.
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    port = probe.localPort();
  }
  QUdpSocket sender;
  const auto p = ArtTimeCode({1, 0, 10, 0}, TcRate::Fps25);
  // The first print comes ahead of the sleep and expects no signal yet. During the sleep the same
  // label is sent about every 20 ms, and the tick then takes it up: 10 seconds past the hour is
  // frame 250.
  const std::string out = RunProgram(
      "set frmTimecode.optSource(3) 1\nprint frmTimecode.lblTimecode\nsleep 1500\ntick\nprint frmTimecode.lblStatus\n"
      "print Timecode\nprint PositionWaveFrame\n",
      "6454:" + std::to_string(port), [&] {
        sender.writeDatagram(reinterpret_cast<const char*>(p.data()), static_cast<qint64>(p.size()),
                             QHostAddress(QStringLiteral("127.0.0.1")), port);
      });
  EXPECT_EQ(out,
            "frmTimecode.lblTimecode = нет сигнала\nfrmTimecode.lblStatus = Синхронизация\n"
            "Timecode = 01:00:10:00\nPositionWaveFrame = 250\n");
}

TEST(TimecodeNetwork, MidiTimeCodeThroughTheSequencer) {
  if (::access("/dev/snd/seq", F_OK) != 0)
    GTEST_SKIP() << "skipped: no ALSA sequencer on this machine (/dev/snd/seq is missing); the timecode window "
                    "says MIDI is unavailable";
  // The program's port, connected with the sequencer's own tool, while a script plays a track.
  const std::string tone = test::WriteTone(test::TempPath("tc_mtc_track.wav"), 10000);
  // The sleep leaves `during` time to find the port and connect the reader before the first tick
  // sends anything.
  std::string script = "dialog " + tone + "\nset frmParam.optSinhronization(1) 1\nset frmTimecode.chkMTC 1\nsleep 1500\n";
  for (int k = 0; k < 9; ++k) script += "track " + std::to_string(40 * k) + "\ntick\n";
  std::string dump;
  bool started = false;
  QProcess reader;
  // Called again and again until aseqdump has started. The port's address is cut from the first 8
  // characters of the list line that holds its name; if the port is not listed yet, the next call
  // looks again.
  const std::string out = RunProgram(script, "", [&] {
    if (started) return;
    const std::string list = Shell("aseqdump -l 2>/dev/null");
    const auto at = list.find("Quillon Timecode");
    if (at == std::string::npos) return;
    const auto line = list.rfind('\n', at);
    const std::string id = list.substr(line == std::string::npos ? 0 : line + 1, 8);
    reader.start(QStringLiteral("aseqdump"), {QStringLiteral("-p"), QString::fromStdString(id).trimmed()});
    started = reader.waitForStarted(3000);
  });
  std::remove(tone.c_str());
  ASSERT_TRUE(started) << "aseqdump (alsa-utils) found no port of the program";
  // aseqdump does not end by itself, so this wait just lets the last events arrive before it is
  // killed and its output read.
  reader.waitForFinished(500);
  reader.kill();
  reader.waitForFinished(1000);
  dump = reader.readAllStandardOutput().toStdString();
  // One full frame, then eight quarter frames for every two frames, in order.
  size_t quarters = 0;
  for (size_t at = dump.find("MTC quarter frame"); at != std::string::npos; at = dump.find("MTC quarter frame", at + 1))
    ++quarters;
  // Nine positions make eight frame steps, at four quarter frames each.
  EXPECT_EQ(quarters, 32u) << dump;
  EXPECT_NE(dump.find("System exclusive"), std::string::npos) << dump;
}
