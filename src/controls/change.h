// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a change to a control touched, so that a front end refreshes only that. A caption written
// every frame must not cost a geometry, font and palette update on the widget behind it.
#include <cstdint>
#include <string>

namespace quillon {

enum class Change : std::uint32_t {
  None = 0,
  Value = 1u << 0,       // the value: scroll position, check state, selection, text, check mark, timer interval
  Caption = 1u << 1,     // the caption, or a window's title
  Geometry = 1u << 2,    // left, top, width, height; a window's maximised state
  Visibility = 1u << 3,  // shown or hidden; for a window also its modality
  Enabled = 1u << 4,
  Colour = 1u << 5,      // back, fore and border colours, a shape's fill
  Font = 1u << 6,        // font size and weight
  Items = 1u << 7,       // the items of a combo or list box
  Range = 1u << 8,       // a scroll bar's Min, Max, SmallChange, LargeChange
  Picture = 1u << 9,     // a picture's surface was resized
  ToolTip = 1u << 10,
  Owner = 1u << 11,      // the window a window is owned by
  All = (1u << 12) - 1,
};

constexpr Change operator|(Change a, Change b) {
  return static_cast<Change>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr Change operator&(Change a, Change b) {
  return static_cast<Change>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
inline Change& operator|=(Change& a, Change b) { return a = a | b; }
// True when what holds any of the kinds in of.
constexpr bool touches(Change what, Change of) { return (what & of) != Change::None; }

// The kinds in what, by name joined with '|' ("Value|Caption"), "None" for none; for messages.
std::string changeNames(Change what);

}  // namespace quillon
