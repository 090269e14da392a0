// Column concepts over real spaces, space types, stories and colours: the
// row proxy's casts, each kind's operations and click focus, sub-row data
// sources and the grid's choice columns.

#include "src/shared_gui_components/BoundEditorSupport.hpp"

#include <shared_gui_components/editors/VTConcepts.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>

#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/RenderingColor.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

using namespace vantora;
using vantora::test::LogCapture;

namespace {

// Each test gets a new model holding two spaces, two space types and a story. A test builds a
// concept from callables that take a row pointer, wraps one of these objects in a ConceptProxy as
// the row, and calls the concept with it. The wrapped object and the fixture's member are handles
// to the same model object, so a write through the concept can be checked on the member directly.
class Concepts : public ::testing::Test
{
 protected:
  Concepts() {
    // Tests rely on these names: "Lobby" has to be taken already for the unique-name test, and
    // "Corridor" and "Open Office" are the entries the choice columns list.
    space.setName("Office");
    otherSpace.setName("Lobby");
    spaceType.setName("Open Office");
    secondSpaceType.setName("Corridor");
  }

  // Has to stay the first member: the objects below are created inside it, and members are built
  // in the order they are declared and destroyed in reverse.
  model::Model model;
  model::Space space{model};
  model::Space otherSpace{model};
  model::SpaceType spaceType{model};
  model::SpaceType secondSpaceType{model};
  // Serves as the row of the colour test and elsewhere as an object of the wrong type, where a
  // space or a space type is wanted.
  model::BuildingStory story{model};
};

// A proxy may hold the object under its own type or as a plain ModelObject, and the cast has to
// find the space in both.
TEST_F(Concepts, proxyCastsItsObjectOrThrows) {
  EXPECT_EQ(ConceptProxy(space).cast<model::Space>(), space);
  // Here the proxy holds a ModelObject, not a Space, so the result depends on the object's real
  // type in the model.
  EXPECT_EQ(ConceptProxy(model::ModelObject(space)).cast<model::Space>(), space);
  EXPECT_EQ(ConceptProxy(space).cast<model::Space>().nameString(), "Office");

  // A ModelObject is held but the object is no space type, so the conversion fails with
  // std::bad_cast. The cases below fail one step earlier, at the proxy's content, and name
  // boost::bad_any_cast, which itself derives from std::bad_cast.
  EXPECT_THROW(ConceptProxy(model::ModelObject(space)).cast<model::SpaceType>(), std::bad_cast);
  // Neither the type asked for nor a ModelObject.
  EXPECT_THROW(ConceptProxy(spaceType).cast<model::Space>(), boost::bad_any_cast);
  EXPECT_THROW(ConceptProxy(42).cast<model::Space>(), boost::bad_any_cast);
}

TEST_F(Concepts, valueConceptReadsWritesAndResetsTheRow) {
  // The callables come in the order getter, setter, reset, defaulted query. NullAdapter makes a
  // member function callable with the row pointer that the concept passes.
  ValueEditConceptImpl<double, model::Space> origin(
    Heading("X Origin"), NullAdapter(&model::Space::xOrigin), NullAdapter(&model::Space::setXOrigin),
    NullAdapter(&model::Space::resetXOrigin), NullAdapter(&model::Space::isXOriginDefaulted));
  // The row is held as a ModelObject, so each operation below also goes through the proxy's
  // conversion to Space.
  const ConceptProxy row{model::ModelObject(space)};

  // A new space has no X origin of its own, so the query answers true until the set below stores
  // 3.5.
  EXPECT_TRUE(origin.isDefaulted(row));
  EXPECT_TRUE(origin.set(row, 3.5));
  EXPECT_DOUBLE_EQ(space.xOrigin(), 3.5);
  EXPECT_DOUBLE_EQ(origin.get(row), 3.5);
  EXPECT_FALSE(origin.isDefaulted(row));
  origin.reset(row);
  EXPECT_TRUE(space.isXOriginDefaulted());

  // A row of another type, as the Part's callers must expect.
  EXPECT_THROW(origin.get(ConceptProxy(model::ModelObject(story))), std::bad_cast);
  // A string is neither a Space nor a ModelObject, so the cast throws before the setter can run.
  EXPECT_THROW(origin.set(ConceptProxy(std::string("Office")), 1.0), boost::bad_any_cast);
  // 0.0 is what the space reports since the reset. A 1.0 here would mean that the failed set had
  // written to it.
  EXPECT_DOUBLE_EQ(space.xOrigin(), 0.0);
}

// Only get and set need their callables. Reset and the defaulted query may be left out, and then
// reset does nothing and isDefaulted answers false.
TEST_F(Concepts, missingOptionalCallablesChangeNothingAndRequiredOnesThrowAtUse) {
  int getterCalls = 0;
  // The getter counts its calls, so the test can tell which operations read the row. The setter is
  // null, and the two optional callables are left out.
  ValueEditConceptImpl<double, model::Space> origin(
    Heading("X Origin"),
    [&getterCalls](model::Space* row) {
      ++getterCalls;
      return row->xOrigin();
    },
    nullptr);
  // Differs from the default of 0.0, so a reset that did take effect would show in the check
  // below.
  space.setXOrigin(2.0);
  const ConceptProxy row(space);

  origin.reset(row);
  EXPECT_DOUBLE_EQ(space.xOrigin(), 2.0);
  EXPECT_FALSE(origin.isDefaulted(row));
  EXPECT_DOUBLE_EQ(origin.get(row), 2.0);
  // Only the get call went through the counting getter: reset and isDefaulted did not read the
  // value, and the direct space.xOrigin() call bypasses the concept.
  EXPECT_EQ(getterCalls, 1);
  // A null setter becomes an empty std::function, which throws when called. A caller thus cannot
  // mistake it for a refused value, which would return false.
  EXPECT_THROW(origin.set(row, 1.0), std::bad_function_call);

  // A missing reset does not even look at the row.
  EXPECT_NO_THROW(origin.reset(ConceptProxy(42)));

  // Building a concept with a null getter succeeds; the error appears at the first read.
  ValueEditConceptImpl<double, model::Space> noGetter(Heading("X Origin"), nullptr, nullptr);
  EXPECT_THROW(noGetter.get(row), std::bad_function_call);
}

// Walks a table with one entry for each concept kind or variant and checks its click focus, along
// with what all entries share. No row is read or written, so most callables can be null.
TEST_F(Concepts, eachKindHasItsClickFocus) {
  const Heading plain("Field");
  // The last argument turns the heading's button off, and with it the click focus of the
  // bool-returning check box.
  const Heading noButton("Field", true, false);
  auto getBool = [](model::Space* row) { return row->partofTotalFloorArea(); };

  struct Case
  {
    const char* kind;
    // A pointer to the base lets concepts of different template types share one table. The name
    // ends in an underscore because concept alone is a keyword from C++20 on.
    std::shared_ptr<BaseConcept> concept_;
    bool hasClickFocus;
  };
  // Two pairs of entries differ in a single setting: the bool check boxes in the heading's button,
  // the name concepts in their fourth argument, which asks for focus. The void check box has no
  // click focus even with the plain heading, whereas its bool-returning counterpart does.
  const std::vector<Case> cases{
    {"check box", std::make_shared<CheckBoxConceptImpl<model::Space>>(plain, "tip", getBool, nullptr), false},
    {"bool check box with button",
     std::make_shared<CheckBoxConceptBoolReturnImpl<model::Space>>(plain, "tip", getBool, nullptr), true},
    {"bool check box without button",
     std::make_shared<CheckBoxConceptBoolReturnImpl<model::Space>>(noButton, "tip", getBool, nullptr), false},
    {"value", std::make_shared<ValueEditConceptImpl<int, model::Space>>(plain, nullptr, nullptr), true},
    {"void value", std::make_shared<ValueEditVoidReturnConceptImpl<std::string, model::Space>>(plain, nullptr, nullptr),
     true},
    {"optional value", std::make_shared<OptionalValueEditConceptImpl<double, model::Space>>(plain, nullptr, nullptr),
     true},
    {"quantity",
     std::make_shared<QuantityEditConceptImpl<double, model::Space>>(plain, "m", "m", "ft", true, nullptr, nullptr),
     true},
    {"optional quantity",
     std::make_shared<OptionalQuantityEditConceptImpl<double, model::Space>>(plain, "m", "m", "ft", false, nullptr,
                                                                            nullptr),
     true},
    {"drop zone", std::make_shared<DropZoneConceptImpl<model::SpaceType, model::Space>>(plain, nullptr, nullptr), true},
    {"rendering colour",
     std::make_shared<RenderingColorConceptImpl<model::RenderingColor, model::BuildingStory>>(plain, nullptr, nullptr),
     false},
    {"combo box",
     std::make_shared<ComboBoxOptionalChoiceImpl<std::string, model::Space>>(plain, nullptr, nullptr, nullptr, nullptr,
                                                                             std::nullopt, false),
     true},
    {"name without focus",
     std::make_shared<NameLineEditConceptImpl<model::Space>>(plain, 0, false, false, false, nullptr, nullptr), false},
    {"name with focus",
     std::make_shared<NameLineEditConceptImpl<model::Space>>(plain, 0, false, true, false, nullptr, nullptr), true},
  };
  for (const Case& c : cases) {
    // Adds the kind to a failure message; without it each entry would fail at the same source line
    // with nothing to tell them apart.
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(c.concept_->hasClickFocus(), c.hasClickFocus);
    EXPECT_FALSE(c.concept_->isSelector());
    EXPECT_FALSE(c.concept_->isParent());
    EXPECT_EQ(c.concept_->heading().label(), "Field");
  }
}

TEST_F(Concepts, quantityConceptCarriesItsUnits) {
  QuantityEditConceptImpl<double, model::Space> origin(Heading("X Origin"), "m", "m", "ft", true,
                                                       NullAdapter(&model::Space::xOrigin),
                                                       NullAdapter(&model::Space::setXOrigin));
  // The units are read through the base, which knows the value type but not the row type, so code
  // that holds only the base can get at them.
  const QuantityEditConcept<double>& kind = origin;
  EXPECT_EQ(kind.modelUnits(), "m");
  EXPECT_EQ(kind.siUnits(), "m");
  EXPECT_EQ(kind.ipUnits(), "ft");
  EXPECT_TRUE(kind.isIP());
  // The value goes to the setter as it is: 4.0 is stored as 4.0 although isIP() is true. The
  // concept only carries the units, and converting is left to whoever uses it.
  EXPECT_TRUE(origin.set(ConceptProxy(space), 4.0));
  EXPECT_DOUBLE_EQ(space.xOrigin(), 4.0);
}

// Both concepts sit on the same field of the same space, one over a setter without a result and
// one over a setter that returns bool. Each write is read back through the other concept, so both
// have to reach the model.
TEST_F(Concepts, checkBoxConceptsWriteThroughTheirSetters) {
  CheckBoxConceptImpl<model::Space> voidSetter(Heading("Part of Total Floor Area"), "tip",
                                               NullAdapter(&model::Space::partofTotalFloorArea),
                                               NullAdapter(&model::Space::setPartofTotalFloorAreaNoFail));
  CheckBoxConceptBoolReturnImpl<model::Space> boolSetter(Heading("Part of Total Floor Area"), "",
                                                         NullAdapter(&model::Space::partofTotalFloorArea),
                                                         NullAdapter(&model::Space::setPartofTotalFloorArea));
  const ConceptProxy row(space);
  voidSetter.set(row, false);
  EXPECT_FALSE(boolSetter.get(row));
  EXPECT_TRUE(boolSetter.set(row, true));
  EXPECT_TRUE(voidSetter.get(row));
  EXPECT_EQ(voidSetter.tooltip(), "tip");
  EXPECT_EQ(boolSetter.tooltip(), "");
}

TEST_F(Concepts, nameConceptPassesTheDefaultFlagAndReportsTheGivenName) {
  // Name and setName belong to IdfObject, so CastNullAdapter is told the row type to make them
  // callable on a space. The static_cast picks the overload of name that takes the default flag,
  // since the address of an overloaded function is ambiguous by itself.
  NameLineEditConceptImpl<model::Space> name(
    Heading("Space Name"), 0, true, true, false,
    CastNullAdapter<model::Space>(static_cast<std::optional<std::string> (IdfObject::*)(bool) const>(&IdfObject::name)),
    CastNullAdapter<model::Space>(&IdfObject::setName));
  const ConceptProxy row(space);
  EXPECT_EQ(name.get(row, true), std::optional<std::string>("Office"));
  // The model makes names unique; set reports whether it took one. The name
  // is read after the change: the two sides of a comparison are evaluated
  // in no fixed order.
  const std::optional<std::string> taken = name.setImpl(row, "Lobby");
  // The other space already holds "Lobby", so the model stores a different name, and setImpl
  // returns the stored name, not the requested one.
  EXPECT_EQ(taken, std::optional<std::string>(space.nameString()));
  EXPECT_NE(space.nameString(), "Lobby");
  // Set reduces the result of setImpl to whether a name was stored at all.
  EXPECT_TRUE(name.set(row, "Kitchen"));
  EXPECT_EQ(space.nameString(), "Kitchen");

  NameLineEditConceptImpl<model::Space> readOnly(Heading("Space Name"), 0, false, false, true,
                                                 [](model::Space* row, bool) { return row->name(); }, nullptr);
  // Here a missing setter means a refusal: set returns false and setImpl returns nothing. The
  // value concept throws std::bad_function_call in the same situation.
  EXPECT_FALSE(readOnly.set(row, "Hall"));
  EXPECT_EQ(readOnly.setImpl(row, "Hall"), std::nullopt);
  EXPECT_EQ(space.nameString(), "Kitchen");
  EXPECT_TRUE(readOnly.isLocked());
}

// The second constructor argument chooses the editor class: 1 gives the composite with a pixmap, 0
// and 2 give the plain line edit.
TEST_F(Concepts, nameConceptMakesTheEditorOfItsKind) {
  // Owns the three editors made below through Qt's parent link and deletes them at the end of the
  // test.
  QWidget parent;
  for (const int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    NameLineEditConceptImpl<model::Space> name(Heading("Name"), kind, false, true, false, nullptr, nullptr);
    VTLineEdit2Interface* editor = name.createLineEdit(&parent);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->widget()->parent(), &parent);
    // The qobject_cast gives null when the type does not match, so the two checks together require
    // exactly one of the classes. The composite contains a line edit but is not one itself.
    EXPECT_EQ(qobject_cast<VTLoadNamePixmapLineEdit*>(editor->widget()) != nullptr, kind == 1);
    EXPECT_EQ(qobject_cast<VTLineEdit2*>(editor->widget()) != nullptr, kind != 1);
  }
}

TEST_F(Concepts, dropZoneTakesOnlyObjectsOfItsType) {
  // The callables are getter, setter, reset, defaulted query and the list of other objects. The
  // getter returns an optional SpaceType, which the concept hands out as an optional ModelObject.
  DropZoneConceptImpl<model::SpaceType, model::Space> type(
    Heading("Space Type"), [](model::Space* row) { return row->spaceType(); }, NullAdapter(&model::Space::setSpaceType),
    NullAdapter(&model::Space::resetSpaceType), NullAdapter(&model::Space::isSpaceTypeDefaulted),
    [this](model::Space*) { return std::vector<model::ModelObject>{spaceType, secondSpaceType}; });
  const ConceptProxy row(space);

  EXPECT_EQ(type.get(row), std::nullopt);
  EXPECT_TRUE(type.set(row, spaceType));
  EXPECT_EQ(type.get(row), std::optional<model::ModelObject>(spaceType));
  EXPECT_FALSE(type.isDefaulted(row));

  // An object of another type is refused with false, not with an exception, and the space type
  // assigned before stays in place.
  EXPECT_FALSE(type.set(row, story));
  EXPECT_FALSE(type.set(row, otherSpace));
  EXPECT_EQ(space.spaceType(), std::optional<model::SpaceType>(spaceType));

  // The list is passed on unfiltered: spaceType is still counted although the row already uses it.
  EXPECT_EQ(type.otherObjects(row).size(), 2u);
  type.reset(row);
  EXPECT_TRUE(space.isSpaceTypeDefaulted());

  // Without a getter the cell shows empty; without the optional callables
  // nothing happens; without a setter a drop throws.
  DropZoneConceptImpl<model::SpaceType, model::Space> bare(Heading("Space Type"), nullptr, nullptr);
  EXPECT_EQ(bare.get(row), std::nullopt);
  EXPECT_FALSE(bare.isDefaulted(row));
  EXPECT_TRUE(bare.otherObjects(row).empty());
  EXPECT_NO_THROW(bare.reset(row));
  // The type check comes before the setter call. The story is refused with false even though there
  // is no setter, while a space type passes the check and reaches the empty function, which
  // throws.
  EXPECT_FALSE(bare.set(row, story));
  EXPECT_THROW(bare.set(row, spaceType), std::bad_function_call);
}

TEST_F(Concepts, renderingColorTakesOnlyColours) {
  model::RenderingColor color(model);
  RenderingColorConceptImpl<model::RenderingColor, model::BuildingStory> colour(
    Heading("Color"), NullAdapter(&model::BuildingStory::renderingColor),
    NullAdapter(&model::BuildingStory::setRenderingColor));
  const ConceptProxy row{model::ModelObject(story)};

  // A space is no rendering colour, so the drop is refused and the story still has none when read
  // on the next line.
  EXPECT_FALSE(colour.set(row, space));
  EXPECT_EQ(colour.get(row), std::nullopt);
  EXPECT_TRUE(colour.set(row, color));
  EXPECT_EQ(colour.get(row), std::optional<model::ModelObject>(color));

  // Unlike the drop zone, where a missing getter reads as an empty cell, this kind throws.
  RenderingColorConceptImpl<model::RenderingColor, model::BuildingStory> noGetter(Heading("Color"), nullptr, nullptr);
  EXPECT_THROW(noGetter.get(row), std::bad_function_call);
}

TEST_F(Concepts, dataSourceListsItemsInOrderWithBlanks) {
  // The callable takes a typed Space, while the source's function takes a ConceptProxy. The source
  // casts the row in between, which is why a wrong row throws further down.
  const std::function<std::vector<std::optional<model::ModelObject>>(const model::Space&)> items =
    [this](const model::Space&) {
      return std::vector<std::optional<model::ModelObject>>{model::ModelObject(spaceType), std::nullopt,
                                                            model::ModelObject(secondSpaceType)};
    };
  auto trailing = QSharedPointer<BaseConcept>(
    new DropZoneConceptImpl<model::SpaceType, model::Space>(Heading("Definition"), nullptr, nullptr));
  const DataSource source(items, true, trailing);
  const auto listed = source.sourceFunction()(ConceptProxy(model::ModelObject(space)));

  // The blank counts as an entry and keeps its place, so the second space type stays at index 2.
  // Neither the blank row flag nor the trailing concept adds to the list; both are only kept for
  // the caller to ask about.
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0]->cast<model::SpaceType>(), spaceType);
  EXPECT_FALSE(listed[1].has_value());
  EXPECT_EQ(listed[2]->cast<model::SpaceType>(), secondSpaceType);
  EXPECT_TRUE(source.appendBlankRow());
  EXPECT_EQ(source.trailingConcept(), trailing);

  // A plain list of a subclass, and a row of the wrong type.
  const std::function<std::vector<model::SpaceType>(const model::Space&)> plain = [this](const model::Space&) {
    return std::vector<model::SpaceType>{spaceType};
  };
  // Without a third argument the source has no trailing concept.
  const DataSource plainSource(plain, false);
  EXPECT_EQ(plainSource.sourceFunction()(ConceptProxy(space)).size(), 1u);
  EXPECT_FALSE(plainSource.trailingConcept());
  EXPECT_THROW(plainSource.sourceFunction()(ConceptProxy(model::ModelObject(story))), std::bad_cast);
}

TEST_F(Concepts, adapterWrapsOnlyWithASource) {
  auto inner = QSharedPointer<BaseConcept>(new ValueEditConceptImpl<double, model::Space>(
    Heading("X Origin", false, true), NullAdapter(&model::Space::xOrigin), NullAdapter(&model::Space::setXOrigin)));
  // Without a source there is nothing to wrap, and the caller gets the same concept back, not a
  // copy.
  EXPECT_EQ(makeDataSourceAdapter(inner, std::nullopt), inner);

  const std::function<std::vector<model::ModelObject>(const model::Space&)> none = [](const model::Space&) {
    return std::vector<model::ModelObject>();
  };
  const QSharedPointer<BaseConcept> wrapped = makeDataSourceAdapter(inner, DataSource(none, false));
  auto* adapter = dynamic_cast<DataSourceAdapter*>(wrapped.data());
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(adapter->innerConcept(), inner);
  // The wrapper shows the inner concept's heading, so the column looks the same from outside.
  EXPECT_EQ(wrapped->heading().label(), "X Origin");
  EXPECT_FALSE(wrapped->heading().showCheckbox());
  // Click focus is not passed on: the wrapper answers false even though the concept inside has it.
  EXPECT_FALSE(wrapped->hasClickFocus());
  EXPECT_TRUE(inner->hasClickFocus());
  EXPECT_TRUE(adapter->source().sourceFunction()(ConceptProxy(space)).empty());

  // Copies of a source share its function, so a row's columns read it
  // once; a source made anew from the same callable is another source.
  EXPECT_TRUE(adapter->source().sharesFunctionWith(DataSource(adapter->source())));
  // Built from the same callable, but each construction from a callable makes a function of its
  // own. Only copying a source keeps the sharing.
  EXPECT_FALSE(adapter->source().sharesFunctionWith(DataSource(none, false)));
}

// The grid's choice columns over space types, by name.
class ChoiceColumns : public Concepts
{
 protected:
  static std::string nameOf(model::SpaceType type) { return type.nameString(); }

  // Asks the model on each call, so the list follows its current space types, in whatever order
  // the model returns them.
  std::function<std::vector<model::SpaceType>(model::Space*)> types() {
    return [this](model::Space*) { return model.getConcreteModelObjects<model::SpaceType>(); };
  }

  std::function<bool(model::Space*, model::SpaceType)> setType() {
    return [this](model::Space* row, model::SpaceType type) {
      // Counted before the model is asked, so an attempt that the model turns down would count as
      // well.
      ++writes;
      return row->setSpaceType(type);
    };
  }

  int writes = 0;
};

TEST_F(ChoiceColumns, optionalColumnListsAnEmptyEntryAndResetsThroughIt) {
  // In order: the text of a choice, the list of choices, getter, setter, reset, and whether the
  // box is editable.
  ComboBoxOptionalChoiceImpl<model::SpaceType, model::Space> column(
    Heading("Space Type"), nameOf, types(), [](model::Space* row) { return row->spaceType(); }, setType(),
    NullAdapter(&model::Space::resetSpaceType), false);
  std::shared_ptr<ChoiceConcept> choice = column.choiceConcept(ConceptProxy(model::ModelObject(space)));

  std::vector<std::string> listed = choice->choices();
  // The blank entry has to come first, so it is left out of the sort. The rest is sorted because
  // the model's order is not fixed.
  std::sort(listed.begin() + 1, listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"", "Corridor", "Open Office"}));
  EXPECT_EQ(choice->get(), "");
  EXPECT_TRUE(choice->set("Corridor"));
  EXPECT_EQ(space.spaceType(), std::optional<model::SpaceType>(secondSpaceType));
  EXPECT_EQ(choice->get(), "Corridor");
  EXPECT_FALSE(choice->isDefaulted());

  // The blank text goes to the reset and not to the setter, so the write count stays at the 1 left
  // by "Corridor".
  EXPECT_TRUE(choice->set(""));
  EXPECT_TRUE(space.isSpaceTypeDefaulted());
  EXPECT_EQ(writes, 1);
}

TEST_F(ChoiceColumns, textNamingNoChoiceIsRefusedUnwritten) {
  for (const bool editable : {false, true}) {
    SCOPED_TRACE(editable);
    // The counter belongs to the fixture and would otherwise carry over into the second pass.
    writes = 0;
    ComboBoxOptionalChoiceImpl<model::SpaceType, model::Space> column(
      Heading("Space Type"), nameOf, types(), [](model::Space* row) { return row->spaceType(); }, setType(),
      std::nullopt, editable);
    auto choice = column.choiceConcept(ConceptProxy(space));
    choice->choices();
    LogCapture log("BOOST_ASSERT");
    // "Open" is the beginning of "Open Office", but only a whole name matches, in an editable box
    // as well.
    EXPECT_FALSE(choice->set("Open"));
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(space.isSpaceTypeDefaulted());
    // Typing is no fault; a text the box never listed is.
    EXPECT_EQ(log.size(), editable ? 0u : 1u);
    EXPECT_EQ(choice->editable(), editable);
  }
}

TEST_F(ChoiceColumns, editableStringColumnLooksTypedTextUp) {
  std::optional<std::string> written;
  // The choices are plain strings, so each value serves as its own text.
  ComboBoxOptionalChoiceImpl<std::string, model::SpaceType> column(
    Heading("Standards Template"), [](std::string value) { return value; },
    [](model::SpaceType*) { return std::vector<std::string>{"90.1-2019", "90.1-2016"}; },
    NullAdapter(&model::SpaceType::standardsTemplate),
    [](model::SpaceType* row, std::string value) { return row->setStandardsTemplate(value); },
    NullAdapter(&model::SpaceType::resetStandardsTemplate), true);
  auto choice = column.choiceConcept(ConceptProxy(spaceType));
  // Both entries start with "90.1", yet neither equals it, so the text is refused and the space
  // type keeps no template.
  EXPECT_FALSE(choice->set("90.1"));
  EXPECT_EQ(spaceType.standardsTemplate(), std::nullopt);
  EXPECT_TRUE(choice->set("90.1-2016"));
  EXPECT_EQ(spaceType.standardsTemplate(), std::optional<std::string>("90.1-2016"));
  // A value the list lacks (set elsewhere) still shows, without complaint.
  spaceType.setStandardsTemplate("Custom");
  LogCapture log("BOOST_ASSERT");
  // The same choice object reads the row again on each get, so it sees the value written past it.
  EXPECT_EQ(choice->get(), "Custom");
  EXPECT_EQ(log.size(), 0u);
}

TEST_F(ChoiceColumns, requiredColumnBindsEachCellToItsOwnRow) {
  // "LOBBY" differs from the other space's name only in letter case, and "Attic", used further
  // down, is left out on purpose.
  const std::vector<std::string> names{"LOBBY", "Office", "Kitchen"};
  // After the setter come the reset, which is left out, and the defaulted query. That query is
  // true only for the row named "Office", so its answer shows which row a choice is bound to.
  ComboBoxRequiredChoiceImpl<std::string, model::Space> column(
    Heading("Space Name"), [](std::string value) { return value; }, [names](model::Space*) { return names; },
    [](model::Space* row) { return row->nameString(); },
    [](model::Space* row, std::string value) { return row->setName(value).has_value(); }, std::nullopt,
    [](model::Space* row) { return row->nameString() == "Office"; });

  std::shared_ptr<ChoiceConcept> officeChoice = column.choiceConcept(ConceptProxy(model::ModelObject(space)));
  std::shared_ptr<ChoiceConcept> lobbyChoice = column.choiceConcept(ConceptProxy(otherSpace));
  // The proxies are gone; each choice keeps its own row copy.
  EXPECT_EQ(officeChoice->get(), "Office");
  EXPECT_TRUE(officeChoice->isDefaulted());
  EXPECT_EQ(lobbyChoice->get(), "LOBBY");  // the list's letter case
  EXPECT_FALSE(lobbyChoice->isDefaulted());
  EXPECT_FALSE(lobbyChoice->editable());

  EXPECT_TRUE(officeChoice->set("Kitchen"));
  EXPECT_EQ(space.nameString(), "Kitchen");
  EXPECT_EQ(otherSpace.nameString(), "Lobby");

  {
    LogCapture log("BOOST_ASSERT");
    // "Attic" is not listed, so the setter is not called, and the refusal logs the first of the
    // two messages counted below.
    EXPECT_FALSE(officeChoice->set("Attic"));
    EXPECT_EQ(space.nameString(), "Kitchen");
    otherSpace.setName("Attic");
    // A required column cannot show a value outside its list: it returns an empty text and logs
    // the second message. The optional column above shows such a value silently.
    EXPECT_EQ(lobbyChoice->get(), "");
    EXPECT_EQ(log.size(), 2u);
  }

  // The row is cast when the choice is made, so a wrong row fails here and not at the first read.
  // Missing callables, in contrast, let the choice be made and throw once they are used.
  EXPECT_THROW(column.choiceConcept(ConceptProxy(model::ModelObject(story))), std::bad_cast);
  ComboBoxRequiredChoiceImpl<std::string, model::Space> noGetter(Heading("Space Name"), nullptr, nullptr, nullptr,
                                                                 nullptr);
  auto choice = noGetter.choiceConcept(ConceptProxy(space));
  EXPECT_THROW(choice->choices(), std::bad_function_call);
  EXPECT_THROW(choice->get(), std::bad_function_call);
}

}  // namespace
