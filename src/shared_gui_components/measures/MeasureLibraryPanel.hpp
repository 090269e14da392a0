#ifndef SHARED_GUI_COMPONENTS_MEASURES_MEASURELIBRARYPANEL_HPP
#define SHARED_GUI_COMPONENTS_MEASURES_MEASURELIBRARYPANEL_HPP

// What the measure manager needs of the library panel that shows its lists:
// which measure is selected there, and a rebuild after the lists changed.

#include <roriruveru/core/UUID.hpp>

#include <boost/optional.hpp>

namespace vantora {

class MeasureLibraryPanel
{
 public:
  virtual ~MeasureLibraryPanel() = default;

  // Empty while no measure is selected or the selected item is gone.
  virtual boost::optional<UUID> selectedMeasureUUID() const = 0;
  // Rebuilds the panel from the manager's lists.
  virtual void reset() = 0;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASURES_MEASURELIBRARYPANEL_HPP
