#include <gtest/gtest.h>

#include <QApplication>

// The application object must outlive every test and die before the toolkit's statics do.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
