// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's saves through a link and onto a read-only file: the link stays and its target
// is written; a file the user may not write is refused and kept.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "services_qt.h"
#include "support/unprivileged.h"

using namespace quillon;
namespace fs = std::filesystem;

namespace {
// Checks through the standard file library, independently of Qt, what a whole-file save does to a
// symbolic link and to a write-protected file. Each test builds its own temporary folder, saves
// once, then looks at the content and counts the folder's entries, so a stray file left by the
// save would show.
std::string ReadAll(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}
void WriteAll(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
}  // namespace

TEST(QtFileWriter, ASaveThroughALinkWritesItsTargetAndKeepsTheLink) {
  QTemporaryDir tmp;
  const fs::path dir = tmp.path().toStdString();
  fs::create_directories(dir / "real");
  WriteAll(dir / "real/show.qln", "old");
  // The relative target is resolved from the link's own folder, not from the working directory.
  fs::create_symlink("real/show.qln", dir / "show.qln");
  QtFileWriter w;
  EXPECT_EQ(WriteWholeFile(w, (dir / "show.qln").string(), "new"), "");
  // symlink_status looks at the link itself; status would follow it to the target.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "show.qln")));
  EXPECT_EQ(ReadAll(dir / "real/show.qln"), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), {}), 1);
}

#if __has_include(<sys/wait.h>)
TEST(QtFileWriter, AReadOnlyFileIsRefusedAndKept) {
  QTemporaryDir tmp;
  const fs::path dir = tmp.path().toStdString();
  // With the folder open to everyone, a refusal has to come from the file's own mode.
  fs::permissions(dir, fs::perms::all);
  const fs::path path = dir / "locked.qln";
  WriteAll(path, "kept");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Root ignores mode bits, hence the helper; true needs both an error text and unchanged bytes.
  const bool refused = test::Unprivileged([&] {
    QtFileWriter w;
    return !WriteWholeFile(w, path.string(), "replaced").empty() && ReadAll(path) == "kept";
  });
  EXPECT_TRUE(refused);
  EXPECT_EQ(ReadAll(path), "kept");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
}
#endif
