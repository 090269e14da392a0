/*
 * Declares a checkable button that keeps its title, count and page controls in child widgets.
 * Values go in through the setters, and page requests come out through getComponentsByPage.
 * Callers need the concrete type to change the fold state, since setChecked shadows the base slot
 * instead of overriding it.
 */
#ifndef SHARED_GUI_COMPONENTS_LIBRARY_COLLAPSIBLECOMPONENTHEADER_HPP
#define SHARED_GUI_COMPONENTS_LIBRARY_COLLAPSIBLECOMPONENTHEADER_HPP

// The header of a paged result list: fold arrow, title, page navigator and
// result count. Checked means unfolded.

#include <QAbstractButton>

#include <string>

class QLabel;

namespace vantora {

class PageNavigator;

class CollapsibleComponentHeader : public QAbstractButton
{
  Q_OBJECT

 public:
  CollapsibleComponentHeader(const std::string& text, int numResults, int numPages, QWidget* parent = nullptr);
  ~CollapsibleComponentHeader() override = default;

  QSize sizeHint() const override;

  void setChecked(bool checked);
  void firstPage();
  void setNumPages(int numPages);
  void setNumResults(int numResults);
  void setText(const QString& text);

  QString text() const;
  QString numResultsText() const;
  PageNavigator* pageNavigator() const { return m_pageNavigator; }

 signals:
  void getComponentsByPage(int pageNum);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The constructor creates these as children of the header, so Qt deletes them with it.
  QLabel* m_text = nullptr;
  QLabel* m_arrowLabel = nullptr;
  PageNavigator* m_pageNavigator = nullptr;
  QLabel* m_numLabel = nullptr;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LIBRARY_COLLAPSIBLECOMPONENTHEADER_HPP
