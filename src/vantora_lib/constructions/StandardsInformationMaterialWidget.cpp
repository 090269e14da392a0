/*
 * Builds nine labelled text boxes over a material's standards tags and carries edits from the
 * boxes to the tags. One index runs through everything: the field table, the change slots, the
 * boxes and the labels agree on it, so a text change reaches fieldChanged() with the number of its
 * field. That writes the tag at once, while a refill of the lists is put off to a later turn of
 * the event loop and shared by the requests made until then. attach() supplies the tags; without
 * them edits are ignored.
 */
#include "StandardsInformationMaterialWidget.hpp"

#include "StandardsBoxes.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/UnmarkedChanges.hpp>

#include <roriruveru/model/constructions/Material.hpp>
#include <boost/assert.hpp>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace vantora {

namespace {

  using Tags = model::StandardsInformationMaterial;

  struct StandardsField
  {
    const char* label;
    // Counted from the block's first row; 0 and 1 hold the separator and the heading, so the
    // fields start at 2.
    int rowOffset;
    int column;
    std::vector<std::string> (Tags::*suggestions)() const;
    std::optional<std::string> (Tags::*get)() const;
    bool (Tags::*set)(const std::string&);
    void (Tags::*reset)();
    const char* emptySuggestions;
  };

  // Positions in fields(); they have to move with the table when its order changes.
  constexpr int Standard = 0;
  constexpr int Category = 2;
  // Splits the table: attach() enables the fields before it for any material, those from it on
  // only for a composite one.
  constexpr int FirstComposite = 4;

  const std::array<StandardsField, StandardsInformationMaterialWidget::FieldCount>& fields() {
    static const std::array<StandardsField, StandardsInformationMaterialWidget::FieldCount> table = {{
      {"Standard: ", 2, 0, &Tags::suggestedMaterialStandards, &Tags::materialStandard, &Tags::setMaterialStandard,
       &Tags::resetMaterialStandard, "!suggestedMaterialStandards.empty()"},
      {"Standard Source: ", 2, 1, &Tags::suggestedMaterialStandardSources, &Tags::materialStandardSource,
       &Tags::setMaterialStandardSource, &Tags::resetMaterialStandardSource,
       "!suggestedMaterialStandardSources.empty()"},
      {"Standards Category: ", 3, 0, &Tags::suggestedStandardsCategories, &Tags::standardsCategory,
       &Tags::setStandardsCategory, &Tags::resetStandardsCategory, "!suggestedStandardsCategories.empty()"},
      {"Standards Identifier: ", 3, 1, &Tags::suggestedStandardsIdentifiers, &Tags::standardsIdentifier,
       &Tags::setStandardsIdentifier, &Tags::resetStandardsIdentifier, "!suggestedStandardsIdentifiers.empty()"},
      {"Composite Framing Material: ", 4, 0, &Tags::suggestedCompositeFramingMaterials,
       &Tags::compositeFramingMaterial, &Tags::setCompositeFramingMaterial, &Tags::resetCompositeFramingMaterial,
       "!suggestedCompositeFramingMaterials.empty()"},
      {"Composite Framing Configuration: ", 4, 1, &Tags::suggestedCompositeFramingConfigurations,
       &Tags::compositeFramingConfiguration, &Tags::setCompositeFramingConfiguration,
       &Tags::resetCompositeFramingConfiguration, "!suggestedCompositeFramingConfigurations.empty()"},
      {"Composite Framing Depth: ", 5, 0, &Tags::suggestedCompositeFramingDepths, &Tags::compositeFramingDepth,
       &Tags::setCompositeFramingDepth, &Tags::resetCompositeFramingDepth,
       "!suggestedCompositeFramingDepths.empty()"},
      {"Composite Framing Size: ", 5, 1, &Tags::suggestedCompositeFramingSizes, &Tags::compositeFramingSize,
       &Tags::setCompositeFramingSize, &Tags::resetCompositeFramingSize, "!suggestedCompositeFramingSizes.empty()"},
      {"Composite Cavity Insulation: ", 6, 0, &Tags::suggestedCompositeCavityInsulations,
       &Tags::compositeCavityInsulation, &Tags::setCompositeCavityInsulation,
       &Tags::resetCompositeCavityInsulation, "!suggestedCompositeCavityInsulations.empty()"},
    }};
    return table;
  }

  using ChangeSlot = void (StandardsInformationMaterialWidget::*)(const QString&);

  // Entry i must be the slot that passes i to fieldChanged(); a swapped pair would write one box's
  // text into another field's tag.
  constexpr std::array<ChangeSlot, StandardsInformationMaterialWidget::FieldCount> changeSlots = {
    &StandardsInformationMaterialWidget::standardChanged,
    &StandardsInformationMaterialWidget::standardSourceChanged,
    &StandardsInformationMaterialWidget::standardsCategoryChanged,
    &StandardsInformationMaterialWidget::standardsIdentifierChanged,
    &StandardsInformationMaterialWidget::compositeFramingMaterialChanged,
    &StandardsInformationMaterialWidget::compositeFramingConfigurationChanged,
    &StandardsInformationMaterialWidget::compositeFramingDepthChanged,
    &StandardsInformationMaterialWidget::compositeFramingSizeChanged,
    &StandardsInformationMaterialWidget::compositeCavityInsulationChanged,
  };

}  // namespace

// With row 10 coming in, the separator and the heading take 10 and 11, the offsets 2 to 6 put the
// boxes in rows 12 to 16, the closing separator is at 17 and row leaves as 18.
StandardsInformationMaterialWidget::StandardsInformationMaterialWidget(bool isIP, QGridLayout* layout, int& row)
  : QWidget(layout->parentWidget()), m_isIP(isIP) {
  hide();
  const int first = row;
  layout->addWidget(standards::separatorLine(), row++, 0, 1, 3);

  auto* heading = new QLabel(QStringLiteral("Measure Tags (Optional):"));
  heading->setObjectName(QStringLiteral("H2"));
  layout->addWidget(heading, row++, 0);

  for (int i = 0; i < FieldCount; ++i) {
    const StandardsField& field = fields()[i];
    auto* label = new QLabel(QString::fromUtf8(field.label));
    label->setObjectName(QStringLiteral("StandardsInfo"));
    auto* box = standards::suggestionBox();
    auto* pair = new QVBoxLayout();
    pair->addWidget(label);
    pair->addWidget(box);
    layout->addLayout(pair, first + field.rowOffset, field.column);
    // Kept out of BOOST_ASSERT, which does not evaluate its expression when assertions are
    // disabled.
    const bool isConnected =
      static_cast<bool>(connect(box, &QComboBox::currentTextChanged, this, changeSlots[i]));
    BOOST_ASSERT(isConnected);
    m_boxes[i] = box;
    m_labels[i] = label;
  }
  row = first + 7;
  layout->addWidget(standards::separatorLine(), row++, 0, 1, 3);

  for (int i = FirstComposite; i < FieldCount; ++i) {
    m_boxes[i]->hide();
    m_labels[i]->hide();
  }
}

StandardsInformationMaterialWidget::~StandardsInformationMaterialWidget() = default;

// Only visibility changes here; whether the boxes take input is decided by setCompositeEnabled(),
// hidden or not.
void StandardsInformationMaterialWidget::showComposite() {
  for (int i = FirstComposite; i < FieldCount; ++i) {
    m_boxes[i]->show();
    m_labels[i]->show();
  }
}

void StandardsInformationMaterialWidget::attach(const model::Material& material) {
  // Emptied first, so a text change during the switch cannot write to the previous material.
  m_tags.reset();
  for (auto* box : m_boxes) {
    box->setEnabled(false);
  }
  {
    // Made on first sight when missing; the user has changed nothing yet.
    const UnmarkedChanges upkeep;
    m_tags = material.standardsInformation();
  }
  for (int i = 0; i < FirstComposite; ++i) {
    m_boxes[i]->setEnabled(true);
  }
  // Has to follow the assignment of m_tags: the new tags themselves say whether the material is
  // composite.
  setCompositeEnabled(m_tags->isCompositeMaterial());
  requestPopulateFields();
}

void StandardsInformationMaterialWidget::detach() {
  m_tags.reset();
  for (auto* box : m_boxes) {
    box->setEnabled(false);
  }
}

bool StandardsInformationMaterialWidget::hasLiveTags() const {
  return m_tags && m_tags->initialized();
}

void StandardsInformationMaterialWidget::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

// Merges requests: attaching a material and then changing its category in the same turn of the
// event loop raises refillCount() by one, not two. The refill also stays out of the text-change
// signal that asked for it, so a box is not cleared while it is still reporting its text.
void StandardsInformationMaterialWidget::requestPopulateFields() {
  if (m_refillPending) {
    return;
  }
  m_refillPending = true;
  // Passing this widget as the context drops the call if the widget is destroyed first.
  QTimer::singleShot(0, this, &StandardsInformationMaterialWidget::populateFields);
}

void StandardsInformationMaterialWidget::populateFields() {
  // Cleared before the work, so a request made from here on queues a new refill.
  m_refillPending = false;
  ++m_refills;
  // The tags are read now, not when the refill was requested, so the boxes show the material
  // attached last.
  populateStandards();
  populateStandardSources();
  populateStandardsCategories();
  populateStandardsIdentifier();
  populateCompositeFramingMaterial();
  populateCompositeFramingConfiguration();
  populateCompositeFramingDepth();
  populateCompositeFramingSize();
  populateCompositeCavityInsulation();
}

// Takes 0 to 8, unchecked. Without live tags refill() gets no suggestions and empties the box. The
// last argument gives each entry its text as a tool tip, readable where the 150-pixel box cuts it
// off.
void StandardsInformationMaterialWidget::populate(int i) {
  const StandardsField& field = fields()[i];
  std::optional<std::vector<std::string>> suggestions;
  bool hasValue = false;
  if (hasLiveTags()) {
    suggestions = ((*m_tags).*field.suggestions)();
    hasValue = ((*m_tags).*field.get)().has_value();
  }
  standards::refill(*m_boxes[i], suggestions, hasValue, field.emptySuggestions, true);
}

void StandardsInformationMaterialWidget::fieldChanged(int i, const QString& text) {
  if (!hasLiveTags()) {
    return;
  }
  const StandardsField& field = fields()[i];
  if (text.isEmpty()) {
    ((*m_tags).*field.reset)();
  } else {
    ((*m_tags).*field.set)(toString(text));
  }
  // Must come after the write, because isCompositeMaterial() asks the tags that were just changed.
  if (i == Category) {
    setCompositeEnabled(m_tags->isCompositeMaterial());
  }
  // These two renew all nine lists; a change of another field writes its tag and leaves the lists
  // alone.
  if (i == Standard || i == Category) {
    requestPopulateFields();
  }
}

void StandardsInformationMaterialWidget::enableComposite() {
  for (int i = FirstComposite; i < FieldCount; ++i) {
    m_boxes[i]->setEnabled(true);
  }
}

void StandardsInformationMaterialWidget::disableComposite() {
  for (int i = FirstComposite; i < FieldCount; ++i) {
    m_boxes[i]->setEnabled(false);
  }
}

void StandardsInformationMaterialWidget::setCompositeEnabled(bool enabled) {
  enabled ? enableComposite() : disableComposite();
}

// currentTextChanged carries the text but not the box, so each field has its own slot that adds
// the index.
void StandardsInformationMaterialWidget::standardChanged(const QString& text) {
  fieldChanged(0, text);
}
void StandardsInformationMaterialWidget::populateStandards() {
  populate(0);
}
void StandardsInformationMaterialWidget::standardSourceChanged(const QString& text) {
  fieldChanged(1, text);
}
void StandardsInformationMaterialWidget::populateStandardSources() {
  populate(1);
}
void StandardsInformationMaterialWidget::standardsCategoryChanged(const QString& text) {
  fieldChanged(2, text);
}
void StandardsInformationMaterialWidget::populateStandardsCategories() {
  populate(2);
}
void StandardsInformationMaterialWidget::standardsIdentifierChanged(const QString& text) {
  fieldChanged(3, text);
}
void StandardsInformationMaterialWidget::populateStandardsIdentifier() {
  populate(3);
}
// From here on the index is at least FirstComposite: these boxes are disabled for a material that
// is not composite, and their edits refill no list.
void StandardsInformationMaterialWidget::compositeFramingMaterialChanged(const QString& text) {
  fieldChanged(4, text);
}
void StandardsInformationMaterialWidget::populateCompositeFramingMaterial() {
  populate(4);
}
void StandardsInformationMaterialWidget::compositeFramingConfigurationChanged(const QString& text) {
  fieldChanged(5, text);
}
void StandardsInformationMaterialWidget::populateCompositeFramingConfiguration() {
  populate(5);
}
void StandardsInformationMaterialWidget::compositeFramingDepthChanged(const QString& text) {
  fieldChanged(6, text);
}
void StandardsInformationMaterialWidget::populateCompositeFramingDepth() {
  populate(6);
}
void StandardsInformationMaterialWidget::compositeFramingSizeChanged(const QString& text) {
  fieldChanged(7, text);
}
void StandardsInformationMaterialWidget::populateCompositeFramingSize() {
  populate(7);
}
void StandardsInformationMaterialWidget::compositeCavityInsulationChanged(const QString& text) {
  fieldChanged(8, text);
}
// Index 8 is the last, FieldCount - 1; a further field needs a table row, an entry in changeSlots
// and its own pair of methods.
void StandardsInformationMaterialWidget::populateCompositeCavityInsulation() {
  populate(8);
}

}  // namespace vantora
