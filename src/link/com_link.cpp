// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/com_link.h"

#include <algorithm>

namespace quillon {

namespace {

// Builds only the one- and two-byte UTF-8 forms, enough for LinkBytesText, whose highest code
// point is U+0451. A code point of 0x800 or more would append nothing.
void appendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // The upper bits go into the lead byte and the low six into the second: 0x41F gives 0xD0 0x9F.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The port stopped working: stand-alone, and the reason where the user looks for it.
void DropToStandAlone(ComTickPanel& panel, const std::string& reason) {
  panel.standAlone.setValue(true);
  panel.lblPortState.setCaption(reason);
}

// True when the port can't be used, with the panel already set to stand-alone and given the
// reason. A null port counts as closed, so callers may use the pointer once this returns false.
bool PortBroken(ComTickPanel& panel, SerialPort* port) {
  if (!port || !port->isOpen()) {
    DropToStandAlone(panel, "Порт закрыт");
    return true;
  }
  const std::string why = port->failure();
  if (why.empty()) return false;
  DropToStandAlone(panel, "Ошибка порта: " + why);
  return true;
}

}  // namespace

bool ValidLinkMessage(const std::string& r) { return r.size() == kLinkMessageLength; }

std::string LinkBytesText(const std::string& bytes) {
  std::string out;
  // Each input byte becomes one or two UTF-8 bytes: 0xCF maps to 0x410 + 0x0F = 0x41F, which takes
  // two.
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    unsigned cp = 0xB7;  // middle dot
    if (c >= 32 && c < 127) cp = c;
    else if (c >= 0xC0) cp = 0x410 + (c - 0xC0u);
    else if (c == 0xA8) cp = 0x401;
    else if (c == 0xB8) cp = 0x451;
    appendUtf8(out, cp);
  }
  return out;
}

void ReadLinkMessage(LinkState& link, Long Nstr, ComTickPanel& panel, SerialPort* port) {
  if (PortBroken(panel, port)) return;
  panel.Label5.setCaption(std::to_string(port->bytesWaiting()));
  panel.Label50.setCaption(std::to_string(port->lastEvent()));
  std::string r = port->readAll();
  // Each read replaces the one before, so a backlog is dropped and only the last read is judged.
  for (int k = 0; k < kLinkMaxRereads && port->bytesWaiting() > static_cast<int>(kLinkMessageLength); ++k)
    r = port->readAll();
  panel.Label23.setCaption(LinkBytesText(r.substr(0, kLinkShownBytes)) + (r.size() > kLinkShownBytes ? "…" : ""));
  // A refused read returns with BufCom and StrCom untouched.
  if (!ValidLinkMessage(r)) {
    panel.Label23.setBackColor(kLinkRefused);
    if (r.empty()) panel.Label23.setCaption("В буфере нет данных");
    return;
  }
  panel.Label23.setBackColor(kLinkAccepted);
  if (link.StrCom.size() < kLinkMessageLength) link.StrCom.resize(kLinkMessageLength, ' ');
  link.StrCom.replace(0, kLinkMessageLength, r);
  // Past the message the heads come from the rest of StrCom, as the staged text has them.
  const size_t n = std::min({static_cast<size_t>(Clamp<Long>(Nstr, 0, 128)), link.BufCom.size(), link.StrCom.size()});
  // With Nstr at 40, heads 1 to 33 are the new message and 34 to 40 what StrCom held before it.
  for (size_t k = 0; k < n; ++k) link.BufCom[k] = static_cast<Byte>(link.StrCom[k]);
}

void StageLinkMessage(LinkState& link, Long NstrCycle) {
  const size_t n = std::min(static_cast<size_t>(Clamp<Long>(NstrCycle, 0, 2048)), link.BufCom.size());
  link.StrCom.assign(2048, ' ');
  for (size_t k = 0; k < n; ++k) link.StrCom[k] = static_cast<char>(link.BufCom[k]);
}

namespace {

// The first 33 characters of text, blank-padded, out of the port.
void SendLinkText(const std::string& text, ComTickPanel& panel, SerialPort* port) {
  if (PortBroken(panel, port)) return;
  std::string message = text.substr(0, kLinkMessageLength);
  message.resize(kLinkMessageLength, ' ');
  if (!port->write(message)) {
    const std::string why = port->failure();
    DropToStandAlone(panel, "Ошибка передачи" + (why.empty() ? std::string() : ": " + why));
    return;
  }
  panel.Label50.setCaption(std::to_string(port->lastEvent()));
}

}  // namespace

void TransmitLinkMessage(const LinkState& link, ComTickPanel& panel, SerialPort* port) {
  SendLinkText(link.StrCom, panel, port);
}

void LinkStep(LinkState& link, Long Nstr, Long NstrCycle, ComTickPanel& panel, SerialPort* port) {
  if (link.FlagCom == 2) ReadLinkMessage(link, Nstr, panel, port);
}

void LinkTransmitStep(LinkState& link, Long NstrCycle, ComTickPanel& panel, SerialPort* port, std::string& pending) {
  if (link.FlagCom != 1) {
    pending.clear();
    return;
  }
  // Sent before staging, or the peer would get this frame's heads instead of the last frame's. An
  // empty pending goes out as 33 blanks.
  SendLinkText(pending, panel, port);
  // FlagCom is read again because a failed send selects stand-alone on the panel; if that ended
  // transmitting, nothing stays staged.
  if (link.FlagCom != 1) {
    pending.clear();
    return;
  }
  StageLinkMessage(link, NstrCycle);
  pending = link.StrCom.substr(0, kLinkMessageLength);
}

}  // namespace quillon
