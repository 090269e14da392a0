#ifndef SHARED_GUI_COMPONENTS_FITTEDLABEL_HPP
#define SHARED_GUI_COMPONENTS_FITTEDLABEL_HPP

// A word-wrapped label that takes the width its layout gives it and never
// asks for more: its text is shown whole where it fits that width in a few
// lines, and shortened in the middle of its last line where not. A long word
// therefore never widens a list or a scroll area past what is shown.

#include <QLabel>
#include <QString>

namespace vantora {

class FittedLabel : public QLabel
{
  Q_OBJECT

 public:
  FittedLabel(const QString& text, int maxLines, QWidget* parent = nullptr);

  // The text whole; text() is what is shown.
  const QString& fullText() const { return m_fullText; }
  void setFullText(const QString& text);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fit();

  QString m_fullText;
  int m_maxLines;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_FITTEDLABEL_HPP
