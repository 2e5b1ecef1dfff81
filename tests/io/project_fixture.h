// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A started program with a folder of its own for files, a way to fill every record and store
// with values no start-up gives, and a fingerprint of everything a load could change.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "controls/buttons.h"
#include "controls/list_controls.h"
#include "controls/menu_item.h"
#include "controls/scroll_bar.h"
#include "controls/static_controls.h"
#include "model/records_ops.h"
#include "platform/headless.h"
#include "support/started_program.h"
#include "ui/fountain.h"

#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

namespace quillon::test {

inline std::string ReadBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A folder for one test, removed afterwards; tests run in parallel processes.
struct TempFolder {
  std::filesystem::path dir;
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
#if __has_include(<unistd.h>)
    name += "." + std::to_string(getpid());
#endif
    static int made = 0;
    name += "." + std::to_string(++made);
    dir = std::filesystem::temp_directory_path() / ("quillon_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir, ec);
  }
  std::string operator/(const std::string& file) const { return (dir / file).string(); }
};

// A value for every position that differs from its neighbours and from the start values, the
// extremes of 32 bits among them.
inline Long Pattern(std::size_t k, Long salt) {
  if (k % 997 == 3) return std::numeric_limits<Long>::min();
  if (k % 991 == 5) return std::numeric_limits<Long>::max();
  const std::uint32_t h = static_cast<std::uint32_t>(k) * 2654435761u + static_cast<std::uint32_t>(salt) * 40503u;
  return static_cast<Long>(h % 200001u) - 100000;
}

// Every record and store filled from the pattern; the values the windows and tables read as
// counts and types are kept in the ranges a designer could have set, so that what is loaded is
// what the controls show.
inline void FillProject(ModelState& m, Long salt) {
  for (std::size_t k = 0; k < m.stores.ProjectRecord.size(); ++k) m.stores.ProjectRecord[k] = Pattern(k, salt);
  // Values the view and pool panels can show, so that their controls leave them as they are.
  const std::pair<int, Long> shown[] = {{prj::NgrMax, 15},      {prj::Ngr, 1 + salt},     {prj::RadBas, 600 + salt},
                                        {prj::threeD, 10 + salt}, {prj::size, 9000 + salt}, {prj::SmXscr, 100 + salt},
                                        {prj::SmYscr, -200 - salt}, {prj::SmZscr, 40 + salt}, {prj::KameraY, -2500 - salt},
                                        {prj::KameraH, 700 + salt}, {prj::PosX, 5 + salt},   {prj::PosY, -10 - salt},
                                        {prj::rotBas, 10 + salt},   {prj::Nuglov, 80},        {prj::KameraInCentr, 0},
                                        {prj::TypeBassein, 5 + salt}};  // ellipses: presets keep the rest
  for (const auto& [j, v] : shown) m.stores.ProjectRecord[static_cast<std::size_t>(j)] = v;
  for (std::size_t k = 0; k < m.stores.Groupes.size(); ++k) m.stores.Groupes[k] = Pattern(k + 100, salt);
  for (int g = 0; g < kGroups; ++g) {
    m.stores.GR(g, grp::TypeGroupeGeom) = (g + salt) % 7;
    m.stores.GR(g, grp::Nstr) = 1 + (g * 7 + salt) % 128;
    m.stores.GR(g, grp::TypeNasadki) = (g + salt) % 15;
    m.stores.GR(g, grp::GroupeView) = (g + salt) % 2;
    m.stores.GR(g, grp::Height) = 50 * ((g * 3 + salt) % 41);
  }
  // Value 6 is the current group's height.
  m.stores.ProjectRecord[prj::Height] = m.stores.GR(m.stores.ProjectRecord[prj::Ngr], grp::Height);
  for (std::size_t k = 0; k < m.stores.ScenStore.size(); ++k) m.stores.ScenStore[k] = Pattern(k + 1000, salt);
  for (std::size_t k = 0; k < m.stores.ScenKamStore.size(); ++k) m.stores.ScenKamStore[k] = Pattern(k + 90000, salt);
  // A program that ends at scene 21 within the 32000 frames the editor allows.
  for (int s = 0; s < kScenes; ++s) {
    m.stores.Scen(s, scen::NumRepeat, 0) = 1 + (s + salt) % 3;
    m.stores.Scen(s, scen::length, 0) = 4 + (s + salt) % 5;
    m.stores.Scen(s, scen::temp, 0) = 300 + s + salt;
    m.stores.Scen(s, scen::EndProgr, 0) = s == 20 ? 1 : 0;
  }
  // The project values a save takes from their variables.
  GetProject(m);
  m.pool.GridXmin = Pattern(17, salt);
  m.pool.GridYmax = Pattern(18, salt);
  m.pool.GridXmax = Pattern(19, salt);
  m.pool.GridYmin = Pattern(20, salt);
}

// Everything a refused load must leave alone: records, stores, tables, the picture, the public
// variables that loading sets and the state of every control of every window.
struct Fingerprint {
  std::array<Long, kGroups * kRecordValues> groupes;
  std::array<Long, kRecordValues> project;
  std::vector<Single> nas, strui;
  std::vector<Long> scen, kam;
  std::string grafFile;
  bool hasPicture;
  std::vector<std::uint32_t> picture, fon;
  std::vector<Long> vars;
  std::vector<std::string> controls;

  explicit Fingerprint(const Fountain& f) {
    const ModelState& m = f.ms;
    groupes = m.stores.Groupes;
    project = m.stores.ProjectRecord;
    nas.assign(m.stores.TabNasadok.begin(), m.stores.TabNasadok.end());
    strui.assign(m.stores.TabStrui.begin(), m.stores.TabStrui.end());
    scen.assign(m.stores.ScenStore.begin(), m.stores.ScenStore.end());
    kam.assign(m.stores.ScenKamStore.begin(), m.stores.ScenKamStore.end());
    grafFile = m.pool.GrafFile;
    hasPicture = m.scenery.hasPicture;
    picture = m.scenery.picture.pixels;
    fon = m.scenery.fon.pixels;
    vars = {m.group.Ngr, m.group.NgrMax, m.group.NgrShow, m.group.NgrBeg, m.group.NgrEnd, m.pool.RadBas, m.camera.size, m.camera.KameraY, m.camera.KameraH, m.camera.threeD,
            m.pool.SmXscr, m.pool.SmYscr, m.pool.SmZscr, m.camera.PosX, m.camera.PosY, m.pool.rotBas, m.pool.Nuglov, m.pool.TypeBassein, m.camera.KameraInCentr,
            m.group.Nstr, m.group.GroupeView, m.pool.Fon, m.playback.CtScen, m.playback.CtScenKam, static_cast<Long>(m.playback.Pusk),
            static_cast<Long>(m.group.Height), m.pool.GridXmin, m.pool.GridXmax, m.pool.GridYmin, m.pool.GridYmax};
    for (Form* fm : f.forms())
      for (Control* c : fm->controls()) controls.push_back(fm->name() + "." + c->fullName() + " " + Describe(*c));
  }

  static std::string Describe(const Control& c) {
    std::string s = c.Caption() + (c.Visible() ? " v" : " h") + (c.Enabled() ? "e" : "d");
    if (auto* x = dynamic_cast<const ScrollBar*>(&c)) s += " " + std::to_string(x->Value());
    if (auto* x = dynamic_cast<const ListControl*>(&c)) s += " " + std::to_string(x->ListIndex());
    if (auto* x = dynamic_cast<const CheckBox*>(&c)) s += " " + std::to_string(x->Value());
    if (auto* x = dynamic_cast<const OptionButton*>(&c)) s += x->Value() ? " on" : " off";
    if (auto* x = dynamic_cast<const TextBox*>(&c)) s += " " + x->Text();
    if (auto* x = dynamic_cast<const MenuItem*>(&c)) s += x->Checked() ? " checked" : "";
    return s;
  }

  // The first difference, or an empty string.
  std::string differenceTo(const Fingerprint& o) const {
    auto firstOf = [](const auto& a, const auto& b, const char* what) -> std::string {
      if (a.size() != b.size()) return std::string(what) + ": sizes differ";
      for (std::size_t k = 0; k < a.size(); ++k)
        if (!(a[k] == b[k])) return std::string(what) + "[" + std::to_string(k) + "] differs";
      return {};
    };
    for (std::string d : {firstOf(groupes, o.groupes, "Groupes"), firstOf(project, o.project, "ProjectRecord"),
                          firstOf(nas, o.nas, "TabNasadok"), firstOf(strui, o.strui, "TabStrui"),
                          firstOf(scen, o.scen, "ScenStore"), firstOf(kam, o.kam, "ScenKamStore"),
                          firstOf(picture, o.picture, "picture"), firstOf(fon, o.fon, "background raster"),
                          firstOf(vars, o.vars, "variable")})
      if (!d.empty()) return d;
    if (grafFile != o.grafFile) return "GrafFile differs";
    if (hasPicture != o.hasPicture) return "hasPicture differs";
    for (std::size_t k = 0; k < controls.size() && k < o.controls.size(); ++k)
      if (controls[k] != o.controls[k]) return "control " + controls[k] + " became " + o.controls[k];
    return {};
  }
};

struct Program : StartedProgram {

  std::vector<std::string>& messages() { return hs.messages.shown; }
  void answer(const std::string& path) { hs.files.answers.push_back(path); }
  void save(const std::string& path) {
    answer(path);
    f.frmMDI.mnuSave_As_qln.choose();
  }
  void loadQln(const std::string& path) {
    answer(path);
    f.frmMDI.mnuLoadFileProg_qln.choose();
  }
  void loadTrm(const std::string& path) {
    answer(path);
    f.frmMDI.mnuLoadFileProg_trm.choose();
  }
};

}  // namespace quillon::test
