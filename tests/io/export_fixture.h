// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A started program with a folder of its own for the files a test writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "support/started_program.h"
#include "ui/frame_tick.h"

namespace quillon::test {

inline std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

struct ExportProgram : StartedProgram {
  MainWindow& mdi = f.frmMDI;
  std::filesystem::path dir;

  ExportProgram() : StartedProgram(64, 48) {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("quillon-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    hs.random.seed(7);
  }
  ~ExportProgram() { std::filesystem::remove_all(dir); }

  std::string path(const std::string& name) const { return (dir / name).string(); }
  void answer(const std::string& p) { hs.files.answers.push_back(p); }
  void ticks(int n) {
    for (int k = 0; k < n; ++k) FrameTick(f);
  }
  // The shown group 0 as n plain nozzles whose base head in scene 0 is head percent.
  void nozzlesAtHead(int n, int head) {
    f.frm1.hsbNstr.setValue(n);
    m.stores.Scen(0, scen::SmSm, 0) = head;
  }
};

}  // namespace quillon::test
