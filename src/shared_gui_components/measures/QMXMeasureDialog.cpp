/*
 * Shows a form describing a measure and turns its contents into a measure on disk, either a new
 * one or a changed clone of a source. Both constructors build the widgets first and fill them
 * afterwards, so the connected handlers keep the class name, the OK button, the second-level terms
 * and the check marks in step. createMeasure() picks a free folder and hands it to writeMeasure(),
 * which reads the widgets and takes the new or the copy path depending on whether m_qmxMeasure is
 * set.
 */
#include "QMXMeasureDialog.hpp"

#include "MeasureSources.hpp"

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace vantora {

namespace {

  const char* kChannel = "vantora.QMXMeasureDialog";

  // Used in both directions: fillFrom() finds the text for a type, writeMeasure() the type for a
  // text. The order matters, because buildForm() offers the entries from the front and preselects
  // the first. measureTypeChanged() compares against the same texts written out again, so a
  // changed text has to be changed there as well.
  const std::array<std::pair<const char*, MeasureType>, 4> kMeasureTypes = {{
    {"Vantora Measure", MeasureType::ModelMeasure},
    {"EnergyPlus Measure", MeasureType::EnergyPlusMeasure},
    {"Reporting Measure", MeasureType::ReportingMeasure},
    {"Utility Measure", MeasureType::UtilityMeasure},
  }};
  // The combo box offers the first three.
  constexpr int kOfferedTypes = 3;

  // Filled in for a new measure; a copy takes the texts of its source instead. writeMeasure() does
  // not check whether the user edited them, so an untouched text is stored as the description.
  const char* kDefaultDescription =
    "Replace this text with an explanation of what the measure does in terms that can be understood by a general "
    "building professional audience (building owners, architects, engineers, contractors, etc.).  This description "
    "will be used to create reports aimed at convincing the owner and/or design team to implement the measure in the "
    "actual building design.  For this reason, the description may include details about how the measure would be "
    "implemented, along with explanations of qualitative benefits associated with the measure.  It is good practice "
    "to include citations in the measure if the description is taken from a known source or if specific benefits are "
    "listed.";
  const char* kDefaultModelerDescription =
    "Replace this text with an explanation for the energy modeler specifically.  It should explain how the measure is "
    "modeled, including any requirements about how the baseline model must be set up, major assumptions, citations of "
    "references to applicable modeling resources, etc.  The energy modeler should be able to read this description "
    "and understand what changes the measure is making to the model and why these changes are being made.  Because "
    "the Modeler Description is written for an expert audience, using common abbreviations for brevity is good "
    "practice.";

  // The marks of both check lists end up in one attribute vector, where these names tell a tool
  // from a use case.
  const char* kSoftwareToolAttribute = "Intended Software Tool";
  const char* kUseCaseAttribute = "Intended Use Case";

  QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("H2"));
    return label;
  }

  // When the text is not in the list, findText() gives -1, which leaves the combo box with no
  // selection and an empty current text. "Utility Measure" is such a case, since the type box
  // offers just the first three types.
  void selectExactly(QComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
  }

  // Creating an item with the list as its parent appends it and makes the list its owner. The
  // flags leave out selecting and editing, so a row can only be ticked.
  void fillCheckList(QListWidget* list, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      auto* item = new QListWidgetItem(toQString(text), list);
      item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
      item->setCheckState(Qt::Unchecked);
    }
  }

  // Sets every row, not just the listed ones, so the default marks from buildForm() do not survive
  // in a copy. Texts that have no row are ignored.
  void checkExactly(QListWidget* list, const std::vector<std::string>& texts) {
    for (int i = 0; i < list->count(); ++i) {
      QListWidgetItem* item = list->item(i);
      const bool listed = std::find(texts.begin(), texts.end(), toString(item->text())) != texts.end();
      item->setCheckState(listed ? Qt::Checked : Qt::Unchecked);
    }
  }

  // Each checked row gives one attribute, so two checked tools become two attributes with the same
  // name and different values.
  std::vector<Attribute> checkedAttributes(QListWidget* list, const char* name) {
    std::vector<Attribute> attributes;
    for (int i = 0; i < list->count(); ++i) {
      if (list->item(i)->checkState() == Qt::Checked) {
        attributes.emplace_back(name, toString(list->item(i)->text()));
      }
    }
    return attributes;
  }

  // Tests each QChar by its Unicode class, so accented and non-Latin letters count. An empty text
  // or one like "--- !" gives false.
  bool hasLetterOrDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
  }

  // A folder that does not exist is no error for remove_all(), so this can be called whether or
  // not writing got as far as creating it. A failed removal is just logged, because the callers
  // tell the user about the failure itself.
  void removeFolder(const path& folder) {
    boost::system::error_code ec;
    boost::filesystem::remove_all(folder, ec);
    if (ec) {
      logFree(Warn, kChannel, "Could not remove the half-made measure folder '" + toString(folder) + "': " + ec.message());
    }
  }

}  // namespace

QMXMeasureDialog::QMXMeasureDialog(QWidget* parent) : VTDialog(false, parent) {
  setWindowTitle(QStringLiteral("Create New Measure"));
  buildForm();
  // The handlers are connected by now, so setting the name also fills the class name label and
  // enables the OK button.
  m_nameLineEdit->setText(QStringLiteral("New Measure"));
  m_descriptionTextEdit->setPlainText(QString::fromLatin1(kDefaultDescription));
  m_modelerDescriptionTextEdit->setPlainText(QString::fromLatin1(kDefaultModelerDescription));
  m_firstLevelTaxonomyComboBox->setCurrentIndex(0);
  // Selecting the entry already selected emits nothing.
  firstLevelTaxonomyChanged(m_firstLevelTaxonomyComboBox->currentText());
}

// Keeps its own copy of the measure, so the caller's object need not outlive the dialog. A set
// m_qmxMeasure is also what makes writeMeasure() clone instead of starting afresh.
QMXMeasureDialog::QMXMeasureDialog(const QMXMeasure& measure, QWidget* parent)
  : VTDialog(false, parent), m_qmxMeasure(measure) {
  setWindowTitle(QStringLiteral("Copy Measure"));
  buildForm();
  fillFrom(measure);
}

QSize QMXMeasureDialog::sizeHint() const {
  return {770, 540};
}

// Has to run before anything else uses the widget members, which are null until then. It sets the
// defaults that both kinds of form start from; fillFrom() then overrides them for a copy.
void QMXMeasureDialog::buildForm() {
  cancelButton()->setText(QStringLiteral("Cancel"));
  cancelButton()->setMinimumHeight(34);
  // With Cancel as the default button, Enter in the name field presses Cancel and not the button
  // that creates the measure.
  cancelButton()->setDefault(true);
  okButton()->setText(QStringLiteral("Create Measure and \n Open for Editing"));
  okButton()->setMinimumHeight(34);
  okButton()->setDefault(false);

  auto* form = new QVBoxLayout();
  form->setContentsMargins(0, 0, 0, 0);
  upperLayout()->addLayout(form);
  upperLayout()->addStretch();

  form->addWidget(caption(QStringLiteral("Name:"), this));
  m_nameLineEdit = new QLineEdit(this);
  form->addWidget(m_nameLineEdit);

  auto* classRow = new QHBoxLayout();
  classRow->addWidget(caption(QStringLiteral("Class Name:"), this));
  m_classNameLabel = new QLabel(this);
  classRow->addWidget(m_classNameLabel);
  classRow->addStretch();
  form->addLayout(classRow);
  form->addSpacing(10);

  // The member pointer is passed by reference so that the new editor is stored in it. Pasted text
  // loses its formatting, and Tab moves to the next field instead of being typed into the text.
  const auto addTextEdit = [&](const QString& title, QTextEdit*& edit) {
    form->addWidget(caption(title, this));
    edit = new QTextEdit(this);
    edit->setAcceptRichText(false);
    edit->setTabChangesFocus(true);
    form->addWidget(edit);
    form->addSpacing(10);
  };
  addTextEdit(QStringLiteral("Description:"), m_descriptionTextEdit);
  addTextEdit(QStringLiteral("Modeler Description:"), m_modelerDescriptionTextEdit);

  auto* typeRow = new QHBoxLayout();
  auto* typeColumn = new QVBoxLayout();
  typeColumn->addWidget(caption(QStringLiteral("Measure Type:"), this));
  m_measureTypeComboBox = new QComboBox(this);
  for (int i = 0; i < kOfferedTypes; ++i) {
    m_measureTypeComboBox->addItem(QString::fromLatin1(kMeasureTypes[i].first));
  }
  m_measureTypeComboBox->setCurrentIndex(0);
  typeColumn->addWidget(m_measureTypeComboBox);
  typeColumn->addSpacing(10);
  typeRow->addLayout(typeColumn);

  auto* taxonomyColumn = new QVBoxLayout();
  taxonomyColumn->addWidget(caption(QStringLiteral("Taxonomy:"), this));
  auto* taxonomyRow = new QHBoxLayout();
  m_firstLevelTaxonomyComboBox = new QComboBox(this);
  for (const std::string& term : QMXMeasure::suggestedFirstLevelTaxonomyTerms()) {
    m_firstLevelTaxonomyComboBox->addItem(toQString(term));
  }
  m_secondLevelTaxonomyComboBox = new QComboBox(this);
  taxonomyRow->addWidget(m_firstLevelTaxonomyComboBox);
  taxonomyRow->addWidget(m_secondLevelTaxonomyComboBox);
  taxonomyColumn->addLayout(taxonomyRow);
  taxonomyColumn->addSpacing(10);
  typeRow->addLayout(taxonomyColumn);
  form->addLayout(typeRow);

  auto* listRow = new QHBoxLayout();
  auto* toolsColumn = new QVBoxLayout();
  toolsColumn->addWidget(caption(QStringLiteral("Intended Software Tools:"), this));
  m_intendedSoftwareToolsListWidget = new QListWidget(this);
  fillCheckList(m_intendedSoftwareToolsListWidget, QMXMeasure::suggestedIntendedSoftwareTools());
  // Tools start out checked except for this one, while the use cases below keep the unchecked
  // state from fillCheckList().
  for (int i = 0; i < m_intendedSoftwareToolsListWidget->count(); ++i) {
    QListWidgetItem* item = m_intendedSoftwareToolsListWidget->item(i);
    item->setCheckState(item->text() == QStringLiteral("Analysis Spreadsheet") ? Qt::Unchecked : Qt::Checked);
  }
  toolsColumn->addWidget(m_intendedSoftwareToolsListWidget);
  listRow->addLayout(toolsColumn);
  auto* useColumn = new QVBoxLayout();
  useColumn->addWidget(caption(QStringLiteral("Intended Use Cases:"), this));
  m_intendedUseCasesListWidget = new QListWidget(this);
  fillCheckList(m_intendedUseCasesListWidget, QMXMeasure::suggestedIntendedUseCases());
  useColumn->addWidget(m_intendedUseCasesListWidget);
  listRow->addLayout(useColumn);
  form->addLayout(listRow);

  // Connected last on purpose of order: adding the first entry to an empty combo box already
  // changes its current text. Connected earlier, measureTypeChanged() would run while the taxonomy
  // box and the tools list are still null.
  connect(m_nameLineEdit, &QLineEdit::textChanged, this, &QMXMeasureDialog::nameChanged);
  connect(m_measureTypeComboBox, &QComboBox::currentTextChanged, this, &QMXMeasureDialog::measureTypeChanged);
  connect(m_firstLevelTaxonomyComboBox, &QComboBox::currentTextChanged, this,
          &QMXMeasureDialog::firstLevelTaxonomyChanged);

  setWindowModality(Qt::ApplicationModal);
  setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
}

// The handlers are live here, so the order counts. Choosing the type can make measureTypeChanged()
// reset the first-level term and the "Apply Measure Now" mark; the taxonomy and the check lists
// therefore come after it, or the source's values would be lost.
void QMXMeasureDialog::fillFrom(const QMXMeasure& measure) {
  m_nameLineEdit->setText(toQString(measure.displayName() + " Copy"));
  m_descriptionTextEdit->setPlainText(toQString(measure.description()));
  m_modelerDescriptionTextEdit->setPlainText(toQString(measure.modelerDescription()));

  QString typeText;
  for (const auto& [text, type] : kMeasureTypes) {
    if (type == measure.measureType()) {
      typeText = QString::fromLatin1(text);
    }
  }
  selectExactly(m_measureTypeComboBox, typeText);

  // "A.B" gives the parts "A" and "B"; further parts are not used. An empty tag still gives one
  // part, the empty text, so the first-level box then normally ends up without a selection.
  const QStringList parts = toQString(measure.taxonomyTag()).split(QLatin1Char('.'));
  if (!parts.isEmpty()) {
    selectExactly(m_firstLevelTaxonomyComboBox, parts[0]);
    // If the term was already selected, no signal came and the second-level box would still be
    // empty. Running twice does no harm, as the handler clears the box first. The second-level
    // term below can be found only after this.
    firstLevelTaxonomyChanged(m_firstLevelTaxonomyComboBox->currentText());
  }
  if (parts.size() >= 2) {
    selectExactly(m_secondLevelTaxonomyComboBox, parts[1]);
  }

  checkExactly(m_intendedSoftwareToolsListWidget, measure.intendedSoftwareTools());
  checkExactly(m_intendedUseCasesListWidget, measure.intendedUseCases());
}

// The label is for display; writeMeasure() derives the class name again from the name itself.
void QMXMeasureDialog::nameChanged(const QString& text) {
  m_classNameLabel->setText(toQString(QMXMeasure::makeClassName(toString(text))));
  // A name without a letter or digit would only give the placeholder class.
  okButton()->setEnabled(hasLetterOrDigit(text));
}

// Rebuilds the second-level box from scratch. A term without second-level terms leaves it empty
// and disabled, which writeMeasure() takes as a tag of one part.
void QMXMeasureDialog::firstLevelTaxonomyChanged(const QString& text) {
  m_secondLevelTaxonomyComboBox->clear();
  m_secondLevelTaxonomyComboBox->setEnabled(false);
  const std::vector<std::string> terms = QMXMeasure::suggestedSecondLevelTaxonomyTerms(toString(text));
  if (!terms.empty()) {
    for (const std::string& term : terms) {
      m_secondLevelTaxonomyComboBox->addItem(toQString(term));
    }
    m_secondLevelTaxonomyComboBox->setCurrentIndex(0);
    m_secondLevelTaxonomyComboBox->setEnabled(true);
  }
}

// Moves the taxonomy and one check mark to the defaults of the chosen type, replacing what the
// user had picked there. Going from "Reporting Measure" to "EnergyPlus Measure", for instance,
// selects the first taxonomy term and unchecks "Apply Measure Now". A first-level term that
// changes here refreshes the second level through its own signal.
void QMXMeasureDialog::measureTypeChanged(const QString& text) {
  if (text == QStringLiteral("Reporting Measure")) {
    selectExactly(m_firstLevelTaxonomyComboBox, QStringLiteral("Reporting"));
  } else {
    m_firstLevelTaxonomyComboBox->setCurrentIndex(0);
  }
  const bool applyNow = text == QStringLiteral("Vantora Measure");
  for (int i = 0; i < m_intendedSoftwareToolsListWidget->count(); ++i) {
    QListWidgetItem* item = m_intendedSoftwareToolsListWidget->item(i);
    if (item->text().compare(QStringLiteral("Apply Measure Now"), Qt::CaseInsensitive) == 0) {
      item->setCheckState(applyNow ? Qt::Checked : Qt::Unchecked);
    }
  }
}

void QMXMeasureDialog::refuse(const QString& reason) {
  DialogService::instance().plainTextBox(QMessageBox::Information, this, QStringLiteral("Cannot Create Measure"),
                                         reason);
}

boost::optional<QMXMeasure> QMXMeasureDialog::createMeasure() {
  const path userDir = userMeasuresDir();
  // Comes before the search for a free folder, because exists() also gives false when the path
  // cannot be examined, and an unreachable drive would look like a free name.
  if (isNetworkPath(userDir) && !isNetworkPathAvailable(userDir)) {
    refuse(QStringLiteral("Your My Measures Directory appears to be on a network drive that is not currently "
                          "available.\nYou can change your specified My Measures Directory using "
                          "'Preferences->Change My Measures Directory'."));
    return boost::none;
  }

  const std::string name = toString(m_nameLineEdit->text());
  const std::string lowerClassName = toUnderscoreCase(QMXMeasure::makeClassName(name));
  // The OK button is already disabled for such a name, but this method is public and can be called
  // without the button.
  if (!hasLetterOrDigit(m_nameLineEdit->text())) {
    refuse(QStringLiteral("The name needs at least one letter or digit."));
    return boost::none;
  }
  path folder = userDir / lowerClassName;
  boost::system::error_code ec;
  // If "new_measure" and "new_measure 1" are taken, the result is "new_measure 2". The number goes
  // into the folder name alone; the display name and class name stay as typed and derived, so
  // several measures may share them. Nothing is created yet.
  for (unsigned number = 1; boost::filesystem::exists(folder, ec); ++number) {
    folder = userDir / (lowerClassName + " " + std::to_string(number));
  }
  return writeMeasure(name, folder);
}

// The folder must not exist beforehand or must hold nothing of value: every failure below removes
// it with all its contents. The form is read completely before the two paths part, so a new
// measure and a copy get their values from the same widgets.
boost::optional<QMXMeasure> QMXMeasureDialog::writeMeasure(const std::string& name, const path& folder) {
  const std::string className = QMXMeasure::makeClassName(name);
  const std::string lowerClassName = toUnderscoreCase(className);
  const std::string description = toString(m_descriptionTextEdit->toPlainText());
  const std::string modelerDescription = toString(m_modelerDescriptionTextEdit->toPlainText());

  MeasureType measureType = MeasureType::ModelMeasure;
  for (const auto& [text, type] : kMeasureTypes) {
    if (m_measureTypeComboBox->currentText() == QString::fromLatin1(text)) {
      measureType = type;
    }
  }

  // Joins the terms in the form that fillFrom() splits again: "A" and "B" give "A.B", and an empty
  // second box gives just "A".
  std::string taxonomyTag = toString(m_firstLevelTaxonomyComboBox->currentText());
  if (!m_secondLevelTaxonomyComboBox->currentText().isEmpty()) {
    taxonomyTag += "." + toString(m_secondLevelTaxonomyComboBox->currentText());
  }

  std::vector<Attribute> attributes = checkedAttributes(m_intendedSoftwareToolsListWidget, kSoftwareToolAttribute);
  // The returned vector lives until the loop ends, so its elements can be moved out.
  for (Attribute& attribute : checkedAttributes(m_intendedUseCasesListWidget, kUseCaseAttribute)) {
    attributes.push_back(std::move(attribute));
  }

  if (!m_qmxMeasure) {
    // Failure can arrive as an exception or as false from save(); both ways remove the folder,
    // tell the user and give an empty result.
    try {
      // A new measure is written in Ruby, whereas a copy keeps the language of its source.
      QMXMeasure measure(name, className, folder, taxonomyTag, measureType, description, modelerDescription,
                         MeasureLanguage::Ruby);
      for (const Attribute& attribute : attributes) {
        measure.addAttribute(attribute);
      }
      if (!measure.save()) {
        removeFolder(folder);
        refuse(QStringLiteral("The measure could not be saved in '%1'.").arg(toQString(folder)));
        return boost::none;
      }
      return measure;
    } catch (const std::exception& e) {
      removeFolder(folder);
      refuse(QStringLiteral("The measure could not be created in '%1':\n%2").arg(toQString(folder), toQString(std::string(e.what()))));
      return boost::none;
    }
  }

  const QMXMeasure& source = *m_qmxMeasure;
  boost::optional<QMXMeasure> copy = source.clone(folder);
  // A clone that failed midway may have left files behind, so the folder is cleared here too.
  if (!copy) {
    removeFolder(folder);
    refuse(QStringLiteral("The measure '%1' could not be copied to '%2'.")
             .arg(toQString(source.displayName()), toQString(folder)));
    return boost::none;
  }
  // Gives the copy an identity of its own, apart from the measure it was cloned from.
  copy->changeUID();
  // The arguments come in pairs of old and new value: type, language and class name, followed by
  // the new texts. The language is passed twice because it does not change.
  bool ok = copy->updateMeasureScript(source.measureType(), measureType, source.language(), source.language(),
                                      source.className(), className, name, description, modelerDescription);
  // The call stands left of && so that it runs even when the script update failed; the other way
  // round it would be skipped. The save() below follows the same pattern, and the collected result
  // is judged once at the end.
  ok = copy->updateMeasureTests(source.className(), className) && ok;
  // Follows the script and test updates, so it looks at the files after they were rewritten.
  copy->checkForUpdatesFiles();
  // The name is the underscore form of the class name, without the number the folder may carry;
  // the text the user typed becomes the display name.
  copy->setName(lowerClassName);
  copy->setClassName(className);
  copy->setDisplayName(name);
  copy->setDescription(description);
  copy->setModelerDescription(modelerDescription);
  // The form has no fields for arguments, so they are taken from the source.
  copy->setArguments(source.arguments());
  copy->setTaxonomyTag(taxonomyTag);
  copy->setMeasureType(measureType);
  for (const Attribute& attribute : attributes) {
    copy->addAttribute(attribute);
  }
  // Saving comes last so that it takes in everything set above.
  ok = copy->save() && ok;
  if (!ok) {
    // A half-rewritten copy would be listed as a measure of its own.
    removeFolder(folder);
    refuse(QStringLiteral("The copy of '%1' could not be rewritten for its new name; nothing was kept.")
             .arg(toQString(source.displayName())));
    return boost::none;
  }
  return copy;
}

}  // namespace vantora
