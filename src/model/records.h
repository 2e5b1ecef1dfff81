/*
 * Names the positions that the record code uses to index a group record and the project record.
 * Stored values are told apart by position alone, so renumbering an entry changes the meaning of
 * records already written.
 */
#pragma once
// Positions of the values in a group record and in the project record.
namespace quillon {

constexpr int kGroups = 16;
// Must stay one above the highest group position, now 29.
constexpr int kRecordValues = 30;
constexpr int kMaxNozzles = 128;
constexpr int kSlots = 10;

namespace grp {
enum : int {
  Speed = 0,
  Angle = 1,
  Into = 2,
  Rad = 3,
  Rot = 4,
  Nstr = 5,
  Xbeg = 6,
  Ybeg = 7,
  Zbeg = 8,
  ColorR = 9,
  ColorG = 10,
  ColorB = 11,
  TypeStream = 12,
  DopPic = 13,
  Height = 14,
  KorrKv = 15,
  Reserved16 = 16,
  Reserved17 = 17,
  AngleBeta = 18,
  TypeGroupeGeom = 19,
  Kv1 = 20,
  Ka1 = 21,
  Kv2 = 22,
  Ka2 = 23,
  TypeZapoln = 24,
  Dstrui = 25,
  GroupeView = 26,
  TypeNasadki = 27,
  Reserved28 = 28,
  Reserved29 = 29,
};
}  // namespace grp

namespace prj {
// A separate numbering from the group's: Height is 6 here and 14 there, so the two sets must not
// be mixed.
enum : int {
  NgrMax = 0,
  Ngr = 1,
  RadBas = 2,
  threeD = 4,
  size = 5,
  Height = 6,
  SmXscr = 7,
  SmYscr = 8,
  NgrShow = 9,
  SmZscr = 10,
  KameraY = 11,
  KameraH = 12,
  PosX = 13,
  PosY = 14,
  rotBas = 15,
  Nuglov = 16,
  GridXmin = 17,
  GridYmax = 18,
  GridXmax = 19,
  GridYmin = 20,
  KameraInCentr = 21,
  TypeBassein = 22,
};
}  // namespace prj

}  // namespace quillon
