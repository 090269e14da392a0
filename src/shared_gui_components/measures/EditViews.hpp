#ifndef SHARED_GUI_COMPONENTS_MEASURES_EDITVIEWS_HPP
#define SHARED_GUI_COMPONENTS_MEASURES_EDITVIEWS_HPP

// The two pages of the measure-step editor: the hint shown while no step is
// loaded, and the step's name, descriptions and argument inputs. The
// EditController owns both and switches between them.

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;
class QVBoxLayout;

namespace vantora {

class EditNullView : public QWidget
{
  Q_OBJECT

 public:
  explicit EditNullView(const QString& text = QStringLiteral("Select a Measure to Edit"), QWidget* parent = nullptr);

  QLabel* m_label;
};

class EditRubyMeasureView : public QWidget
{
  Q_OBJECT

 public:
  // In the Apply Measure Now dialog the name and description are read-only.
  explicit EditRubyMeasureView(bool applyMeasureNow, QWidget* parent = nullptr);

  // Appends `view` below the inputs shown so far; the inputs area owns it.
  void addInputView(QWidget* view);
  // Takes every input out and releases it once the event loop is back.
  void clear();

  QVBoxLayout* m_mainLayout;
  QLineEdit* m_nameEdit;
  QTextEdit* m_descriptionEdit;
  QTextEdit* m_modelerDescriptionEdit;
  QVBoxLayout* m_inputsLayout;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASURES_EDITVIEWS_HPP
