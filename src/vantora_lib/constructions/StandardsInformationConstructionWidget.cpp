/*
 * Builds the tag editors of a construction page and ties them to the standards information of the
 * construction attached last. The free-text boxes share populate() and write(), which reach their
 * field through a set of member pointers: a text change writes the tag and, where other
 * suggestions may follow from it, refills lists at once. The other editors are bound and go
 * through lambdas that hold their own copy of the tags. attach() has to come before an edit
 * reaches the model, and the text slots check m_tags before they touch it.
 */
#include "StandardsInformationConstructionWidget.hpp"

#include "StandardsBoxes.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/UnmarkedChanges.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>

#include <roriruveru/model/constructions/ConstructionBase.hpp>

#include <boost/assert.hpp>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vantora {

// Lets populate() and write() serve three boxes with one body. The pointers are called without a
// null check, so an entry has to fill in each of them.
struct StandardsInformationConstructionWidget::FreeText
{
  std::vector<std::string> (Tags::*suggestions)() const;
  std::optional<std::string> (Tags::*get)() const;
  bool (Tags::*set)(const std::string&);
  void (Tags::*reset)();
  const char* emptySuggestions;
};

namespace {

  using Tags = model::StandardsInformationConstruction;

  struct FenestrationChoice
  {
    const char* label;
    // A plain function, not a member pointer: these choices do not depend on the attached tags,
    // unlike the free-text suggestions, which are asked of them.
    std::vector<std::string> (*choices)();
    std::optional<std::string> (Tags::*get)() const;
    bool (Tags::*set)(const std::string&);
    void (Tags::*reset)();
  };

  // In grid order: two a row from r+4, the low-e switch last, at r+7 column 1.
  const std::array<FenestrationChoice, StandardsInformationConstructionWidget::FenestrationChoiceCount>&
  fenestrationChoices() {
    static const std::array<FenestrationChoice, StandardsInformationConstructionWidget::FenestrationChoiceCount>
      table = {{
        {"Fenestration Type: ", &Tags::fenestrationTypeValues, &Tags::fenestrationType, &Tags::setFenestrationType,
         &Tags::resetFenestrationType},
        {"Fenestration Assembly Context: ", &Tags::fenestrationAssemblyContextValues,
         &Tags::fenestrationAssemblyContext, &Tags::setFenestrationAssemblyContext,
         &Tags::resetFenestrationAssemblyContext},
        {"Fenestration Number of Panes: ", &Tags::fenestrationNumberOfPanesValues, &Tags::fenestrationNumberOfPanes,
         &Tags::setFenestrationNumberOfPanes, &Tags::resetFenestrationNumberOfPanes},
        {"Fenestration Frame Type: ", &Tags::fenestrationFrameTypeValues, &Tags::fenestrationFrameType,
         &Tags::setFenestrationFrameType, &Tags::resetFenestrationFrameType},
        {"Fenestration Divider Type: ", &Tags::fenestrationDividerTypeValues, &Tags::fenestrationDividerType,
         &Tags::setFenestrationDividerType, &Tags::resetFenestrationDividerType},
        {"Fenestration Tint: ", &Tags::fenestrationTintValues, &Tags::fenestrationTint, &Tags::setFenestrationTint,
         &Tags::resetFenestrationTint},
        {"Fenestration Gas Fill: ", &Tags::fenestrationGasFillValues, &Tags::fenestrationGasFill,
         &Tags::setFenestrationGasFill, &Tags::resetFenestrationGasFill},
      }};
    return table;
  }


  QLabel* fieldLabel(const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setObjectName(QStringLiteral("StandardsInfo"));
    return label;
  }

  void place(QGridLayout* layout, QLabel* label, QWidget* editor, int row, int column) {
    auto* pair = new QVBoxLayout();
    pair->addWidget(label);
    pair->addWidget(editor);
    layout->addLayout(pair, row, column);
  }

  template <typename Slot>
  void connectText(QComboBox* box, StandardsInformationConstructionWidget* widget, Slot slot) {
    // Connected outside the assertion: BOOST_ASSERT drops its expression when assertions are
    // disabled, and the connection would go with it.
    const bool isConnected =
      static_cast<bool>(QObject::connect(box, &QComboBox::currentTextChanged, widget, slot));
    BOOST_ASSERT(isConnected);
  }

  using FreeText = StandardsInformationConstructionWidget::FreeText;

}  // namespace

namespace {
  const FreeText kStandard{&Tags::suggestedConstructionStandards, &Tags::constructionStandard,
                           &Tags::setConstructionStandard, &Tags::resetConstructionStandard,
                           "!suggestedConstructionStandards.empty()"};
  const FreeText kStandardSource{&Tags::suggestedConstructionStandardSources, &Tags::constructionStandardSource,
                                 &Tags::setConstructionStandardSource, &Tags::resetConstructionStandardSource,
                                 "!suggestedConstructionStandardSources.empty()"};
  const FreeText kConstructionType{&Tags::suggestedStandardsConstructionTypes, &Tags::standardsConstructionType,
                                   &Tags::setStandardsConstructionType, &Tags::resetStandardsConstructionType,
                                   "!suggestedStandardsConstructionTypes.empty()"};
}  // namespace

// The grid must already be installed on the page, because parentWidget() supplies this widget's
// parent. With row 10 coming in, the separators are at 10 and 18, the editors at 12 to 17, and row
// leaves as 19.
StandardsInformationConstructionWidget::StandardsInformationConstructionWidget(bool isIP, QGridLayout* layout,
                                                                               int& row)
  : QWidget(layout->parentWidget()), m_isIP(isIP) {
  hide();
  const int first = row;
  layout->addWidget(standards::separatorLine(), first, 0, 1, 3);
  auto* heading = new QLabel(QStringLiteral("Measure Tags (Optional):"));
  heading->setObjectName(QStringLiteral("H2"));
  layout->addWidget(heading, first + 1, 0);

  m_standard = standards::suggestionBox();
  place(layout, fieldLabel("Standard: "), m_standard, first + 2, 0);
  connectText(m_standard, this, &StandardsInformationConstructionWidget::standardChanged);
  m_standardSource = standards::suggestionBox();
  place(layout, fieldLabel("Standard Source: "), m_standardSource, first + 2, 1);
  connectText(m_standardSource, this, &StandardsInformationConstructionWidget::standardSourceChanged);

  m_intendedSurfaceType = new VTComboBox2(nullptr, false);
  m_intendedSurfaceType->setFixedWidth(150);
  place(layout, fieldLabel("Intended Surface Type: "), m_intendedSurfaceType, first + 3, 0);
  connectText(m_intendedSurfaceType, this, &StandardsInformationConstructionWidget::intendedSurfaceTypeChanged);
  m_constructionType = standards::suggestionBox();
  place(layout, fieldLabel("Standards Construction Type: "), m_constructionType, first + 3, 1);
  connectText(m_constructionType, this, &StandardsInformationConstructionWidget::standardsConstructionTypeChanged);

  for (int i = 0; i < FenestrationChoiceCount; ++i) {
    auto* box = new VTComboBox2(nullptr, false);
    box->setFixedWidth(150);
    // Matches m_fenestrationEnabled, which starts false: enableFenestration() and
    // disableFenestration() act only when that flag has to change.
    box->setEnabled(false);
    auto* label = fieldLabel(fenestrationChoices()[static_cast<std::size_t>(i)].label);
    // The quotient picks the row and the remainder the column: box 5 goes to first + 6, column 1,
    // and box 6 to first + 7, column 0, which leaves column 1 there for the switch.
    place(layout, label, box, first + 4 + i / 2, i % 2);
    m_fenestrationBoxes[static_cast<std::size_t>(i)] = box;
    m_fenestrationLabels[static_cast<std::size_t>(i)] = label;
  }
  m_lowEmissivity = new VTSwitch2();
  m_lowEmissivity->setEnabled(false);
  m_lowEmissivityLabel = fieldLabel("Fenestration Low Emissivity Coating: ");
  place(layout, m_lowEmissivityLabel, m_lowEmissivity, first + 7, 1);

  layout->addWidget(standards::separatorLine(), first + 8, 0, 1, 3);
  row = first + 9;
}

StandardsInformationConstructionWidget::~StandardsInformationConstructionWidget() = default;

// The optional is tested first so that the later checks have an object to ask. isAttached() stops
// at that first test and can stay true after the tags were removed from the model.
bool StandardsInformationConstructionWidget::hasLiveTags() const {
  return m_tags && m_tags->initialized() && !m_tags->handle().isNull();
}

void StandardsInformationConstructionWidget::attach(const model::ConstructionBase& construction) {
  // Cleared before the editors are released, so a text change emitted on the way finds no live
  // tags and writes nothing.
  m_tags.reset();
  m_standard->setEnabled(false);
  m_standardSource->setEnabled(false);
  m_intendedSurfaceType->unbind();
  m_constructionType->setEnabled(false);
  // Also resets the enabled flag. If it stayed true from an earlier window, enableFenestration()
  // below would return early and leave the editors bound to the old tags.
  disableFenestration();

  {
    // Made on first sight when missing; the user has changed nothing yet.
    const UnmarkedChanges upkeep;
    m_tags = construction.standardsInformation();
  }
  m_standard->setEnabled(true);
  m_standardSource->setEnabled(true);
  // The lambdas capture this copy by value, so they do not depend on m_tags, which detach()
  // clears; those that write are mutable because the setters are not const.
  Tags tags = *m_tags;
  m_intendedSurfaceType->bind<std::string>(
    tags, [](std::string text) { return text; }, &Tags::intendedSurfaceTypeValues,
    [tags] { return tags.intendedSurfaceType(); },
    [tags](std::string value) mutable { return tags.setIntendedSurfaceType(value); },
    std::function<void()>([tags]() mutable { tags.resetIntendedSurfaceType(); }));
  m_constructionType->setEnabled(true);
  if (construction.isFenestration()) {
    enableFenestration();
  } else {
    disableFenestration();
  }
  populateStandards();
  populateStandardSources();
  populateStandardsConstructionType();
}

// Does not refill, so the free-text boxes keep their last entries, disabled. Text that still
// arrives is ignored by write(), because m_tags is already empty.
void StandardsInformationConstructionWidget::detach() {
  m_tags.reset();
  m_standard->setEnabled(false);
  m_standardSource->setEnabled(false);
  m_intendedSurfaceType->unbind();
  m_constructionType->setEnabled(false);
  disableFenestration();
}

// Needs live tags and an unset flag; otherwise nothing changes, so a repeated call cannot bind the
// editors twice.
void StandardsInformationConstructionWidget::enableFenestration() {
  if (m_fenestrationEnabled || !hasLiveTags()) {
    return;
  }
  m_fenestrationEnabled = true;
  for (auto* box : m_fenestrationBoxes) {
    box->setEnabled(true);
  }
  m_lowEmissivity->setEnabled(true);
  Tags tags = *m_tags;
  for (std::size_t i = 0; i < m_fenestrationBoxes.size(); ++i) {
    const FenestrationChoice& choice = fenestrationChoices()[i];
    m_fenestrationBoxes[i]->bind<std::string>(
      tags, [](std::string text) { return text; }, choice.choices,
      [tags, get = choice.get] { return (tags.*get)(); },
      [tags, set = choice.set](std::string value) mutable { return (tags.*set)(value); },
      std::function<void()>([tags, reset = choice.reset]() mutable { (tags.*reset)(); }));
  }
  m_lowEmissivity->bind(
    tags, {[tags] { return tags.fenestrationLowEmissivityCoating(); },
           [tags](bool value) mutable { tags.setFenestrationLowEmissivityCoatingNoFail(value); },
           {.reset = [tags]() mutable { tags.resetFenestrationLowEmissivityCoating(); }}});
}

// Releasing the bindings matters as much as disabling the editors: their lambdas hold copies of
// the old tags, which clearing m_tags does not reach.
void StandardsInformationConstructionWidget::disableFenestration() {
  if (!m_fenestrationEnabled) {
    return;
  }
  m_fenestrationEnabled = false;
  for (auto* box : m_fenestrationBoxes) {
    box->setEnabled(false);
  }
  m_lowEmissivity->setEnabled(false);
  for (auto* box : m_fenestrationBoxes) {
    box->unbind();
  }
  m_lowEmissivity->unbind();
}

void StandardsInformationConstructionWidget::showFenestration() {
  setFenestrationVisible(true);
}

void StandardsInformationConstructionWidget::hideFenestration() {
  setFenestrationVisible(false);
}

// Label and editor are switched one by one because a layout has no visibility of its own. Hidden
// widgets take no room in the grid, so the rows close up.
void StandardsInformationConstructionWidget::setFenestrationVisible(bool visible) {
  for (std::size_t i = 0; i < m_fenestrationBoxes.size(); ++i) {
    m_fenestrationBoxes[i]->setVisible(visible);
    m_fenestrationLabels[i]->setVisible(visible);
  }
  m_lowEmissivity->setVisible(visible);
  m_lowEmissivityLabel->setVisible(visible);
}

void StandardsInformationConstructionWidget::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

// Without live tags the suggestions stay unset, which makes refill() empty the box. Otherwise a
// field with a value and the suggestions A and B gets a blank, A and B as entries, with A current.
void StandardsInformationConstructionWidget::populate(QComboBox* box, const FreeText& field) {
  std::optional<std::vector<std::string>> suggestions;
  bool hasValue = false;
  if (hasLiveTags()) {
    suggestions = ((*m_tags).*field.suggestions)();
    hasValue = ((*m_tags).*field.get)().has_value();
  }
  standards::refill(*box, suggestions, hasValue, field.emptySuggestions, false);
}

// True says that the tags were live, which tells the caller to refill; whether the setter took the
// text is not reported.
bool StandardsInformationConstructionWidget::write(const QString& text, const FreeText& field) {
  if (!hasLiveTags()) {
    return false;
  }
  // Picking the blank first entry arrives here as empty text, so it clears the tag.
  if (text.isEmpty()) {
    ((*m_tags).*field.reset)();
  } else {
    ((*m_tags).*field.set)(toString(text));
  }
  return true;
}

void StandardsInformationConstructionWidget::standardChanged(const QString& text) {
  if (write(text, kStandard)) {
    // refill() blocks the box's signals. Without that, clearing the box would come back here with
    // empty text and reset the tag just written.
    populateStandards();
    populateStandardSources();
  }
}

void StandardsInformationConstructionWidget::populateStandards() {
  populate(m_standard, kStandard);
}

void StandardsInformationConstructionWidget::standardSourceChanged(const QString& text) {
  if (write(text, kStandardSource)) {
    populateStandardSources();
  }
}

void StandardsInformationConstructionWidget::populateStandardSources() {
  populate(m_standardSource, kStandardSource);
}

// The text is not used: the binding made in attach() writes the tag, and this slot only refills
// the construction types.
void StandardsInformationConstructionWidget::intendedSurfaceTypeChanged(const QString& /*text*/) {
  if (hasLiveTags()) {
    populateStandardsConstructionType();
  }
}

// Writes without refilling, so the list keeps its entries until attach() or a change of the
// intended surface type renews it.
void StandardsInformationConstructionWidget::standardsConstructionTypeChanged(const QString& text) {
  write(text, kConstructionType);
}

void StandardsInformationConstructionWidget::populateStandardsConstructionType() {
  populate(m_constructionType, kConstructionType);
}

}  // namespace vantora
