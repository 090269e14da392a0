#ifndef VANTORA_LIB_CONSTRUCTIONS_STANDARDSINFORMATIONMATERIALWIDGET_HPP
#define VANTORA_LIB_CONSTRUCTIONS_STANDARDSINFORMATIONMATERIALWIDGET_HPP

// The "Measure Tags (Optional):" block of every material page: nine editable
// boxes over the material's standards tags, each offering the SDK's
// suggestions and writing what the modeller types straight back. The block
// places its labels and boxes into the page's grid, which owns them; the
// widget itself is a hidden child of the page. Lists are refilled on a later
// turn of the event loop, once for any number of requests.

#include <roriruveru/model/constructions/StandardsInformationMaterial.hpp>

#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;

namespace vantora {

namespace model {
  class Material;
}

class StandardsInformationMaterialWidget : public QWidget
{
  Q_OBJECT

 public:
  static constexpr int FieldCount = 9;

  // Builds the block from `row` on and leaves `row` on the first row after it.
  StandardsInformationMaterialWidget(bool isIP, QGridLayout* layout, int& row);
  ~StandardsInformationMaterialWidget() override;

  void attach(const model::Material& material);
  // The boxes keep their entries, disabled.
  void detach();
  // The five composite-framing boxes and their labels, hidden until then.
  void showComposite();

  // In the order standard, source, category, identifier, then the five
  // composite-framing fields.
  QComboBox* comboBox(int field) const { return m_boxes.at(field); }
  QLabel* label(int field) const { return m_labels.at(field); }
  bool isAttached() const { return m_tags.has_value(); }
  // Refills of all nine lists so far.
  int refillCount() const { return m_refills; }

 public slots:
  void toggleUnits(bool displayIP);
  void populateFields();
  void standardChanged(const QString& text);
  void populateStandards();
  void standardSourceChanged(const QString& text);
  void populateStandardSources();
  void standardsCategoryChanged(const QString& text);
  void populateStandardsCategories();
  void standardsIdentifierChanged(const QString& text);
  void populateStandardsIdentifier();
  void compositeFramingMaterialChanged(const QString& text);
  void populateCompositeFramingMaterial();
  void compositeFramingConfigurationChanged(const QString& text);
  void populateCompositeFramingConfiguration();
  void compositeFramingDepthChanged(const QString& text);
  void populateCompositeFramingDepth();
  void compositeFramingSizeChanged(const QString& text);
  void populateCompositeFramingSize();
  void compositeCavityInsulationChanged(const QString& text);
  void populateCompositeCavityInsulation();

 private:
  void requestPopulateFields();
  void enableComposite();
  void disableComposite();
  void setCompositeEnabled(bool enabled);
  void fieldChanged(int field, const QString& text);
  void populate(int field);
  // Attached and not removed with its material.
  bool hasLiveTags() const;

  std::array<QComboBox*, FieldCount> m_boxes{};
  std::array<QLabel*, FieldCount> m_labels{};
  bool m_isIP = false;
  std::optional<model::StandardsInformationMaterial> m_tags;
  bool m_refillPending = false;
  int m_refills = 0;
};

}  // namespace vantora

#endif  // VANTORA_LIB_CONSTRUCTIONS_STANDARDSINFORMATIONMATERIALWIDGET_HPP
