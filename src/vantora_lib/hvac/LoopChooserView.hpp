#ifndef VANTORA_LIB_HVAC_LOOPCHOOSERVIEW_HPP
#define VANTORA_LIB_HVAC_LOOPCHOOSERVIEW_HPP

// The page that puts one HVAC component (a water coil, a baseboard, a tank)
// on a plant loop: every plant loop of the model as a check box, the
// component's own loop checked. A click only asks; whoever listens changes
// the model, and the chooser then rebuilds its rows from the model. The
// rows belong to the chooser's column.

#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/hvac/Loop.hpp>

#include <boost/optional.hpp>

#include <QWidget>

#include <vector>

class QCheckBox;
class QVBoxLayout;

namespace vantora {

class LoopChooserView;

class LoopChooserItem : public QWidget
{
  Q_OBJECT

 public:
  LoopChooserItem(const model::Loop& loop, LoopChooserView* parent);
  ~LoopChooserItem() override = default;

  const model::Loop& loop() const { return m_loop; }
  QCheckBox* checkBox() const { return m_checkBox; }

 signals:
  // The row's box was checked (add) or unchecked (remove) by the modeller.
  void addToLoopClicked(vantora::model::Loop& loop);
  void removeFromLoopClicked(vantora::model::Loop& loop);

 public slots:
  // Sets the box quietly: the row answers clicks only.
  void setChecked(bool checked);

 private slots:
  void sendClickedSignal(bool checked);

 private:
  QCheckBox* m_checkBox;
  LoopChooserView* m_loopChooserView;
  model::Loop m_loop;
};

class LoopChooserView : public QWidget
{
  Q_OBJECT

 public:
  explicit LoopChooserView(QWidget* parent = nullptr);
  ~LoopChooserView() override = default;

  // Rebuilds the rows from the model; old rows are deleted later, so a row
  // may call this from inside its own click.
  void layoutView();

  const boost::optional<model::HVACComponent>& component() const { return m_component; }
  const std::vector<LoopChooserItem*>& items() const { return m_loopChooserItems; }

 signals:
  // A row was clicked while both its loop and the component are in the
  // model; the rows are rebuilt right after the receivers return.
  void addToLoopClicked(vantora::model::Loop& loop, boost::optional<vantora::model::HVACComponent>& component);
  void removeFromLoopClicked(vantora::model::Loop& loop, boost::optional<vantora::model::HVACComponent>& component);

 public slots:
  // Shows the loops of `modelObject` when it is an HVAC component, else nothing.
  void layoutModelObject(boost::optional<vantora::model::ModelObject>& modelObject);
  void onAddToLoopClicked(vantora::model::Loop& loop);
  void onRemoveFromLoopClicked(vantora::model::Loop& loop);

 private:
  // The component and `loop` are both still in the model.
  bool canRequest(const model::Loop& loop) const;

  QVBoxLayout* m_vLayout;
  boost::optional<model::HVACComponent> m_component;
  std::vector<LoopChooserItem*> m_loopChooserItems;
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_LOOPCHOOSERVIEW_HPP
