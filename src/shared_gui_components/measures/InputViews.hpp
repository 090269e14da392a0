#ifndef SHARED_GUI_COMPONENTS_MEASURES_INPUTVIEWS_HPP
#define SHARED_GUI_COMPONENTS_MEASURES_INPUTVIEWS_HPP

// The widgets that edit one measure argument in the measure-step editor: a
// label above an editor. Each view only shows; its InputController writes
// what the user changes back into the step.

#include <QAbstractButton>
#include <QComboBox>
#include <QVariant>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QValidator;

namespace vantora {

// The base: an empty placeholder for arguments that have no editor.
class InputView : public QWidget
{
  Q_OBJECT

 public:
  explicit InputView(QWidget* parent = nullptr);

  // Colours the label red while the argument still needs a value.
  virtual void setIncomplete(bool incomplete);
  virtual void setDisplayValue(const QVariant& value);
  // The mark of setIncomplete, and why the step cannot run with the
  // argument as the tool tip of the whole view (none for an empty reason).
  void showProblem(bool incomplete, const QString& reason);

  // The display name, then " (units)" and the description below in small print.
  static QString labelText(const QString& displayName, const std::optional<QString>& units,
                           const std::optional<QString>& description);
};

// A label above a line edit; the validator, if any, goes to the line edit.
class LineInputView : public InputView
{
  Q_OBJECT

 public:
  void setName(const QString& displayName, const std::optional<QString>& units = std::nullopt,
               const std::optional<QString>& description = std::nullopt);
  void setIncomplete(bool incomplete) override;
  void setDisplayValue(const QVariant& value) override;

  QLabel* m_nameLabel;
  QLineEdit* m_lineEdit;

 protected:
  LineInputView(QValidator* (*makeValidator)(QObject* owner), QWidget* parent);
};

class DoubleInputView : public LineInputView
{
  Q_OBJECT

 public:
  explicit DoubleInputView(QWidget* parent = nullptr);
};

class IntegerInputView : public LineInputView
{
  Q_OBJECT

 public:
  explicit IntegerInputView(QWidget* parent = nullptr);
};

// Text arguments, and file paths written as text.
class StringInputView : public LineInputView
{
  Q_OBJECT

 public:
  explicit StringInputView(QWidget* parent = nullptr);
};

class InputComboBox : public QComboBox
{
  Q_OBJECT

 public:
  using QComboBox::QComboBox;
};

class ChoiceInputView : public InputView
{
  Q_OBJECT

 public:
  explicit ChoiceInputView(QWidget* parent = nullptr);

  void setName(const QString& displayName, const std::optional<QString>& units = std::nullopt,
               const std::optional<QString>& description = std::nullopt);
  void setIncomplete(bool incomplete) override;
  // Selects the entry showing the value's text, or none; emits nothing.
  void setDisplayValue(const QVariant& value) override;

  QLabel* m_nameLabel;
  InputComboBox* m_comboBox;
};

// A check box whose text is a word-wrapped label beside the indicator.
class InputCheckBox : public QAbstractButton
{
  Q_OBJECT

 public:
  explicit InputCheckBox(QWidget* parent = nullptr);

  void setText(const QString& text);
  void setIncomplete(bool incomplete);

  QLabel* m_label;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class BoolInputView : public InputView
{
  Q_OBJECT

 public:
  explicit BoolInputView(QWidget* parent = nullptr);

  void setName(const QString& displayName, const std::optional<QString>& units = std::nullopt,
               const std::optional<QString>& description = std::nullopt);
  void setIncomplete(bool incomplete) override;
  void setDisplayValue(const QVariant& value) override;

  InputCheckBox* m_checkBox;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASURES_INPUTVIEWS_HPP
