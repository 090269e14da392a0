#ifndef SHARED_GUI_COMPONENTS_LIBRARY_PAGENAVIGATOR_HPP
#define SHARED_GUI_COMPONENTS_LIBRARY_PAGENAVIGATOR_HPP

// First, previous, next and last page buttons around a window of at most
// five numbered page buttons. Asks for pages by their 0-based index.

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;

namespace vantora {

class PageNavigator : public QWidget
{
  Q_OBJECT

 public:
  PageNavigator(int numPages, int numPagesListed, QWidget* parent);
  ~PageNavigator() override = default;

  void setNumPages(int numPages);
  void firstPage();

  int numPages() const { return m_numPages; }
  int numPagesListed() const { return m_numPagesListed; }
  QButtonGroup* buttonGroup() const { return m_buttonGroup; }

 signals:
  void getComponentsByPage(int pageNum);

 public slots:
  void on_buttonClicked(QAbstractButton* button);
  void on_firstPage(bool checked);
  void on_previousPage(bool checked);
  void on_nextPage(bool checked);
  void on_lastPage(bool checked);

 private:
  void createLayout();
  void makeNumberedButtons();
  void setButtonPageNumbers(int lowestPageNum);
  static int pageNumber(const QAbstractButton* button);

  int m_numPagesListed;
  int m_numPages;
  QButtonGroup* m_buttonGroup = nullptr;
  QHBoxLayout* m_buttonLayout = nullptr;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LIBRARY_PAGENAVIGATOR_HPP
