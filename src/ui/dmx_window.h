// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "link/dmx_output.h"
#include "ui/window.h"

namespace quillon {

// frmDmx: every nozzle's head out as DMX over Ethernet. The protocol, the target, the first of
// the four universes, a signed delay and the flight-time lead; Label1 tells what went out.
class DmxWindow : public Window {
 public:
  explicit DmxWindow(Fountain& f);

  ControlArray<OptionButton> optProtocol;  // (0) "Выкл", (1) "Art-Net", (2) "sACN"
  Label Label2{this, "Label2"};            // "Адрес:"
  TextBox txtAddress{this, "txtAddress"};
  Label Label3{this, "Label3"};  // "Вселенная:"
  Label lblUniverse{this, "lblUniverse"};
  ScrollBar hsbUniverse{this, "hsbUniverse"};
  Label Label4{this, "Label4"};  // "Задержка, мс"
  TextBox txtDelay{this, "txtDelay"};
  CheckBox chkLead{this, "chkLead"};
  Label Label1{this, "Label1"};
  Label Label5{this, "Label5"};  // "Узлы Art-Net:"
  CommandButton cmdPoll{this, "cmdPoll"};  // "Найти узлы": an ArtPoll
  ListBox lstNodes{this, "lstNodes"};      // the nodes that answered; picking one makes it the target

  DmxTickPanel tickPanel{Label1};

  // The protocol chosen, 0 off.
  int selectedProtocol() const { return selected(); }
  // Switches the output off with the reason in Label1.
  void stop(const std::string& why) { refuse(why); }
  // The Art-Net nodes that answered the last poll, in the list's order.
  const std::vector<ArtNode>& nodes() const { return nodes_; }

 private:
  void build();
  void wire();
  // Switches the output to protocol k with the target as typed; a target that does not check
  // out leaves the output off and says why.
  void apply(int k);
  // Switches to protocol k with a target that was checked.
  void start(int k, const DmxTarget& t);
  unsigned lookup_ = 0;  // the name lookup whose answer is awaited
  // Leaves the output off with the reason in Label1.
  void refuse(const std::string& why);
  int selected() const;
  // Sends ArtPoll to the typed address and to everyone on the network.
  void poll();
  // An answer that came back: an ArtPollReply joins the list.
  void received(std::uint32_t from, const std::uint8_t* data, std::size_t size);
  // Sends from the Art-Net port when it can be had; says in Label1 what it means when not.
  void takeArtNetPort();
  std::vector<ArtNode> nodes_;
};

// The delay as typed: a whole number of ms within +-kDmxMaxDelayMs, or nothing.
std::optional<Long> ParseDelayMs(const std::string& text);

}  // namespace quillon
