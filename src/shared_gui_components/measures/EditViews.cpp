/*
 * Builds the widgets of both pages once, in their constructors; after that, only the nested inputs
 * layout gains and loses items. Input views are appended to that layout one by one and taken out
 * together by clear(), which has to run before another step's inputs go in. No signal is connected
 * here and no step is touched: the fields are public members, so filling and watching them is left
 * to the code that holds the view.
 */
#include "EditViews.hpp"

#include <boost/assert.hpp>
#include <boost/current_function.hpp>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vantora {

namespace {

  QLabel* makeHeading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // The object name gives style sheets one selector, #H2, for every heading of the page.
    label->setObjectName(QStringLiteral("H2"));
    return label;
  }

  QTextEdit* makeDescriptionEdit(QWidget* parent) {
    auto* edit = new QTextEdit(parent);
    edit->setFixedHeight(70);
    // Formatted text pasted in is reduced to plain text.
    edit->setAcceptRichText(false);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab moves on to the next field instead of putting a tab character into the text.
    edit->setTabChangesFocus(true);
    return edit;
  }

}  // namespace

EditNullView::EditNullView(const QString& text, QWidget* parent) : QWidget(parent), m_label(new QLabel(text, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->setSpacing(5);
  m_label->setWordWrap(true);
  m_label->setAlignment(Qt::AlignCenter);
  m_label->setStyleSheet(QStringLiteral("QLabel { font-size: 24px; font: bold; color: #6D6D6D }"));
  layout->addWidget(m_label);
}

EditRubyMeasureView::EditRubyMeasureView(bool applyMeasureNow, QWidget* parent) : QWidget(parent) {
  auto* outerLayout = new QVBoxLayout(this);
  outerLayout->setContentsMargins(0, 0, 0, 0);
  auto* scrollArea = new QScrollArea(this);
  scrollArea->setWidgetResizable(true);
  outerLayout->addWidget(scrollArea);

  auto* inner = new QWidget();
  // With the width ignored, the page follows the viewport, so a long text wraps or is cut rather
  // than widening the page.
  inner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  m_mainLayout = new QVBoxLayout(inner);
  m_mainLayout->setContentsMargins(5, 5, 5, 5);
  m_mainLayout->setSpacing(5);
  m_mainLayout->setAlignment(Qt::AlignTop);

  m_mainLayout->addWidget(makeHeading(QStringLiteral("Name"), inner));
  m_nameEdit = new QLineEdit(inner);
  // A name cannot begin with white space.
  m_nameEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\S.*")), m_nameEdit));
  m_mainLayout->addWidget(m_nameEdit);

  m_mainLayout->addWidget(makeHeading(QStringLiteral("Description"), inner));
  m_descriptionEdit = makeDescriptionEdit(inner);
  m_mainLayout->addWidget(m_descriptionEdit);

  m_mainLayout->addWidget(makeHeading(QStringLiteral("Modeler Description"), inner));
  m_modelerDescriptionEdit = makeDescriptionEdit(inner);
  m_modelerDescriptionEdit->setStyleSheet(QStringLiteral("background: #E6E6E6;"));
  m_modelerDescriptionEdit->setReadOnly(true);
  m_mainLayout->addWidget(m_modelerDescriptionEdit);

  auto* line = new QFrame(inner);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  m_mainLayout->addWidget(line);

  m_mainLayout->addWidget(makeHeading(QStringLiteral("Inputs"), inner));
  // Created without a parent because addLayout() below gives it one. It sits before the stretch,
  // so inputs added later stay above the spare height.
  m_inputsLayout = new QVBoxLayout();
  m_inputsLayout->setContentsMargins(0, 0, 0, 0);
  m_inputsLayout->setSpacing(10);
  m_mainLayout->addLayout(m_inputsLayout);
  m_mainLayout->addStretch();

  // The scroll area takes ownership of the page here, which is why `inner` was created without a
  // parent.
  scrollArea->setWidget(inner);

  if (applyMeasureNow) {
    m_nameEdit->setReadOnly(true);
    m_nameEdit->setDisabled(true);
    m_descriptionEdit->setReadOnly(true);
    m_descriptionEdit->setDisabled(true);
  }
}

void EditRubyMeasureView::addInputView(QWidget* view) {
  m_inputsLayout->addWidget(view);
}

void EditRubyMeasureView::clear() {
  // Taking an item shifts the rest down, so index 0 is always the next one: with three inputs the
  // fourth call returns null and ends the loop. An empty layout is left as it is.
  while (QLayoutItem* item = m_inputsLayout->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      // The widget may be the one whose event is being handled further up
      // the stack: hide it now, delete it once the event loop is back.
      widget->hide();
      widget->deleteLater();
    } else {
      // addInputView() adds widgets only, so an item without one was put into the public layout by
      // other code.
      boost::assertion_failed("widget", BOOST_CURRENT_FUNCTION, __FILE__, __LINE__);
    }
    // takeAt() hands over the layout item, which does not own its widget; the two are therefore
    // released separately.
    delete item;
  }
}

}  // namespace vantora
