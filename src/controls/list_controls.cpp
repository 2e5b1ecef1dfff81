// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/list_controls.h"

namespace quillon {

// An index out of range gives the same "" as an empty item.
std::string ListControl::List(int i) const {
  if (i < 0 || i >= ListCount()) return "";
  return items_[static_cast<size_t>(i)];
}

void ListControl::setList(int i, const std::string& text) {
  if (i < 0 || i >= ListCount() || items_[static_cast<size_t>(i)] == text) return;
  items_[static_cast<size_t>(i)] = text;
  notify(Change::Items);
}

void ListControl::AddItem(const std::string& text) {
  items_.push_back(text);
  notify(Change::Items);
}

void ListControl::RemoveItem(int i) {
  if (i < 0 || i >= ListCount()) return;
  const int before = listIndex_;
  items_.erase(items_.begin() + i);
  // The selection follows its item: with 3 selected, removing 1 moves it to 2, removing 3 clears
  // it and removing 5 leaves it. No Click is raised.
  if (listIndex_ == i) listIndex_ = -1;
  else if (listIndex_ > i) --listIndex_;
  notify(listIndex_ == before ? Change::Items : Change::Items | Change::Value);
}

void ListControl::Clear() {
  if (items_.empty() && listIndex_ == -1) return;
  const int before = listIndex_;
  items_.clear();
  listIndex_ = -1;
  notify(before == -1 ? Change::Items : Change::Items | Change::Value);
}

void ListControl::setItems(const std::vector<std::string>& items) {
  if (items == items_) return;
  const int before = listIndex_;
  items_ = items;
  // The selection is kept by position, not by text: index 2 survives a new list of three items but
  // becomes -1 with two.
  if (listIndex_ >= ListCount()) listIndex_ = -1;
  notify(listIndex_ == before ? Change::Items : Change::Items | Change::Value);
}

// The colour list may be shorter than the items; the rest take the control's own colour.
std::int32_t ListControl::ItemForeColor(int i) const {
  if (i < 0 || i >= static_cast<int>(itemColours_.size())) return ForeColor();
  return itemColours_[static_cast<size_t>(i)];
}

void ListControl::setItemForeColors(const std::vector<std::int32_t>& colours) {
  if (colours == itemColours_) return;
  itemColours_ = colours;
  notify(Change::Colour);
}

// False means only that v is out of range. Choosing the current index again answers true without a
// Click.
bool ListControl::setListIndex(int v) {
  if (v < -1 || v >= ListCount()) return false;
  if (v == listIndex_) return true;
  listIndex_ = v;
  // Copied so that Text() still has this text after the selection goes back to -1.
  if (v >= 0) text_ = items_[static_cast<size_t>(v)];
  notify(Change::Value);
  raise(Click);
  return true;
}

std::string ListControl::Text() const {
  if (listIndex_ >= 0) return items_[static_cast<size_t>(listIndex_)];
  return text_;
}

void ListControl::setText(const std::string& t) {
  // Among duplicates the first match is selected, and Click is raised if that moves the selection.
  for (int k = 0; k < ListCount(); ++k) {
    if (items_[static_cast<size_t>(k)] == t) {
      setListIndex(k);
      return;
    }
  }
  if (t == text_) return;
  text_ = t;
  notify(Change::Value);
}

}  // namespace quillon
