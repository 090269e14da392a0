#ifndef SHARED_GUI_COMPONENTS_MEASURES_TEXTEDITDIALOG_HPP
#define SHARED_GUI_COMPONENTS_MEASURES_TEXTEDITDIALOG_HPP

// A dialog that shows a long read-only text, plain or rich, with only an OK
// button. Apply Measure Now shows a run's advanced output in one.

#include <shared_gui_components/widgets/VTDialog.hpp>

class QTextEdit;

namespace vantora {

class TextEditDialog : public VTDialog
{
  Q_OBJECT

 public:
  TextEditDialog(const QString& windowTitle, const QString& text, QWidget* parent = nullptr);
  ~TextEditDialog() override = default;

  // The text edit tells rich text from plain text.
  void setText(const QString& text);

  QTextEdit* textEdit() const { return m_textEdit; }

 private:
  QTextEdit* m_textEdit;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASURES_TEXTEDITDIALOG_HPP
