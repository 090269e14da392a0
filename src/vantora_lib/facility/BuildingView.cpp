/*
 * Builds the form for the model's building and ties it to one Building object at a time. The
 * constructor lays out the editors and then attaches the building it finds; attach binds the
 * editors and shows the form, and detach undoes this and shows the blank page. The three drop
 * zones share one controller class that works through a BuildingReference, so its subclasses
 * differ only in the reference they pass. The two standards boxes are not bound but filled by
 * hand, with slots writing their text back. A change of building must go through detach before
 * attach.
 */
#include "BuildingView.hpp"

#include <vantora_lib/constructions/StandardsBoxes.hpp>
#include <shared_gui_components/DropAdditions.hpp>
#include <vantora_lib/pages/PageParts.hpp>

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/dropzones/VTDropZone.hpp>
#include <shared_gui_components/editors/VTIntegerEdit2.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/core/ComponentData.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/idd/BuildingField.hpp>

#include <boost/assert.hpp>
#include <boost/current_function.hpp>

#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vantora {

namespace {

  // Getter, setter and reset are template arguments, so the lambdas need no captures and convert
  // to the plain function pointers of BuildingReference. Each set of arguments has its own static
  // object, which lasts until the program ends; the controllers can therefore hold it by
  // reference.
  template <typename R, auto Get, auto Set, auto Reset, int Index, bool Components>
  const BuildingReference& referenceOf() {
    static const BuildingReference reference{
      [](const model::Building& building) -> std::optional<model::ModelObject> {
        if (auto object = (building.*Get)()) {
          return model::ModelObject(*object);
        }
        return std::nullopt;
      },
      [](model::Building& building, const model::ModelObject& object) {
        const auto typed = object.optionalCast<R>();
        // An object of another type stops at the empty cast, before the building is touched.
        return typed && (building.*Set)(*typed);
      },
      [](model::Building& building) { (building.*Reset)(); },
      [](const model::ModelObject& object) { return object.optionalCast<R>().has_value(); }, Index, Components};
    return reference;
  }

  using B = model::Building;

}  // namespace

std::optional<model::Building> BuildingReferenceController::building() const {
  // An attached object with a null handle counts as no building. Each caller then does nothing or
  // reports an empty list.
  if (!m_modelObject || m_modelObject->handle().isNull()) {
    return std::nullopt;
  }
  return m_modelObject->optionalCast<model::Building>();
}

// Gives one id or none, as the building has a single reference of this kind. An empty list is what
// clears the zone.
std::vector<VTItemId> BuildingReferenceController::makeVector() {
  if (const auto b = building()) {
    if (const auto object = m_reference.get(*b)) {
      return {itemIdFromModelObject(*object, false)};
    }
  }
  return {};
}

void BuildingReferenceController::onRemoveItem(VTItem* /*item*/) {
  if (auto b = building()) {
    // Which item was removed does not matter, since the zone holds one at most. Nothing is
    // reported here; the zone is refreshed when the field's change reaches onChangeRelationship.
    m_reference.reset(*b);
  }
}

void BuildingReferenceController::onReplaceItem(VTItem* /*currentItem*/, const VTItemId& replacementItemId) {
  // Setting the reference overwrites the former one, so a replacement needs no removal first.
  onDrop(replacementItemId);
}

void BuildingReferenceController::onDrop(const VTItemId& itemId) {
  auto b = building();
  if (!b) {
    return;
  }
  // An id that resolves to a model object is handled here; otherwise the id is tried as a
  // component further down.
  if (auto object = getModelObject(itemId)) {
    // The kind is checked before any copying, so a wrong drop adds nothing to the model.
    if (!m_reference.isKind(*object)) {
      return;
    }
    DropAdditions additions(b->model());
    if (fromComponentLibrary(itemId)) {
      // From here on the object is the copy in the building's own model, and that copy is what the
      // building refers to.
      object = additions.copyIn(*object);
    }
    // A refused object takes its library copy back out of the model.
    if (!m_reference.set(*b, *object)) {
      additions.removeAdded();
    }
    return;
  }
  // Of the three references only the space type takes components, so a component dropped on either
  // default set ends here.
  if (!m_reference.takesComponents) {
    return;
  }
  const auto component = getComponent(itemId);
  // The component's primary object is tested before insertion, again so that a wrong kind leaves
  // the model as it was.
  if (!component || !m_reference.isKind(component->primaryObject())) {
    return;
  }
  DropAdditions additions(b->model());
  const auto data = additions.insert(*component);
  // A failed insertion and a refused object share one way out, which takes back whatever the
  // insertion had added.
  if (!data || !m_reference.set(*b, data->primaryComponentObject())) {
    additions.removeAdded();
  }
}

void BuildingReferenceController::onChangeRelationship(const model::ModelObject& /*modelObject*/, int index,
                                                       Handle /*newHandle*/, Handle /*oldHandle*/) {
  // The building has several reference fields, and only a change of this controller's own one
  // reports again. The handles are not needed, because makeVector reads the current value afresh.
  if (index == m_reference.fieldIndex) {
    emit itemIds(makeVector());
  }
}

// The final true lets online components be dropped here as well as model objects.
BuildingSpaceTypeVectorController::BuildingSpaceTypeVectorController()
  : BuildingReferenceController(referenceOf<model::SpaceType, &B::spaceType, &B::setSpaceType, &B::resetSpaceType,
                                            BuildingField::SpaceTypeName, true>()) {}

BuildingDefaultConstructionSetVectorController::BuildingDefaultConstructionSetVectorController()
  : BuildingReferenceController(
    referenceOf<model::DefaultConstructionSet, &B::defaultConstructionSet, &B::setDefaultConstructionSet,
                &B::resetDefaultConstructionSet, BuildingField::DefaultConstructionSetName, false>()) {}

BuildingDefaultScheduleSetVectorController::BuildingDefaultScheduleSetVectorController()
  : BuildingReferenceController(
    referenceOf<model::DefaultScheduleSet, &B::defaultScheduleSet, &B::setDefaultScheduleSet,
                &B::resetDefaultScheduleSet, BuildingField::DefaultScheduleSetName, false>()) {}

namespace {

  QLabel* fieldLabel(const char* text, bool bold, bool standards) {
    auto* label = new QLabel(QString::fromLatin1(text));
    if (bold) {
      label->setStyleSheet(QStringLiteral("QLabel { font: bold; }"));
    }
    if (standards) {
      // The object name lets a style sheet pick out these labels.
      label->setObjectName(QStringLiteral("StandardsInfo"));
    }
    return label;
  }

  // A label over its editor, in one cell of the form.
  void addField(QGridLayout& grid, int row, int column, QLabel* label, QWidget* editor, bool stretch = true,
                int columnSpan = 1) {
    auto* box = new QVBoxLayout();
    box->addWidget(label);
    box->addWidget(editor);
    // The stretch takes up spare height below the editor, keeping label and editor together at the
    // top when the neighbouring cell is taller.
    if (stretch) {
      box->addStretch();
    }
    grid.addLayout(box, row, column, 1, columnSpan);
  }

  VTDropZone* referenceZone(VTVectorController* controller) {
    auto* zone = new VTDropZone(controller, QStringLiteral("Drag From Library"), QSize(0, 0), true);
    // The zone may stand empty and holds one item at most, matching a reference that is either
    // unset or names one object.
    zone->setMinItems(0);
    zone->setMaxItems(1);
    zone->setItemsAcceptDrops(true);
    return zone;
  }

  VTIntegerEdit2* countEdit() {
    auto* edit = new VTIntegerEdit2();
    // Counts may be zero but not negative.
    edit->intValidator()->setBottom(0);
    return edit;
  }

  // Entry 1 when the value is the first suggestion, as the SDK lists it; a
  // value it does not list shows as typed text rather than as a wrong entry.
  void fillSuggestions(QComboBox& box, const std::vector<std::string>& suggestions,
                       const std::optional<std::string>& value, const char* emptyCheck) {
    box.clear();
    // The blank entry takes index 0, so the suggestions start at 1. Choosing it gives an empty
    // text, which the edit slots turn into a reset of the tag.
    box.addItem(QString());
    for (const std::string& suggestion : suggestions) {
      box.addItem(toQString(suggestion));
    }
    if (!value) {
      box.setCurrentIndex(0);
      return;
    }
    if (suggestions.empty()) {
      // Called directly rather than through the macro, so that the report carries the caller's own
      // condition instead of this helper's. Should the handler return, the value still ends up as
      // typed text.
      boost::assertion_failed(emptyCheck, BOOST_CURRENT_FUNCTION, __FILE__, __LINE__);
    }
    // With suggestions A and B, the value B is found at 2 and selected, while X gives -1 and is
    // shown as typed text. Index 0 is not accepted as a match because it is the blank entry.
    const int found = box.findText(toQString(*value), Qt::MatchExactly);
    if (found > 0) {
      box.setCurrentIndex(found);
    } else {
      // The index is cleared first because changing it also changes the edit text; the other way
      // round the value would be wiped.
      box.setCurrentIndex(-1);
      box.setEditText(toQString(*value));
    }
  }

}  // namespace

BuildingInspectorView::BuildingInspectorView(bool isIP, const model::Model& model, QWidget* parent)
  : ModelObjectInspectorView(model, true, parent), m_isIP(isIP) {
  // The blank page must be added first: detach shows index 0 and attach shows index 1.
  stackedWidget()->addWidget(new QWidget());
  auto* form = new QWidget();
  stackedWidget()->addWidget(form);
  stackedWidget()->setCurrentIndex(1);

  auto* grid = new QGridLayout(form);
  grid->setContentsMargins(7, 7, 7, 7);
  grid->setSpacing(14);

  m_nameEdit = new VTLineEdit2();
  // The name spans both columns of the form.
  addField(*grid, 0, 0, fieldLabel("Name: ", true, false), m_nameEdit, false, 2);
  grid->addWidget(standards::separatorLine(), 1, 0, 1, 2);
  auto* heading = new QLabel(QStringLiteral("Measure Tags (Optional):"));
  heading->setObjectName(QStringLiteral("H2"));
  grid->addWidget(heading, 2, 0);

  m_standardsTemplateComboBox = standards::suggestionBox();
  addField(*grid, 3, 0, fieldLabel("Standards Template: ", false, true), m_standardsTemplateComboBox);
  m_standardsBuildingTypeComboBox = standards::suggestionBox();
  addField(*grid, 3, 1, fieldLabel("Standards Building Type: ", false, true), m_standardsBuildingTypeComboBox);

  m_floorToCeilingHeightEdit = new VTQuantityEdit2("m", "m", "ft", m_isIP);
  // The two heights cannot be entered as negative values; the north axis below gets no such limit.
  m_floorToCeilingHeightEdit->doubleValidator()->setBottom(0);
  addField(*grid, 4, 0, fieldLabel("Nominal Floor to Ceiling Height: ", false, true), m_floorToCeilingHeightEdit);
  m_floorToFloorHeightEdit = new VTQuantityEdit2("m", "m", "ft", m_isIP);
  m_floorToFloorHeightEdit->doubleValidator()->setBottom(0);
  addField(*grid, 4, 1, fieldLabel("Nominal Floor to Floor Height: ", false, true), m_floorToFloorHeightEdit);

  m_standardsNumberOfStoriesEdit = countEdit();
  addField(*grid, 5, 0, fieldLabel("Standards Number of Stories: ", false, true), m_standardsNumberOfStoriesEdit);
  m_standardsNumberOfAboveGroundStoriesEdit = countEdit();
  addField(*grid, 5, 1, fieldLabel("Standards Number of Above Ground Stories: ", false, true),
           m_standardsNumberOfAboveGroundStoriesEdit);
  m_standardsNumberOfLivingUnitsEdit = countEdit();
  addField(*grid, 6, 0, fieldLabel("Standards Number of Living Units: ", false, true),
           m_standardsNumberOfLivingUnitsEdit);
  m_relocatableSwitch = new VTSwitch2();
  m_relocatableSwitch->makeTrueFalse();
  addField(*grid, 6, 1, fieldLabel("Relocatable: ", false, true), m_relocatableSwitch);

  grid->addWidget(standards::separatorLine(), 7, 0, 1, 2);

  m_northAxisEdit = new VTQuantityEdit2("deg", "deg", "deg", m_isIP);
  addField(*grid, 8, 0, fieldLabel("North Axis: ", true, false), m_northAxisEdit);
  // Each controller is made before its zone, which takes it as an argument. It is also kept in a
  // member so that attach and detach can switch its building.
  m_spaceTypeVectorController = new BuildingSpaceTypeVectorController();
  m_spaceTypeDropZone = referenceZone(m_spaceTypeVectorController);
  addField(*grid, 8, 1, fieldLabel("Space Type: ", true, false), m_spaceTypeDropZone);
  m_defaultConstructionSetVectorController = new BuildingDefaultConstructionSetVectorController();
  m_defaultConstructionSetDropZone = referenceZone(m_defaultConstructionSetVectorController);
  addField(*grid, 9, 0, fieldLabel("Default Construction Set: ", true, false), m_defaultConstructionSetDropZone);
  m_defaultScheduleSetVectorController = new BuildingDefaultScheduleSetVectorController();
  m_defaultScheduleSetDropZone = referenceZone(m_defaultScheduleSetVectorController);
  addField(*grid, 9, 1, fieldLabel("Default Schedule Set: ", true, false), m_defaultScheduleSetDropZone);

  // These are the rows that hold fields. Rows 1 and 7 are separator lines and row 2 is the
  // heading, so they keep their natural height.
  for (const int row : {0, 3, 4, 5, 6, 8, 9}) {
    grid->setRowMinimumHeight(row, 30);
  }
  grid->setColumnMinimumWidth(0, 80);
  grid->setColumnMinimumWidth(1, 80);
  // Column 2 and row 10 are empty and take all the spare room, which holds the fields at the top
  // left when the page grows.
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(10, 1);

  for (VTQuantityEdit2* edit : {m_floorToCeilingHeightEdit, m_floorToFloorHeightEdit, m_northAxisEdit}) {
    // The quantity edits follow a unit change by themselves, so switching units needs no new
    // binding.
    connect(this, &ModelObjectInspectorView::toggleUnitsClicked, edit, &VTQuantityEdit2::onUnitSystemChange);
  }
  // A click on a zone's item shows that object in the right column.
  for (VTDropZone* zone : {m_spaceTypeDropZone, m_defaultConstructionSetDropZone, m_defaultScheduleSetDropZone}) {
    connect(zone, &VTDropZone::itemClicked, this, &ModelObjectInspectorView::dropZoneItemClicked);
  }

  // This comes last because both attach and detach reach into the editors, zones and controllers
  // created above.
  const auto building = m_model.getConcreteModelObjects<model::Building>();
  if (building.empty()) {
    detach();
    return;
  }
  // More than one building would break the page's assumption that the first is the only one.
  BOOST_ASSERT(building.size() == 1);
  attach(building.front());
}

BuildingInspectorView::~BuildingInspectorView() {
  m_building.reset();
}

// Another kind of object leaves the page as it is.
void BuildingInspectorView::onSelectModelObject(const model::ModelObject& modelObject) {
  if (const auto building = modelObject.optionalCast<model::Building>()) {
    // The old bindings and box connections go before the new ones are made, even if the same
    // building is selected again.
    detach();
    attach(*building);
  }
}

void BuildingInspectorView::onClearSelection() {
  ModelObjectInspectorView::onClearSelection();
  detach();
}

void BuildingInspectorView::onUpdate() {}

void BuildingInspectorView::toggleUnits(bool displayIP) {
  // Only remembered for the next attach; the edits already on the page get the change through
  // toggleUnitsClicked.
  m_isIP = displayIP;
}

void BuildingInspectorView::attach(const model::Building& building) {
  // Set before the standards boxes are filled, since both populate methods read the building from
  // this member.
  m_building = building;
  // A non-const copy for the setters. The lambdas below each capture it by value, because they are
  // called after this method has returned and the local is gone.
  model::Building b = building;
  pages::bindName(*m_nameEdit, b);
  populateStandardsTemplates();
  populateStandardsBuildingTypes();
  // The list type is spelled out because the three controllers are of different classes and no
  // common type would be deduced.
  for (BuildingReferenceController* controller : std::initializer_list<BuildingReferenceController*>{
         m_spaceTypeVectorController, m_defaultConstructionSetVectorController, m_defaultScheduleSetVectorController}) {
    controller->attach(b);
    // Reporting follows attaching, as makeVector reads the building just attached.
    controller->reportItems();
  }
  // The lambdas that change the building are marked mutable, since a captured copy is otherwise
  // const and could not be used with a setter.
  m_northAxisEdit->bind(m_isIP, b,
                        {[b] { return b.northAxis(); }, [b](double value) mutable { return b.setNorthAxis(value); },
                         {.reset = [b]() mutable { b.resetNorthAxis(); },
                          .isDefaulted = [b] { return b.isNorthAxisDefaulted(); }}});

  using IntGet = std::optional<int> (B::*)() const;
  using IntSet = bool (B::*)(int);
  using Reset = void (B::*)();
  // The three counts differ only in their member functions, so these are passed as pointers and
  // one lambda does the binding. The getters return an optional, so an unset count is an empty
  // value and no defaulted check is supplied.
  const auto bindCount = [&b](VTIntegerEdit2& edit, IntGet get, IntSet set, Reset reset) {
    edit.bind(b, {[b, get] { return (b.*get)(); }, [b, set](int value) mutable { return (b.*set)(value); },
                  {.reset = [b, reset]() mutable { (b.*reset)(); }}});
  };
  bindCount(*m_standardsNumberOfLivingUnitsEdit, &B::standardsNumberOfLivingUnits,
            &B::setStandardsNumberOfLivingUnits, &B::resetStandardsNumberOfLivingUnits);
  bindCount(*m_standardsNumberOfStoriesEdit, &B::standardsNumberOfStories, &B::setStandardsNumberOfStories,
            &B::resetStandardsNumberOfStories);
  bindCount(*m_standardsNumberOfAboveGroundStoriesEdit, &B::standardsNumberOfAboveGroundStories,
            &B::setStandardsNumberOfAboveGroundStories, &B::resetStandardsNumberOfAboveGroundStories);

  // The setter yields no result, and no reset is supplied for the switch, only the check that
  // tells a default from a set value.
  m_relocatableSwitch->bind(b, {[b] { return b.relocatable(); },
                                [b](bool value) mutable { b.setRelocatableNoFail(value); },
                                {.isDefaulted = [b] { return b.isRelocatableDefaulted(); }}});

  using HeightGet = std::optional<double> (B::*)() const;
  using HeightSet = bool (B::*)(double);
  // The same scheme as bindCount, plus the unit system in force at the time of binding.
  const auto bindHeight = [this, &b](VTQuantityEdit2& edit, HeightGet get, HeightSet set, Reset reset) {
    edit.bind(m_isIP, b,
              {[b, get] { return (b.*get)(); }, [b, set](double value) mutable { return (b.*set)(value); },
               {.reset = [b, reset]() mutable { (b.*reset)(); }}});
  };
  bindHeight(*m_floorToCeilingHeightEdit, &B::nominalFloortoCeilingHeight, &B::setNominalFloortoCeilingHeight,
             &B::resetNominalFloortoCeilingHeight);
  bindHeight(*m_floorToFloorHeightEdit, &B::nominalFloortoFloorHeight, &B::setNominalFloortoFloorHeight,
             &B::resetNominalFloortoFloorHeight);
  // The form is shown only once everything on it belongs to the new building.
  stackedWidget()->setCurrentIndex(1);
}

void BuildingInspectorView::detach() {
  // Emptied first, so an edit slot that still runs during the steps below finds no building and
  // writes nothing.
  m_building.reset();
  stackedWidget()->setCurrentIndex(0);
  m_nameEdit->unbind();
  for (QComboBox* box : {m_standardsTemplateComboBox, m_standardsBuildingTypeComboBox}) {
    // Cuts just the connections from the box to this view, and does so before clearing, which
    // would otherwise be reported as an edit to an empty text. The populate methods connect again
    // on the next attach.
    disconnect(box, nullptr, this, nullptr);
    box->clear();
  }
  // The controllers let go of the building before they report below, so that makeVector finds
  // nothing and gives empty lists.
  m_spaceTypeVectorController->detach();
  m_defaultConstructionSetVectorController->detach();
  m_defaultScheduleSetVectorController->detach();
  // The zones show nothing of the former building.
  m_spaceTypeVectorController->reportItems();
  m_defaultConstructionSetVectorController->reportItems();
  m_defaultScheduleSetVectorController->reportItems();
  m_northAxisEdit->unbind();
  m_standardsNumberOfLivingUnitsEdit->unbind();
  m_standardsNumberOfStoriesEdit->unbind();
  m_standardsNumberOfAboveGroundStoriesEdit->unbind();
  m_relocatableSwitch->unbind();
  m_floorToCeilingHeightEdit->unbind();
  m_floorToFloorHeightEdit->unbind();
}

// Typing writes each edit; only a chosen entry rebuilds the lists, since an
// editable box reports every keystroke as a change of its current text too.
void BuildingInspectorView::populateStandardsTemplates() {
  // Without this, clearing the box while a building is attached would reach editStandardsTemplate
  // with an empty text and reset the very tag about to be shown. It also keeps repeated calls from
  // stacking up connections.
  disconnect(m_standardsTemplateComboBox, nullptr, this, nullptr);
  m_standardsTemplateComboBox->clear();
  if (m_building) {
    // The suggestions are asked of the building on each call, so they reflect the tags it has at
    // that moment.
    fillSuggestions(*m_standardsTemplateComboBox, m_building->suggestedStandardsTemplates(),
                    m_building->standardsTemplate(), "!suggestedStandardsTemplates.empty()");
  }
  // Connected only after filling, so that selecting the entry or setting the edit text is not
  // written back. textActivated comes from a user's choice alone, while editTextChanged comes with
  // every change of the text.
  connect(m_standardsTemplateComboBox, &QComboBox::textActivated, this,
          &BuildingInspectorView::standardsTemplateChanged);
  connect(m_standardsTemplateComboBox, &QComboBox::editTextChanged, this,
          &BuildingInspectorView::editStandardsTemplate);
}

void BuildingInspectorView::populateStandardsBuildingTypes() {
  // Same order as for the templates: disconnect, clear, fill, connect. Otherwise clearing the box
  // would reset the building type.
  disconnect(m_standardsBuildingTypeComboBox, nullptr, this, nullptr);
  m_standardsBuildingTypeComboBox->clear();
  if (m_building) {
    fillSuggestions(*m_standardsBuildingTypeComboBox, m_building->suggestedStandardsBuildingTypes(),
                    m_building->standardsBuildingType(), "!suggestedStandardsBuildingTypes.empty()");
  }
  connect(m_standardsBuildingTypeComboBox, &QComboBox::textActivated, this,
          &BuildingInspectorView::standardsBuildingTypeChanged);
  connect(m_standardsBuildingTypeComboBox, &QComboBox::editTextChanged, this,
          &BuildingInspectorView::editStandardsBuildingType);
}

void BuildingInspectorView::editStandardsTemplate(const QString& text) {
  if (!m_building) {
    return;
  }
  const std::string value = toString(text);
  // An emptied box unsets the tag rather than storing an empty string, so the next filling shows
  // the blank entry. While typing, each keystroke is written: for 90 the building gets 9 and then
  // 90.
  if (value.empty()) {
    m_building->resetStandardsTemplate();
  } else {
    m_building->setStandardsTemplate(value);
  }
}

void BuildingInspectorView::standardsTemplateChanged(const QString& text) {
  // The choice is written first, so that both lists are then filled from the suggestions that go
  // with the new template.
  editStandardsTemplate(text);
  if (m_building) {
    populateStandardsTemplates();
    // The building type list is rebuilt as well; a type that is no longer suggested stays set and
    // shows as typed text.
    populateStandardsBuildingTypes();
  }
}

void BuildingInspectorView::editStandardsBuildingType(const QString& text) {
  if (!m_building) {
    return;
  }
  const std::string value = toString(text);
  // As with the template, an empty text unsets the tag, and this runs on each keystroke without
  // rebuilding a list.
  if (value.empty()) {
    m_building->resetStandardsBuildingType();
  } else {
    m_building->setStandardsBuildingType(value);
  }
}

void BuildingInspectorView::standardsBuildingTypeChanged(const QString& text) {
  editStandardsBuildingType(text);
  if (m_building) {
    // Only this box's own list is rebuilt; a chosen building type leaves the template list as it
    // stands.
    populateStandardsBuildingTypes();
  }
}

}  // namespace vantora
