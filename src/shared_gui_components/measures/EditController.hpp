#ifndef SHARED_GUI_COMPONENTS_MEASURES_EDITCONTROLLER_HPP
#define SHARED_GUI_COMPONENTS_MEASURES_EDITCONTROLLER_HPP

// The Edit panel of a measure step, as the Measures tab drives it: it loads
// the selected step and forgets it again. The step item is never owned.

#include <QObject>
#include <QPointer>

namespace vantora {

class BaseApp;

namespace measuretab {
  class MeasureStepItem;
}

class EditController : public QObject
{
  Q_OBJECT

 public:
  explicit EditController(bool applyMeasureNow = false);
  ~EditController() override = default;

  void setMeasureStepItem(measuretab::MeasureStepItem* item, BaseApp* app);
  // Null when none is loaded or the item is gone.
  measuretab::MeasureStepItem* measureStepItem() const;
  void reset();

 private:
  QPointer<measuretab::MeasureStepItem> m_measureStepItem;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASURES_EDITCONTROLLER_HPP
