#ifndef SHARED_GUI_COMPONENTS_MEASURES_EDITCONTROLLER_HPP
#define SHARED_GUI_COMPONENTS_MEASURES_EDITCONTROLLER_HPP

// The measure-step editor: the name, descriptions and one input per argument
// of the step loaded into it, every edit written straight into the step. The
// right column's Edit page holds one, Apply Measure Now another. It owns its
// views (the owner only places editView()) and its input controllers; the
// step item is never owned.

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

namespace vantora {

class BaseApp;
class EditNullView;
class EditRubyMeasureView;
class InputController;
class VTViewSwitcher;

namespace measuretab {
  class MeasureStepItem;
}

class EditController : public QObject
{
  Q_OBJECT

 public:
  // Apply Measure Now's editor keeps the name and description read-only.
  explicit EditController(bool applyMeasureNow = false);
  ~EditController() override;

  // What the owner puts into its layout: the hint or the loaded step.
  VTViewSwitcher* editView() const;
  EditNullView* nullView() const;
  EditRubyMeasureView* measureView() const;
  const QList<QSharedPointer<InputController>>& inputControllers() const { return m_inputControllers; }

  // Shows the step, in place of any step shown so far. When its arguments
  // cannot be computed the inputs area says why instead.
  void setMeasureStepItem(measuretab::MeasureStepItem* item, BaseApp* app);
  // Null when none is loaded or the item is gone.
  measuretab::MeasureStepItem* measureStepItem() const;
  // Shows the hint and forgets the step; the inputs are released.
  void reset();

 public slots:
  void updateDescription();

 private:
  // Ends everything that tied the editor to the step shown so far.
  void forgetStep();
  void showInputsError(const QString& reason);

  QPointer<VTViewSwitcher> m_viewSwitcher;
  QPointer<EditRubyMeasureView> m_measureView;
  QPointer<EditNullView> m_nullView;
  QList<QSharedPointer<InputController>> m_inputControllers;
  QPointer<measuretab::MeasureStepItem> m_measureStepItem;
  QMetaObject::Connection m_nameConnection;
  QMetaObject::Connection m_descriptionConnection;
  // Counts loads and resets, so that a load that pumped events can tell
  // that another one took over meanwhile.
  unsigned m_generation = 0;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASURES_EDITCONTROLLER_HPP
