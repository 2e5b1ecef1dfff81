// SPDX-License-Identifier: GPL-3.0-or-later
// The settings a project file carries after its fixed layout: written only when there are any,
// read back in order with the keys this version does not know, checked like the rest of the file.
#include <gtest/gtest.h>

#include "io/player_import.h"
#include "io/project_file.h"
#include "model/records_ops.h"
#include "project_fixture.h"

namespace quillon {
namespace {

using test::Fingerprint;
using test::Program;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Insertion order matters here: the tests compare both the saved bytes and the reloaded list with
// this sequence.
ProjectExtra Sample() {
  ProjectExtra e;
  e.set("track.file", "/музыка/вальс, №1.wav");
  e.set("dmx.patch.1", "universe=0 channel=12");  // '=' inside a value is the value's own
  e.set("zz.from.a.newer.version", "kept as it came");
  e.set("video.empty", "");
  e.set("beats.marks", "  0 480 960  ");  // blanks at either end are part of the value
  return e;
}

// A program holding a filled design and a count of the restore hook's calls.
struct Extra : Program {
  TempFolder tmp;
  int restored = 0;
  ProjectExtra seenByHook;
  Extra() {
    test::FillProject(m, 3);
    // The hook copies m.extra at the moment it runs. A test can thus tell whether the new settings
    // were already in place when the hook was called, not just that they arrived in the end.
    f.onExtraRestored.push_back([this] {
      ++restored;
      seenByHook = m.extra;
    });
  }
  // The text a project file has without settings. The section is dropped from the image, not from
  // the model, so a test can call this while m.extra is filled. PutProject does update the model's
  // own ProjectRecord on the way.
  std::string layoutOnly() {
    PutProject(m, false);
    auto img = std::make_unique<ProjectImage>();
    TakeProjectImage(m, *img);
    img->extra = {};
    return LayoutText(*img, LayoutKind::Project);
  }
};

TEST(ProjectExtra, WithoutSettingsTheFileIsTheLayoutAloneAndWithThemTheSectionFollowsIt) {
  Extra t;
  const std::string plain = t.tmp / "plain.qln", withExtra = t.tmp / "extra.qln";
  t.save(plain);
  t.m.extra = Sample();
  t.save(withExtra);
  ASSERT_TRUE(t.messages().empty());
  const std::string a = ReadBytes(plain), b = ReadBytes(withExtra);
  EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), kProjectFileLines);
  EXPECT_EQ(a.find("QUILLON-EXTRA"), std::string::npos);
  EXPECT_EQ(a, t.layoutOnly());
  // This has to stop the test on failure: once it holds, b is at least as long as a, and the
  // substr below cannot start past the end.
  ASSERT_EQ(b.substr(0, a.size()), a);
  EXPECT_EQ(b.substr(a.size()),
            "QUILLON-EXTRA 1\r\n"
            "track.file=/музыка/вальс, №1.wav\r\n"
            "dmx.patch.1=universe=0 channel=12\r\n"
            "zz.from.a.newer.version=kept as it came\r\n"
            "video.empty=\r\n"
            "beats.marks=  0 480 960  \r\n"
            "END\r\n");
}

TEST(ProjectExtra, LoadReplacesTheSettingsInOrderAndThenRunsTheHook) {
  Extra t;
  const std::string path = t.tmp / "extra.qln", plainFirst = t.tmp / "plain0.qln";
  t.save(plainFirst);
  t.m.extra = Sample();
  t.save(path);
  t.m.extra = {};
  // The reference values come from a load of the file without a section, so the comparison further
  // down is between two loads and not between a load and the filled model.
  t.loadQln(plainFirst);
  const auto project = t.m.stores.ProjectRecord;
  const auto groupes = t.m.stores.Groupes;
  const auto scen = t.m.stores.ScenStore;
  const auto kam = t.m.stores.ScenKamStore;
  // Loading the plain file ran the hook as well, so the count starts again here.
  t.restored = 0;
  // A setting that is in the model but not in the file. It must be gone after the load, which
  // shows that the list is replaced and not merged.
  t.m.extra.set("ui.only.here.before", "1");
  t.loadQln(path);
  ASSERT_TRUE(t.messages().empty()) << t.messages()[0];
  EXPECT_EQ(t.m.extra, Sample());
  EXPECT_EQ(t.restored, 1);
  EXPECT_EQ(t.seenByHook, Sample());
  // The layout's values are read exactly as from a file without the section.
  EXPECT_EQ(t.m.stores.ProjectRecord, project);
  EXPECT_EQ(t.m.stores.Groupes, groupes);
  EXPECT_EQ(t.m.stores.ScenStore, scen);
  EXPECT_EQ(t.m.stores.ScenKamStore, kam);

  // Saved again, unknown keys and all, the file is the same.
  const std::string again = t.tmp / "again.qln";
  t.save(again);
  EXPECT_EQ(ReadBytes(again), ReadBytes(path));

  // A file without a section leaves no settings behind from the design before it.
  const std::string plain = t.tmp / "plain.qln";
  t.m.extra = {};
  t.save(plain);
  // Settings are put back in the model after the plain file is written, so there is something for
  // the load to remove.
  t.m.extra = Sample();
  t.loadQln(plain);
  EXPECT_TRUE(t.m.extra.empty());
  // One call for the file with a section and one for the file without: the hook also has to hear
  // that the settings have become empty.
  EXPECT_EQ(t.restored, 2);
}

TEST(ProjectExtra, ReadingForgivesBlankLinesAndOtherLineEnds) {
  Extra t;
  const std::string layout = t.layoutOnly();
  std::string lf = "QUILLON-EXTRA 1\na=1\n\n  \nb=два\nEND\n";
  // Each CR ends a line by itself here, and the text stops right after END.
  std::string lone = "QUILLON-EXTRA 1\ra=1\rb=два\rEND";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"blank lines around the section", layout + "\r\n\r\nQUILLON-EXTRA 1\r\na=1\r\nb=два\r\nEND\r\n\r\n  \r\n"},
      {"LF lines and blank lines inside", layout + lf},
      {"lone CR lines, END without a line end", layout + lone},
      {"blanks around the header and END", layout + "QUILLON-EXTRA 1  \r\na=1\r\nb=два\r\n\tEND \r\n"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    // A new image for each variant, so no setting can be carried over from the one before.
    auto img = std::make_unique<ProjectImage>();
    ReadError err;
    ASSERT_TRUE(ParseLayout(text, LayoutKind::Project, *img, err)) << err.line << ": " << err.reason;
    ProjectExtra want;
    want.set("a", "1");
    want.set("b", "два");
    EXPECT_EQ(img->extra, want);
  }
}

TEST(ProjectExtra, BrokenSectionsAreRefusedNamingTheLineAndChangeNothing) {
  Extra t;
  t.m.extra = Sample();
  const std::string layout = t.layoutOnly();
  const int first = kProjectFileLines + 1;  // the header's line
  struct Case {
    const char* name;
    std::string tail;
    int line;
    const char* says;
  };
  // A section without END is reported at its header, a repeated key at its second use: a=1, b=2,
  // a=3 names first + 3. Of the bad bytes, C3 needs a continuation byte and 28 is none, C0 AF
  // spells '/' in two bytes where one is required, and D0 is a lead byte with the line end behind
  // it.
  const std::vector<Case> cases = {
      {"no END", "QUILLON-EXTRA 1\r\na=1\r\n", first, "END"},
      {"header alone", "QUILLON-EXTRA 1\r\n", first, "END"},
      {"line without '='", "QUILLON-EXTRA 1\r\na=1\r\njust words\r\nEND\r\n", first + 2, "ключ=значение"},
      {"empty key", "QUILLON-EXTRA 1\r\n=1\r\nEND\r\n", first + 1, "ключ"},
      {"key with a blank", "QUILLON-EXTRA 1\r\nmy key=1\r\nEND\r\n", first + 1, "ключ «my key»"},
      {"key twice", "QUILLON-EXTRA 1\r\na=1\r\nb=2\r\na=3\r\nEND\r\n", first + 3, "повторяется"},
      {"value not UTF-8", "QUILLON-EXTRA 1\r\na=\xC3\x28\r\nEND\r\n", first + 1, "UTF-8"},
      {"overlong UTF-8", "QUILLON-EXTRA 1\r\na=\xC0\xAF\r\nEND\r\n", first + 1, "UTF-8"},
      {"UTF-8 cut at the line end", "QUILLON-EXTRA 1\r\na=\xD0\r\nEND\r\n", first + 1, "UTF-8"},
      {"another version", "QUILLON-EXTRA 2\r\na=1\r\nEND\r\n", first, "версии"},
      {"text after END", "QUILLON-EXTRA 1\r\na=1\r\nEND\r\nmore\r\n", first + 3, "после строки END"},
      {"a second section", "QUILLON-EXTRA 1\r\nEND\r\nQUILLON-EXTRA 1\r\nEND\r\n", first + 2, "после строки END"},
      {"other text after the layout", "5\r\n", first, "лишние данные после последнего значения"},
      {"header after blank lines, lower case", "\r\nquillon-extra 1\r\nEND\r\n", first + 1, "лишние данные"},
  };
  // A successful load returns the scene editor to the first scene, so starting at 2 makes even a
  // partly applied load show up in the fingerprint.
  t.f.frmParam.hsbCtScen.setValue(2);
  const Fingerprint before(t.f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = t.tmp / "broken.qln";
    WriteBytes(path, layout + c.tail);
    t.loadQln(path);
    ASSERT_EQ(t.messages().size(), 1u);
    const std::string& msg = t.messages().front();
    EXPECT_NE(msg.find(path), std::string::npos) << msg;
    const std::string where = "Строка " + std::to_string(c.line);
    const std::size_t at = msg.find(where);
    ASSERT_NE(at, std::string::npos) << msg;
    // The character behind the number rules out a longer number that merely begins with the same
    // digits. If the message ended there, indexing at size() would give a null character, which
    // std::string allows.
    const char after = msg[at + where.size()];
    EXPECT_TRUE(after == ' ' || after == ':') << msg;
    EXPECT_NE(msg.find(c.says), std::string::npos) << msg;
    EXPECT_EQ(before.differenceTo(Fingerprint(t.f)), "");
    EXPECT_EQ(t.m.extra, Sample());
    // The hook belongs to a completed load; a refused file must not set it off.
    EXPECT_EQ(t.restored, 0);
    t.messages().clear();
  }
}

TEST(ProjectExtra, SettingsAFileCouldNotGiveBackAreNotSaved) {
  Extra t;
  const std::vector<std::pair<const char*, std::pair<std::string, std::string>>> cases = {
      {"key with '='", {"a=b", "1"}},
      {"empty key", {"", "1"}},
      {"key with a line end", {"a\nb", "1"}},
      {"value with a line end", {"a", "1\r\n2"}},
      {"value not UTF-8", {"a", "\xFF"}},
  };
  for (const auto& [name, kv] : cases) {
    SCOPED_TRACE(name);
    const std::string path = t.tmp / "bad.qln";
    t.m.extra = {};
    t.m.extra.items.push_back(kv);  // past set(), which would have mended a line end
    t.save(path);
    ASSERT_EQ(t.messages().size(), 1u);
    EXPECT_NE(t.messages()[0].find("не сохранён"), std::string::npos) << t.messages()[0];
    // A refusal must not leave an empty or half-written file behind.
    EXPECT_FALSE(std::filesystem::exists(path));
    t.messages().clear();
  }
  t.m.extra = {};
  // Either pair could be saved alone. What is refused is the repetition, since reading a file with
  // a key twice fails as well.
  t.m.extra.items = {{"a", "1"}, {"a", "2"}};
  t.save(t.tmp / "twice.qln");
  ASSERT_EQ(t.messages().size(), 1u);
  EXPECT_NE(t.messages()[0].find("повторяется"), std::string::npos) << t.messages()[0];
}

TEST(ProjectExtra, PlayerImportKeepsTheSettingsOfTheOpenDesign) {
  Extra t;
  t.m.extra = Sample();
  Program donor;
  test::FillProject(donor.m, 4);
  auto img = std::make_unique<ProjectImage>();
  TakeProjectImage(donor.m, *img);
  img->extra.set("never", "written");  // a player file has no section to carry it
  const std::string trm = t.tmp / "show.trm";
  const std::string text = LayoutText(*img, LayoutKind::Player);
  EXPECT_EQ(text.find("QUILLON-EXTRA"), std::string::npos);
  WriteBytes(trm, text);
  t.loadTrm(trm);
  ASSERT_TRUE(t.messages().empty()) << t.messages()[0];
  // Proof that the import really took place; without it, unchanged settings could just mean that
  // nothing was loaded.
  EXPECT_EQ(t.m.stores.GR(3, grp::Height), donor.m.stores.GR(3, grp::Height));
  EXPECT_EQ(t.m.extra, Sample());
  // Unlike a project file without a section, which empties the settings and runs the hook, an
  // import leaves both alone.
  EXPECT_EQ(t.restored, 0);

  // A section after a player file's last line is foreign text there, refused as before.
  WriteBytes(trm, text + "QUILLON-EXTRA 1\r\nEND\r\n");
  t.loadTrm(trm);
  ASSERT_EQ(t.messages().size(), 1u);
  EXPECT_NE(t.messages()[0].find("Строка " + std::to_string(kPlayerFileLines + 1)), std::string::npos)
      << t.messages()[0];
}

}  // namespace
}  // namespace quillon
