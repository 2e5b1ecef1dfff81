// SPDX-License-Identifier: GPL-3.0-or-later
// The module the script runner opens for its network and MIDI services (network_parts.h).
#include "network_parts.h"
#include "services_qt.h"
#include "timecode_qt.h"

namespace {

quillon::DatagramSender* MakeSender() { return new quillon::QtDatagramSender; }
quillon::DatagramListener* MakeListener() { return new quillon::QtDatagramListener; }
const quillon::NetworkParts kParts{MakeSender, MakeListener};

}  // namespace

extern "C" __attribute__((visibility("default"))) const quillon::NetworkParts* QuillonNetworkParts() { return &kParts; }
