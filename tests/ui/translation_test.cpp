// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "support/started_program.h"
#include "ui/fountain.h"
#include "ui/translation.h"

using namespace quillon;

namespace {

// A catalogue held in a map, so that the lookup rules are tested without the toolkit.
class MapCatalogue : public TextCatalogue {
 public:
  // The key is context, source and disambiguation together, matched exactly, so the same Russian
  // text in two windows is two separate entries.
  std::map<std::tuple<std::string, std::string, std::string>, std::string> texts;
  std::string find(const std::string& context, const std::string& source,
                   const std::string& disambiguation) const override {
    auto it = texts.find({context, source, disambiguation});
    // A missing key gives an empty string and not the source. Where a test below gets its source
    // text back unchanged, that fallback is Translation's own work.
    return it == texts.end() ? std::string() : it->second;
  }
};

class MapLanguages : public Languages {
 public:
  std::map<std::string, MapCatalogue> catalogues;
  std::vector<TextTemplate> sources;
  const TextCatalogue* catalogue(const std::string& language) override {
    auto it = catalogues.find(language);
    // The pointer leads into the map, whose nodes stay put when other languages are added, so it
    // holds as long as this object lives. An unknown code gives null, the case behind use()
    // returning false for "de".
    return it == catalogues.end() ? nullptr : &it->second;
  }
  std::vector<std::string> available() override {
    std::vector<std::string> codes;
    for (const auto& c : catalogues) codes.push_back(c.first);
    return codes;
  }
  std::vector<TextTemplate> templates() override { return sources; }
};

MapLanguages SampleLanguages() {
  MapLanguages l;
  // A reference into a std::map survives later insertions, so adding "xx" below does not disturb
  // it.
  MapCatalogue& en = l.catalogues["en"];
  en.texts[{"frmView", "Камера", ""}] = "Camera";
  // The spaces around the text are part of the key.
  en.texts[{"frmView", "  3D Вид ", ""}] = "  Camera ";
  en.texts[{"frm1.cboTypeGroupeGeom", "5", ""}] = "5 (not used)";
  en.texts[{"common", "Сообщение", ""}] = "Message";
  en.texts[{"common", "Ошибка!  Файл %1 не прочитан: %2", ""}] = "Error!  File %1 was not read: %2";
  en.texts[{"common", "файл не открывается", ""}] = "the file does not open";
  en.texts[{"frmCom", "COM %1: %2", ""}] = "COM %1: %2";
  en.texts[{"common", "порт %1 не найден", ""}] = "port %1 not found";
  MapCatalogue& xx = l.catalogues["xx"];
  // The catalogue's own name for itself. The language menu builds its item's caption from it.
  xx.texts[{"language", "Язык", ""}] = "Pseudo";
  xx.texts[{"frmView", "Камера", ""}] = "[Kkaammeerraa]";
  // Texts with placeholders cannot be found by their literal key once the values are filled in, so
  // they are listed here with their contexts to be matched as templates.
  l.sources = {{"common", "Ошибка!  Файл %1 не прочитан: %2"}, {"frmCom", "COM %1: %2"}, {"common", "порт %1 не найден"}};
  return l;
}

TEST(Translation, TemplatesMatchTheTextsBuiltAtRunTime) {
  struct Case {
    const char* source;
    const char* text;
    std::vector<std::string> parts;  // none: no match
  };
  const Case cases[] = {
      {"COM %1 открыт", "COM 3 открыт", {"3"}},
      {"«%1» — не число", "«» — не число", {""}},  // nothing typed is a part too
      {"COM %1 открыт", "COM 3 закрыт", {}},
      {"Файл %1 не сохранён: %2", "Файл /a b.qln не сохранён: нет места", {"/a b.qln", "нет места"}},
      {"%2 из %1", "7 из 12", {"12", "7"}},  // numbers say the order, not the place
      {"Поиск узла: %1", "Поиск узла: host.example", {"host.example"}},
      {"Без заполнителей", "Без заполнителей", {}},
      {"%1", "что угодно", {"что угодно"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> parts;
    const bool matched = MatchTemplate(c.source, c.text, parts);
    // An empty list stands for "no match", which is why {""}, one empty part, still counts as a
    // match. A template without placeholders is expected not to match even the identical text.
    EXPECT_EQ(matched, !c.parts.empty()) << c.source << " / " << c.text;
    // The parts are compared only after a match, so nothing is said about what a failed match
    // leaves in them.
    if (matched) {
      EXPECT_EQ(parts, c.parts) << c.source << " / " << c.text;
    }
  }
}

TEST(Translation, LooksUpByWindowControlAndTemplate) {
  MapLanguages l = SampleLanguages();
  Translation t;
  // A language without a catalogue is refused and texts pass through unchanged. This has to be
  // checked before "en" is taken into use.
  EXPECT_FALSE(t.use(&l, "de"));
  EXPECT_FALSE(t.active());
  EXPECT_EQ(t.text("frmView", "Камера"), "Камера");
  ASSERT_TRUE(t.use(&l, "en"));
  struct Case {
    const char* context;
    const char* source;
    const char* control;
    const char* shown;
  };
  // Parts are translated in their turn: "COM 7: порт 7 не найден" splits by frmCom's "COM %1: %2"
  // into "7" and "порт 7 не найден", and the second part matches the common "порт %1 не найден",
  // giving "port 7 not found". A control's own text is keyed by window and control, as in
  // "frm1.cboTypeGroupeGeom".
  const Case cases[] = {
      {"frmView", "Камера", "", "Camera"},
      {"frmPosition", "Камера", "", "Камера"},  // another window's text is its own
      {"frm1", "5", "cboTypeGroupeGeom", "5 (not used)"},
      {"frm1", "5", "lblRadNum", "5"},  // the same text as a value stays a value
      {"messages", "Сообщение", "", "Message"},  // the common context serves every window
      {"messages", "Ошибка!  Файл /tmp/п.qln не прочитан: файл не открывается", "",
       "Error!  File /tmp/п.qln was not read: the file does not open"},
      {"frmCom", "COM 7: порт 7 не найден", "", "COM 7: port 7 not found"},
      {"frmDmx", "COM 7: порт 7 не найден", "", "COM 7: порт 7 не найден"},  // frmCom's template only
      {"frmView", "", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(t.text(c.context, c.source, c.control), c.shown) << c.source;
  EXPECT_TRUE(HasCyrillic("Ёж"));
  // The guillemets, the dash and the é are not ASCII either, so looking for any non-ASCII byte
  // would fail here.
  EXPECT_FALSE(HasCyrillic("Camera, m: 5 «x» — é"));
}

// Every text a user reads in every window, as the windows hold them.
std::vector<std::string> HeldTexts(const Fountain& f) {
  std::vector<std::string> out;
  for (const Form* fm : f.forms()) {
    out.push_back(fm->name() + " = " + fm->Caption());
    for (const Control* c : fm->controls()) {
      const std::string name = fm->name() + "." + c->fullName();
      // Caption() is the text the control holds, which can differ from what translation.caption()
      // gives for it. The name in front tells a failed comparison which control it was.
      out.push_back(name + ".Caption = " + c->Caption());
      out.push_back(name + ".ToolTipText = " + c->ToolTipText());
      if (auto* l = dynamic_cast<const ListControl*>(c))
        for (int k = 0; k < l->ListCount(); ++k) out.push_back(name + ".List = " + l->List(k));
    }
  }
  return out;
}

struct Translated {
  // Members are built in declaration order, and p's set-up function hands out the address of
  // languages, so languages must stand before p. It is then also destroyed after the program that
  // uses it.
  MapLanguages languages = SampleLanguages();
  test::StartedProgram p{0, 0, [this](Services& s) { s.languages = &languages; }};
  Fountain& f = p.f;
};

TEST(Translation, EveryCaptionIsRussianAgainAfterEitherEnglish) {
  Translated s;
  const std::vector<std::string> start = HeldTexts(s.f);
  for (MenuItem* english : {&s.f.frmMDI.mnuEnglish, &s.f.frmMDI.mnuEnglishFull}) {
    english->choose();
    EXPECT_TRUE(english->Checked());
    s.f.frmMDI.mnuRus.choose();
    EXPECT_FALSE(s.f.translation.active());
    const std::vector<std::string> back = HeldTexts(s.f);
    // The loop indexes back by start's size, so a differing length has to stop the test first.
    ASSERT_EQ(back.size(), start.size()) << english->name();
    for (size_t k = 0; k < start.size(); ++k) EXPECT_EQ(back[k], start[k]) << english->name();
  }
  // The short English set written over the full one's keys would leave them unfound.
  s.f.frmMDI.mnuEnglish.choose();
  // The short English set is written into the controls themselves, so the held caption changes.
  EXPECT_EQ(s.f.frmView.Frame2.Caption(), "Kamera");
  s.f.frmMDI.mnuEnglishFull.choose();
  EXPECT_FALSE(s.f.frmMDI.mnuEnglish.Checked());
  // Under the full English the control holds its Russian text again, because that text is the key
  // the catalogue is searched by. The English comes only from translation.caption().
  EXPECT_EQ(s.f.frmView.Frame2.Caption(), "Камера");
  EXPECT_EQ(s.f.translation.caption(s.f.frmView.Frame2), "Camera");
}

TEST(Translation, AFurtherCatalogueIsAMenuItemOfItsOwn) {
  Translated s;
  ASSERT_EQ(s.f.frmMDI.mnuLanguage.size(), 1u);  // "en" is the English (full) item
  MenuItem& xx = *s.f.frmMDI.mnuLanguage[0];
  EXPECT_EQ(xx.Caption(), "Pseudo(сброс)");
  EXPECT_EQ(xx.parent(), &s.f.frmMDI.mhe);
  // Any value other than the 50 expected after the reset would do; without it the check below
  // could pass with no reset made.
  s.f.ms.stores.GR(3, grp::Rad) = 1234;
  xx.choose();
  EXPECT_TRUE(xx.Checked());
  EXPECT_EQ(s.f.ms.stores.GR(3, grp::Rad), 50);  // the reset the items announce
  EXPECT_EQ(s.f.translation.caption(s.f.frmView.Frame2), "[Kkaammeerraa]");
  s.f.frmMDI.mnuEnglishFull.choose();
  // The language items exclude one another: choosing one unchecks the other and changes the
  // catalogue in use.
  EXPECT_FALSE(xx.Checked());
  EXPECT_EQ(s.f.translation.caption(s.f.frmView.Frame2), "Camera");
}

TEST(Translation, MessagesAreShownInTheLanguage) {
  Translated s;
  s.f.message("Ошибка!  Файл x.qln не прочитан: файл не открывается");
  s.f.frmMDI.mnuEnglishFull.choose();
  s.f.message("Ошибка!  Файл x.qln не прочитан: файл не открывается");
  // This goes straight to the message service and not through f.message(), and is expected in
  // English all the same.
  s.f.sv.messages->notice("Сообщение");
  const std::vector<std::string> expected = {"Ошибка!  Файл x.qln не прочитан: файл не открывается",
                                             "Error!  File x.qln was not read: the file does not open", "Message"};
  EXPECT_EQ(s.p.hs.messages.shown, expected);
}

}  // namespace
