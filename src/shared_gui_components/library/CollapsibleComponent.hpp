/*
 * Declares a button widget that pairs one header with one card list and offers signals for header
 * clicks, card clicks and page requests. CollapsibleComponentList puts such widgets in a button
 * group, reads the cards through componentList() and passes title, page and result counts on
 * through the setters.
 */
#ifndef SHARED_GUI_COMPONENTS_LIBRARY_COLLAPSIBLECOMPONENT_HPP
#define SHARED_GUI_COMPONENTS_LIBRARY_COLLAPSIBLECOMPONENT_HPP

// A header above a card list that the header folds and unfolds.

#include <QAbstractButton>

class QVBoxLayout;

namespace vantora {

class CollapsibleComponentHeader;
class ComponentList;

class CollapsibleComponent : public QAbstractButton
{
  Q_OBJECT

 public:
  CollapsibleComponent(CollapsibleComponentHeader* collapsibleComponentHeader, ComponentList* componentList,
                       QWidget* parent = nullptr);
  ~CollapsibleComponent() override = default;

  // CollapsibleComponentList checks this for null before it reads cards; new callers should do the
  // same.
  ComponentList* componentList() const { return m_componentList; }
  CollapsibleComponentHeader* header() const { return m_collapsibleComponentHeader; }

  void firstPage();
  void setNumPages(int numPages);
  void setNumResults(int numResults);
  void setText(const QString& text);

 signals:
  void headerClicked(bool checked);
  void componentClicked(bool checked);
  void getComponentsByPage(int pageNum);

 public slots:
  void on_headerClicked(bool checked);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CollapsibleComponentHeader* m_collapsibleComponentHeader;
  ComponentList* m_componentList;
  QVBoxLayout* m_mainLayout = nullptr;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LIBRARY_COLLAPSIBLECOMPONENT_HPP
