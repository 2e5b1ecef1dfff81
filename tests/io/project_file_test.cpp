// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/project_file.h"

#include <gtest/gtest.h>

#if __has_include(<sys/stat.h>)
#include <sys/stat.h>
#endif

#include "io/player_import.h"
#include "model/geometry.h"
#include "model/nozzle_bank.h"
#include "model/records_ops.h"
#include "project_fixture.h"
#include "ui/project_commands.h"

namespace quillon {
namespace {

using test::Fingerprint;
using test::Program;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Splits at CR LF only, so a lone CR or LF stays inside its line. A final line end adds no empty
// entry: "a\r\nb\r\n" and "a\r\nb" both give two lines, which is why the layout test looks at the
// last two bytes separately.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find("\r\n", from);
    if (end == std::string::npos) {
      out.push_back(text.substr(from));
      break;
    }
    out.push_back(text.substr(from, end - from));
    from = end + 2;
  }
  return out;
}

// The first line where two texts differ, or an empty string.
std::string FirstDifference(const std::string& a, const std::string& b) {
  // Comparing line by line keeps a failure readable: one numbered line instead of two texts of
  // 85512 lines. The shorter text is padded with "<end>", so a missing tail counts as a difference
  // at its first line.
  const auto la = Lines(a), lb = Lines(b);
  for (std::size_t k = 0; k < la.size() || k < lb.size(); ++k) {
    const std::string x = k < la.size() ? la[k] : "<end>", y = k < lb.size() ? lb[k] : "<end>";
    if (x != y) return "line " + std::to_string(k + 1) + ": " + x + " / " + y;
  }
  return {};
}

// Puts the line end after every entry, the last one included, and so gives back a text that Lines
// has split if that text ended in CR LF. With no entries the result is empty.
std::string Join(const std::vector<std::string>& lines, const char* eol = "\r\n") {
  std::string s;
  for (const auto& l : lines) s += l + eol;
  return s;
}

// A program holding a filled project with a picture of its own as the background.
struct Filled : Program {
  // Declared before picture, whose initialiser needs the folder to exist as a member already.
  TempFolder tmp;
  std::string picture = tmp / "fon.bmp";
  // Different salts fill in different projects, so a test can tell a loaded design from the one
  // that was open before.
  explicit Filled(Long salt = 1) {
    Surface s;
    s.resize(7, 5);
    // The largest of the 35 values is 34 x 40503 = 1377102, which fits in 24 bits, so the pixels
    // all differ from one another.
    for (std::size_t k = 0; k < s.pixels.size(); ++k) s.pixels[k] = static_cast<std::uint32_t>(k * 40503u) & 0xFFFFFFu;
    EXPECT_TRUE(hs.images.save(picture, s));
    test::FillProject(m, salt);
    // The path names a picture that exists, so saving and loading this project gives no message
    // about the background.
    m.pool.GrafFile = picture;
  }
};

TEST(ProjectFile, SavedFileHasTheLayoutLineByLine) {
  Filled p;
  const std::string path = p.tmp / "layout.qln";
  p.save(path);
  ASSERT_TRUE(p.messages().empty());
  const std::string text = ReadBytes(path);
  const auto lines = Lines(text);
  // 512 lines up to the end of the groups, then 32000 for scene parameters 0 to 19, 48000 for
  // parameters 20 to 49 and 100 x 50 = 5000 for the camera program.
  ASSERT_EQ(lines.size(), 85512u);
  // Every line is ended by CR LF and none holds a lone line end.
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 85512);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 85512);
  EXPECT_EQ(lines[0], "\"VRD_QLN\"");
  const ModelState& m = p.m;
  for (int j = 0; j < kRecordValues; ++j)
    EXPECT_EQ(lines[static_cast<size_t>(1 + j)], std::to_string(m.stores.ProjectRecord[static_cast<size_t>(j)])) << j;
  EXPECT_EQ(lines[10], "15");  // NgrShow is saved as 15 whatever it is
  EXPECT_EQ(lines[31], "\"" + p.picture + "\"");
  // Group after group, 30 values each. The last one is at 32 + 30 x 15 + 29 = 511, just before the
  // scene parameters start at 512.
  for (int g : {0, 7, 15})
    for (int j : {0, 16, 29}) EXPECT_EQ(lines[static_cast<size_t>(32 + 30 * g + j)], std::to_string(m.stores.GR(g, j)));
  // The group runs fastest, then the parameter, then the scene. Scene 42, parameter 19, group 15
  // is at 512 + 15 + 16 x (19 + 840) = 14271.
  for (int s : {0, 42, 99})
    for (int par : {0, 19})
      for (int g : {0, 15})
        EXPECT_EQ(lines[static_cast<size_t>(512 + g + 16 * (par + 20 * s))], std::to_string(m.stores.Scen(s, par, g)));
  // Parameters 20 to 49 follow in a block of their own, in the same order but counted from 20,
  // with 30 to a scene. The last index is 32512 + 15 + 16 x (29 + 2970) = 80511. Keeping them
  // apart lets a player file stop after the first scene block.
  for (int s : {0, 42, 99})
    for (int par : {20, 33, 49})
      for (int g : {0, 15})
        EXPECT_EQ(lines[static_cast<size_t>(32512 + g + 16 * (par - 20 + 30 * s))], std::to_string(m.stores.Scen(s, par, g)));
  // The camera program has no groups: 50 values for each camera scene, ending at 80512 + 49 + 50 x
  // 99 = 85511.
  for (int c : {0, 42, 99})
    for (int q : {0, 11, 49}) EXPECT_EQ(lines[static_cast<size_t>(80512 + q + 50 * c)], std::to_string(m.stores.ScenKam(c, q)));
  EXPECT_EQ(lines.back(), std::to_string(m.stores.ScenKam(99, 49)));
}

TEST(ProjectFile, RoundTripRestoresEveryValueOfEveryRecordAndStore) {
  Filled p;
  const std::string path = p.tmp / "round.qln";
  p.save(path);
  const auto project = p.m.stores.ProjectRecord;  // as PutProject left it
  const auto groupes = p.m.stores.Groupes;
  const auto scen = p.m.stores.ScenStore;
  const auto kam = p.m.stores.ScenKamStore;
  // With a current group other than 0, the checks on Ngr further down cannot be met by a variable
  // that was simply left at zero.
  ASSERT_NE(project[prj::Ngr], 0);

  Program q;  // a fresh program loads what the first saved
  q.loadQln(path);
  ASSERT_TRUE(q.messages().empty()) << q.messages().front();
  EXPECT_EQ(q.m.stores.ProjectRecord, project);
  EXPECT_EQ(q.m.stores.Groupes, groupes);
  EXPECT_EQ(q.m.stores.ScenStore, scen);
  EXPECT_EQ(q.m.stores.ScenKamStore, kam);
  EXPECT_EQ(q.m.pool.GrafFile, p.picture);
  EXPECT_TRUE(q.m.scenery.hasPicture);
  // The width of the picture made in Filled, which shows that the file named by the path was read
  // and not just the path kept.
  EXPECT_EQ(q.m.scenery.picture.width, 7);
  // The restored project values are back in their variables and the windows show them.
  EXPECT_EQ(q.m.group.Ngr, project[prj::Ngr]);
  EXPECT_EQ(q.m.pool.RadBas, project[prj::RadBas]);
  EXPECT_EQ(q.m.camera.KameraY, project[prj::KameraY]);
  EXPECT_EQ(q.m.group.NgrMax, project[prj::NgrMax]);
  EXPECT_TRUE(q.f.frmSwitchGroupe.optGroupeNum(project[prj::Ngr]).Value());
  // The grid bounds are saved but a load keeps the ones the program has.
  EXPECT_EQ(q.m.pool.GridXmin, -5000);
  EXPECT_EQ(q.m.pool.GridYmax, 5000);
  // A save writes the program's own bounds, so they are copied over by hand here. Otherwise the
  // second file could differ in those four values although everything else came back correctly.
  q.m.pool.GridXmin = p.m.pool.GridXmin;
  q.m.pool.GridYmax = p.m.pool.GridYmax;
  q.m.pool.GridXmax = p.m.pool.GridXmax;
  q.m.pool.GridYmin = p.m.pool.GridYmin;
  // Then a second save of the loaded program writes the same bytes.
  const std::string again = p.tmp / "again.qln";
  q.save(again);
  EXPECT_EQ(FirstDifference(ReadBytes(again), ReadBytes(path)), "");
}

TEST(ProjectFile, LoadRebuildsTheTablesAndTurnsSoloOff) {
  Filled p;
  const std::string path = p.tmp / "tables.qln";
  p.save(path);
  Program q;
  // Switched on first, so that the load has something to turn off.
  q.f.frmSwitchGroupe.chkSolo.setValue(1);
  q.loadQln(path);
  EXPECT_EQ(q.f.frmSwitchGroupe.chkSolo.Value(), 0);
  // The same tables as the model operations give for the loaded records.
  ModelState expect;
  expect.stores.Groupes = q.m.stores.Groupes;
  expect.stores.ProjectRecord = q.m.stores.ProjectRecord;
  // A bare ModelState has no NgrMax of this project, so it is taken from the loaded record before
  // the tables are worked out.
  expect.group.NgrMax = q.m.stores.ProjectRecord[prj::NgrMax];
  GeomAllGroupes(expect);
  StruiAllGroupes(expect);
  for (int g = 0; g < kGroups; ++g) {
    for (int n = 0; n < 4; ++n)
      for (int s = 0; s < 8; ++s) ASSERT_EQ(q.m.stores.Nas(g, n, s), expect.stores.Nas(g, n, s)) << g << " " << n << " " << s;
    // Rows past a type's jet count keep what an earlier type left; those that count must agree.
    const int jets = static_cast<int>(expect.stores.Strui(g, 0, 6));
    // The counts are compared before the rows, because the expected count decides how many rows
    // are looked at.
    ASSERT_EQ(q.m.stores.Strui(g, 0, 6), expect.stores.Strui(g, 0, 6)) << g;
    for (int j = 0; j < jets && j < kMaxNozzles; ++j)
      for (int s = 0; s < 8; ++s) ASSERT_EQ(q.m.stores.Strui(g, j, s), expect.stores.Strui(g, j, s)) << g << " " << j << " " << s;
  }
}

TEST(ProjectFile, LoadingStopsTheShowAndPutsTheEditorAtTheFirstScene) {
  for (bool player : {false, true}) {
    SCOPED_TRACE(player ? "player file" : "project file");
    Filled p;
    // Marker values for the first scene and the first camera scene; the end of the test looks for
    // them in the editors.
    p.m.stores.Scen(0, scen::temp, 0) = 777;  // within the editors' ranges
    p.m.stores.ScenKam(0, kam::LengthKam) = 55;
    p.m.stores.ScenKam(0, kam::TYKam) = 44;
    const std::string path = p.tmp / (player ? "show.trm" : "show.qln");
    if (player) {
      ProjectImage img;
      // The image copies ProjectRecord, so the live project variables have to be written into it
      // first. The player text is then made straight from the image.
      PutProject(p.m, false);
      TakeProjectImage(p.m, img);
      WriteBytes(path, LayoutText(img, LayoutKind::Player));
    } else {
      p.save(path);
    }
    Program q;
    // Everything the load should reset is moved away from its resting state: scene,
    // synchronisation, running show, camera scene and open track.
    q.f.frmParam.hsbCtScen.setValue(6);
    q.f.frmParam.optSinhronization(1).setValue(true);
    q.f.frmProgram.optPuskProgr.setValue(true);
    q.f.frmProgrKam.hsbCtScenKam.setValue(7);
    q.m.audio.FlagOpenWave = True;  // as if a track were open
    q.hs.sound.opened = true;
    // These stop the test if the controls did not reach the model; the checks after the load would
    // then pass without proving anything.
    ASSERT_TRUE(q.m.playback.Pusk);
    ASSERT_EQ(q.m.playback.CtScen, 6);
    player ? q.loadTrm(path) : q.loadQln(path);
    EXPECT_FALSE(q.m.audio.FlagOpenWave);
    EXPECT_FALSE(q.hs.sound.opened);
    // The camera program is the project file's alone: the import leaves its editor where it was.
    EXPECT_EQ(q.f.frmProgrKam.hsbCtScenKam.Value(), player ? 7 : 0);
    EXPECT_EQ(q.m.playback.CtScenKam, player ? 7 : 0);
    EXPECT_FALSE(q.m.playback.Pusk);
    EXPECT_TRUE(q.f.frmProgram.optStopProgr.Value());
    // The scene number is held in the model and shown by two scroll bars in different windows, and
    // all three have to agree after the load.
    EXPECT_EQ(q.m.playback.CtScen, 0);
    EXPECT_EQ(q.f.frmParam.hsbCtScen.Value(), 0);
    EXPECT_EQ(q.f.frmProgram.hsbCtScen.Value(), 0);
    EXPECT_TRUE(q.f.frmParam.optSinhronization(0).Value());
    // The editor shows scene 1 of the loaded program for the loaded current group.
    EXPECT_EQ(q.f.frmParam.hsbTemp.Value(), 777);
    // A project file's camera scene 1 is loaded and shown; the import keeps the one before.
    EXPECT_EQ(q.f.frmProgrKam.hsbLengthKam.Value(), player ? q.m.stores.ScenKam(7, kam::LengthKam) : 55);
    EXPECT_EQ(q.m.playback.TYKam, player ? q.m.stores.ScenKam(7, kam::TYKam) : 44);
  }
}

TEST(ProjectFile, RetiredGeometryLoadsAsOneNozzleAtTheCentre) {
  Filled p;
  p.m.stores.GR(3, grp::TypeGroupeGeom) = kRetiredGeometry;
  // Values that do not suit a single nozzle at the centre, so each has to be replaced by the load.
  // Speed is set as well, to show that the conversion stops at the geometry.
  p.m.stores.GR(3, grp::Nstr) = 40;
  p.m.stores.GR(3, grp::Rad) = 900;
  p.m.stores.GR(3, grp::TypeNasadki) = 9;
  p.m.stores.GR(3, grp::Speed) = 61;
  const std::string path = p.tmp / "seven.qln";
  p.save(path);
  Program q;
  q.loadQln(path);
  EXPECT_EQ(q.m.stores.GR(3, grp::TypeGroupeGeom), 0);
  EXPECT_EQ(q.m.stores.GR(3, grp::TypeNasadki), 1);
  EXPECT_EQ(q.m.stores.GR(3, grp::Rad), 0);
  EXPECT_EQ(q.m.stores.GR(3, grp::Nstr), 1);
  EXPECT_EQ(q.m.stores.GR(3, grp::Speed), 61);  // the rest of the group as it was
  // The nozzle table is rebuilt from the converted group and not from the values in the file, so
  // the first nozzle lies exactly at 0, 0.
  EXPECT_EQ(q.m.stores.Nas(3, 0, 0), 0.0f);
  EXPECT_EQ(q.m.stores.Nas(3, 0, 1), 0.0f);
  // The neighbouring group shows that the conversion touches just the group with the retired type.
  EXPECT_EQ(q.m.stores.GR(4, grp::TypeGroupeGeom), p.m.stores.GR(4, grp::TypeGroupeGeom));
}

TEST(ProjectFile, DialogsOfferTheFiltersAndRememberTheirOwnLastFile) {
  Filled p;
  p.save(p.tmp / "named");  // no extension typed: .qln is added
  EXPECT_TRUE(std::filesystem::exists(p.tmp / "named.qln"));
  EXPECT_FALSE(std::filesystem::exists(p.tmp / "named"));
  ASSERT_EQ(p.hs.files.lastFilters.size(), 2u);
  EXPECT_EQ(p.hs.files.lastFilters[0].description, "QLN Files(*.qln)");
  EXPECT_EQ(p.hs.files.lastFilters[0].pattern, "*.qln");
  EXPECT_EQ(p.hs.files.lastFilters[1].description, "All Files(*.*)");
  EXPECT_EQ(p.hs.files.lastFilters[1].pattern, "*.*");
  p.save(p.tmp / "dotted.v2.qln");
  EXPECT_TRUE(std::filesystem::exists(p.tmp / "dotted.v2.qln"));
  // The second save dialog opens at the file of the first save, with the added extension in its
  // name.
  EXPECT_EQ(p.hs.files.lastStart, p.tmp / "named.qln");

  p.loadQln(p.tmp / "named.qln");
  EXPECT_EQ(p.hs.files.lastStart, "");  // the open dialog has not been used yet
  p.loadTrm(p.tmp / "missing.trm");     // the import shares the open dialog
  // The import dialog starts at the project file loaded just before, since both loaders use the
  // same remembered path.
  EXPECT_EQ(p.hs.files.lastStart, p.tmp / "named.qln");
  EXPECT_EQ(p.hs.files.lastFilters[0].description, "TRM Files(*.trm)");
  EXPECT_EQ(p.hs.files.lastFilters[0].pattern, "*.trm");
  p.save(p.tmp / "third.qln");
  // Back to the last saved file: neither the load nor the import in between has moved the starting
  // point of the save dialog.
  EXPECT_EQ(p.hs.files.lastStart, p.tmp / "dotted.v2.qln");
}

TEST(ProjectFile, CancelledDialogsChangeAndWriteNothing) {
  Filled p;
  // An empty answer stands for a cancelled dialog. It is queued before the menu item is chosen,
  // because the dialog takes its answer during that call.
  p.hs.files.answers.push_back(std::nullopt);
  p.f.frmMDI.mnuSave_As_qln.choose();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.tmp.dir), {}), 1);  // only the picture
  const Fingerprint before(p.f);
  p.hs.files.answers.push_back(std::nullopt);
  p.f.frmMDI.mnuLoadFileProg_qln.choose();
  p.hs.files.answers.push_back(std::nullopt);
  p.f.frmMDI.mnuLoadFileProg_trm.choose();
  EXPECT_EQ(before.differenceTo(Fingerprint(p.f)), "");
  EXPECT_TRUE(p.messages().empty());
}

TEST(ProjectFile, PicturePathsWithQuotesAndCommasComeBack) {
  // The last two paths put a quote right against the closing one, where a reader that stops at the
  // first quote would cut the path short.
  for (const std::string path : {"/shows/a \"quoted\" name.bmp", "/shows/a,b.bmp", "\"", "/shows/end\""}) {
    SCOPED_TRACE(path);
    Filled p;
    p.m.pool.GrafFile = path;
    const std::string file = p.tmp / "quotes.qln";
    p.save(file);
    // Overwritten so that the right path can only come back from the file.
    p.m.pool.GrafFile = "other";
    p.loadQln(file);
    EXPECT_EQ(p.m.pool.GrafFile, path);
    ASSERT_EQ(p.messages().size(), 1u);  // the picture itself is not there
  }
}

TEST(ProjectFile, PicturePathWithALineEndIsNotSaved) {
  Filled p;
  // A value is found by its place in the file. A line end inside the path would make two lines of
  // it and push every later value out of place, so the save is refused as a whole.
  p.m.pool.GrafFile = "/shows/two\nlines.bmp";
  const std::string file = p.tmp / "split.qln";
  p.save(file);
  ASSERT_EQ(p.messages().size(), 1u);
  EXPECT_EQ(p.messages()[0].find("Ошибка!  Файл " + file + " не сохранён: "), 0u) << p.messages()[0];
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(ProjectFile, DefaultExtensionOnlyForANameWithoutOne) {
  EXPECT_EQ(WithDefaultExtension("/a/b/show", ".qln"), "/a/b/show.qln");
  // The dot belongs to a folder; what counts is the part after the last separator.
  EXPECT_EQ(WithDefaultExtension("/a/b.d/show", ".qln"), "/a/b.d/show.qln");
  // Any extension the user typed is kept, even a foreign one.
  EXPECT_EQ(WithDefaultExtension("/a/b/show.txt", ".qln"), "/a/b/show.txt");
  EXPECT_EQ(WithDefaultExtension("C:\\shows\\park", ".qln"), "C:\\shows\\park.qln");
  EXPECT_EQ(WithDefaultExtension("park.qln", ".qln"), "park.qln");
}

// A program that has loaded one project (so its windows show it), and the text of another.
struct LoadTarget : Filled {
  std::string other;  // the text of a project unlike the loaded one
  LoadTarget() : Filled(1) {
    const std::string mine = tmp / "mine.qln";
    // The tests check that a refused file changes nothing. That needs a settled start, with
    // windows, tables and picture all belonging to a project that was really loaded.
    save(mine);
    loadQln(mine);
    EXPECT_TRUE(messages().empty());
    Filled donor(2);
    // Both projects name this program's picture, so a successful load of the other text gives no
    // message.
    donor.m.pool.GrafFile = picture;  // the donor's own folder goes with it
    const std::string theirs = tmp / "theirs.qln";
    donor.save(theirs);
    other = ReadBytes(theirs);
    messages().clear();
  }
};

struct BrokenCase {
  const char* name;
  // Takes the lines by value, so each case damages its own copy and the next one starts from the
  // good text.
  std::function<std::string(std::vector<std::string>)> make;
  int line;  // 0: the unknown-file message
  const char* says;
};

TEST(ProjectFile, BrokenFilesAreRefusedNamingFileAndLineAndChangeNothing) {
  LoadTarget t;
  const std::vector<BrokenCase> cases = {
      {"wrong magic", [](auto l) { l[0] = "\"VRD_Tremola\""; return Join(l); }, 0, ""},
      {"empty file", [](auto) { return std::string(); }, 0, ""},
      {"magic of another program", [](auto l) { l[0] = "VRD_QLN2"; return Join(l); }, 0, ""},
      {"short file", [](auto l) { l.resize(40000); return Join(l); }, 40001, "обрывается"},
      {"only the magic", [](auto l) { l.resize(1); return Join(l); }, 2, "обрывается"},
      {"last line cut", [](auto l) { return Join(l).substr(0, Join(l).size() - 3); }, 85512, "посреди строки"},
      {"non-numeric value", [](auto l) { l[599] = "12a"; return Join(l); }, 600, "«12a»"},
      {"real number", [](auto l) { l[700] = "1.5"; return Join(l); }, 701, "«1.5»"},
      {"empty line", [](auto l) { l[800] = ""; return Join(l); }, 801, "целое число"},
      {"quoted number", [](auto l) { l[900] = "\"5\""; return Join(l); }, 901, "целое число"},
      {"sign alone", [](auto l) { l[33] = "-"; return Join(l); }, 34, "целое число"},
      {"too big for 32 bits", [](auto l) { l[1000] = "2147483648"; return Join(l); }, 1001, "32 бита"},
      {"too small for 32 bits", [](auto l) { l[81000] = "-2147483649"; return Join(l); }, 81001, "32 бита"},
      {"far too big", [](auto l) { l[5] = "99999999999999999999999999"; return Join(l); }, 6, "32 бита"},
      {"value after the end", [](auto l) { l.push_back("5"); return Join(l); }, 85513, "лишние"},
      {"unclosed quote", [](auto l) { l[31] = "\"/tmp/fon.bmp"; return Join(l); }, 32, "кавычки"},
  };
  t.f.frmProgram.optPuskProgr.setValue(true);  // a running show must go on running
  t.f.frmParam.hsbCtScen.setValue(3);
  // Taken after the show is started and the scene moved, so both are part of the state that each
  // refused file has to leave as it is.
  const Fingerprint before(t.f);
  ASSERT_TRUE(t.m.playback.Pusk);
  const auto lines = Lines(t.other);
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = t.tmp / "broken.qln";
    WriteBytes(path, c.make(lines));
    t.loadQln(path);
    ASSERT_EQ(t.messages().size(), 1u);
    const std::string& msg = t.messages().front();
    if (c.line == 0) {
      // The whole text is compared here: a file with the wrong magic is unknown as such, and no
      // line is named.
      EXPECT_EQ(msg, "Ошибка!  Неизвестный файл !  " + path);
    } else {
      EXPECT_NE(msg.find(path), std::string::npos) << msg;
      const std::size_t at = msg.find("Строка " + std::to_string(c.line));
      ASSERT_NE(at, std::string::npos) << msg;
      const char after = msg[at + std::string("Строка " + std::to_string(c.line)).size()];
      EXPECT_TRUE(after == ' ' || after == ':') << msg;
      EXPECT_NE(msg.find(c.says), std::string::npos) << msg;
    }
    EXPECT_EQ(before.differenceTo(Fingerprint(t.f)), "");
    t.messages().clear();
  }
}

TEST(ProjectFile, MessageNamesTheValueOfTheLine) {
  LoadTarget t;
  auto l = Lines(t.other);
  l[32 + 30 * 2 + 3] = "x";  // group 3, Rad
  // Scene index 4, parameter 18, group index 5: 512 + 5 + 16 x (18 + 80) = 2085. This second error
  // is not mentioned until the first is mended, since reading stops at the first bad line.
  l[512 + 5 + 16 * (18 + 20 * 4)] = "x";
  const std::string path = t.tmp / "named.qln";
  WriteBytes(path, Join(l));
  t.loadQln(path);
  ASSERT_EQ(t.messages().size(), 1u);
  EXPECT_NE(t.messages()[0].find("Строка 96 (группа 3, значение 3 (Rad))"), std::string::npos) << t.messages()[0];
  // With a valid number in the earlier place, the reader gets as far as the second error.
  l[32 + 30 * 2 + 3] = "7";
  WriteBytes(path, Join(l));
  t.messages().clear();
  t.loadQln(path);
  ASSERT_EQ(t.messages().size(), 1u);
  EXPECT_NE(t.messages()[0].find("(сцена 5, параметр 18 (temp), группа 6)"), std::string::npos) << t.messages()[0];
}

TEST(ProjectFile, ReadingForgivesWhatDoesNotChangeAValue) {
  LoadTarget t;
  const auto l = Lines(t.other);
  // Parsed from the unaltered text, this is what every variant has to yield.
  ProjectImage expect;
  ReadError err;
  ASSERT_TRUE(ParseLayout(t.other, LayoutKind::Project, expect, err)) << err.reason;
  const std::vector<std::pair<const char*, std::function<std::string()>>> variants = {
      {"LF line ends", [&] { return Join(l, "\n"); }},
      {"LF and CR LF mixed",
       [&] {
         std::string s;
         for (std::size_t k = 0; k < l.size(); ++k) s += l[k] + (k % 3 ? "\n" : "\r\n");
         return s;
       }},
      {"magic without quotes",
       [&] {
         auto v = l;
         v[0] = "VRD_QLN";
         return Join(v);
       }},
      {"blanks around values",
       [&] {
         auto v = l;
         for (std::size_t k = 1; k < v.size(); k += 7) v[k] = "  \t" + v[k] + " ";
         return Join(v);
       }},
      {"blank lines after the end", [&] { return Join(l) + "\r\n\r\n  \n"; }},
      {"byte-order mark", [&] { return "\xEF\xBB\xBF" + Join(l); }},
      {"values joined by commas",
       [&] {
         auto v = l;
         v[1] = v[1] + "," + v[2];
         v.erase(v.begin() + 2);
         return Join(v);
       }},
      {"explicit plus sign",
       [&] {
         auto v = l;
         if (v[40][0] != '-') v[40] = "+" + v[40];
         return Join(v);
       }},
  };
  for (const auto& [name, make] : variants) {
    SCOPED_TRACE(name);
    const std::string path = t.tmp / "variant.qln";
    WriteBytes(path, make());
    t.loadQln(path);
    // GoogleTest evaluates the streamed text only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(t.messages().empty()) << t.messages().front();
    t.messages().clear();
    EXPECT_EQ(t.m.stores.ScenStore, expect.scen);
    EXPECT_EQ(t.m.stores.ScenKamStore, expect.kam);
    EXPECT_EQ(t.m.pool.GrafFile, expect.grafFile);
  }
}

TEST(ProjectFile, ExtremesOf32BitsAreKept) {
  LoadTarget t;
  auto l = Lines(t.other);
  l[1000] = "2147483647";
  l[1001] = "-2147483648";
  const std::string path = t.tmp / "extremes.qln";
  WriteBytes(path, Join(l));
  t.loadQln(path);
  ASSERT_TRUE(t.messages().empty());
  // Lines 1001 and 1002 are in block A: (1000 - 512) = 16 (20 scene + parameter) + group.
  EXPECT_EQ(t.m.stores.Scen(1, 10, 8), 2147483647);
  // Written as a subtraction because 2147483648 does not fit in a 32-bit int, and the minus sign
  // is not part of the literal.
  EXPECT_EQ(t.m.stores.Scen(1, 10, 9), -2147483647 - 1);
}

TEST(ProjectFile, UnreadablePictureLoadsTheProjectWithoutIt) {
  LoadTarget t;
  // A missing file, a file that is no picture, and a folder.
  std::vector<std::string> bads = {t.tmp / "no_such.bmp", t.tmp / "garbage.bmp", t.tmp.dir.string()};
#if __has_include(<sys/stat.h>)
  const std::string fifo = t.tmp / "pipe.bmp";
  // The pipe joins the list only where it could be made. Nobody writes to it, so a loader that
  // tried to read it would hang the test.
  if (mkfifo(fifo.c_str(), 0600) == 0) bads.push_back(fifo);
#endif
  for (const std::string& bad : bads) {
    SCOPED_TRACE(bad);
    // Begins with the two letters of a bitmap file, so a check of the signature alone would accept
    // it.
    WriteBytes(t.tmp / "garbage.bmp", "BM not really a picture");
    auto l = Lines(t.other);
    l[31] = "\"" + bad + "\"";
    const std::string path = t.tmp / "nopic.qln";
    WriteBytes(path, Join(l));
    t.loadQln(path);
    ASSERT_EQ(t.messages().size(), 1u);
    EXPECT_NE(t.messages()[0].find(bad), std::string::npos) << t.messages()[0];
    EXPECT_NE(t.messages()[0].find("без него"), std::string::npos) << t.messages()[0];
    t.messages().clear();
    EXPECT_EQ(t.m.pool.GrafFile, bad);  // kept, so the next save still names it
    // The picture of the project open before must go too; otherwise the old background would stand
    // behind the new design.
    EXPECT_FALSE(t.m.scenery.hasPicture);
    EXPECT_TRUE(t.m.scenery.fon.pixels.empty());
    ProjectImage expect;
    ReadError err;
    // Parsed anew for every path, since the text differs in its picture line. The comparison shows
    // that the bad picture costs the project none of its values.
    ASSERT_TRUE(ParseLayout(Join(l), LayoutKind::Project, expect, err));
    EXPECT_EQ(t.m.stores.ScenStore, expect.scen);
    EXPECT_EQ(t.m.stores.Groupes, expect.groupes);
  }
}

TEST(ProjectFile, EmptyPicturePathLeavesNoPictureAndTheModeAlone) {
  LoadTarget t;
  // There must be a picture beforehand, or its absence after the load would prove nothing.
  ASSERT_TRUE(t.m.scenery.hasPicture);
  t.f.frmFon.cboFon.setListIndex(0);
  auto l = Lines(t.other);
  l[31] = "\"\"";
  const std::string path = t.tmp / "nopath.qln";
  WriteBytes(path, Join(l));
  t.loadQln(path);
  // An empty path means that the project has no picture, so there is no message, unlike a path
  // that cannot be read.
  EXPECT_TRUE(t.messages().empty());
  EXPECT_EQ(t.m.pool.GrafFile, "");
  EXPECT_FALSE(t.m.scenery.hasPicture);
  EXPECT_EQ(t.m.pool.Fon, 0);
}

TEST(ProjectFile, EveryTruncationIsRefusedWithTheModelUnchanged) {
  LoadTarget t;
  const std::string& full = t.other;
  std::vector<std::size_t> cuts;
  // A few hundred points spread over the file: line boundaries and the middle of lines.
  for (int k = 0; k < 150; ++k) {
    const std::size_t at = full.size() * static_cast<std::size_t>(k) / 150;
    // The search starts at most 149/150 of the way through, so there is still a line end ahead and
    // the result is a valid position.
    const std::size_t boundary = full.find("\r\n", at);
    cuts.push_back(boundary + 2);               // after a whole line
    cuts.push_back(boundary + 1);               // between CR and LF
    cuts.push_back(at > 0 ? at - 1 : at);       // wherever the point falls
  }
  // Cut before the last line's LF, every value is whole and ends in a line end (CR alone ends a
  // line too): that file loads, and is left out here.
  cuts.push_back(full.size() - 2);
  cuts.push_back(full.size() - 3);
  t.f.frmProgram.optPuskProgr.setValue(true);
  const Fingerprint before(t.f);
  const std::string path = t.tmp / "cut.qln";
  int refused = 0;
  for (std::size_t cut : cuts) {
    // Skips the one-byte cut described above and any point at the very end, where the file would
    // be whole.
    if (cut >= full.size() - 1) continue;
    WriteBytes(path, full.substr(0, cut));
    t.loadQln(path);
    ASSERT_EQ(t.messages().size(), 1u) << "cut at " << cut;
    const std::string& msg = t.messages()[0];
    // A cut inside the first line leaves no magic to recognise, so the file is unknown; the first
    // cut of all gives an empty file. Later cuts name a line.
    EXPECT_TRUE(msg.find("Строка ") != std::string::npos || msg == "Ошибка!  Неизвестный файл !  " + path) << msg;
    t.messages().clear();
    ++refused;
  }
  // There are 3 x 150 + 2 = 452 cuts. The lower limit makes sure that the skip above has not
  // quietly emptied the test.
  EXPECT_GE(refused, 400);
  // One comparison after the loop is enough: a change made by any of the cuts would still have to
  // be gone by now.
  EXPECT_EQ(before.differenceTo(Fingerprint(t.f)), "");
}

TEST(ProjectFile, EachLoaderRefusesTheOthersFile) {
  LoadTarget t;
  const Fingerprint before(t.f);
  ProjectImage img;
  ReadError err;
  // Both files are made from the same project, so the refusal cannot be due to its values.
  ASSERT_TRUE(ParseLayout(t.other, LayoutKind::Project, img, err));
  const std::string trm = t.tmp / "show.trm";
  WriteBytes(trm, LayoutText(img, LayoutKind::Player));
  t.loadQln(trm);
  ASSERT_EQ(t.messages().size(), 1u);
  EXPECT_EQ(t.messages()[0], "Ошибка!  Неизвестный файл !  " + trm);
  const std::string qln = t.tmp / "show.qln";
  WriteBytes(qln, t.other);
  t.loadTrm(qln);
  // The first message is left in the list, so the second refusal is at index 1.
  ASSERT_EQ(t.messages().size(), 2u);
  EXPECT_EQ(t.messages()[1], "Ошибка!  Неизвестный файл !  " + qln);
  EXPECT_EQ(before.differenceTo(Fingerprint(t.f)), "");
}

TEST(ProjectFile, WhatIsNoFileIsReportedAndChangesNothing) {
  LoadTarget t;
  const Fingerprint before(t.f);
  // A folder with the right extension: the name alone would pass for a project file.
  std::filesystem::create_directory(t.tmp.dir / "folder.qln");
  std::vector<std::string> paths = {t.tmp / "nothing_here.qln", t.tmp / "folder.qln"};
#if __has_include(<sys/stat.h>)
  // A pipe nobody writes to: reading it would wait for ever.
  const std::string fifo = t.tmp / "pipe.qln";
  if (mkfifo(fifo.c_str(), 0600) == 0) paths.push_back(fifo);
#endif
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    t.loadQln(path);
    ASSERT_EQ(t.messages().size(), 1u);
    // Found at 0, the message begins with these words. They differ from the unknown-file text
    // because the content was not read at all.
    EXPECT_EQ(t.messages()[0].find("Ошибка!  Файл " + path + " не прочитан: "), 0u) << t.messages()[0];
    t.messages().clear();
  }
  EXPECT_EQ(before.differenceTo(Fingerprint(t.f)), "");
}

}  // namespace
}  // namespace quillon
