// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The group record and the project record, each written once as a field table. Everything that
// walks the fields (start values, the working copy, the drawing copy, the script variables, the
// project file) is generated from these tables, so a field cannot be forgotten in one of them.
#include "app/numbers.h"

namespace quillon {

constexpr int kGroups = 16;        // nozzle groups, Ngr 0..15
constexpr int kRecordValues = 30;  // values per group record and in the project record
constexpr int kMaxNozzles = 128;   // nozzles per group, and jets per nozzle type
constexpr int kSlots = 10;         // values per row of TabNasadok and TabStrui

// The group record, in storage order:
// X(position, name, working type, member default, InitGroupes start, drawn, drawing default)
//  - working type: the type of the value in the working copy of the current group (and in the
//    drawing copy); a record holds every value as a Long;
//  - member default: the value before the start-up sequence runs;
//  - InitGroupes start: the value every group gets at start-up (group 0 is then made the sample);
//  - drawn: 1 when the frame tick copies the value into its drawing copy of the group.
// Values 28 and 29 are stored and loaded but have no working copy.
#define QUILLON_GROUP_FIELDS(X)                                                                     \
  X(0, Speed, Long, 95, 95, 1, 0)            /* manual head, % 0..99; only stored and shown */      \
  X(1, Angle, Long, 99, 99, 1, 0)            /* jet angle A, 1/1.1 degree 1..99 (99 vertical) */    \
  X(2, Into, Long, 1, 1, 1, 1)               /* direction of angle A: 1 outward, -1 inverted */     \
  X(3, Rad, Long, 50, 50, 1, 0)              /* group radius or half length, cm 0..5000 */          \
  X(4, Rot, Long, 0, 0, 1, 0)                /* group rotation, % 0..100 */                         \
  X(5, Nstr, Long, 1, 2, 0, 0)               /* nozzles in the group 1..128 */                      \
  X(6, Xbeg, Long, 0, 0, 1, 0)               /* group centre X, cm -5000..5000 */                   \
  X(7, Ybeg, Long, 0, 0, 1, 0)               /* group centre Y, cm -5000..5000 */                   \
  X(8, Zbeg, Long, 0, 0, 1, 0)               /* group centre Z over the mirror, cm 0..1000 */       \
  X(9, ColorR, Long, 255, 255, 1, 255)       /* light colour, red 0..255 */                         \
  X(10, ColorG, Long, 255, 255, 1, 255)      /* light colour, green 0..255 */                       \
  X(11, ColorB, Long, 255, 255, 1, 255)      /* light colour, blue 0..255 */                        \
  X(12, TypeStream, Integer, 10, 10, 1, 0)   /* stream type 0..18 */                                \
  X(13, DopPic, Long, 1, 1, 1, 1)            /* live drop density 1..500 */                         \
  X(14, Height, Single, 0, 0, 1, 0)          /* maximum jet height, cm 0..2000 */                   \
  X(15, KorrKv, Integer, 0, 0, 0, 0)         /* head correction type 0..4 */                        \
  X(16, Reserved16, Long, 0, 0, 0, 0)        /* stored, never used */                               \
  X(17, Reserved17, Long, 0, 0, 0, 0)        /* stored, never used */                               \
  X(18, AngleBeta, Long, 0, 0, 1, 0)         /* jet angle B, 1/1.1 degree -98..98 */                \
  X(19, TypeGroupeGeom, Integer, 0, 0, 1, 0) /* group geometry 0..7 */                              \
  X(20, Kv1, Single, 0, 0, 1, 0)             /* fluffing coefficient 0..100 */                      \
  X(21, Ka1, Single, 0, 0, 1, 0)             /* fluffing coefficient 0..100 */                      \
  X(22, Kv2, Single, 0, 0, 1, 0)             /* fluffing coefficient 0..100 */                      \
  X(23, Ka2, Single, 0, 0, 1, 0)             /* fluffing coefficient 0..100 */                      \
  X(24, TypeZapoln, Integer, 0, 0, 1, 0)     /* filling 0 uniform, 1 sparser at the end, 2 start */ \
  X(25, Dstrui, Long, 2, 2, 1, 2)            /* jet width step 2..6 (shown 10 x - 10 mm) */         \
  X(26, GroupeView, Long, 1, 0, 1, 0)        /* 1 the group is drawn and counted, 0 it is not */    \
  X(27, TypeNasadki, Integer, 0, 0, 1, 0)    /* nozzle type 0..14 */

// The project record, in storage order: X(position, part, name, InitProject start, put, restored)
//  - part: the part of ModelState that holds the variable;
//  - InitProject start: the start value InitProject gives the variable, which it then copies
//    into the record; NoStart for the values InitProject leaves alone;
//  - put: 1 PutProject copies the variable, 2 only while the camera does not rotate;
//  - restored: 1 GetProject copies the value back.
// NgrShow is always saved as 15; Height is the working copy of the current group's height.
#define QUILLON_PROJECT_FIELDS(X)                                                     \
  X(0, group, NgrMax, 15, 1, 1)          /* highest group index in use 0..15 */       \
  X(1, group, Ngr, 0, 1, 1)              /* current group 0..15 */                    \
  X(2, pool, RadBas, 400, 1, 1)          /* pool radius, cm */                        \
  X(4, camera, threeD, 0, 2, 1)          /* view elevation of the 3D view, degrees */ \
  X(5, camera, size, 10000, 1, 1)        /* view scale */                             \
  X(6, group, Height, NoStart, 1, 1)     /* current group's maximum height, cm */     \
  X(7, pool, SmXscr, 0, 1, 1)            /* scene shift X, cm */                      \
  X(8, pool, SmYscr, 0, 1, 1)            /* scene shift Y, cm */                      \
  X(9, group, NgrShow, 15, 1, 1)         /* last group drawn with Solo off 0..15 */   \
  X(10, pool, SmZscr, 30, 1, 1)          /* scene shift Z (water mirror), cm */       \
  X(11, camera, KameraY, -2000, 2, 1)    /* camera Y, cm */                           \
  X(12, camera, KameraH, 500, 2, 1)      /* camera height, cm */                      \
  X(13, camera, PosX, 0, 1, 1)           /* picture offset X, % of the width */       \
  X(14, camera, PosY, -20, 1, 1)         /* picture offset Y, % of the height */      \
  X(15, pool, rotBas, -25, 1, 1)         /* pool rotation, % of a corner angle */     \
  X(16, pool, Nuglov, 80, 1, 1)          /* pool corners */                           \
  X(17, pool, GridXmin, -5000, 1, 0)     /* ground grid, left X, cm */                \
  X(18, pool, GridYmax, 5000, 1, 0)      /* ground grid, far Y, cm */                 \
  X(19, pool, GridXmax, 5000, 1, 0)      /* ground grid, right X, cm */               \
  X(20, pool, GridYmin, -5000, 1, 0)     /* ground grid, near Y, cm */                \
  X(21, camera, KameraInCentr, 1, 1, 1)  /* 1 the camera is aimed at the centre */    \
  X(22, pool, TypeBassein, NoStart, 1, 1) /* pool type 0..9 */

namespace grp {
#define QUILLON_GROUP_ENUM(pos, name, type, def, start, drawn, drawDef) name = pos,
enum : int { QUILLON_GROUP_FIELDS(QUILLON_GROUP_ENUM) Reserved28 = 28, Reserved29 = 29 };
#undef QUILLON_GROUP_ENUM
}  // namespace grp

namespace prj {
#define QUILLON_PROJECT_ENUM(pos, part, name, start, put, restored) name = pos,
enum : int { QUILLON_PROJECT_FIELDS(QUILLON_PROJECT_ENUM) };
#undef QUILLON_PROJECT_ENUM
}  // namespace prj

// A record value into its working type and back: integers as they stand (16-bit ones
// saturated), reals converted to the nearest integer with halves to even on the way in.
inline void FromRecord(Long& v, Long r) { v = r; }
inline void FromRecord(Integer& v, Long r) { v = CInt(r); }
inline void FromRecord(Single& v, Long r) { v = static_cast<Single>(r); }
inline Long ToRecord(Long v) { return v; }
inline Long ToRecord(Integer v) { return v; }
inline Long ToRecord(Single v) { return CLng(v); }

// The marker of a project value that InitProject leaves alone.
struct NoStartValue {};
constexpr NoStartValue NoStart{};
template <class T>
constexpr bool HasStart(T) {
  return true;
}
constexpr bool HasStart(NoStartValue) { return false; }
template <class V, class T>
void SetStart(V& v, T start) {
  v = static_cast<V>(start);
}
template <class V>
void SetStart(V&, NoStartValue) {}

}  // namespace quillon
