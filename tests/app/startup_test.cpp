#include <gtest/gtest.h>

#include "platform/headless.h"
#include "ui/fountain.h"

using namespace quillon;

TEST(StartUp, Builds) {
  HeadlessServices hs;
  Fountain f(hs.services());
  f.load();
  EXPECT_EQ(f.ms.GR(0, grp::TypeNasadki), 5);
}
