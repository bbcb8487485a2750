// Where every Windows suite starts: GoogleTest's own start, behind the gate that keeps
// the suites off a desktop nobody declared disposable.
#include <gtest/gtest.h>

#include "support/disposable_desktop_win.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new zelvar::test_support::DisposableDesktopGate);
  return RUN_ALL_TESTS();
}
