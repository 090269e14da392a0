// A loop read from a file that left it without an end node, chosen on the
// HVAC Systems tab: the Layout page and the Control page say what the loop
// lacks instead of throwing out of the drawing or reading past an empty
// list, and Delete takes the loop away.

#include "support/DamagedLoops.hpp"
#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <vantora_lib/hvac/HVACControlsViews.hpp>
#include <vantora_lib/hvac/HVACSystemsController.hpp>
#include <vantora_lib/hvac/HVACSystemsView.hpp>
#include <vantora_lib/hvac/LoopScene.hpp>

#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <QGraphicsTextItem>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <sstream>

using namespace vantora;
using namespace vantora::test;

namespace {

// The parameter comes in through WithParamInterface because DocumentFixture already brings the
// GoogleTest base class; TestWithParam would add a second one.
class DamagedLoopPages
  : public DocumentFixture
  , public ::testing::WithParamInterface<DamagedLoopCase>
{
 protected:
  // The damaged text goes through the version translator, as a file would. A fatal failure here
  // makes GoogleTest skip the test body, so the test never runs without a loaded model.
  void SetUp() override {
    DocumentFixture::SetUp();
    std::istringstream file(damagedLoopFile(GetParam()));
    vtversion::VersionTranslator translator;
    auto loaded = translator.loadModel(file);
    ASSERT_TRUE(loaded);
    m_model = *loaded;
    m_document = openDocument(m_model);
  }

  // The order matters: the controller goes first, then the calls it left in the queue run while
  // the document still exists, and only then are the document and the base fixture taken down.
  void TearDown() override {
    m_controller.reset();
    runQueuedCalls();
    m_document.reset();
    DocumentFixture::TearDown();
  }

  // Valid only after openTabOnTheLoop has made the controller.
  HVACToolbarView& toolbar() const { return *m_controller->hvacSystemsView()->hvacToolbarView; }

  void openTabOnTheLoop() {
    m_controller = std::make_unique<HVACSystemsController>(false, m_model);
    m_controller->hvacSystemsView()->resize(800, 550);
    m_controller->hvacSystemsView()->show();
    runQueuedCalls();
    auto& list = *toolbar().systemComboBox;
    // findText gives -1 for a name that is not in the list, which clears the selection; the
    // comparison of the current text below then fails.
    list.setCurrentIndex(list.findText("Damaged Loop"));
    runQueuedCalls();
    ASSERT_EQ("Damaged Loop", list.currentText().toStdString());
  }

  void click(QPushButton* button) {
    button->click();
    runQueuedCalls();
  }

  // The text the scene shows, as the modeller reads it.
  static QString sceneText(const QGraphicsScene& scene) {
    // Texts are joined without a separator in the order the scene returns its items, so the test
    // compares the start of the result with the expected sentence.
    QString text;
    for (const auto* item : scene.items()) {
      if (const auto* textItem = dynamic_cast<const QGraphicsTextItem*>(item)) {
        text += textItem->toPlainText();
      }
    }
    return text;
  }

  bool is(const char* port) const { return std::string(GetParam().port) == port; }

  // Only the opening sentence of the message. The pages may say more after it, hence the
  // startsWith checks.
  std::string expectedWords() const { return "The loop has no " + GetParam().missingEnd() + "."; }

  model::Model m_model;
  std::shared_ptr<VTDocument> m_document;
  std::unique_ptr<HVACSystemsController> m_controller;
};

TEST_P(DamagedLoopPages, sayWhatTheLoopLacksOnLayoutAndControlAndDeleteTakesItAway) {
  // Created before the tab opens, so that assertions raised while the pages are built are recorded
  // for the check at the end.
  const AssertionLog assertions;
  openTabOnTheLoop();

  auto* view = qobject_cast<HVACGraphicsView*>(m_controller->currentPageView());
  ASSERT_NE(view, nullptr);
  const auto* scene = dynamic_cast<const LoopScene*>(view->scene());
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->systemItem(), nullptr);
  EXPECT_TRUE(sceneText(*scene).startsWith(QString::fromStdString(expectedWords())))
    << sceneText(*scene).toStdString();
  EXPECT_EQ(scene->message(), sceneText(*scene));
  std::ostringstream name;
  name << GetParam();
  // One kind of damage at one port is photographed; the case name in the file name keeps the
  // pictures of different cases apart.
  const bool pictured = GetParam().damage == LoopPortDamage::Emptied && is("Supply Outlet Port");
  if (pictured) {
    saveScreenshot(*m_controller->hvacSystemsView(), QString::fromStdString("damaged_loop_layout_" + name.str()));
  }

  click(toolbar().controlsButton);
  // Stays null when the Control page is neither of the two loop views, which the assertion after
  // the branches turns into a failure.
  QLabel* banner = nullptr;
  if (auto* air = qobject_cast<HVACAirLoopControlsView*>(m_controller->currentPageView())) {
    ASSERT_EQ(GetParam().kind, DamagedLoopKind::Air);
    banner = air->missingEndNodesLabel;
    EXPECT_EQ("Damaged Loop", air->systemNameLabel->text().toStdString());
  } else if (auto* plant = qobject_cast<HVACPlantLoopControlsView*>(m_controller->currentPageView())) {
    ASSERT_EQ(GetParam().kind, DamagedLoopKind::Plant);
    banner = plant->missingEndNodesLabel;
  }
  ASSERT_NE(banner, nullptr) << "the loop's own Control page";
  // isVisibleTo asks whether the label would show if the tab were shown, so the answer does not
  // depend on the state of the window itself.
  EXPECT_TRUE(banner->isVisibleTo(m_controller->hvacSystemsView()));
  EXPECT_TRUE(banner->text().startsWith(QString::fromStdString(expectedWords()))) << banner->text().toStdString();
  if (pictured) {
    saveScreenshot(*m_controller->hvacSystemsView(), QString::fromStdString("damaged_loop_control_" + name.str()));
  }

  click(toolbar().deleteButton);
  // Asking for the base type Loop covers both the air and the plant cases.
  EXPECT_TRUE(m_model.getModelObjects<model::Loop>().empty());
  // The streamed front() is evaluated only when the expectation fails, that is, when the list has
  // an entry.
  EXPECT_TRUE(assertions.expressions().empty()) << assertions.expressions().front();
}

INSTANTIATE_TEST_SUITE_P(EveryEndPort, DamagedLoopPages, ::testing::ValuesIn(allDamagedLoopCases()),
                         [](const ::testing::TestParamInfo<DamagedLoopCase>& info) {
                           // The streamed form of the case becomes part of the test name, so it
                           // must be unique and hold only letters, digits and underscores.
                           std::ostringstream name;
                           name << info.param;
                           return name.str();
                         });

}  // namespace
