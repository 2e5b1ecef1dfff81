// SPDX-License-Identifier: GPL-3.0-or-later
// A save writes the file a link leads to and keeps the link, refuses a file the user may not
// write, and clears away what saves cut short by a kill left behind.
#include "platform/save_target.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "io/project_fixture.h"
#include "io/project_layout.h"
#include "platform/headless.h"
#include "support/unprivileged.h"

using namespace quillon;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
namespace fs = std::filesystem;

namespace {

// The unfinished save files in a folder.
std::vector<std::string> Unfinished(const fs::path& dir) {
  // Looks in this folder only, not below it, and counts any name that contains the marker, whether
  // or not the rest of the name is well formed.
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".quillon-save.") != std::string::npos) out.push_back(e.path().string());
  return out;
}

}  // namespace

TEST(SaveTarget, FollowsLinksToTheirEnd) {
  TempFolder tmp;
  fs::create_directories(tmp.dir / "real");
  WriteBytes(tmp / "real/show.qln", "x");
  fs::create_symlink(tmp.dir / "real/show.qln", tmp.dir / "absolute.qln");
  // A relative link is read from the folder the link is in, not from the process's current folder.
  // The chain then needs two such steps to reach real/show.qln.
  fs::create_symlink("real/show.qln", tmp.dir / "relative.qln");
  fs::create_symlink("relative.qln", tmp.dir / "chain.qln");
  // The link's end does not exist yet, and the save has to create it there rather than replace the
  // link.
  fs::create_symlink("real/new.qln", tmp.dir / "dangling.qln");
  // The two links point at each other, so there is no end to find. SaveTarget must still return,
  // and it gives back the path it was asked for.
  fs::create_symlink("loop2.qln", tmp.dir / "loop1.qln");
  fs::create_symlink("loop1.qln", tmp.dir / "loop2.qln");
  const struct {
    const char* asked;
    std::string target;
  } cases[] = {
      {"real/show.qln", tmp / "real/show.qln"}, {"absolute.qln", tmp / "real/show.qln"},
      {"relative.qln", tmp / "real/show.qln"},  {"chain.qln", tmp / "real/show.qln"},
      {"dangling.qln", tmp / "real/new.qln"},   {"nothing.qln", tmp / "nothing.qln"},
      {"loop1.qln", tmp / "loop1.qln"},
  };
  // Normalizing evens out spellings such as "a/../b" by text alone and follows no link, so an
  // answer that still names a link fails.
  for (const auto& c : cases)
    EXPECT_EQ(fs::path(SaveTarget(tmp / c.asked)).lexically_normal(), fs::path(c.target).lexically_normal()) << c.asked;
}

TEST(AtomicFileWriter, ASaveThroughALinkWritesItsTargetAndKeepsTheLink) {
  // Only the first character counts: a '.' makes the link relative ("../real/show.qln"), anything
  // else makes it absolute.
  for (const char* link : {"real/show.qln", "../show.qln"}) {
    SCOPED_TRACE(link);
    TempFolder tmp;
    fs::create_directories(tmp.dir / "real");
    fs::create_directories(tmp.dir / "links");
    const std::string target = tmp / "real/show.qln";
    WriteBytes(target, "old");
    // Mode 0640 differs from the usual default of a new file, so a save that replaces the file
    // without carrying its permissions over shows below.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string via = tmp / "links/show.qln";
    fs::create_symlink(link[0] == '.' ? fs::path("../real/show.qln") : fs::path(target), via);
    AtomicFileWriter w;
    EXPECT_EQ(WriteWholeFile(w, via, "new"), "");
    // symlink_status looks at the link itself. status would follow it and never report a link.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(via)));
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(ReadBytes(via), "new");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Both folders are searched, as the temporary file could have been made beside the target or
    // beside the link.
    EXPECT_TRUE(Unfinished(tmp.dir / "real").empty());
    EXPECT_TRUE(Unfinished(tmp.dir / "links").empty());
  }
}

TEST(AtomicFileWriter, AReadOnlyFileIsRefusedAndKept) {
  TempFolder tmp;
  // A folder anyone may write in: only the file's own permission may stop the save.
  fs::permissions(tmp.dir, fs::perms::all);
  const std::string path = tmp / "locked.qln";
  WriteBytes(path, "kept");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::create_symlink(path, tmp.dir / "link.qln");
  // Permission bits do not hold root back, so the saves go through Unprivileged, and their outcome
  // comes back as one bool.
  const bool refused = test::Unprivileged([&] {
    AtomicFileWriter w;
    // Once false it stays false, so both the direct path and the link must be refused with
    // "read-only" in the error and the content kept.
    bool ok = true;
    for (const std::string& asked : {path, tmp / "link.qln"}) {
      const std::string error = WriteWholeFile(w, asked, "replaced");
      ok = ok && error.find("read-only") != std::string::npos && ReadBytes(path) == "kept";
    }
    return ok;
  });
  EXPECT_TRUE(refused);
  EXPECT_EQ(ReadBytes(path), "kept");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(tmp.dir / "link.qln")));
  EXPECT_TRUE(Unfinished(tmp.dir).empty());
}

TEST(ProjectSave, AReadOnlyProjectFileIsRefusedWithAMessage) {
  test::Program p;
  TempFolder tmp;
  fs::permissions(tmp.dir, fs::perms::all);
  const std::string path = tmp / "show.qln";
  WriteBytes(path, "the old project");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const bool reported = test::Unprivileged([&] {
    p.save(path);
    // The count is tested first, which keeps messages()[0] from being read when there is none.
    // Comparing find with 0 demands that the message begins with this text.
    return p.messages().size() == 1 &&
           p.messages()[0].find("Ошибка!  Файл " + path + " не сохранён: the file is read-only") == 0 &&
           ReadBytes(path) == "the old project";
  });
  EXPECT_TRUE(reported);
  EXPECT_EQ(ReadBytes(path), "the old project");
}

TEST(ProjectSave, ASaveThroughALinkKeepsTheLink) {
  test::Program p;
  TempFolder tmp;
  const std::string target = tmp / "show.qln";
  WriteBytes(target, "the old project");
  fs::create_symlink("show.qln", tmp.dir / "current.qln");
  p.save(tmp / "current.qln");
  EXPECT_TRUE(p.messages().empty());
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(tmp.dir / "current.qln")));
  // The magic starts at the second byte of the file, so find must give 1. The old text would give
  // npos.
  EXPECT_EQ(ReadBytes(target).substr(0, 40).find(kProjectMagic), 1u) << "the target has the saved project";
}

#if __has_include(<sys/wait.h>)
TEST(AtomicFileWriter, OnlyTheUnfinishedFilesOfEndedSavesAreRemoved) {
  TempFolder tmp;
  const std::string path = tmp / "show.qln";
  WriteBytes(path, "old");
  // A process that has ended, and one that runs (this one's parent).
  const pid_t gone = fork();
  // _exit skips the exit handlers and buffered output that the child inherited from the test
  // program.
  if (gone == 0) _exit(0);
  // Until it is waited for, an ended child remains as a zombie and its process id is still taken,
  // so it could pass for a running one.
  waitpid(gone, nullptr, 0);
  const std::string stale = UnfinishedSaveName(path, gone, 0xdeadbeef);
  const std::string running = UnfinishedSaveName(path, getppid(), 0x12345678);
  const std::string otherTarget = UnfinishedSaveName(tmp / "other.qln", gone, 0xdeadbeef);
  const std::string lookalike = tmp / "show.qln.quillon-save.notes~";
  // Only the first may go: the second belongs to a live process, the third to a save of another
  // file, and the fourth has the marker but no process id.
  for (const std::string& f : {stale, running, otherTarget, lookalike}) WriteBytes(f, "part");
  AtomicFileWriter w;
  EXPECT_EQ(WriteWholeFile(w, path, "new"), "");
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_FALSE(fs::exists(stale));
  for (const std::string& f : {running, otherTarget, lookalike}) EXPECT_TRUE(fs::exists(f)) << f;
}

TEST(AtomicFileWriter, AHundredKillsDuringSavesLeaveAWholeFileAndAtMostOneUnfinished) {
  TempFolder tmp;
  const std::string path = tmp / "show.qln";
  // A megabyte of a single letter each: long enough for a kill to land inside a write, and any mix
  // of the two is plain to see.
  const std::string a(1u << 20, 'a'), b(1u << 20, 'b');
  WriteBytes(path, a);
  // The fixed seed repeats the same delays, 500 to 8499 microseconds, in each run. Where in a save
  // the kill lands still depends on the machine.
  std::mt19937 delays(7);
  int cut = 0;
  for (int round = 0; round < 100; ++round) {
    const pid_t child = fork();
    if (child == 0) {
      AtomicFileWriter w;
      // The child never leaves this loop, so it cannot run on into the rest of the test; only the
      // kill ends it. Even rounds write b and odd ones a, so the content keeps changing.
      for (int k = 0;; ++k) WriteWholeFile(w, path, k % 2 ? a : b);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500 + delays() % 8000));
    // SIGKILL cannot be caught, so the child gets no chance to tidy up.
    kill(child, SIGKILL);
    // Waiting makes sure that nothing is being written when the file is read, and frees the
    // process id, so that the next save can tell this one has ended.
    waitpid(child, nullptr, 0);
    const std::string now = ReadBytes(path);
    ASSERT_TRUE(now == a || now == b) << "round " << round << ": a mix of " << now.size() << " bytes";
    const std::size_t left = Unfinished(tmp.dir).size();
    // Leftovers must not pile up over the rounds: a later save clears what an earlier kill left.
    ASSERT_LE(left, 1u) << "round " << round;
    cut += static_cast<int>(left);
  }
  // Some kills came during a save, not between saves; the next save clears what they left.
  EXPECT_GE(cut, 5);
  AtomicFileWriter w;
  EXPECT_EQ(WriteWholeFile(w, path, "done"), "");
  EXPECT_TRUE(Unfinished(tmp.dir).empty());
  EXPECT_EQ(ReadBytes(path), "done");
}
#endif
