/*
 * Lays out the editors for the argument types and gives them a common way to show a name, a value
 * and a problem. showProblem() in the base calls the virtual setIncomplete(), through which each
 * concrete view colours its own label, while the tool tip goes on the whole view. The views never
 * write to a step. Their setDisplayValue() methods change what is shown without raising the signal
 * that InputController listens to, so a value shown by code is not taken for an edit.
 */
#include "InputViews.hpp"

#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace vantora {

namespace {

  QVBoxLayout* makeColumn(QWidget* view) {
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    return layout;
  }

  QLabel* makeNameLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    return label;
  }

  void colourLabel(QLabel* label, bool incomplete) {
    // Replaces the label's whole style sheet, so the normal colour has to be set explicitly to
    // undo the red.
    label->setStyleSheet(incomplete ? QStringLiteral("QLabel { color: #DD0A05;}")
                                    : QStringLiteral("QLabel { color: black;}"));
  }

}  // namespace

// ---------------------------------------------------------------- InputView

InputView::InputView(QWidget* parent) : QWidget(parent) {}

// Does nothing, as the placeholder has no label to colour; showProblem() can still be called on it
// and sets the tool tip.
void InputView::setIncomplete(bool /*incomplete*/) {}

void InputView::setDisplayValue(const QVariant& /*value*/) {}

void InputView::showProblem(bool incomplete, const QString& reason) {
  setIncomplete(incomplete);
  setToolTip(reason);
}

QString InputView::labelText(const QString& displayName, const std::optional<QString>& units,
                             const std::optional<QString>& description) {
  QString text = displayName;
  // The name Length with units m and description Wall gives "Length (m)" followed by Wall in its
  // own small block. Without units and description the name is returned unchanged.
  if (units) {
    text += QStringLiteral(" (") + *units + QStringLiteral(")");
  }
  if (description) {
    text += QStringLiteral("<div style=\"font-size:small;margin-top:2px;\">") + *description
            + QStringLiteral("</div>");
  }
  return text;
}

// ---------------------------------------------------------------- line edits

LineInputView::LineInputView(QValidator* (*makeValidator)(QObject* owner), QWidget* parent)
  : InputView(parent), m_nameLabel(makeNameLabel(this)), m_lineEdit(new QLineEdit(this)) {
  // A null factory means that any text may be typed. The line edit is passed as owner because
  // setValidator() does not take ownership; the validator is then deleted with it. Validators let
  // unfinished text such as "-" through, so the controller still has to test what it receives.
  if (makeValidator != nullptr) {
    m_lineEdit->setValidator(makeValidator(m_lineEdit));
  }
  QVBoxLayout* layout = makeColumn(this);
  layout->addWidget(m_nameLabel);
  layout->addWidget(m_lineEdit);
}

void LineInputView::setName(const QString& displayName, const std::optional<QString>& units,
                            const std::optional<QString>& description) {
  m_nameLabel->setText(labelText(displayName, units, description));
}

void LineInputView::setIncomplete(bool incomplete) {
  colourLabel(m_nameLabel, incomplete);
}

void LineInputView::setDisplayValue(const QVariant& value) {
  // setText() does not raise textEdited, the signal the controller writes from.
  m_lineEdit->setText(value.toString());
}

DoubleInputView::DoubleInputView(QWidget* parent)
  : LineInputView([](QObject* owner) -> QValidator* { return new QDoubleValidator(owner); }, parent) {
  // Rich text is fixed here, while a label otherwise judges from its text whether it holds markup.
  m_nameLabel->setTextFormat(Qt::RichText);
}

IntegerInputView::IntegerInputView(QWidget* parent)
  : LineInputView([](QObject* owner) -> QValidator* { return new QIntValidator(owner); }, parent) {}

StringInputView::StringInputView(QWidget* parent) : LineInputView(nullptr, parent) {}

// ---------------------------------------------------------------- choices

ChoiceInputView::ChoiceInputView(QWidget* parent)
  : InputView(parent), m_nameLabel(makeNameLabel(this)), m_comboBox(new InputComboBox(this)) {
  QVBoxLayout* layout = makeColumn(this);
  layout->addWidget(m_nameLabel);
  layout->addWidget(m_comboBox);
}

void ChoiceInputView::setName(const QString& displayName, const std::optional<QString>& units,
                              const std::optional<QString>& description) {
  m_nameLabel->setText(labelText(displayName, units, description));
}

void ChoiceInputView::setIncomplete(bool incomplete) {
  colourLabel(m_nameLabel, incomplete);
}

void ChoiceInputView::setDisplayValue(const QVariant& value) {
  // setCurrentIndex() would raise currentIndexChanged, and the controller would write the shown
  // entry back to the step.
  const QSignalBlocker blocker(m_comboBox);
  // Compares with the display names, not the values kept as item data. Without a match the index
  // is -1 and nothing is selected.
  m_comboBox->setCurrentIndex(m_comboBox->findText(value.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// ---------------------------------------------------------------- check box

InputCheckBox::InputCheckBox(QWidget* parent) : QAbstractButton(parent), m_label(new QLabel(this)) {
  setCheckable(true);
  m_label->setWordWrap(true);
  auto* layout = new QHBoxLayout(this);
  QStyleOptionButton option;
  // The label starts to the right of the indicator, whose width depends on the style: an indicator
  // 16 pixels wide gives a left margin of 21. Without this margin the text would cover it.
  const int indicatorWidth = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this).width();
  layout->setContentsMargins(indicatorWidth + 5, 0, 0, 0);
  layout->setSpacing(5);
  layout->addWidget(m_label);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Hides the base method, which is not virtual: a call through a QAbstractButton pointer would
// leave the label unchanged. The base gets the text too, so that text() agrees with what is shown.
void InputCheckBox::setText(const QString& text) {
  m_label->setText(text);
  QAbstractButton::setText(text);
}

void InputCheckBox::setIncomplete(bool incomplete) {
  colourLabel(m_label, incomplete);
}

void InputCheckBox::paintEvent(QPaintEvent* /*event*/) {
  // Only the indicator: the text is the label's.
  QStyleOptionButton option;
  option.initFrom(this);
  // initFrom() copies the general widget state, such as enabled and focus, but knows nothing of
  // the check mark, so it is added here.
  option.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
  QPainter painter(this);
  style()->drawControl(QStyle::CE_CheckBox, &option, &painter, this);
}

BoolInputView::BoolInputView(QWidget* parent) : InputView(parent), m_checkBox(new InputCheckBox(this)) {
  // There is no separate name label: name, units and description become the text of the check box.
  makeColumn(this)->addWidget(m_checkBox);
}

void BoolInputView::setName(const QString& displayName, const std::optional<QString>& units,
                            const std::optional<QString>& description) {
  m_checkBox->setText(labelText(displayName, units, description));
}

void BoolInputView::setIncomplete(bool incomplete) {
  m_checkBox->setIncomplete(incomplete);
}

void BoolInputView::setDisplayValue(const QVariant& value) {
  // setChecked() may raise toggled but not clicked, and the controller listens to clicked.
  m_checkBox->setChecked(value.toBool());
}

}  // namespace vantora
