#ifndef VANTORA_LIB_WINDOW_VERTICALTABWIDGET_HPP
#define VANTORA_LIB_WINDOW_VERTICALTABWIDGET_HPP

// The left part of the main window: a narrow column of picture buttons, one
// per main tab, and beside it the current main tab's view. A click reports
// the tab's id; the document then builds the tab and hands its view back.
// The column never deletes a view: the tab's controller owns it.

#include <QString>
#include <QWidget>

#include <vector>

class QPushButton;
class QScrollArea;

namespace vantora {

class MainTabView;
class VTViewSwitcher;

class VerticalTabWidget : public QWidget
{
  Q_OBJECT

 public:
  explicit VerticalTabWidget(QWidget* parent = nullptr);
  ~VerticalTabWidget() override = default;

  // Appends a button; it gets its look at the next layout of the column.
  void addTabButton(int id, const QString& toolTip, const QString& selectedImagePath,
                    const QString& unSelectedImagePath, const QString& disabledImagePath);

  // Shows `view` and selects the button of `id`, which emits tabSelected
  // when the selection moves.
  void setView(MainTabView* view, int id);

  // The view shown now; null before the first setView.
  MainTabView* view() const;

  // The parent to build the next view under, so that it is styled only once.
  QWidget* viewParent() const;

  // Takes effect at the next layout (refreshTabButtons or a selection).
  void enableTabButton(int id, bool enable);

  // Lays the buttons out again, with their enabled or disabled look.
  void refreshTabButtons();

  // The position of the selected button; -1 before any selection.
  int currentIndex() const { return m_currentIndex; }

  // The position of `id`'s button; -1 when there is none.
  int getIndex(int id) const;

 public slots:
  void setCurrentIndex(int index);

 signals:
  // The selection moved to the button of `id`; that button already shows
  // its selected image.
  void tabSelected(int id);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void select();

 private:
  // Widens the column by the scroll bar exactly while the buttons overflow it.
  void fitTabScroll();

  VTViewSwitcher* m_viewSwitcher;
  QScrollArea* m_tabScroll;
  QWidget* m_tabBar;
  std::vector<QPushButton*> m_tabButtons;
  std::vector<int> m_ids;
  std::vector<QString> m_selectedPixmaps;
  std::vector<QString> m_unSelectedPixmaps;
  std::vector<QString> m_disabledPixmaps;
  int m_currentIndex = -1;
};

}  // namespace vantora

#endif  // VANTORA_LIB_WINDOW_VERTICALTABWIDGET_HPP
