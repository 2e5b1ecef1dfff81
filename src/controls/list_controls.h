// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "controls/control.h"

namespace quillon {

// A drop-down list (ComboBox) or a list box: items, the selected index (-1 for none) and the
// text of the selection. Click is raised when ListIndex changes, whoever changes it.
class ListControl : public Control {
 public:
  ListControl(Form* owner, ControlKind kind, std::string name, int index)
      : Control(owner, kind, std::move(name), index) {}

  int ListCount() const { return static_cast<int>(items_.size()); }
  // Item i, or "" outside the list.
  std::string List(int i) const;
  void setList(int i, const std::string& text);
  void AddItem(const std::string& text);
  void RemoveItem(int i);
  void Clear();
  void setItems(const std::vector<std::string>& items);
  const std::vector<std::string>& items() const { return items_; }
  // The colour item i is drawn in: its own where one was given, else the control's ForeColor.
  std::int32_t ItemForeColor(int i) const;
  // Own colours for the items from the first on; items past the end take ForeColor.
  void setItemForeColors(const std::vector<std::int32_t>& colours);
  bool hasItemForeColors() const { return !itemColours_.empty(); }

  int ListIndex() const { return listIndex_; }
  // Selects item v (-1 clears the selection). Returns false and changes nothing for an index
  // outside -1..ListCount-1.
  bool setListIndex(int v);
  // The selected item's text; a combo box without a selection keeps the last text set.
  std::string Text() const;
  void setText(const std::string& t);

 private:
  std::vector<std::string> items_;
  std::vector<std::int32_t> itemColours_;
  int listIndex_ = -1;
  std::string text_;
};

class ComboBox : public ListControl {
 public:
  ComboBox(Form* owner, std::string name, int index = -1)
      : ListControl(owner, ControlKind::ComboBox, std::move(name), index) {}
};

class ListBox : public ListControl {
 public:
  ListBox(Form* owner, std::string name, int index = -1)
      : ListControl(owner, ControlKind::ListBox, std::move(name), index) {}
};

}  // namespace quillon
