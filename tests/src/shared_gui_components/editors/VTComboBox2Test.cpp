// The bound combo box over a thermal zone's convection algorithm (a choice
// field that may be empty) and over its name (typed text), and the object
// list data source.

#include "src/shared_gui_components/BoundEditorSupport.hpp"

#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTConcepts.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QLineEdit>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vantora;
using vantora::test::LogCapture;
using vantora::test::sendFocus;
using vantora::test::styleOf;

namespace {

using Text = std::function<std::string(std::string)>;
using Choices = std::function<std::vector<std::string>()>;
using OptionalGetter = std::function<std::optional<std::string>()>;
using Setter = std::function<bool(std::string)>;
using Reset = std::optional<std::function<void()>>;

// The zone is bound through counting callbacks, so a test can tell how often a box asked for its
// choices and how often it tried to write.
class ComboBoxTest : public testing::Test
{
 protected:
  // Binds the zone's inside convection algorithm; the setter refuses "TARP".
  void bindAlgorithm(VTComboBox2& box) {
    // The copy refers to the same object in the model as m_zone. The callbacks can therefore hold
    // it by value, and what they write is seen through m_zone.
    model::ThermalZone zone = m_zone;
    box.bind<std::string>(zone, Text([](std::string value) { return value; }), Choices([this] {
                            ++m_listings;
                            return model::ThermalZone::validZoneInsideConvectionAlgorithmValues();
                          }),
                          OptionalGetter([zone] { return zone.zoneInsideConvectionAlgorithm(); }),
                          Setter([this, zone](std::string value) mutable {
                            // Counted before the outcome is known, so refused and failing attempts
                            // count as well.
                            ++m_writes;
                            // This choice stands for a setter that fails with an exception, which
                            // must not escape from the box.
                            if (value == "TrombeWall") {
                              throw std::runtime_error("no walls today");
                            }
                            // The comparison comes first, so "TARP" never reaches the model and
                            // the earlier value stays in place.
                            return value != "TARP" && zone.setZoneInsideConvectionAlgorithm(value);
                          }),
                          Reset([zone]() mutable { zone.resetZoneInsideConvectionAlgorithm(); }));
  }

  model::Model m_model;
  // Needs m_model, which must therefore stay declared before it.
  model::ThermalZone m_zone{m_model};
  int m_listings = 0;
  int m_writes = 0;
};

// Items put in by hand keep their own data, and setEnabled() works although the box counts as
// locked.
TEST_F(ComboBoxTest, unboundItIsAPlainLockedComboBox) {
  VTComboBox2 box;
  EXPECT_FALSE(box.isEnabled());
  EXPECT_TRUE(box.locked());
  EXPECT_TRUE(styleOf(&box).isEmpty());
  EXPECT_FALSE(box.acceptDrops());

  box.insertItem(0, QStringLiteral("Plain"), QVariant(7));
  box.setEnabled(true);
  QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
  box.setCurrentIndex(0);
  EXPECT_EQ(box.itemData(0).toInt(), 7);
}

TEST_F(ComboBoxTest, bindingListsTheChoicesAfterAnEmptyEntryAndSelectsTheCurrentOne) {
  ASSERT_TRUE(m_zone.setZoneInsideConvectionAlgorithm("Simple"));
  VTComboBox2 box;
  bindAlgorithm(box);
  EXPECT_TRUE(box.isEnabled());
  EXPECT_FALSE(box.locked());
  const auto values = model::ThermalZone::validZoneInsideConvectionAlgorithmValues();
  // The field may be empty, so one entry comes before the choices and each choice sits one index
  // higher than in the values: values.front() is at index 1.
  ASSERT_EQ(box.count(), static_cast<int>(values.size()) + 1);
  EXPECT_EQ(box.itemText(0), "");
  EXPECT_EQ(box.itemText(1).toStdString(), values.front());
  EXPECT_EQ(box.itemData(1, Qt::ToolTipRole).toString(), box.itemText(1));
  EXPECT_EQ(box.currentText(), "Simple");
  EXPECT_EQ(styleOf(&box), "0000");
}

// A choice goes to the setter first, and then the box shows what the getter returns. That is why a
// refused or failing write needs no undo: the getter still gives "CeilingDiffuser".
TEST_F(ComboBoxTest, choosingWritesAndTheBoxShowsWhatTheModelHolds) {
  VTComboBox2 box;
  bindAlgorithm(box);
  QSignalSpy inFocus(&box, &VTComboBox2::inFocus);

  // The list comes from the model, so the entry is looked up by its text instead of a fixed index.
  box.setCurrentIndex(box.findText(QStringLiteral("CeilingDiffuser")));
  EXPECT_EQ(m_zone.zoneInsideConvectionAlgorithm(), "CeilingDiffuser");
  EXPECT_EQ(m_writes, 1);
  EXPECT_EQ(inFocus.count(), 1);

  // Refused: the model's choice comes back.
  box.setCurrentIndex(box.findText(QStringLiteral("TARP")));
  EXPECT_EQ(box.currentText(), "CeilingDiffuser");

  // Failing: logged, and the model's choice comes back.
  LogCapture log("vantora.VTComboBox");
  // The exception ends inside the box, so this call returns normally and only the log tells of it.
  box.setCurrentIndex(box.findText(QStringLiteral("TrombeWall")));
  EXPECT_EQ(box.currentText(), "CeilingDiffuser");
  EXPECT_TRUE(log.contains(Error, "no walls today"));

  // The empty entry resets the field.
  box.setCurrentIndex(0);
  EXPECT_FALSE(m_zone.zoneInsideConvectionAlgorithm());

  // The model's own changes are shown.
  ASSERT_TRUE(m_zone.setZoneInsideConvectionAlgorithm("Simple"));
  // The event loop has not run in between, so the box must take up a change of the model while the
  // setter is still being called.
  EXPECT_EQ(box.currentText(), "Simple");
}

TEST_F(ComboBoxTest, theWheelNeverChangesAChoice) {
  VTComboBox2 box;
  bindAlgorithm(box);
  box.setCurrentIndex(box.findText(QStringLiteral("CeilingDiffuser")));
  ASSERT_EQ(box.currentText(), "CeilingDiffuser");
  const int index = box.currentIndex();
  const int writes = m_writes;
  // An angle of -120 is one notch of a common wheel, which would normally move a plain QComboBox
  // to the next entry.
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&box, &wheel);
  // Qt passes a wheel event that was not accepted on to the parent widget, so a scrolling area
  // around the box can still scroll.
  EXPECT_FALSE(wheel.isAccepted());
  EXPECT_EQ(box.currentIndex(), index);
  EXPECT_EQ(m_writes, writes);
}

// The box reacts during remove() itself, without the event loop. It drops its entries at once,
// since there is no longer an object to choose for.
TEST_F(ComboBoxTest, removalEmptiesLocksAndDisables) {
  VTComboBox2 box;
  bindAlgorithm(box);
  m_zone.remove();
  EXPECT_EQ(box.count(), 0);
  EXPECT_TRUE(box.locked());
  EXPECT_FALSE(box.isEnabled());
  EXPECT_EQ(styleOf(&box), "1000");
}

TEST_F(ComboBoxTest, requiredChoiceShowsItsDefault) {
  VTComboBox2 box;
  model::ThermalZone zone = m_zone;
  // The getter's text has to equal one of the choices for the box to select it, so the multiplier
  // 1 is turned into "1". std::stoi can rely on digits because the listed choices are all numbers.
  // The last function tells whether the value is only the default.
  box.bindRequired<std::string>(
      zone, Text([](std::string value) { return value; }), Choices([] {
        return std::vector<std::string>{"1", "2", "3"};
      }),
      std::function<std::string()>([zone] { return std::to_string(zone.multiplier()); }),
      Setter([zone](std::string value) mutable { return zone.setMultiplier(std::stoi(value)); }), Reset(),
      std::function<bool()>([zone] { return zone.isMultiplierDefaulted(); }));
  EXPECT_EQ(box.currentText(), "1");
  EXPECT_EQ(styleOf(&box), "0001");
  // A required choice has no empty entry in front, so index 2 is "3". Writing it ends the default,
  // and the last digit of the style goes from 1 to 0.
  box.setCurrentIndex(2);
  EXPECT_EQ(zone.multiplier(), 3);
  EXPECT_EQ(styleOf(&box), "0000");
}

TEST_F(ComboBoxTest, lockingAndRefreshing) {
  VTComboBox2 box;
  bindAlgorithm(box);
  // Binding has already listed the choices, so the test compares with this count instead of with
  // 0.
  const int listings = m_listings;
  box.setLocked(true);
  EXPECT_FALSE(box.isEnabled());
  EXPECT_EQ(styleOf(&box), "1000");
  // A refresh asks for the choices exactly once and also lifts the lock set above, which makes the
  // box usable again.
  box.onChoicesRefreshTrigger();
  EXPECT_EQ(m_listings, listings + 1);
  EXPECT_FALSE(box.locked());
  EXPECT_TRUE(box.isEnabled());
}

// Each key writes the text typed so far, and each write makes the box list its choices again. None
// of this may replace the text or move the cursor under the user's hands.
TEST_F(ComboBoxTest, anEditableBoxWritesEveryKeystrokeOnceAndKeepsWhatIsTyped) {
  ASSERT_TRUE(m_zone.setName("Zone"));
  VTComboBox2 box(nullptr, true);
  int writes = 0;
  int listings = 0;
  model::ThermalZone zone = m_zone;
  box.bind(zone,
           std::make_shared<OptionalChoiceConceptImpl<std::string>>([](std::string value) { return value; },
                                                                    [&listings] {
                                                                      ++listings;
                                                                      return std::vector<std::string>{"North", "South"};
                                                                    },
                                                                    [zone] { return zone.name(); },
                                                                    [&writes, zone](std::string value) mutable {
                                                                      ++writes;
                                                                      // setName() returns the name it set, or nothing on
                                                                      // failure; the box needs only the yes or no.
                                                                      return zone.setName(value).has_value();
                                                                    },
                                                                    std::nullopt, true));
  EXPECT_EQ(box.currentText(), "Zone");
  EXPECT_EQ(styleOf(&box), "0100");

  box.enableClickFocus();
  sendFocus(&box, true);
  // Compared with the style before, only the third digit has changed, so it is the one that
  // follows the focus.
  EXPECT_EQ(styleOf(&box), "0110");

  QLineEdit* line = box.lineEdit();
  // With everything selected the first key replaces "Zone". Otherwise the typed letters would be
  // added to the old name.
  line->selectAll();
  QTest::keyClicks(line, QStringLiteral("Nor"));
  // "N", "No" and "Nor" are written in turn, which makes 3 writes. The listings are 4 because
  // binding had already asked once.
  EXPECT_EQ(writes, 3);
  EXPECT_EQ(listings, 4);
  EXPECT_EQ(line->text(), "Nor");
  EXPECT_EQ(line->cursorPosition(), 3);
  EXPECT_EQ(m_zone.nameString(), "Nor");

  // Typing at the front shows whether the text is set anew after a write: that would put the
  // cursor at the end, at 4, instead of leaving it at 1 behind the "X".
  QTest::keyClick(line, Qt::Key_Home);
  QTest::keyClicks(line, QStringLiteral("X"));
  EXPECT_EQ(line->text(), "XNor");
  EXPECT_EQ(line->cursorPosition(), 1);
  EXPECT_EQ(m_zone.nameString(), "XNor");
  // Only the "X" adds a write; moving the cursor with Home adds none.
  EXPECT_EQ(writes, 4);
}

// The values are model objects, shown by name: the space's thermal zone.
TEST(ComboBoxOfObjects, choosesAmongModelObjectsByTheirNames) {
  using Zone = model::ThermalZone;
  model::Model model;
  model::Space space(model);
  Zone east(model);
  Zone west(model);
  ASSERT_TRUE(east.setName("East"));
  ASSERT_TRUE(west.setName("West"));
  VTComboBox2 box;
  // The callbacks hold copies of the model and the space that refer to the same data, so a zone
  // set through the copy shows up in space below.
  box.bind<Zone>(space, std::function<std::string(Zone)>([](const Zone& zone) { return zone.nameString(); }),
                 std::function<std::vector<Zone>()>([model] { return model.getConcreteModelObjects<Zone>(); }),
                 std::function<std::optional<Zone>()>([space] { return space.thermalZone(); }),
                 std::function<bool(Zone)>([space](Zone zone) mutable { return space.setThermalZone(zone); }),
                 Reset([space]() mutable { space.resetThermalZone(); }));
  // The empty entry and two zones make 3. The space has no zone yet, so the empty entry at index 0
  // is selected.
  ASSERT_EQ(box.count(), 3);
  EXPECT_EQ(box.currentIndex(), 0);

  box.setCurrentIndex(box.findText(QStringLiteral("West")));
  ASSERT_TRUE(space.thermalZone());
  // Compares the objects themselves, so finding the right name is not enough.
  EXPECT_EQ(*space.thermalZone(), west);

  box.setCurrentIndex(0);
  EXPECT_FALSE(space.thermalZone());
}

// Runs with and without the empty entry, which moves each index by one. The test calls the
// source's add and remove handlers itself, so it controls exactly which notices arrive.
TEST(ObjectListDataSource, announcesAddedObjectsAtTheirBoxIndex) {
  for (bool allowEmpty : {true, false}) {
    model::Model model;
    for (int i = 0; i < 3; ++i) {
      model::ThermalZone zone(model);
      zone.setName("Zone " + std::to_string(i));
    }
    model::Space space(model);
    auto source = std::make_shared<VTObjectListCBDS>(
        model, std::vector<IddObjectType>{model::ThermalZone::iddObjectType()}, allowEmpty);
    EXPECT_EQ(source->choiceCount(), allowEmpty ? 4 : 3);
    EXPECT_EQ(source->choiceText(allowEmpty ? 1 : 0), "Zone 0");

    VTComboBox2 box;
    box.bind(source);
    EXPECT_EQ(box.count(), source->choiceCount());
    // A source bound without an object has no current value, so nothing is selected, not even the
    // empty entry. The box is open for a choice all the same.
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_FALSE(box.locked());

    QSignalSpy added(source.get(), &VTComboBoxDataSource::itemAdded);
    model::ThermalZone fourth(model);
    fourth.setName("Zone 3");
    source->onObjectAdded(fourth, fourth.iddObjectType(), fourth.handle());
    // A space is not of the listed type, so this notice must be ignored and the count stays at 1.
    source->onObjectAdded(space, space.iddObjectType(), space.handle());
    ASSERT_EQ(added.count(), 1);
    // The new zone goes to the end: three zones and the empty entry fill indexes 0 to 3, so it
    // gets 4, or 3 without the empty entry.
    EXPECT_EQ(added.at(0).at(0).toInt(), allowEmpty ? 4 : 3);
    EXPECT_EQ(box.itemText(allowEmpty ? 4 : 3), "Zone 3");
    EXPECT_EQ(box.currentIndex(), -1);

    QSignalSpy removed(source.get(), &VTComboBoxDataSource::itemRemoved);
    // Selects the first zone, the one that is about to be announced as removed.
    box.setCurrentIndex(allowEmpty ? 1 : 0);
    const auto zones = model.getConcreteModelObjects<model::ThermalZone>();
    source->onObjectWillBeRemoved(zones.front(), zones.front().iddObjectType(), zones.front().handle());
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toInt(), allowEmpty ? 1 : 0);
    EXPECT_EQ(box.count(), allowEmpty ? 4 : 3);
    // A plain QComboBox would move on to a neighbouring entry when its current one is removed.
    // Here nothing may be selected, or the user would seem to have chosen another zone.
    EXPECT_EQ(box.currentIndex(), -1);

    box.unbind();
    EXPECT_EQ(box.count(), 0);
    // The source lives on after unbind() and can still announce objects. The box must no longer
    // listen, so its count stays 0.
    source->onObjectAdded(fourth, fourth.iddObjectType(), fourth.handle());
    EXPECT_EQ(box.count(), 0);
  }
}

// A grid's editable choice cell writes only listed choices; refused text
// stays while typed and gives way to the model's value when the edit ends.
TEST_F(ComboBoxTest, aGridsEditableCellWritesOnlyChoicesAndShowsTheModelAfterTheEdit) {
  ASSERT_TRUE(m_zone.setName("Zone"));
  ComboBoxOptionalChoiceImpl<std::string, model::ThermalZone> column(
    Heading("Name"), [](std::string value) { return value; },
    [](model::ThermalZone*) { return std::vector<std::string>{"North", "South"}; },
    [](model::ThermalZone* zone) { return zone->name(); },
    [this](model::ThermalZone* zone, std::string value) {
      // Counts each write that reaches the column's setter; text that is not among the choices
      // must not get this far.
      ++m_writes;
      return zone->setName(value).has_value();
    },
    std::nullopt, true);
  // The column describes a whole grid column through callbacks that take a zone. This call ties it
  // to one object and gives the choice that a single box can be bound to.
  auto choice = column.choiceConcept(ConceptProxy(model::ModelObject(m_zone)));
  // The box takes its editable state from the choice, so that the two agree.
  VTComboBox2 box(nullptr, choice->editable());
  box.bind(m_zone, choice);
  EXPECT_EQ(box.currentText(), "Zone");

  QLineEdit* line = box.lineEdit();
  line->selectAll();
  // "S", "So", "Sou" and "Sout" are not choices, so only the fifth key leads to a write, and the
  // count is 1.
  QTest::keyClicks(line, QStringLiteral("South"));
  EXPECT_EQ(m_writes, 1);
  EXPECT_EQ(m_zone.nameString(), "South");

  line->selectAll();
  QTest::keyClicks(line, QStringLiteral("Attic"));
  // No part of "Attic" is a choice, so nothing is written, yet the text stays while the user may
  // still be typing.
  EXPECT_EQ(line->text(), "Attic");
  EXPECT_EQ(m_writes, 1);
  // Return ends the edit. Only now does the box give up the refused text and show the model's
  // "South" again.
  QTest::keyClick(line, Qt::Key_Return);
  EXPECT_EQ(box.currentText(), "South");
  EXPECT_EQ(box.count(), 3);  // the empty entry and the two choices
  EXPECT_EQ(m_zone.nameString(), "South");
}

}  // namespace
