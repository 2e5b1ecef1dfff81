// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt implementations of the platform services.
#include <QElapsedTimer>
#include <QUdpSocket>
#include <vector>

#include "platform/headless.h"
#include "platform/services.h"
#include "platform/udp_ports.h"

class QWidget;

namespace quillon {

class QtClock : public Clock {
 public:
  QtClock() { timer_.start(); }
  double nowMs() override { return static_cast<double>(timer_.nsecsElapsed()) / 1e6; }

 private:
  QElapsedTimer timer_;
};

class QtMessageBox : public MessageBox {
 public:
  std::string ask(const std::string& text, const std::vector<Button>& buttons, const std::string& safe,
                  const std::string& quiet) override;
  void error(const std::string& text) override;
  void notice(const std::string& text) override;
  void beep() override;
};

class QtFileDialog : public FileDialog {
 public:
  std::optional<std::string> open(const std::string& title, const std::vector<FileFilter>& filters,
                                  const std::string& start = std::string()) override;
  std::optional<std::string> save(const std::string& title, const std::vector<FileFilter>& filters,
                                  const std::string& start = std::string()) override;
  std::optional<std::string> folder(const std::string& title, const std::string& start) override;
  std::optional<std::string> openIn(const std::string& folder, const std::string& title,
                                    const std::vector<FileFilter>& filters) override;
  std::optional<std::int32_t> colour(const std::string& title, std::int32_t start) override;
};

// Every save through a temporary file and a rename: the old file stays until the new one is
// complete. On POSIX systems it is the atomic writer, elsewhere QSaveFile.
class QtFileWriter : public FileWriter {
 public:
  std::unique_ptr<SavedFile> begin(const std::string& path, std::string& error) override;
  // Saves that need not wait for the disk: always the atomic writer's.
  std::unique_ptr<SavedFile> beginUnsynced(const std::string& path, std::string& error) override {
    return AtomicFileWriter().beginUnsynced(path, error);
  }
};

// Draws with QPainter straight into the surface's buffer, wrapped as an image.
class QtTextDrawer : public TextDrawer {
 public:
  void draw(Surface& s, int x, int y, const std::string& text, const TextStyle& style) override;
  int textWidth(const std::string& text, const TextStyle& style) override;
  int textHeight(const TextStyle& style) override;
};

// BMP, PNG, JPEG and whatever else the Qt image plugins read.
class QtImageIO : public ImageIO {
 public:
  bool load(const std::string& path, Surface& out) override;
  bool save(const std::string& path, const Surface& s) override;
};

// Datagrams through one unbound UDP socket; names through the system resolver.
class QtDatagramSender : public DatagramSender {
 public:
  ~QtDatagramSender() override;
  // Where each port a datagram is sent to really is (see platform/udp_ports.h).
  UdpPortMap ports = UdpPortMap::FromEnvironment();
  void resolve(const std::string& host, Resolved done) override;
  bool send(std::uint32_t address, std::uint16_t port, const std::uint8_t* data, std::size_t size) override;
  std::string lastError() const override { return error_; }
  void onReceive(Received received) override;
  bool useArtNetPort(std::string& why) override;
  // The address the sends leave from (0: any). A test gives the program a loopback address of
  // its own, so that a receiver on the same machine keeps the Art-Net port of its own address.
  std::uint32_t localAddress = 0;

 private:
  QUdpSocket socket_;
  // The answers of lookups go through it, so that none arrives after the sender is gone.
  QObject answers_;
  std::vector<int> lookups_;
  Received received_;
  bool connected_ = false;
  std::string error_;
};

}  // namespace quillon
