// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lighting network's datagrams and the timecode's listener of the script runner, made the
// first time a script uses them. The objects that do the work live in a module of their own
// (quillon-network.so, beside the runner), opened then: a script that never sends nor listens
// does not load Qt Network with its Kerberos and proxy libraries.
#include <memory>
#include <string>

#include "platform/services.h"
#include "platform/timecode_io.h"

namespace quillon {

// What the module makes; each object is the caller's to delete.
struct NetworkParts {
  DatagramSender* (*sender)();
  DatagramListener* (*listener)();
};

// The module's parts, opened once for the process; null when it cannot be opened, with why.
const NetworkParts* OpenNetworkParts(std::string* why = nullptr);

class OnDemandDatagramSender : public DatagramSender {
 public:
  void resolve(const std::string& host, Resolved done) override;
  bool send(std::uint32_t address, std::uint16_t port, const std::uint8_t* data, std::size_t size) override;
  std::string lastError() const override;
  void onReceive(Received received) override;
  bool useArtNetPort(std::string& why) override;
  bool made() const { return real_ != nullptr; }

 private:
  DatagramSender* real(std::string* why = nullptr);
  std::unique_ptr<DatagramSender> real_;
  Received received_;
  std::string error_;
};

class OnDemandDatagramListener : public DatagramListener {
 public:
  bool listen(std::uint16_t port, std::string& why) override;
  void close() override;
  std::vector<std::vector<std::uint8_t>> take() override;

 private:
  std::unique_ptr<DatagramListener> real_;
};

// The folder of the running program, with its slash; empty when it cannot be told.
std::string ProgramFolder();

}  // namespace quillon
