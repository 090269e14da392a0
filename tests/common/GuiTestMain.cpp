// Shared main of the GUI test programs: one application on the offscreen
// platform, so widget tests run without a display.
#include "GuiTestMain.hpp"

#include <gtest/gtest.h>

namespace vantora::test {

namespace {

  ApplicationMaker& applicationMaker() {
    static ApplicationMaker maker = nullptr;
    return maker;
  }

}  // namespace

bool setApplicationMaker(ApplicationMaker maker) {
  applicationMaker() = maker;
  return true;
}

}  // namespace vantora::test

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const auto maker = vantora::test::applicationMaker();
  std::unique_ptr<QApplication> app = maker ? maker(argc, argv) : std::make_unique<QApplication>(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
