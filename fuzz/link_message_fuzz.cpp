// SPDX-License-Identifier: GPL-3.0-or-later
// The link's receive path under any bytes a peer may send: the input is cut into the reads of
// successive frames, and every frame must either take a whole message or change nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "link/com_link.h"
#include "platform/headless.h"

using namespace quillon;

namespace {
void check(bool ok) {
  if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  LinkState link;
  link.FlagCom = 2;
  link.BufCom.assign(3000, 0);
  link.StrCom.assign(2048, ' ');
  Label l5(nullptr, "Label5"), l50(nullptr, "Label50"), l23(nullptr, "Label23"), state(nullptr, "lblPortState");
  OptionButton standAlone(nullptr, "Option1", 0);
  ComTickPanel panel{l5, l50, l23, standAlone, state};
  ScriptedSerialPort port;
  port.openable = {"3"};
  std::string error;
  port.open("3", error);
  // The first byte sets the nozzle count, then each chunk is a length byte and that many bytes.
  const Long nstr = static_cast<Long>(data[0]) - 64;  // also below 0 and above 128
  std::size_t k = 1;
  while (k < size) {
    const std::size_t len = data[k++];
    const std::string chunk(reinterpret_cast<const char*>(data + k), std::min(len, size - k));
    k += chunk.size();
    port.incoming = chunk;
    const std::vector<Byte> before = link.BufCom;
    ReadLinkMessage(link, nstr, panel, &port);
    check(link.BufCom.size() == 3000 && link.StrCom.size() == 2048);
    if (chunk.size() != kLinkMessageLength) {
      check(link.BufCom == before);
      continue;
    }
    const std::size_t n = nstr < 0 ? 0 : static_cast<std::size_t>(nstr > 128 ? 128 : nstr);
    for (std::size_t b = 0; b < n; ++b)
      check(link.BufCom[b] == static_cast<Byte>(link.StrCom[b]) && (b >= 33 || link.BufCom[b] == static_cast<Byte>(chunk[b])));
    for (std::size_t b = n; b < link.BufCom.size(); ++b) check(link.BufCom[b] == before[b]);
  }
  return 0;
}
