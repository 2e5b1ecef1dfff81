// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order of the values in a project file (.qln) and in a player file (.trm): one walk over the
// records and stores that the writer and the readers share, so the two cannot disagree. The
// player file is the first five blocks of the project file under another magic text.
#include <array>
#include <string>

#include "app/numbers.h"
#include "app/program_store.h"
#include "app/project_extra.h"
#include "app/records.h"

namespace quillon {

enum class LayoutKind { Project, Player };

constexpr const char* kProjectMagic = "VRD_QLN";
constexpr const char* kPlayerMagic = "VRD_Tremola";
constexpr int kProjectFileLines = 85512;
constexpr int kPlayerFileLines = 32512;
// Show-program parameters in block A of the file (and all that a player file carries).
constexpr int kBlockAParams = 20;

inline const char* LayoutMagic(LayoutKind k) { return k == LayoutKind::Project ? kProjectMagic : kPlayerMagic; }

// Everything a file holds, as it stands in the file. A load fills one of these completely before
// any of it reaches the model.
struct ProjectImage {
  std::array<Long, kRecordValues> project{};            // ProjectRecord
  std::string grafFile;                                 // background picture path, "" for none
  std::array<Long, kGroups * kRecordValues> groupes{};  // value j of group g at j + 30 g
  std::array<Long, kScenStoreSize> scen{};              // ScenStore, scene + 100 param + 5000 group
  std::array<Long, kScenKamStoreSize> kam{};            // ScenKamStore, scene + 100 param
  // A project file's section after the layout's last line; a player file has none.
  ProjectExtra extra;
};

// The section after a project file's last layout line: this header, key=value lines, the end
// line. A project without extra settings has no section at all.
constexpr const char* kExtraHeader = "QUILLON-EXTRA 1";
constexpr const char* kExtraHeaderWord = "QUILLON-EXTRA";
constexpr const char* kExtraEnd = "END";

// Where a value belongs, for the messages that name it.
struct ValuePlace {
  enum Block { Magic, Project, Picture, Group, Scen, Kam } block = Magic;
  int a = 0, b = 0, c = 0;  // (value), (group, value), (scene, param, group), (scene, param)
};

// The field names of the tables; nullptr for a position no table names.
inline const char* ProjectValueName(int j) {
  switch (j) {
#define QUILLON_NAME(pos, part, name, start, put, restored) \
  case pos:                                           \
    return #name;
    QUILLON_PROJECT_FIELDS(QUILLON_NAME)
#undef QUILLON_NAME
    default:
      return nullptr;
  }
}
inline const char* GroupValueName(int j) {
  switch (j) {
#define QUILLON_NAME(pos, name, type, def, start, drawn, drawDef) \
  case pos:                                                       \
    return #name;
    QUILLON_GROUP_FIELDS(QUILLON_NAME)
#undef QUILLON_NAME
    default:
      return nullptr;
  }
}
inline const char* ScenParamName(int p) {
  switch (p) {
#define QUILLON_NAME(pos, name, scene, def) \
  case pos:                                 \
    return #name;
    QUILLON_SCEN_PARAMS(QUILLON_NAME)
#undef QUILLON_NAME
    default:
      return nullptr;
  }
}
inline const char* KamParamName(int q) {
  switch (q) {
#define QUILLON_NAME(pos, name, def) \
  case pos:                          \
    return #name;
    QUILLON_KAM_PARAMS(QUILLON_NAME)
#undef QUILLON_NAME
    default:
      return nullptr;
  }
}

// A value's place in words: "группа 2, значение 3 (Rad)".
std::string DescribePlace(const ValuePlace& p);

// Visits every value of the layout in file order: v.text(std::string&, place) for the magic text
// and the picture path, v.number(Long&, place) for the numbers (const ones when img is const).
// A visitor answering false ends the walk, and the walk answers false.
template <class Image, class Visitor>
bool WalkLayout(Image& img, LayoutKind kind, Visitor& v) {
  if (!v.magic(LayoutMagic(kind))) return false;
  for (int j = 0; j < kRecordValues; ++j)
    if (!v.number(img.project[static_cast<size_t>(j)], ValuePlace{ValuePlace::Project, j})) return false;
  if (!v.text(img.grafFile, ValuePlace{ValuePlace::Picture})) return false;
  for (int g = 0; g < kGroups; ++g)
    for (int j = 0; j < kRecordValues; ++j)
      if (!v.number(img.groupes[static_cast<size_t>(j + kRecordValues * g)], ValuePlace{ValuePlace::Group, g, j}))
        return false;
  auto scenBlock = [&](int fromParam, int toParam) {
    for (int s = 0; s < kScenes; ++s)
      for (int p = fromParam; p < toParam; ++p)
        for (int g = 0; g < kGroups; ++g)
          if (!v.number(img.scen[static_cast<size_t>(s + 100 * p + 5000 * g)], ValuePlace{ValuePlace::Scen, s, p, g}))
            return false;
    return true;
  };
  if (!scenBlock(0, kBlockAParams)) return false;
  if (kind == LayoutKind::Player) return true;
  if (!scenBlock(kBlockAParams, kScenParams)) return false;
  for (int c = 0; c < kScenes; ++c)
    for (int q = 0; q < kScenParams; ++q)
      if (!v.number(img.kam[static_cast<size_t>(c + 100 * q)], ValuePlace{ValuePlace::Kam, c, q})) return false;
  return true;
}

}  // namespace quillon
