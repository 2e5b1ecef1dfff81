// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records, the derived tables and the two program stores, with their index rules.
#include <array>
#include <cstddef>

#include "app/numbers.h"
#include "app/program_store.h"
#include "app/records.h"

namespace quillon {

struct Stores {
  std::array<Long, kGroups * kRecordValues> Groupes{};              // value j of group g at j + 30 g
  std::array<Long, kRecordValues> ProjectRecord{};                  // project values, app/records.h
  std::array<Single, kGroups * kMaxNozzles * kSlots> TabNasadok{};  // nozzle rows g*1280 + n*10 + s
  std::array<Single, kGroups * kMaxNozzles * kSlots> TabStrui{};    // jet rows g*1280 + j*10 + s
  std::array<Long, kScenStoreSize> ScenStore{};                     // scene s, parameter p, group g
  std::array<Long, kScenKamStoreSize> ScenKamStore{};               // camera scene c, parameter q
  std::array<Long, kGroups * kScenParams> ScenBuffer{};             // scene clipboard: parameter p of group g at g*50 + p
  Long ScenBufferMode = 0;                                          // clipboard holds 0 nothing, 1 one group, 2 all groups
  Long ScenBufferGroupe = 0;                                        // the group copied in mode 1, 0..15

  // Element access with the index rules; out-of-range positions reach the nearest element.
  Long& GR(int g, int j) { return Groupes[idxGR(g, j)]; }
  Long GR(int g, int j) const { return Groupes[idxGR(g, j)]; }
  Single& Nas(int g, int n, int s) { return TabNasadok[idxTab(g, n, s)]; }
  Single Nas(int g, int n, int s) const { return TabNasadok[idxTab(g, n, s)]; }
  Single& Strui(int g, int j, int s) { return TabStrui[idxTab(g, j, s)]; }
  Single Strui(int g, int j, int s) const { return TabStrui[idxTab(g, j, s)]; }
  Long& Scen(int s, int p, int g) { return ScenStore[idxScen(s, p, g)]; }
  Long Scen(int s, int p, int g) const { return ScenStore[idxScen(s, p, g)]; }
  Long& ScenKam(int c, int q) { return ScenKamStore[idxKam(c, q)]; }
  Long ScenKam(int c, int q) const { return ScenKamStore[idxKam(c, q)]; }

  // Indices are clamped into the table: a hostile value reaches the nearest legal element
  // instead of memory outside it.
  static size_t idxGR(int g, int j) {
    return static_cast<size_t>(Clamp(j, 0, kRecordValues - 1) + kRecordValues * Clamp(g, 0, kGroups - 1));
  }
  static size_t idxTab(int g, int n, int s) {
    return static_cast<size_t>(Clamp(g, 0, kGroups - 1) * 1280 + Clamp(n, 0, kMaxNozzles - 1) * 10 +
                               Clamp(s, 0, kSlots - 1));
  }
  static size_t idxScen(int s, int p, int g) {
    return static_cast<size_t>(Clamp(s, 0, kScenes - 1) + 100 * Clamp(p, 0, kScenParams - 1) +
                               5000 * Clamp(g, 0, kGroups - 1));
  }
  static size_t idxKam(int c, int q) {
    return static_cast<size_t>(Clamp(c, 0, kScenes - 1) + 100 * Clamp(q, 0, kScenParams - 1));
  }
};

}  // namespace quillon
