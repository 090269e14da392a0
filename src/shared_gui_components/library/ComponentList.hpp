#ifndef SHARED_GUI_COMPONENTS_LIBRARY_COMPONENTLIST_HPP
#define SHARED_GUI_COMPONENTS_LIBRARY_COMPONENTLIST_HPP

// Abridged cards stacked in an exclusive group: checking one unchecks the
// others. Their clicks come out as componentClicked.

#include <QWidget>

#include <vector>

class QButtonGroup;
class QVBoxLayout;

namespace vantora {

class Component;

class ComponentList : public QWidget
{
  Q_OBJECT

 public:
  explicit ComponentList(QWidget* parent = nullptr);
  ~ComponentList() override = default;

  void addComponent(Component* component);
  std::vector<Component*> components() const;
  Component* checkedComponent() const;
  Component* firstComponent() const;

 signals:
  void componentClicked(bool checked);

 public slots:
  void on_componentClicked(bool checked);

 private:
  QVBoxLayout* m_mainLayout = nullptr;
  QButtonGroup* m_componentGroup = nullptr;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LIBRARY_COMPONENTLIST_HPP
