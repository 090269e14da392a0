#ifndef TESTS_SRC_SHARED_GUI_COMPONENTS_FAKEMEASUREPANEL_HPP
#define TESTS_SRC_SHARED_GUI_COMPONENTS_FAKEMEASUREPANEL_HPP

// A library panel for the measure manager: the test sets its selection and
// counts its rebuilds.

#include <shared_gui_components/measures/MeasureLibraryPanel.hpp>

namespace vantora::test {

class FakeMeasurePanel : public MeasureLibraryPanel
{
 public:
  boost::optional<UUID> selectedMeasureUUID() const override { return selected; }
  void reset() override { ++resets; }

  boost::optional<UUID> selected;
  int resets = 0;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_SHARED_GUI_COMPONENTS_FAKEMEASUREPANEL_HPP
