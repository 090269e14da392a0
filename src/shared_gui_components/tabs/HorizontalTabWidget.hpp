#ifndef SHARED_GUI_COMPONENTS_HORIZONTALTABWIDGET_HPP
#define SHARED_GUI_COMPONENTS_HORIZONTALTABWIDGET_HPP

// A row of text tabs with rounded top corners over a stack of pages, each
// page registered under an integer id. The tab bar is laid out by hand: a
// hidden tab takes no room. Pages are only ever appended; the stack owns them.

#include <QWidget>

#include <vector>

class QPushButton;
class QStackedWidget;

namespace vantora {

class HorizontalTabWidget : public QWidget
{
  Q_OBJECT

 public:
  explicit HorizontalTabWidget(QWidget* parent = nullptr);
  ~HorizontalTabWidget() override = default;

  // Takes ownership of `widget`; makes the first page current.
  void addTab(QWidget* widget, int id, const QString& label);

  // Hides or shows the page's tab. The current page first passes to the next
  // page (or the first); the only page's tab is never hidden.
  void hideTab(QWidget* widget, bool hide);

  // The current page's position, and the tab buttons in page order.
  int currentIndex() const;
  const std::vector<QPushButton*>& tabButtons() const { return m_tabButtons; }
  QWidget* tabBarLine() const { return m_tabBarLine; }

 public slots:
  // An id never added changes nothing.
  void setCurrentId(int id);
  // A widget that is no page changes nothing.
  void setCurrentWidget(QWidget* widget);

 private slots:
  void select();
  void setCurrentIndex(int index);

 private:
  QStackedWidget* m_pageStack;
  QWidget* m_tabBar;
  QWidget* m_tabBarLine;
  std::vector<QPushButton*> m_tabButtons;
  std::vector<int> m_ids;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_HORIZONTALTABWIDGET_HPP
