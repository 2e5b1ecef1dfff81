// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The serial link's message of the frame: staged from the link buffer and sent while
// transmitting, read into it while receiving. A message is exactly kLinkMessageLength bytes of
// any value, one head byte per nozzle; anything else that arrives changes nothing.
#include <string>

#include "app/link_state.h"
#include "controls/buttons.h"
#include "controls/static_controls.h"
#include "platform/services.h"

namespace quillon {

inline constexpr size_t kLinkMessageLength = 33;
// Re-reads of a port that keeps filling while it is read; a peer that never stops sending must
// not hold the frame.
inline constexpr int kLinkMaxRereads = 8;
// The most bytes of a read the panel shows; a flood is cut there and marked with an ellipsis.
inline constexpr size_t kLinkShownBytes = 80;

// The communications panel's fields the link step writes, and its stand-alone option, which
// the step selects when the port stops working.
struct ComTickPanel {
  Label& Label5;             // bytes waiting in the port's input
  Label& Label50;            // the port's last event
  Label& Label23;            // the last text read
  OptionButton& standAlone;  // Option1(0), "Автономно"
  Label& lblPortState;       // why the link went stand-alone
};

// Colours of the received word: accepted, refused.
inline constexpr Long kLinkAccepted = RGB(192, 192, 255);
inline constexpr Long kLinkRefused = RGB(255, 128, 128);

// True when r is a link message: exactly 33 bytes. Every byte value is a head (0..255 %).
bool ValidLinkMessage(const std::string& r);
// Received bytes as a label shows them: the system's single-byte (Cyrillic) code page, with a
// middle dot for every byte that has no printable character (zero, controls).
std::string LinkBytesText(const std::string& bytes);

// Receiving: the port's waiting input becomes the message of the frame; an accepted message puts
// its first Nstr bytes into BufCom. Nstr is the current group's nozzle count.
void ReadLinkMessage(LinkState& link, Long Nstr, ComTickPanel& panel, SerialPort* port);
// Transmitting: the first NstrCycle bytes of BufCom (the group drawn last) as the message text,
// blank-padded, then its first 33 bytes out of the port.
void StageLinkMessage(LinkState& link, Long NstrCycle);
void TransmitLinkMessage(const LinkState& link, ComTickPanel& panel, SerialPort* port);
// The start of a frame: while receiving, the message read into the link buffer before any head
// is computed. A port that failed drops the link to stand-alone.
void LinkStep(LinkState& link, Long Nstr, Long NstrCycle, ComTickPanel& panel, SerialPort* port);
// The end of a frame while transmitting: `pending`, the message staged at the end of the frame
// before (blank when there was none), goes out, and this frame's is staged into it. The peer has
// always had the heads one frame late, and controllers are timed to that. Outside transmitting
// nothing is sent and pending is emptied.
void LinkTransmitStep(LinkState& link, Long NstrCycle, ComTickPanel& panel, SerialPort* port, std::string& pending);

}  // namespace quillon
