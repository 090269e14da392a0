#ifndef VANTORA_LIB_CONSTRUCTIONS_STANDARDSINFORMATIONCONSTRUCTIONWIDGET_HPP
#define VANTORA_LIB_CONSTRUCTIONS_STANDARDSINFORMATIONCONSTRUCTIONWIDGET_HPP

// The "Measure Tags (Optional):" block of every construction page: the
// standard, its source and the construction type as free-text boxes filled
// with the SDK's suggestions, the intended surface type and, for windows,
// seven fenestration descriptors and the low-e switch as bound editors. The
// block places its labels and editors into the page's grid, which owns them;
// the widget itself is a hidden child of the page. Lists refill at once.

#include <roriruveru/model/constructions/StandardsInformationConstruction.hpp>

#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;

namespace vantora {

namespace model {
  class ConstructionBase;
}

class VTComboBox2;
class VTSwitch2;

class StandardsInformationConstructionWidget : public QWidget
{
  Q_OBJECT

 public:
  static constexpr int FenestrationChoiceCount = 7;
  // A free-text field: its suggestions and its getter, setter and reset.
  struct FreeText;

  // Builds the block from `row` on and leaves `row` on the first row after it.
  StandardsInformationConstructionWidget(bool isIP, QGridLayout* layout, int& row);
  ~StandardsInformationConstructionWidget() override;

  void attach(const model::ConstructionBase& construction);
  void detach();

  // Enable and bind, or disable and release, the eight fenestration editors;
  // nothing when they are already so.
  void enableFenestration();
  void disableFenestration();
  // Visibility of the eight fenestration rows; bindings are not touched.
  void showFenestration();
  void hideFenestration();

  QComboBox* standardBox() const { return m_standard; }
  QComboBox* standardSourceBox() const { return m_standardSource; }
  VTComboBox2* intendedSurfaceTypeBox() const { return m_intendedSurfaceType; }
  QComboBox* standardsConstructionTypeBox() const { return m_constructionType; }
  VTComboBox2* fenestrationBox(int i) const { return m_fenestrationBoxes.at(static_cast<std::size_t>(i)); }
  VTSwitch2* lowEmissivitySwitch() const { return m_lowEmissivity; }
  QLabel* lowEmissivityLabel() const { return m_lowEmissivityLabel; }
  bool isFenestrationEnabled() const { return m_fenestrationEnabled; }
  bool isAttached() const { return m_tags.has_value(); }

 public slots:
  void toggleUnits(bool displayIP);
  void standardChanged(const QString& text);
  void populateStandards();
  void standardSourceChanged(const QString& text);
  void populateStandardSources();
  void intendedSurfaceTypeChanged(const QString& text);
  void standardsConstructionTypeChanged(const QString& text);
  void populateStandardsConstructionType();

 private:
  using Tags = model::StandardsInformationConstruction;

  void setFenestrationVisible(bool visible);
  void populate(QComboBox* box, const FreeText& field);
  // Writes the text, or resets the field for an empty one; false while detached.
  bool write(const QString& text, const FreeText& field);
  // Attached, and not removed with its construction.
  bool hasLiveTags() const;

  QComboBox* m_standard = nullptr;
  QComboBox* m_standardSource = nullptr;
  VTComboBox2* m_intendedSurfaceType = nullptr;
  QComboBox* m_constructionType = nullptr;
  std::array<VTComboBox2*, FenestrationChoiceCount> m_fenestrationBoxes{};
  std::array<QLabel*, FenestrationChoiceCount> m_fenestrationLabels{};
  VTSwitch2* m_lowEmissivity = nullptr;
  QLabel* m_lowEmissivityLabel = nullptr;
  bool m_isIP = false;
  bool m_fenestrationEnabled = false;
  std::optional<Tags> m_tags;
};

}  // namespace vantora

#endif  // VANTORA_LIB_CONSTRUCTIONS_STANDARDSINFORMATIONCONSTRUCTIONWIDGET_HPP
