#ifndef SHARED_GUI_COMPONENTS_MEASURES_QMXMEASUREDIALOG_HPP
#define SHARED_GUI_COMPONENTS_MEASURES_QMXMEASUREDIALOG_HPP

// The form in which the user describes a new measure, or a copy of one,
// before it is written into the user measures folder.

#include "shared_gui_components/widgets/VTDialog.hpp"

#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <boost/optional.hpp>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;

namespace vantora {

class QMXMeasureDialog : public VTDialog
{
  Q_OBJECT

 public:
  // A new measure, with defaults.
  explicit QMXMeasureDialog(QWidget* parent = nullptr);
  // A copy of `measure`, filled from it.
  explicit QMXMeasureDialog(const QMXMeasure& measure, QWidget* parent = nullptr);

  QSize sizeHint() const override;

  // Writes the measure into a free folder of the user measures folder. On
  // failure the user is told why, nothing half-made stays behind, and the
  // result is empty.
  boost::optional<QMXMeasure> createMeasure();

  QLineEdit* nameLineEdit() const { return m_nameLineEdit; }
  QLabel* classNameLabel() const { return m_classNameLabel; }
  QComboBox* measureTypeComboBox() const { return m_measureTypeComboBox; }
  QComboBox* firstLevelTaxonomyComboBox() const { return m_firstLevelTaxonomyComboBox; }
  QComboBox* secondLevelTaxonomyComboBox() const { return m_secondLevelTaxonomyComboBox; }
  QListWidget* intendedSoftwareToolsListWidget() const { return m_intendedSoftwareToolsListWidget; }
  QListWidget* intendedUseCasesListWidget() const { return m_intendedUseCasesListWidget; }

 public slots:
  void nameChanged(const QString& text);
  void measureTypeChanged(const QString& text);
  void firstLevelTaxonomyChanged(const QString& text);

 private:
  void buildForm();
  void fillFrom(const QMXMeasure& measure);
  boost::optional<QMXMeasure> writeMeasure(const std::string& name, const path& folder);
  void refuse(const QString& reason);

  QLineEdit* m_nameLineEdit = nullptr;
  QLabel* m_classNameLabel = nullptr;
  QTextEdit* m_descriptionTextEdit = nullptr;
  QTextEdit* m_modelerDescriptionTextEdit = nullptr;
  QComboBox* m_measureTypeComboBox = nullptr;
  QComboBox* m_firstLevelTaxonomyComboBox = nullptr;
  QComboBox* m_secondLevelTaxonomyComboBox = nullptr;
  QListWidget* m_intendedSoftwareToolsListWidget = nullptr;
  QListWidget* m_intendedUseCasesListWidget = nullptr;
  boost::optional<QMXMeasure> m_qmxMeasure;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASURES_QMXMEASUREDIALOG_HPP
