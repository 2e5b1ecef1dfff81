// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings a project holds beyond the fixed layout of its file (sound track, beat marks, DMX
// patch, timecode, video): ordered key=value pairs that follow the layout's last line as their
// own section. Keys the program does not know are kept as they came and written back, so a file
// from a newer version loses nothing when an older one saves it.
#include <string>
#include <utility>
#include <vector>

namespace quillon {

struct ProjectExtra {
  // In file order; a key appears once.
  std::vector<std::pair<std::string, std::string>> items;

  const std::string* find(const std::string& key) const {
    for (const auto& kv : items)
      if (kv.first == key) return &kv.second;
    return nullptr;
  }
  std::string get(const std::string& key, const std::string& otherwise = {}) const {
    const std::string* v = find(key);
    return v ? *v : otherwise;
  }
  // A value is one line of the file: line breaks become spaces rather than a second entry.
  void set(const std::string& key, std::string value) {
    for (char& c : value)
      if (c == '\r' || c == '\n') c = ' ';
    for (auto& kv : items)
      if (kv.first == key) {
        kv.second = std::move(value);
        return;
      }
    items.emplace_back(key, std::move(value));
  }
  void erase(const std::string& key) {
    for (auto it = items.begin(); it != items.end(); ++it)
      if (it->first == key) {
        items.erase(it);
        return;
      }
  }
  // Every key that starts with prefix ("dmx.patch."), for a subsystem that rewrites its block.
  void eraseWithPrefix(const std::string& prefix) {
    std::vector<std::pair<std::string, std::string>> kept;
    for (auto& kv : items)
      if (kv.first.compare(0, prefix.size(), prefix) != 0) kept.push_back(std::move(kv));
    items = std::move(kept);
  }
  bool empty() const { return items.empty(); }
  bool operator==(const ProjectExtra& o) const { return items == o.items; }
  bool operator!=(const ProjectExtra& o) const { return !(*this == o); }
};

}  // namespace quillon
