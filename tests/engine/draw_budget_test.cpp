// SPDX-License-Identifier: GPL-3.0-or-later
// A live frame on a drawing budget: past it the frame draws an even share of every jet's drops,
// each drop as the full picture has it, and says so in the view's corner; with no budget (the
// script runner, exports) every drop is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_tick.h"
#include "platform/headless.h"
#include "render/jet_batch.h"
#include "render/live_streams.h"
#include "support/ring_scene.h"
#include "ui/fountain.h"
#include "ui/frame_tick.h"

using namespace quillon;

namespace {

// Remembers what the frame wrote, for the corner note.
class NoteText : public NullTextDrawer {
 public:
  void draw(Surface&, int x, int, const std::string& text, const TextStyle&) override {
    texts.push_back(text);
    xs.push_back(x);
  }
  std::vector<std::string> texts;
  std::vector<int> xs;
};


// Fills the histories as key points (one drop a portion), then turns live drops back on.
void Fly(Fountain& f, int frames) {
  f.frmMDI.mnuFastlVisual.choose();
  for (int k = 0; k < frames; ++k) FrameTick(f);
  f.frmMDI.mnuRealVisual.choose();
}

// A thinned frame starts from its budget's decision, so the tests fix that and look at what the
// drops do with it: a jet's thinned drops are the full picture's drops whose place in the jet is
// a multiple of the share, and the ranges the threads split a jet into add up to the same list.
struct JetInHand {
  HeadlessServices hs;
  Fountain f{hs.services()};
  JetInHand() {
    f.load();
    f.frmGraph.resizePicture(400, 300);
    test::RingOfGroups(f.ms, 2, 6, 5, 300);
    hs.random.seed(77);
    Fly(f, 30);
    for (int k = 0; k < 3; ++k) FrameTick(f);
  }
  DropList drops(std::uint32_t thin, int k0 = 0, int k1 = kHistSlots) {
    ModelState& m = f.ms;
    DropFrame frame = DropFrameOf(m);
    frame.thin = thin;
    DropList list;
    ComputeJetDrops(m, frame, m.render.dg, JetOf(m), list, k0, k1);
    return list;
  }
};

bool SameFragment(const DropFragment& a, const DropFragment& b) {
  return a.key == b.key && a.X == b.X && a.Y == b.Y && a.colourKind == b.colourKind && a.c == b.c;
}

// Whether every fragment of part appears in whole, in the same order.
bool InOrderWithin(const DropFragments& part, const DropFragments& whole) {
  size_t w = 0;
  for (const DropFragment& p : part) {
    while (w < whole.size() && !SameFragment(p, whole[w])) ++w;
    if (w == whole.size()) return false;
    ++w;
  }
  return true;
}

TEST(DrawBudget, AThinnedJetDrawsAnEvenShareOfTheFullPicturesDrops) {
  JetInHand jet;
  const DropList full = jet.drops(1);
  ASSERT_GT(full.drops, 2000);
  ASSERT_GT(full.frags.size(), 1000u);
  for (std::uint32_t thin : {2u, 3u, 16u, 1000u}) {
    const DropList part = jet.drops(thin);
    // Each portion rounds its share up: at most one drop more than the even share per portion.
    EXPECT_GE(part.drops, full.drops / thin) << thin;
    EXPECT_LE(part.drops, full.drops / thin + kHistSlots) << thin;
    EXPECT_LT(part.frags.size(), full.frags.size() / thin + 7 * kHistSlots) << thin;
    // The last fragment may be the closing "off the picture" verdict, which follows the jet's
    // last projection, so it is compared apart.
    DropFragments body = part.frags;
    if (!body.empty() && body.back().kind() == DropFragment::kOutside) body.pop_back();
    EXPECT_TRUE(InOrderWithin(body, full.frags)) << thin;
    // The same share twice is the same list.
    const DropList again = jet.drops(thin);
    ASSERT_EQ(again.frags.size(), part.frags.size()) << thin;
    for (size_t k = 0; k < part.frags.size(); ++k) ASSERT_TRUE(SameFragment(again.frags[k], part.frags[k])) << thin;
  }
}

TEST(DrawBudget, TheRangesOfAThinnedJetAddUpToTheWholeJet) {
  JetInHand jet;
  for (std::uint32_t thin : {1u, 3u, 16u}) {
    const DropList whole = jet.drops(thin);
    for (int cut : {1, 17, 50}) {
      DropList a = jet.drops(thin, 0, cut), b = jet.drops(thin, cut, kHistSlots);
      // A range ends with its own verdict when its last projection fell off the picture; the
      // drawing applies the lists in turn, so a verdict inside the whole is implied.
      std::vector<DropFragment> joined;
      for (const DropFragment& f : a.frags)
        if (f.kind() != DropFragment::kOutside) joined.push_back(f);
      joined.insert(joined.end(), b.frags.begin(), b.frags.end());
      std::vector<DropFragment> expect;
      for (size_t k = 0; k < whole.frags.size(); ++k)
        if (whole.frags[k].kind() != DropFragment::kOutside || k + 1 == whole.frags.size()) expect.push_back(whole.frags[k]);
      EXPECT_EQ(a.drops + b.drops, whole.drops) << thin << " " << cut;
      ASSERT_EQ(joined.size(), expect.size()) << thin << " " << cut;
      for (size_t k = 0; k < joined.size(); ++k) ASSERT_TRUE(SameFragment(joined[k], expect[k])) << thin << " " << cut;
    }
  }
}

// A frame well inside its budget draws exactly the picture of a frame with none.
TEST(DrawBudget, AFrameInsideItsBudgetIsNotThinned) {
  std::vector<std::uint32_t> pictures[2];
  for (int budgeted = 0; budgeted < 2; ++budgeted) {
    HeadlessServices hs;
    Fountain f(hs.services());
    f.load();
    f.frmGraph.resizePicture(400, 300);
    test::RingOfGroups(f.ms, 2, 6, 5, 300);
    f.liveDrawBudgetMs = budgeted ? 20000 : 0;  // far more than a sanitizer build needs
    hs.random.seed(5);
    for (int k = 0; k < 20; ++k) {
      FrameTick(f);
      EXPECT_EQ(f.lastThinned, 1u);
    }
    pictures[budgeted] = f.frmGraph.pic1.surface().pixels;
  }
  EXPECT_TRUE(pictures[0] == pictures[1]);
}

// How long such a frame takes against its budget is the drawing-budget benchmark's figure
// (bench/render_bench, Budget/heaviest_live_tick); here, what the frame draws and says.
TEST(DrawBudget, TheHeaviestFrameIsThinnedAndSaysSoInTheCorner) {
  HeadlessServices hs;
  NoteText text;
  Services sv = hs.services();
  sv.text = &text;
  Fountain f(sv);
  f.load();
  f.frmGraph.resizePicture(800, 600);
  test::RingOfGroups(f.ms, 16, 128, 12, 1000);
  Fly(f, 12);
  f.liveDrawBudgetMs = 150;
  for (int k = 0; k < 6; ++k) {
    text.texts.clear();
    text.xs.clear();
    FrameTick(f);
    // Drawn in full this frame takes tens of seconds on any machine: it is always thinned.
    ASSERT_GT(f.lastThinned, 1u) << k;
    ASSERT_LE(f.lastThinned, JetBatch::kMaxThin) << k;
    // The view says so in its top right corner.
    const std::string note = ThinnedNote(f.lastThinned, false);
    ASSERT_EQ(note.rfind("Прорежено: 1 капля из ", 0), 0u);
    bool shown = false;
    for (size_t t = 0; t < text.texts.size(); ++t) shown |= text.texts[t] == note && text.xs[t] > 400;
    ASSERT_TRUE(shown) << note;
  }
}

}  // namespace
