#ifndef SHARED_GUI_COMPONENTS_LIBRARYTABWIDGET_HPP
#define SHARED_GUI_COMPONENTS_LIBRARYTABWIDGET_HPP

// A row of 29 x 29 image tabs over a stack of pages, each tab with a selected
// and an unselected image, and an optional "Remove object" button at the
// right end of the row. A hidden tab keeps its slot in the row. Pages are
// only ever appended; the stack owns them.

#include <QString>
#include <QWidget>

#include <vector>

class QPushButton;
class QStackedWidget;

namespace vantora {

class LibraryTabWidget : public QWidget
{
  Q_OBJECT

 public:
  explicit LibraryTabWidget(QWidget* parent = nullptr);
  ~LibraryTabWidget() override = default;

  // Takes ownership of `widget`; makes the first page current. The paths are
  // resource paths of the tab's images.
  void addTab(QWidget* widget, const QString& selectedImagePath, const QString& unSelectedImagePath);

  // As HorizontalTabWidget::hideTab.
  void hideTab(QWidget* widget, bool hide);

  void showRemoveButton();
  void hideRemoveButton();

  int currentIndex() const;
  const std::vector<QPushButton*>& tabButtons() const { return m_tabButtons; }
  QPushButton* removeButton() const { return m_removeButton; }

 signals:
  // The remove button's clicked(bool), unchanged.
  void removeButtonClicked(bool checked);

 public slots:
  void setCurrentIndex(int index);
  // A widget that is no page changes nothing.
  void setCurrentWidget(QWidget* widget);

 private slots:
  void select();

 private:
  QStackedWidget* m_pageStack;
  QWidget* m_tabBar;
  std::vector<QString> m_selectedPixmaps;
  std::vector<QString> m_unSelectedPixmaps;
  std::vector<QPushButton*> m_tabButtons;
  QPushButton* m_removeButton;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LIBRARYTABWIDGET_HPP
