// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that cannot complete: the old file stays whole and the user is told.
#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <thread>

#include "io/project_file.h"
#include "project_fixture.h"
#include "support/unprivileged.h"

#if __has_include(<sys/wait.h>)
#include <sys/wait.h>
#include <unistd.h>
#define QUILLON_HAVE_FORK 1
#endif

namespace quillon {
namespace {

using test::Program;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

std::size_t FilesIn(const std::filesystem::path& dir) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

TEST(AtomicFileWriter, CommitReplacesAndADroppedFileLeavesTheOldOne) {
  TempFolder tmp;
  const std::string path = tmp / "a.qln";
  WriteBytes(path, "old");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  AtomicFileWriter w;
  {
    std::string err;
    auto f = w.begin(path, err);
    ASSERT_TRUE(f) << err;
    ASSERT_TRUE(f->write("new but never committed", 23));
    EXPECT_EQ(ReadBytes(path), "old");  // nothing reaches the name before commit
  }
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(FilesIn(tmp.dir), 1u);  // and the unfinished file is gone
  EXPECT_EQ(WriteWholeFile(w, path, "new"), "");
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(FilesIn(tmp.dir), 1u);
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(AtomicFileWriter, MissingFolderIsReported) {
  TempFolder tmp;
  AtomicFileWriter w;
  const std::string err = WriteWholeFile(w, tmp / "no/such/folder.qln", "x");
  EXPECT_NE(err, "");
}

// A writer whose file breaks at the given step, as a full disk would.
class BreakingWriter : public FileWriter {
 public:
  enum Step { AtBegin, AtWrite, AtCommit } step;
  explicit BreakingWriter(Step s) : step(s) {}
  std::unique_ptr<SavedFile> begin(const std::string&, std::string& error) override {
    if (step == AtBegin) {
      error = "No space left on device";
      return nullptr;
    }
    return std::make_unique<File>(step);
  }

 private:
  struct File : SavedFile {
    explicit File(Step s) : step(s) {}
    Step step;
    bool write(const char*, std::size_t) override { return step != AtWrite; }
    bool commit() override { return false; }
    std::string error() const override { return "No space left on device"; }
  };
};

TEST(ProjectSave, FailedWriteIsReportedAndTheOldFileKept) {
  for (auto step : {BreakingWriter::AtBegin, BreakingWriter::AtWrite, BreakingWriter::AtCommit}) {
    SCOPED_TRACE(step);
    Program p;
    TempFolder tmp;
    BreakingWriter broken(step);
    p.f.sv.writer = &broken;
    const std::string path = tmp / "kept.qln";
    WriteBytes(path, "the old project");
    p.save(path);
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages()[0], "Ошибка!  Файл " + path + " не сохранён: No space left on device");
    EXPECT_EQ(ReadBytes(path), "the old project");
  }
}

#ifdef QUILLON_HAVE_FORK
using test::Unprivileged;

TEST(ProjectSave, ReadOnlyFolderKeepsTheOldFileAndReportsTheFailure) {
  Program p;
  TempFolder tmp;
  const std::string path = tmp / "show.qln";
  WriteBytes(path, "the old project");
  std::filesystem::permissions(tmp.dir, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                            std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                            std::filesystem::perms::others_exec);
  std::filesystem::permissions(path, std::filesystem::perms::all);  // the file itself is writable
  const bool reported = Unprivileged([&] {
    p.save(path);
    return p.messages().size() == 1 && p.messages()[0].find("Ошибка!  Файл " + path + " не сохранён: ") == 0 &&
           ReadBytes(path) == "the old project";
  });
  EXPECT_TRUE(reported);
  EXPECT_EQ(ReadBytes(path), "the old project");
  EXPECT_EQ(FilesIn(tmp.dir), 1u);
}

TEST(ProjectSave, KillingTheProgramDuringASaveLeavesTheOldFileOrTheNew) {
  TempFolder tmp;
  const std::string path = tmp / "big.qln";
  // Two large contents of the same size whose every block says which one it is.
  const std::string a(8u << 20, 'a'), b(8u << 20, 'b');
  WriteBytes(path, a);
  int sawA = 0, sawB = 0;
  std::size_t unfinished = 0;
  for (int round = 0; round < 12; ++round) {
    const pid_t child = fork();
    if (child == 0) {
      AtomicFileWriter w;
      for (int k = 0;; ++k) WriteWholeFile(w, path, k % 2 ? a : b);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 17 * round));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string now = ReadBytes(path);
    ASSERT_TRUE(now == a || now == b) << "round " << round << ": a mix of " << now.size() << " bytes";
    (now == a ? sawA : sawB)++;
    // A save removes what an earlier one cut short left, so a kill leaves at most its own.
    const std::size_t left = FilesIn(tmp.dir) - 1;
    ASSERT_LE(left, 1u) << "round " << round;
    unfinished += left;
  }
  // The unfinished files the kills left prove that saves were cut short, not merely run between.
  EXPECT_GE(unfinished, 3u);
  std::cout << "kills during a save: " << unfinished << " of 12, old file " << sawA << " / new " << sawB << "\n";
}
#endif

}  // namespace
}  // namespace quillon
