// The HVAC Systems tab shows the refrigeration editor for "Refrigeration"
// with Layout, and its no-refrigeration page for the Grid view of the other
// entries; a rebuild of the tab's page releases the editor and its views.

#include "RefrigerationEditorFixture.hpp"

#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/widgets/VTViewSwitcher.hpp>
#include <vantora_lib/hvac/HVACSystemKeys.hpp>
#include <vantora_lib/hvac/HVACSystemsController.hpp>
#include <vantora_lib/hvac/HVACSystemsView.hpp>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::test;

namespace {

class RefrigerationPagesTest : public RefrigerationEditorFixture
{
 protected:
  QWidget* shownPage(HVACSystemsController& tab) const {
    runQueuedCalls();
    return tab.hvacSystemsView()->mainViewSwitcher->view();
  }
};

TEST_F(RefrigerationPagesTest, RefrigerationLayoutShowsTheEditorOnItsGrid) {
  HVACSystemsController tab(false, model);
  tab.showSystem(REFRIGERATION);
  auto* page = qobject_cast<RefrigerationView*>(shownPage(tab));
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->header->isHidden());
  ASSERT_NE(page->graphicsView->scene(), nullptr);
  EXPECT_FALSE(page->graphicsView->scene()->items().isEmpty());

  // Another system's page releases the editor and its view.
  QPointer<RefrigerationView> released = page;
  tab.hvacSystemsView()->hvacToolbarView->gridButton->click();
  tab.showSystem(VRF);
  EXPECT_NE(dynamic_cast<NoRefrigerationView*>(shownPage(tab)), nullptr);
  runQueuedCalls();
  EXPECT_FALSE(released);
}

}  // namespace
