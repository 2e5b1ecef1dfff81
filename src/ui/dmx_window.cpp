// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dmx_window.h"

#include <array>

#include "link/dmx_patch.h"
#include "ui/fountain.h"

namespace quillon {

namespace {
constexpr char kOff[] = "Выкл";
}

std::optional<Long> ParseDelayMs(const std::string& text) {
  size_t k = 0;
  bool negative = false;
  if (k < text.size() && (text[k] == '-' || text[k] == '+')) negative = text[k++] == '-';
  if (k == text.size()) return std::nullopt;
  long v = 0;
  for (; k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') return std::nullopt;
    v = v * 10 + (text[k] - '0');
    if (v > kDmxMaxDelayMs) return std::nullopt;
  }
  return static_cast<Long>(negative ? -v : v);
}

DmxWindow::DmxWindow(Fountain& f) : Window(f, "frmDmx", "  Выход DMX", 3960, 5160, RGB(192, 192, 192)) {
  setKeyPreview(true);
  build();
  wire();
  // Where a running program will be depends on its loop switches.
  tickPanel.chkPetlyaProgr = &f.frmProgram.chkPetlyaProgr;
  tickPanel.chkPetlyaScena = &f.frmProgram.chkPetlyaScena;
}

void DmxWindow::build() {
  const char* names[] = {kOff, "Art-Net", "sACN"};
  for (int k = 0; k < 3; ++k) {
    optProtocol.add(this, "optProtocol", k);
    place(optProtocol(k), 120 + 1260 * k, 120, 1200, 300).setCaption(names[k]);
    optProtocol(k).setGraphical(true);
  }
  optProtocol(0).setValue(true);
  place(Label2, 120, 570, 1020, 255).setCaption("Адрес:");
  place(txtAddress, 1200, 540, 2640, 315);
  txtAddress.setText("127.0.0.1");
  place(Label3, 120, 990, 1020, 255).setCaption("Вселенная:");
  place(lblUniverse, 1200, 990, 1200, 255).setCaption("1");
  place(hsbUniverse, 120, 1260, 3720, 255);
  // sACN numbers its universes up to 63999; Art-Net's stop at 32767 and are checked on use.
  hsbUniverse.setRange(0, kSacnMaxUniverse);
  hsbUniverse.setLargeChange(4);
  hsbUniverse.setValue(1);
  place(Label4, 120, 1680, 1500, 255).setCaption("Задержка, мс");
  place(txtDelay, 1680, 1650, 1200, 315);
  txtDelay.setText("0");
  place(chkLead, 120, 2070, 3720, 300).setCaption("Упреждение по высоте струи");
  place(Label1, 120, 2460, 3720, 480).setCaption(kOff);
  place(Label5, 120, 3060, 2160, 255).setCaption("Узлы Art-Net:");
  place(cmdPoll, 2340, 3000, 1500, 375).setCaption("Найти узлы");
  place(lstNodes, 120, 3480, 3720, 1560);
}

namespace {
std::string Dotted(std::uint32_t a) {
  return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 255) + "." + std::to_string((a >> 8) & 255) + "." +
         std::to_string(a & 255);
}
std::string NodeText(const ArtNode& n) {
  std::string s = Dotted(n.address) + "  " + n.shortName;
  if (!n.longName.empty() && n.longName != n.shortName) s += " (" + n.longName + ")";
  if (!n.ports.empty()) {
    s += ", порты:";
    for (size_t k = 0; k < n.ports.size(); ++k) {
      const ArtNode::Port& p = n.ports[k];
      s += (k ? ", " : " ") + std::to_string(p.universe) + (p.output ? " вых" : "") + (p.input ? " вх" : "");
    }
  }
  return s;
}
}  // namespace

void DmxWindow::takeArtNetPort() {
  DmxLinkState& dmx = f.ms.link.dmx;
  std::string why;
  if (!f.sv.datagrams || f.sv.datagrams->useArtNetPort(why))
    dmx.portNote.clear();
  else
    dmx.portNote = "порт 6454 занят (" + why + "): ответы на ArtPoll не придут";
}

void DmxWindow::poll() {
  DatagramSender* net = f.sv.datagrams;
  if (!net) {
    Label1.setCaption("Нет сети");
    return;
  }
  takeArtNetPort();
  nodes_.clear();
  lstNodes.Clear();
  std::array<Byte, kArtPollSize> packet;
  BuildArtPoll(packet.data());
  // The typed node answers even where broadcasts do not reach; every other node on the
  // network hears the broadcast.
  const std::optional<std::uint32_t> typed = ParseIpv4(txtAddress.Text());
  if (typed && *typed != 0 && *typed != 0xFFFFFFFFu) net->send(*typed, kArtNetPort, packet.data(), packet.size());
  net->send(0xFFFFFFFFu, kArtNetPort, packet.data(), packet.size());
  const std::string& note = f.ms.link.dmx.portNote;
  Label1.setCaption(note.empty() ? "Опрос узлов Art-Net" : "Опрос узлов Art-Net; " + note);
}

void DmxWindow::received(std::uint32_t from, const std::uint8_t* data, std::size_t size) {
  std::optional<ArtNode> node = ParseArtPollReply(data, size);
  if (!node) return;
  // A node that gives no address of its own is where the reply came from.
  if (node->address == 0) node->address = from;
  for (size_t k = 0; k < nodes_.size(); ++k)
    if (nodes_[k].address == node->address && nodes_[k].bindIndex == node->bindIndex) {
      nodes_[k] = *node;
      lstNodes.setList(static_cast<int>(k), NodeText(*node));
      return;
    }
  // A list that a flood of replies cannot grow without end.
  if (nodes_.size() >= 256) return;
  nodes_.push_back(*node);
  lstNodes.AddItem(NodeText(*node));
}

int DmxWindow::selected() const { return optProtocol(2).Value() ? 2 : (optProtocol(1).Value() ? 1 : 0); }

void DmxWindow::apply(int k) {
  DmxLinkState& dmx = f.ms.link.dmx;
  // Whatever a name lookup still under way answers, it answers for a choice no longer made.
  ++lookup_;
  if (k == 0) {
    StartDmxOutput(dmx, 0, DmxTarget{}, hsbUniverse.Value(), f.sv.datagrams);
    Label1.setCaption(kOff);
    return;
  }
  const std::string address = txtAddress.Text();
  if (NeedsLookup(address) && !CheckDmxUniverses(k, hsbUniverse.Value()) && f.sv.datagrams) {
    // The window keeps answering while the name service does; nothing goes out until the
    // name is known.
    if (dmx.protocol != 0) StartDmxOutput(dmx, 0, DmxTarget{}, hsbUniverse.Value(), f.sv.datagrams);
    Label1.setCaption("Поиск узла: " + address);
    const unsigned ticket = lookup_;
    f.sv.datagrams->resolve(address, [this, k, ticket, address](std::optional<std::uint32_t> ip) {
      if (ticket != lookup_ || selected() != k || txtAddress.Text() != address) return;
      start(k, CheckDmxTarget(k, address, hsbUniverse.Value(), ip));
    });
    return;
  }
  start(k, CheckDmxTarget(k, address, hsbUniverse.Value()));
}

void DmxWindow::start(int k, const DmxTarget& t) {
  DmxLinkState& dmx = f.ms.link.dmx;
  if (!t.ok) {
    refuse(t.message);
    return;
  }
  // Two devices on the same slots would fight: nothing goes out until the patch is mended.
  const PatchCheck check = CheckPatch(PatchDevices(dmx.patch, hsbUniverse.Value()), k);
  if (!check.ok) {
    refuse(check.message);
    return;
  }
  if (k == 2) LoadSacnCid(dmx, f.sv.settings);
  if (k == 1) takeArtNetPort();
  StartDmxOutput(dmx, k, t, hsbUniverse.Value(), f.sv.datagrams);
  Label1.setCaption("Отправлено пакетов: 0" + (k == 1 && !dmx.portNote.empty() ? "; " + dmx.portNote : std::string()));
}

void DmxWindow::refuse(const std::string& why) {
  // Off first (its own reaction ends a running stream), then the reason.
  if (!optProtocol(0).Value())
    optProtocol(0).setValue(true);
  else
    apply(0);
  Label1.setCaption(why);
}

void DmxWindow::wire() {
  for (int k = 0; k < 3; ++k) optProtocol(k).Click = [this, k] { apply(k); };
  // A running output never goes to a target it has not checked: a changed address is checked
  // at once, a name as soon as it is looked up.
  txtAddress.Change = [this] {
    if (const int k = selected()) apply(k);
  };
  // The target stays as it was checked (a name is not looked up again); only the universes are.
  hsbUniverse.Change = [this] {
    lblUniverse.setCaption(std::to_string(hsbUniverse.Value()));
    DmxLinkState& dmx = f.ms.link.dmx;
    const int k = selected();
    // Today's layout moves with the first universe.
    if (!dmx.patch.custom) f.frmPatch.refresh();
    if (k == 0) {
      dmx.firstUniverse = hsbUniverse.Value();
      return;
    }
    if (const auto why = CheckDmxUniverses(k, hsbUniverse.Value())) {
      refuse(*why);
      return;
    }
    // Still waiting for a name: the answer will start the output on the new universes.
    if (dmx.protocol == 0) {
      apply(k);
      return;
    }
    DmxTarget t;
    t.ok = true;
    t.address = dmx.address;
    t.multicast = dmx.multicast;
    if (const PatchCheck check = CheckPatch(PatchDevices(dmx.patch, hsbUniverse.Value()), k); !check.ok) {
      refuse(check.message);
      return;
    }
    StartDmxOutput(dmx, k, t, hsbUniverse.Value(), f.sv.datagrams);
    Label1.setCaption("Отправлено пакетов: 0");
  };
  txtDelay.Change = [this] {
    const std::optional<Long> ms = ParseDelayMs(txtDelay.Text());
    if (!ms) {
      Label1.setCaption("Задержка: целое число мс от -" + std::to_string(kDmxMaxDelayMs) + " до " +
                        std::to_string(kDmxMaxDelayMs));
      return;
    }
    f.ms.link.dmx.delayMs = *ms;
  };
  chkLead.Click = [this] { f.ms.link.dmx.lead = chkLead.Value() == 1; };
  cmdPoll.Click = [this] { poll(); };
  lstNodes.Click = [this] {
    const int k = lstNodes.ListIndex();
    if (k < 0 || k >= static_cast<int>(nodes_.size())) return;
    txtAddress.setText(Dotted(nodes_[static_cast<size_t>(k)].address));
  };
  if (f.sv.datagrams)
    f.sv.datagrams->onReceive([this](std::uint32_t from, std::uint16_t, const std::uint8_t* data, std::size_t size) {
      received(from, data, size);
    });
  KeyPress = [this](int& key) {
    if (key == 27) Hide();
  };
}

}  // namespace quillon
