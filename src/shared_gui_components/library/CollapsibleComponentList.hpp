#ifndef SHARED_GUI_COMPONENTS_LIBRARY_COLLAPSIBLECOMPONENTLIST_HPP
#define SHARED_GUI_COMPONENTS_LIBRARY_COLLAPSIBLECOMPONENTLIST_HPP

// A vertical list of collapsible card lists; the library dialogs hold one.
// Gives them the cards, the checked one, and the first group's header.

#include <QWidget>

#include <vector>

class QButtonGroup;
class QVBoxLayout;

namespace vantora {

class CollapsibleComponent;
class Component;

class CollapsibleComponentList : public QWidget
{
  Q_OBJECT

 public:
  explicit CollapsibleComponentList(QWidget* parent = nullptr);
  ~CollapsibleComponentList() override = default;

  void addCollapsibleComponent(CollapsibleComponent* collapsibleComponent);
  CollapsibleComponent* firstCollapsibleComponent() const;
  Component* checkedComponent() const;
  std::vector<Component*> components() const;

  // These act on the first group, which must exist.
  void firstPage();
  void setNumPages(int numPages);
  void setNumResults(int numResults);
  void setText(const QString& text);

 signals:
  void headerClicked(bool checked);
  void componentClicked(bool checked);
  void collapsibleComponentClicked(bool checked);
  void getComponentsByPage(int pageNum);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVBoxLayout* m_contentLayout = nullptr;
  QButtonGroup* m_collapsibleComponentGroup = nullptr;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LIBRARY_COLLAPSIBLECOMPONENTLIST_HPP
