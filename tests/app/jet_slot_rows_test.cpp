// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/render_state.h"

namespace quillon {
namespace {

// Rows are made as jets are written, read their fill value until then, and stay where they are.
TEST(JetSlotRows, UnmadeRowsReadTheFillAndMadeOnesKeepTheirValues) {
  struct Case {
    float fill;
    int g, jet;
  };
  const Case cases[] = {{1.0f, 0, 0}, {0.0f, 15, 127}, {1.0f, 7, 63}, {-2.5f, 3, 18}};
  for (const Case& c : cases) {
    JetSlotRows t(c.fill);
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(t.at(c.g, c.jet, 42), c.fill);
    float* row = t.row(c.g, c.jet);
    EXPECT_FALSE(t.empty());
    EXPECT_EQ(row[99], c.fill) << "a new row starts at the fill value";
    row[42] = 7.0f;
    // Enough other rows to fill several blocks: the first row neither moves nor changes.
    for (int g = 0; g < 16; ++g)
      for (int jet = 0; jet < 8; ++jet)
        if (g != c.g || jet != c.jet) t.row(g, jet)[42] = static_cast<float>(g * 100 + jet);
    EXPECT_EQ(t.row(c.g, c.jet), row);
    EXPECT_EQ(t.at(c.g, c.jet, 42), 7.0f);
    EXPECT_EQ(t.at(5, 3, 42), c.jet == 3 && c.g == 5 ? 7.0f : 503.0f);
    EXPECT_EQ(t.at(5, 100, 42), c.g == 5 && c.jet == 100 ? 7.0f : c.fill) << "a jet never written";
    // The flat view holds every (group, jet) in order.
    const std::vector<float> all = t.flat();
    ASSERT_EQ(all.size(), static_cast<size_t>(16 * 128 * kHistSlots));
    EXPECT_EQ(all[(static_cast<size_t>(c.g) * 128 + static_cast<size_t>(c.jet)) * kHistSlots + 42], 7.0f);
    t.clear();
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(t.at(c.g, c.jet, 42), c.fill);
  }
}

}  // namespace
}  // namespace quillon
