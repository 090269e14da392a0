#ifndef MODEL_EDITOR_IGLINEEDIT_HPP
#define MODEL_EDITOR_IGLINEEDIT_HPP

// The value editor of the inspector's text and number rows. Before the
// inspector writes a value it normalises what was typed: numbers are clamped
// into the field's bounds, text that is no number becomes the field's default,
// and the word autosize passes unchanged. The inspector owns it through Qt.

#include <QLineEdit>

#include <limits>

class InspectorGadget;

class IGLineEdit : public QLineEdit
{
  Q_OBJECT

 public:
  IGLineEdit(const QString& text, InspectorGadget* owner, QWidget* parent);

  void setMin(double min);
  void setMax(double max);
  void setDefault(double defaultValue);

  // The text as it would be written, into `out`; false when it cannot be.
  bool checkValue(QString& out);

 public slots:
  void editDone();
  // The hard-size button was clicked: the editor's value, or its default when
  // it holds none, becomes the field's value.
  void hardsizeClicked(bool checked);

 signals:
  // Fires with the normalised text after the editor shows it.
  void newValue(const QString& text);

 protected:
  // Qt ends an edit only on input its validator fully accepts; a number
  // outside the bounds ("0" where 1 is the least) must still be clamped and
  // written rather than left on screen unwritten.
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void takeValue(const QString& text);

  InspectorGadget* m_owner;
  double m_min = std::numeric_limits<double>::lowest();
  double m_max = std::numeric_limits<double>::max();
  double m_default = 0.0;
};

#endif  // MODEL_EDITOR_IGLINEEDIT_HPP
