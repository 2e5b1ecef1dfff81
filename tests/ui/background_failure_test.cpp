// SPDX-License-Identifier: GPL-3.0-or-later
// A background picture that cannot be loaded is reported with its name and the reason, and the
// picture shown stays, with the name a save writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "io/project_fixture.h"
#include "ui/background_window.h"

using namespace quillon;

namespace {

// Each test starts from a 6 x 4 one-colour picture loaded through the menu without a message, so a
// later failure has a picture and a name to leave untouched.
struct Pictures : test::Program {
  test::TempFolder dir;
  // Must stay declared after dir: members are built in declaration order and this one reads it.
  std::string good = dir / "good.bmp";
  Pictures() {
    Surface s;
    s.resize(6, 4);
    std::fill(s.pixels.begin(), s.pixels.end(), static_cast<std::uint32_t>(RGB(200, 20, 90)));
    EXPECT_TRUE(hs.images.save(good, s));
    answer(good);
    f.frmMDI.mnuLoadPic.Click();
    EXPECT_TRUE(messages().empty());
  }
};

}  // namespace

TEST(BackgroundFailure, EachUnreadablePictureIsNamedWithItsReason) {
  Pictures p;
  // The valid file's bytes; the "cut" case keeps only the first 60, so it begins like a picture
  // and then breaks off.
  const std::string good = test::ReadBytes(p.good);
  const struct {
    std::string name, bytes, reason;
  } cases[] = {
      {"missing.bmp", "", "файл не найден"},
      {"empty.bmp", "", "файл пуст"},
      {"words.bmp", "not a picture at all", "формат не распознан или файл повреждён"},
      {"cut.bmp", good.substr(0, 60), "формат не распознан или файл повреждён"},
  };
  for (const auto& c : cases) {
    const std::string path = p.dir / c.name;
    // The missing and empty cases both carry no bytes, so only the name tells them apart: the
    // first gets no file, the second a file of length 0.
    if (c.name != "missing.bmp") test::WriteBytes(path, c.bytes);
    const Surface before = p.m.scenery.picture;
    // One program serves all the cases; without this the previous case's message would break the
    // one-message comparison below.
    p.messages().clear();
    p.answer(path);
    p.f.frmMDI.mnuLoadPic.Click();
    EXPECT_EQ(p.messages(), std::vector<std::string>{"Изображение фона " + path + " не загружено: " + c.reason});
    EXPECT_EQ(p.m.pool.GrafFile, p.good) << c.name;
    EXPECT_TRUE(p.m.scenery.hasPicture) << c.name;
    EXPECT_EQ(p.m.scenery.picture.pixels, before.pixels) << c.name;
    EXPECT_EQ(p.m.pool.Fon, 0) << c.name;
  }
}

TEST(BackgroundFailure, AProjectSavedAfterAFailureStillNamesTheOldPicture) {
  Pictures p;
  const std::string bad = p.dir / "bad.bmp";
  test::WriteBytes(bad, "BM and nothing more");
  p.answer(bad);
  p.f.frmMDI.mnuLoadPic.Click();
  // Stops here unless the load was refused with one message, as otherwise the save would prove
  // nothing.
  ASSERT_EQ(p.messages().size(), 1u);
  const std::string project = p.dir / "show.qln";
  p.save(project);
  // A fresh program opens the project: the picture comes back, and nothing is said.
  test::Program q;
  q.loadQln(project);
  // front() is evaluated only when the check fails, that is, when there is a message to show.
  EXPECT_TRUE(q.messages().empty()) << q.messages().front();
  EXPECT_EQ(q.m.pool.GrafFile, p.good);
  EXPECT_TRUE(q.m.scenery.hasPicture);
  EXPECT_EQ(q.m.scenery.picture.pixels, p.m.scenery.picture.pixels);
}
