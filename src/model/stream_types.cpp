// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/stream_types.h"

#include "model/records_ops.h"

namespace quillon {

namespace {
// Applies a stream type's preset to the working copy and then to the record of group Ngr.
// SetTypeStream takes the row of the working TypeStream, skips entries holding kKeep, and copies
// all seven fields to the record whether or not the preset changed them. TypeStream itself is not
// stored here; the caller does that.
constexpr int kKeep = -1;
struct Preset {
  int Kv1, Ka1, DopPic, Kv2, Ka2, TypeZapoln, Dstrui;
};
// Types 8 and 9 keep everything; 2..7 keep the user's jet diameter.
constexpr Preset kPresets[19] = {
    {0, 0, 1, 0, 0, 0, 2},        {0, 0, 15, 0, 0, 0, 2},       {2, 1, 15, 2, 1, 1, kKeep},
    {7, 5, 25, 5, 5, 1, kKeep},   {7, 2, 50, 7, 7, 2, kKeep},   {7, 2, 50, 10, 10, 2, kKeep},
    {10, 10, 25, 10, 10, 1, kKeep}, {1, 1, 50, 7, 7, 2, kKeep}, {kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep},
    {kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep},          {2, 1, 15, 2, 1, 1, 2},
    {2, 2, 15, 2, 2, 1, 3},       {3, 2, 15, 3, 3, 1, 4},       {8, 3, 25, 5, 4, 0, 4},
    {9, 4, 25, 5, 4, 0, 5},       {10, 5, 25, 5, 4, 0, 6},      {7, 2, 50, 7, 7, 2, 4},
    {8, 2, 50, 8, 7, 2, 5},       {9, 2, 50, 9, 7, 2, 6},
};
}  // namespace

// The index is the TypeStream value, so the nameless 8 and 9 must keep their places.
const std::vector<std::string>& StreamTypeNames() {
  static const std::vector<std::string> names = {
      "0-Tracking",      "1-Laminar",      "2-Comet",          "3-Geiser",       "4-Cascade",
      "5-Cascade Large", "6-Geiser Large", "7-Cascade Stab",   "8-",             "9-",
      "10-Comet 3-5",    "11-Comet 5-10",  "12-Comet 15-20",   "13-Geiser 20 T", "14-Geiser 40 T",
      "15-Geiser 60 T",  "16-Cascade 50 T", "17-Cascade 70 T", "18-Cascade 90 T"};
  return names;
}

void SetTypeStream(ModelState& m) {
  // A type outside 0..18 has no row: the working copy stays as it is, but the record is still
  // written below.
  if (m.group.TypeStream >= 0 && m.group.TypeStream <= 18) {
    const Preset& p = kPresets[m.group.TypeStream];
    if (p.Kv1 != kKeep) m.group.Kv1 = static_cast<Single>(p.Kv1);
    if (p.Ka1 != kKeep) m.group.Ka1 = static_cast<Single>(p.Ka1);
    if (p.DopPic != kKeep) m.group.DopPic = p.DopPic;
    if (p.Kv2 != kKeep) m.group.Kv2 = static_cast<Single>(p.Kv2);
    if (p.Ka2 != kKeep) m.group.Ka2 = static_cast<Single>(p.Ka2);
    if (p.TypeZapoln != kKeep) m.group.TypeZapoln = static_cast<Integer>(p.TypeZapoln);
    // Type 3 leaves the user's Dstrui alone, type 13 sets it to 4.
    if (p.Dstrui != kKeep) m.group.Dstrui = p.Dstrui;
  }
  const int g = m.group.Ngr;
  m.stores.GR(g, grp::DopPic) = m.group.DopPic;
  // These four are reals in the working copy and whole numbers in the record.
  m.stores.GR(g, grp::Kv1) = CLng(m.group.Kv1);
  m.stores.GR(g, grp::Ka1) = CLng(m.group.Ka1);
  m.stores.GR(g, grp::Kv2) = CLng(m.group.Kv2);
  m.stores.GR(g, grp::Ka2) = CLng(m.group.Ka2);
  m.stores.GR(g, grp::TypeZapoln) = m.group.TypeZapoln;
  m.stores.GR(g, grp::Dstrui) = m.group.Dstrui;
}

}  // namespace quillon
