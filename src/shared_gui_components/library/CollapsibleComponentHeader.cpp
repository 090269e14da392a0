/*
 * Shows a fixed-height bar whose arrow image and background follow its checked state. The
 * constructor builds the arrow, title, page navigator and count from left to right, and passes the
 * navigator's page requests on as the header's own signal. The setters write straight into these
 * child widgets, which hold the only copy of the title and count.
 */
#include "CollapsibleComponentHeader.hpp"

#include "PageNavigator.hpp"

#include <model_editor/Conversions.hpp>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

namespace vantora {

CollapsibleComponentHeader::CollapsibleComponentHeader(const std::string& text, int numResults, int numPages,
                                                       QWidget* parent)
  : QAbstractButton(parent) {
  setFixedHeight(50);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // The style sheets in setChecked select by this name, so both must change together.
  setObjectName(QStringLiteral("CollapsibleComponentHeader"));
  setCheckable(true);

  auto* layout = new QHBoxLayout(this);
  m_arrowLabel = new QLabel(this);
  layout->addWidget(m_arrowLabel);

  m_text = new QLabel(toQString(text), this);
  m_text->setWordWrap(true);
  m_text->setObjectName(QStringLiteral("H2"));
  layout->addWidget(m_text);
  layout->addStretch();

  m_pageNavigator = new PageNavigator(numPages, 5, this);
  connect(m_pageNavigator, &PageNavigator::getComponentsByPage, this,
          &CollapsibleComponentHeader::getComponentsByPage);
  layout->addWidget(m_pageNavigator);
  layout->addStretch();

  m_numLabel = new QLabel(QString::number(numResults), this);
  m_numLabel->setWordWrap(true);
  m_numLabel->setObjectName(QStringLiteral("H2"));
  layout->addWidget(m_numLabel);

  // Must come after the labels are built, because setChecked writes to m_arrowLabel. It gives a
  // new header its closed arrow and flat background.
  setChecked(false);
}

QSize CollapsibleComponentHeader::sizeHint() const {
  return {150, 50};
}

// Hides the base class method, which is not virtual. Arrow and background change only on calls
// through this type; Qt's own toggle on a click uses the base version and leaves the look alone.
void CollapsibleComponentHeader::setChecked(bool checked) {
  QAbstractButton::setChecked(checked);
  if (checked) {
    m_arrowLabel->setPixmap(QPixmap(QStringLiteral(":/images/toggle_arrow.png")));
    setStyleSheet(QStringLiteral("QWidget#CollapsibleComponentHeader {"
                                 " background: qlineargradient(x1:0,y1:0,x2:0,y2:1,"
                                 " stop: 0.0 #636161,"
                                 " stop: 0.10 #636161,"
                                 " stop: 0.15 #A3A3A3,"
                                 " stop: 1.0 #A3A3A3);"
                                 " border-bottom: 1px solid black;"
                                 " }"));
  } else {
    m_arrowLabel->setPixmap(QPixmap(QStringLiteral(":/images/toggle_arrow_closed.png")));
    setStyleSheet(
      QStringLiteral("QWidget#CollapsibleComponentHeader { background: #CECECE; border-bottom: 1px solid black;}"));
  }
}

void CollapsibleComponentHeader::firstPage() {
  m_pageNavigator->firstPage();
}

void CollapsibleComponentHeader::setNumPages(int numPages) {
  m_pageNavigator->setNumPages(numPages);
}

void CollapsibleComponentHeader::setNumResults(int numResults) {
  m_numLabel->setText(QString::number(numResults));
}

void CollapsibleComponentHeader::setText(const QString& text) {
  m_text->setText(text);
}

QString CollapsibleComponentHeader::text() const {
  return m_text->text();
}

// Reads the label back, so the count comes as text, as last written by the constructor or
// setNumResults.
QString CollapsibleComponentHeader::numResultsText() const {
  return m_numLabel->text();
}

// QAbstractButton leaves painting to its subclasses. Drawing PE_Widget makes the style paint the
// background and border set in setChecked; without it they would not show.
void CollapsibleComponentHeader::paintEvent(QPaintEvent* /*event*/) {
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

}  // namespace vantora
