// SPDX-License-Identifier: GPL-3.0-or-later
#include "network_parts.h"

#include <dlfcn.h>
#include <unistd.h>

namespace quillon {

// Loads quillon-network.so when it is first needed and passes datagram calls on to the objects it
// makes. This function gives the folder to search, Open() tries the places, and OpenNetworkParts()
// keeps the outcome, good or bad, for the whole process. The sender and the listener each make
// their real object on the first call that needs it and keep it; when the module cannot be opened,
// such calls fail with a reason. readlink adds no terminator, so the path is built from its
// length: /opt/q/bin/quillon gives /opt/q/bin/.
std::string ProgramFolder() {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  std::string dir(self, static_cast<size_t>(n));
  const size_t slash = dir.rfind('/');
  if (slash == std::string::npos) return {};
  dir.resize(slash + 1);
  return dir;
}

namespace {

// Null parts mean failure, with the reason in why; on success why stays empty.
struct Opened {
  const NetworkParts* parts = nullptr;
  std::string why;
};

Opened Open() {
  Opened o;
  const std::string dir = ProgramFolder();
  // Beside the program (the build folder, the installed runner), or in the runner's folder as
  // seen from the installed program.
  for (const char* relative : {"", QUILLON_SCRIPT_RUNNER_DIR_FROM_BIN "/"}) {
    const std::string path = dir + relative + "quillon-network.so";
    // A candidate that is absent or unreadable moves the search on, while one that is readable but
    // does not load ends it with its own reason.
    if (access(path.c_str(), R_OK) != 0) continue;
    // Kept open for the life of the process: the objects it made live until the end.
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      // dlerror() forgets its message once read, so it is called once and the pointer kept.
      const char* e = dlerror();
      o.why = e ? e : path + " cannot be opened";
      return o;
    }
    using Entry = const NetworkParts* (*)();
    // The module exports this function with C linkage, so its plain name finds it.
    const auto entry = reinterpret_cast<Entry>(dlsym(h, "QuillonNetworkParts"));
    o.parts = entry ? entry() : nullptr;
    if (!o.parts) o.why = path + " is not the network module";
    return o;
  }
  o.why = "quillon-network.so is not installed";
  return o;
}

}  // namespace

const NetworkParts* OpenNetworkParts(std::string* why) {
  // Initialised once even if threads meet here. A failure is kept too: a module installed later is
  // not seen until the program restarts.
  static const Opened opened = Open();
  if (why) *why = opened.why;
  return opened.parts;
}

DatagramSender* OnDemandDatagramSender::real(std::string* why) {
  if (!real_) {
    std::string missing;
    const NetworkParts* parts = OpenNetworkParts(&missing);
    if (!parts) {
      error_ = "нет сети: " + missing;
      if (why) *why = error_;
      return nullptr;
    }
    real_.reset(parts->sender());
    // Hands over a callback that was set before the real sender existed.
    if (received_) real_->onReceive(received_);
  }
  return real_.get();
}

void OnDemandDatagramSender::resolve(const std::string& host, Resolved done) {
  if (DatagramSender* s = real()) return s->resolve(host, std::move(done));
  // Without the module, done runs before this call returns, so the caller must be ready for it by
  // then.
  done(std::nullopt);
}

bool OnDemandDatagramSender::send(std::uint32_t address, std::uint16_t port, const std::uint8_t* data,
                                  std::size_t size) {
  DatagramSender* s = real();
  return s && s->send(address, port, data, size);
}

std::string OnDemandDatagramSender::lastError() const { return real_ ? real_->lastError() : error_; }

void OnDemandDatagramSender::onReceive(Received received) {
  // Kept until the sender is made: nothing can come back before a datagram has left.
  received_ = received;
  if (real_) real_->onReceive(std::move(received));
}

bool OnDemandDatagramSender::useArtNetPort(std::string& why) {
  // A failed load fills why here; otherwise the real sender is given it.
  DatagramSender* s = real(&why);
  return s && s->useArtNetPort(why);
}

bool OnDemandDatagramListener::listen(std::uint16_t port, std::string& why) {
  // Only listen() makes the listener, so close() and take() before it do nothing and load nothing.
  if (!real_) {
    std::string missing;
    const NetworkParts* parts = OpenNetworkParts(&missing);
    if (!parts) {
      why = "нет сети: " + missing;
      return false;
    }
    real_.reset(parts->listener());
  }
  return real_->listen(port, why);
}

void OnDemandDatagramListener::close() {
  if (real_) real_->close();
}

std::vector<std::vector<std::uint8_t>> OnDemandDatagramListener::take() {
  return real_ ? real_->take() : std::vector<std::vector<std::uint8_t>>();
}

}  // namespace quillon
