// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parameters of the show program and of the camera program, as (position, name) lists so that
// loading, the editor and the runner share one table.
namespace quillon {

// Two field lists drive everything here: each row ties a parameter's name to a fixed position and
// a default. Expanding a list with a different macro yields the position constants below and, in
// PlaybackState, one Integer member per name. A row added to a list therefore reaches both at
// once.
constexpr int kScenes = 100;
// The lists end at positions 31 and 10, so places are spare; a new position must stay below 50.
constexpr int kScenParams = 50;
// The 16 equals kGroups of app/records.h, which is not included here, so both must change
// together.
constexpr int kScenStoreSize = kScenes * kScenParams * 16;  // 80000
// No group factor: the camera program is common to all groups.
constexpr int kScenKamStoreSize = kScenes * kScenParams;    // 5000
constexpr int kMaxProgramFrames = 32000;

// X(position, name, is scene-level, default)
#define QUILLON_SCEN_PARAMS(X) \
  X(0, NumRepeat, 1, 1)        \
  X(1, SmSm, 0, 99)            \
  X(2, SmA, 0, 0)              \
  X(3, SmF, 0, 0)              \
  X(4, ASm, 0, 0)              \
  X(5, AA, 0, 0)               \
  X(6, AF, 0, 0)               \
  X(7, FSm, 0, 8)              \
  X(8, FA, 0, 8)               \
  X(9, FF, 0, 8)               \
  X(10, Vector, 0, 0)          \
  X(11, Ext, 0, 10)            \
  X(12, Trigger, 0, 0)         \
  X(13, TrgBottom, 0, 0)       \
  X(14, TrgTop, 0, 0)          \
  X(15, length, 1, 8)          \
  X(16, TRot, 0, 8)            \
  X(17, EndProgr, 1, 0)        \
  X(18, temp, 1, 500)          \
  X(19, ControlGroupe, 0, 0)   \
  X(20, SmFaza, 0, 0)          \
  X(21, SmDelay, 0, 0)         \
  X(22, SmLength, 0, 8)        \
  X(23, AFaza, 0, 0)           \
  X(24, ADelay, 0, 0)          \
  X(25, ALength, 0, 8)         \
  X(26, FFaza, 0, 0)           \
  X(27, FDelay, 0, 0)          \
  X(28, FLength, 0, 8)         \
  X(29, RotFaza, 0, 0)         \
  X(30, RotDelay, 0, 0)        \
  X(31, RotLength, 0, 8)

// X(position, name, default)
#define QUILLON_KAM_PARAMS(X) \
  X(0, LengthKam, 100)        \
  X(1, RepeatKam, 1)          \
  X(2, SmRotKam, 0)           \
  X(3, SmYKam, 2000)          \
  X(4, SmHKam, 2000)          \
  X(5, ARotKam, 0)            \
  X(6, AYKam, 0)              \
  X(7, AHKam, 0)              \
  X(8, TRotKam, 100)          \
  X(9, TYKam, 100)            \
  X(10, THKam, 100)

namespace scen {
// The position is assigned explicitly, so reordering rows changes no constant: the temp row gives
// scen::temp = 18.
#define QUILLON_SCEN_ENUM(p, name, scene, def) name = p,
enum : int { QUILLON_SCEN_PARAMS(QUILLON_SCEN_ENUM) };
#undef QUILLON_SCEN_ENUM
}  // namespace scen

namespace kam {
// Takes three arguments, as camera rows carry no scene-level flag.
#define QUILLON_KAM_ENUM(q, name, def) name = q,
enum : int { QUILLON_KAM_PARAMS(QUILLON_KAM_ENUM) };
#undef QUILLON_KAM_ENUM
}  // namespace kam

}  // namespace quillon
