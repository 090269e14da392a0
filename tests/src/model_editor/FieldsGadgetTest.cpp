/*
 * Checks the inspector that shows a workspace object as rows of editors and writes edits back into
 * it. The tests put objects into a workspace or model, lay them out in an InspectorGadget, find
 * editors by the field index stored on each widget, and drive them with key presses, clicks or
 * index changes. They then compare the object, the rows and the emitted signals. Many rebuilds and
 * deletions wait for the event loop, so a test calls settle() before it looks at the new rows and
 * fetches its editors again. The last tests measure labels and scrolling.
 */
#include <model_editor/AccessPolicyStore.hpp>
#include <model_editor/Conversions.hpp>
#include <model_editor/IGLineEdit.hpp>
#include <model_editor/IGWidgets.hpp>
#include <model_editor/FieldsGadget.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <QApplication>
#include <QPointer>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vantora::IddObjectType;
using vantora::WorkspaceObject;
using vantora::model::AccessPolicyStore;

namespace {

// Lets the deferred rebuilds and deletions of the inspector run.
void settle() {
  // Deferred deletions are sent explicitly, because processEvents() alone does not deliver them
  // when no event loop is running. The rounds repeat since a rebuild run in one round can leave
  // old rows to delete in the next.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// The editor of one kind that edits field `index`.
template <typename T>
T* editorOf(const QWidget& root, int index, const char* objectName = nullptr) {
  for (T* widget : root.findChildren<T*>()) {
    const QVariant slot = widget->property("indexSlot");
    // The validity check matters: a widget without the property would convert to 0 and pass for
    // the editor of field 0. The object name tells apart widgets that share an index, such as a
    // value editor and the comment editor of the same field.
    if (slot.isValid() && slot.toInt() == index && (!objectName || widget->objectName() == objectName)) {
      return widget;
    }
  }
  return nullptr;
}

int countFrames(const QWidget& root, const char* name) {
  int n = 0;
  for (const QFrame* frame : root.findChildren<QFrame*>(name)) {
    // QLabel derives from QFrame, so labels are left out to count only real row frames.
    if (!qobject_cast<const QLabel*>(frame)) {
      ++n;
    }
  }
  return n;
}

unsigned fieldIndex(IddObjectType type, const std::string& name) {
  const auto object = vantora::IddFactory::instance().getObject(type);
  const auto index = object ? object->getFieldIndex(name) : std::nullopt;
  // An unknown type or field name fails the test here, but the test goes on with index 0, so later
  // failures may only follow from this one.
  EXPECT_TRUE(index) << name;
  return index.value_or(0);
}

// Types into the value editor and finishes the edit as the user would.
void typeInto(IGLineEdit* edit, const QString& text) {
  // In a helper, a failed assertion returns from the helper only; the calling test carries on.
  ASSERT_NE(edit, nullptr);
  // Clearing and typing go through key events, so the editor's validator sees each character,
  // which setText() would bypass. An empty text just clears the editor, and Return finishes the
  // edit.
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

// Counts the layouts of an inspector: each one makes a new rows widget.
class LayoutCounter : public QObject
{
 public:
  int layouts = 0;
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // The inspector's only widget children after its scroll area are rows widgets.
    if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
      ++layouts;
    }
    // Returning false passes the event on, so counting does not disturb the inspector.
    return false;
  }
};

class InspectorGadgetTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    // The policy store is shared by the whole process. It is emptied before and after each test,
    // so that rules loaded by one test do not hide or lock fields in another.
    AccessPolicyStore::instance().clear();
  }
  void TearDown() override {
    AccessPolicyStore::instance().clear();
    // The gadgets owned by the test body are gone by now, while the workspace still exists;
    // leftover deletions run here and not in the next test.
    settle();
  }

  // The returned object refers to the one in the workspace, so a test can read through it what the
  // inspector has written.
  WorkspaceObject add(IddObjectType type) {
    auto object = m_workspace.addObject(vantora::IdfObject(type));
    EXPECT_TRUE(object);
    return *object;
  }

  // An inspector showing `object` in SI or IP units.
  std::unique_ptr<InspectorGadget> inspect(const WorkspaceObject& object, int unitSystem = 0, bool locked = false) {
    auto gadget = std::make_unique<InspectorGadget>();
    // Set before the layout, so that the rows are built in the right units from the start; 0 is SI
    // and 1 is IP.
    gadget->setUnitSystem(unitSystem);
    // Of the four flags, the first forces a layout even for an object already shown, the third
    // locks the fields and the fourth leaves out the children.
    gadget->layoutObject(object, false, true, locked, false);
    gadget->resize(400, 800);
    gadget->show();
    return gadget;
  }

  vantora::Workspace m_workspace;
};

}  // namespace

TEST_F(InspectorGadgetTest, showsAHeaderAndOneRowPerEditableField) {
  WorkspaceObject zone = add(IddObjectType::VT_ThermalZone);
  // The editor shows the comment without its leading exclamation mark but keeps the space after
  // it.
  zone.setComment("! the core zone");
  auto gadget = inspect(zone);

  const auto headers = gadget->findChildren<QLabel*>("IGHeader");
  ASSERT_EQ(headers.size(), 1);
  EXPECT_EQ(headers[0]->text(), "Thermal Zone");
  // The header comment belongs to no field and carries the index -1; the object name picks it out.
  auto* headerComment = editorOf<QLineEdit>(*gadget, -1, "IDFHeaderComment");
  ASSERT_NE(headerComment, nullptr);
  EXPECT_EQ(headerComment->text(), " the core zone");
  // Comment editors exist from the start but stay hidden until commentConfig(true).
  EXPECT_TRUE(headerComment->isHidden());

  // Text, integer and real rows get a value editor, choices a box; node and
  // handle fields get no row at all.
  EXPECT_NE(editorOf<IGLineEdit>(*gadget, fieldIndex(IddObjectType::VT_ThermalZone, "Name")), nullptr);
  EXPECT_NE(editorOf<IGLineEdit>(*gadget, fieldIndex(IddObjectType::VT_ThermalZone, "Multiplier")), nullptr);
  EXPECT_NE(editorOf<IGLineEdit>(*gadget, fieldIndex(IddObjectType::VT_ThermalZone, "Volume")), nullptr);
  EXPECT_NE(editorOf<IGComboBox>(*gadget, fieldIndex(IddObjectType::VT_ThermalZone, "Zone Inside Convection Algorithm")),
            nullptr);
  EXPECT_NE(
    editorOf<IGComboBox>(*gadget, fieldIndex(IddObjectType::VT_ThermalZone, "Zone Conditioning Equipment List Name")),
    nullptr);
  for (const char* none : {"Handle", "Zone Air Node Name", "Zone Air Inlet Port List"}) {
    const int index = static_cast<int>(fieldIndex(IddObjectType::VT_ThermalZone, none));
    // Searching for any QWidget covers every kind of editor, so a null result means that no widget
    // carries this field's index.
    EXPECT_EQ(editorOf<QWidget>(*gadget, index), nullptr) << none;
  }
}

TEST_F(InspectorGadgetTest, followsTheAccessPolicyAndTheLockedFlag) {
  // Loaded before the inspector is built, because the layout decides from these rules which rows
  // to make and which editors to enable.
  ASSERT_TRUE(AccessPolicyStore::loadFile(R"(<ROOT><POLICY IddObjectType="VT_ThermalZone">
      <rule IddField="Multiplier" Access="HIDDEN"/>
      <rule IddField="Zone Inside Convection Algorithm" Access="LOCKED"/>
    </POLICY></ROOT>)"));
  WorkspaceObject zone = add(IddObjectType::VT_ThermalZone);
  const int multiplier = static_cast<int>(fieldIndex(IddObjectType::VT_ThermalZone, "Multiplier"));
  const int inside = static_cast<int>(fieldIndex(IddObjectType::VT_ThermalZone, "Zone Inside Convection Algorithm"));
  const int outside = static_cast<int>(fieldIndex(IddObjectType::VT_ThermalZone, "Zone Outside Convection Algorithm"));
  const int name = static_cast<int>(fieldIndex(IddObjectType::VT_ThermalZone, "Name"));

  auto gadget = inspect(zone);
  EXPECT_EQ(editorOf<QWidget>(*gadget, multiplier), nullptr);
  // A locked choice is a read-only text row.
  EXPECT_EQ(editorOf<IGComboBox>(*gadget, inside), nullptr);
  ASSERT_NE(editorOf<IGLineEdit>(*gadget, inside), nullptr);
  EXPECT_FALSE(editorOf<IGLineEdit>(*gadget, inside)->isEnabled());
  ASSERT_NE(editorOf<IGComboBox>(*gadget, outside), nullptr);
  EXPECT_TRUE(editorOf<IGLineEdit>(*gadget, name)->isEnabled());

  // Locked, every free field is read-only and hidden ones stay hidden.
  gadget->layoutObject(zone, false, true, true, false);
  EXPECT_EQ(editorOf<QWidget>(*gadget, multiplier), nullptr);
  // The object is the same and the layout was not forced, but a changed locked flag is enough to
  // make new rows.
  EXPECT_FALSE(editorOf<IGLineEdit>(*gadget, name)->isEnabled());
  EXPECT_EQ(editorOf<IGComboBox>(*gadget, outside), nullptr);
  EXPECT_FALSE(editorOf<IGLineEdit>(*gadget, outside)->isEnabled());
}

TEST_F(InspectorGadgetTest, theExtensibleToolbarAddsAndRemovesGroups) {
  WorkspaceObject construction = add(IddObjectType::VT_Construction);
  // Also the index of the first field of the first extensible group, which is how the new group's
  // editor is found below.
  const unsigned plainFields = construction.numNonextensibleFields();
  auto gadget = inspect(construction);
  QSignalSpy dirty(gadget.get(), &InspectorGadget::dirty);

  // Looked up afresh on each call, since a rebuild replaces the buttons. The first adds a group,
  // the second removes one.
  auto buttons = [&gadget] { return gadget->findChildren<QPushButton*>(); };
  ASSERT_EQ(buttons().size(), 2);
  // With no group there is nothing to remove.
  EXPECT_FALSE(buttons()[1]->isEnabled());
  QTest::mouseClick(buttons()[0], Qt::LeftButton);
  // The click changes the object at once, but the new rows, and with them the enabled remove
  // button, come only with the deferred rebuild.
  settle();
  EXPECT_EQ(construction.numExtensibleGroups(), 1u);
  EXPECT_EQ(dirty.size(), 1);
  ASSERT_EQ(buttons().size(), 2);
  EXPECT_TRUE(buttons()[1]->isEnabled());
  EXPECT_NE(editorOf<QWidget>(*gadget, static_cast<int>(plainFields)), nullptr);

  QTest::mouseClick(buttons()[1], Qt::LeftButton);
  settle();
  EXPECT_EQ(construction.numExtensibleGroups(), 0u);
  // One signal for adding and one for removing.
  EXPECT_EQ(dirty.size(), 2);
  EXPECT_FALSE(buttons()[1]->isEnabled());

  // No toolbar for a locked inspector, nor when the group's fields are hidden.
  gadget->layoutObject(construction, false, true, true, false);
  EXPECT_TRUE(buttons().isEmpty());
  ASSERT_TRUE(AccessPolicyStore::loadFile(
    R"(<ROOT><POLICY IddObjectType="VT_Construction"><rule IddField="Layer" Access="HIDDEN"/></POLICY></ROOT>)"));
  gadget->layoutObject(construction, false, true, false, false);
  // The inspector is unlocked again here, so the missing toolbar comes from the hidden group field
  // alone.
  EXPECT_TRUE(buttons().isEmpty());
}

TEST_F(InspectorGadgetTest, typingIntoAFieldTheObjectLacksGrowsItAndRebuildsTheRows) {
  // As read from a file that leaves out the trailing optional fields.
  const auto loaded = m_workspace.addObjectsFromRecords(
    {{IddObjectType::VT_Material, {vantora::toString(vantora::createUUID()), "Brick", "Rough", "0.1", "1", "1800", "900"}}});
  ASSERT_EQ(loaded.size(), 1u);
  WorkspaceObject material = loaded.front();
  const unsigned present = material.numFields();
  const unsigned all = material.iddObject().numFields();
  // Without missing fields the test would prove nothing, so it stops here if the record already
  // fills the schema.
  ASSERT_LT(present, all);
  auto gadget = inspect(material);
  // Every field but the handle has a row; the missing ones look disabled.
  EXPECT_EQ(countFrames(*gadget, "IGRow"), static_cast<int>(present) - 1);
  EXPECT_EQ(countFrames(*gadget, "IGRowDisabled"), static_cast<int>(all - present));

  const unsigned visible = fieldIndex(IddObjectType::VT_Material, "Visible Absorptance");
  typeInto(editorOf<IGLineEdit>(*gadget, static_cast<int>(visible)), "0.25");
  // Writing beyond the end extends the object just as far as the edited field: for index n it then
  // has n + 1 fields, and without the handle's row that makes n normal rows.
  EXPECT_EQ(material.numFields(), visible + 1);
  EXPECT_EQ(material.getDouble(visible), 0.25);
  settle();
  EXPECT_EQ(countFrames(*gadget, "IGRow"), static_cast<int>(visible));
  // The edited field is the last one of the schema, so no missing field is left to show as
  // disabled.
  EXPECT_EQ(countFrames(*gadget, "IGRowDisabled"), 0);

  // Without "show all fields" the missing fields have no rows.
  WorkspaceObject other = add(IddObjectType::VT_Material);
  // Set before the layout of the other object, whose rows are then made under the new setting.
  gadget->showAllFields(false);
  gadget->layoutObject(other, false, true, false, false);
  EXPECT_EQ(countFrames(*gadget, "IGRowDisabled"), 0);
}

TEST_F(InspectorGadgetTest, realFieldsShowAndTakeIpValuesWhenAsked) {
  WorkspaceObject material = add(IddObjectType::VT_Material);
  const unsigned thickness = fieldIndex(IddObjectType::VT_Material, "Thickness");
  ASSERT_TRUE(material.setDouble(thickness, 0.5));

  auto si = inspect(material, 0);
  EXPECT_EQ(editorOf<IGLineEdit>(*si, thickness)->text(), "0.5");

  auto ip = inspect(material, 1);
  // 0.5 m divided by 0.0254 is 19.68503937007874 inches, shown with twelve significant digits as
  // 19.6850393701.
  EXPECT_EQ(editorOf<IGLineEdit>(*ip, thickness)->text().toDouble(), 19.6850393701);
  typeInto(editorOf<IGLineEdit>(*ip, thickness), "10");
  // Ten inches are 10 * 0.0254 = 0.254 m; the small tolerance allows for rounding in the
  // conversion.
  EXPECT_NEAR(material.getDouble(thickness).value_or(0.0), 0.254, 1e-12);

  // A plain number needs no conversion in either system.
  const unsigned solar = fieldIndex(IddObjectType::VT_Material, "Solar Absorptance");
  material.setString(solar, "0.5");
  // The write came from outside the inspector, so its rows are rebuilt later; the editor is
  // fetched only after that.
  settle();
  typeInto(editorOf<IGLineEdit>(*ip, solar), "0.25");
  EXPECT_EQ(material.getDouble(solar), 0.25);

  // Switching units rebuilds the rows in the other system.
  ip->toggleUnits(false);
  // The rows are replaced at once, without settle(). Seventeen digits tell any two doubles apart,
  // so the text has to show the stored value in full.
  EXPECT_EQ(editorOf<IGLineEdit>(*ip, thickness)->text(), QString::number(0.254, 'g', 17));
}

TEST_F(InspectorGadgetTest, ipValuesShowWithoutConversionNoise) {
  WorkspaceObject material = add(IddObjectType::VT_Material);
  const unsigned thickness = fieldIndex(IddObjectType::VT_Material, "Thickness");
  // SI value stored, IP value shown (inches).
  const std::vector<std::pair<double, double>> cases = {
    {0.1524, 6.0}, {2.1336, 84.0}, {0.0762, 3.0}, {1.0 / 3.0, 13.1233595801}, {1e-7, 3.93700787402e-6}};
  for (const auto& [si, shown] : cases) {
    ASSERT_TRUE(material.setDouble(thickness, si));
    auto gadget = inspect(material, 1);
    const QString text = editorOf<IGLineEdit>(*gadget, thickness)->text();
    EXPECT_EQ(text.toDouble(), shown) << si;
    QString digits = text;
    // Counts significant digits: first the exponent goes, with the sign and the point, then the
    // leading zeros. "3.93700787402e-06" becomes "393700787402", which is 12 digits.
    digits.remove(QRegularExpression("e.*$|[^0-9]"));
    digits.remove(QRegularExpression("^0+"));
    EXPECT_LE(digits.size(), 15) << text.toStdString();
  }
}

TEST_F(InspectorGadgetTest, numbersAreClampedIntoTheirBoundsAndLettersNeverGetIn) {
  WorkspaceObject material = add(IddObjectType::VT_Material);
  WorkspaceObject zone = add(IddObjectType::VT_ThermalZone);
  const unsigned solar = fieldIndex(IddObjectType::VT_Material, "Solar Absorptance");
  const unsigned thickness = fieldIndex(IddObjectType::VT_Material, "Thickness");
  const unsigned multiplier = fieldIndex(IddObjectType::VT_ThermalZone, "Multiplier");
  material.setString(solar, "0.5");
  auto gadget = inspect(material);

  struct Case
  {
    unsigned index;
    const char* typed;
    double stored;
  };
  // The expected values follow from rounding to 14 significant digits: 0.1234567890123456 is
  // stored as 0.12345678901235, and 2 to the power of -52, about 2.220446049250313e-16, as
  // 2.2204460492503e-16.
  const Case cases[] = {
    {solar, "5", 1.0},        // above the maximum
    {solar, "-", 0.7},        // no number: the schema's default
    {solar, "auto", 0.7},     // letters are refused while typing, leaving nothing
    {solar, "AutoSize", 0.7}, // in any letter case
    {solar, "0.1234567890123456", 0.12345678901235},
    // An exclusive minimum: just above it, as 14 digits print it.
    {thickness, "-3", QString::number(std::ldexp(1.0, -52), 'g', 14).toDouble()},
  };
  for (const Case& c : cases) {
    typeInto(editorOf<IGLineEdit>(*gadget, c.index), c.typed);
    // The fallback of -1 is none of the expected values, so a field left without a number fails
    // the check.
    EXPECT_DOUBLE_EQ(material.getDouble(c.index).value_or(-1.0), c.stored) << c.typed;
    settle();
    // After the rebuild the editor has to show the corrected value, not what was typed.
    EXPECT_EQ(editorOf<IGLineEdit>(*gadget, c.index)->text().toDouble(), c.stored) << c.typed;
  }

  auto zoneGadget = inspect(zone);
  // The 0 is raised to the minimum of 1, 12 is taken as it is, and of "x7" only the 7 gets past
  // the validator.
  for (const auto& [typed, stored] : {std::pair{"0", 1}, std::pair{"12", 12}, std::pair{"x7", 7}}) {
    typeInto(editorOf<IGLineEdit>(*zoneGadget, multiplier), typed);
    EXPECT_EQ(zone.getInt(multiplier).value_or(-1), stored) << typed;
    settle();
  }
}

TEST_F(InspectorGadgetTest, aRefusedWriteShowsTheStoredValueAgain) {
  WorkspaceObject zone = add(IddObjectType::VT_ThermalZone);
  const int name = static_cast<int>(fieldIndex(IddObjectType::VT_ThermalZone, "Name"));
  ASSERT_TRUE(zone.setName("Core"));
  auto gadget = inspect(zone);
  QSignalSpy dirty(gadget.get(), &InspectorGadget::dirty);

  // A required name cannot be emptied.
  typeInto(editorOf<IGLineEdit>(*gadget, name), "");
  EXPECT_EQ(zone.nameString(), "Core");
  EXPECT_EQ(editorOf<IGLineEdit>(*gadget, name)->text(), "Core");
  // A refused edit changes nothing in the object and so must not mark the document as changed.
  EXPECT_TRUE(dirty.isEmpty());

  // A choice whose target left the workspace after the box was filled.
  WorkspaceObject list = add(IddObjectType::VT_ZoneHVAC_EquipmentList);
  list.setName("Core Equipment");
  const int equipment =
    static_cast<int>(fieldIndex(IddObjectType::VT_ThermalZone, "Zone Conditioning Equipment List Name"));
  // The list was added after the inspector was built; this rebuild runs at once and puts its name
  // into the box.
  gadget->rebuild(false);
  auto* box = editorOf<IGComboBox>(*gadget, equipment);
  ASSERT_NE(box, nullptr);
  const int target = box->findText("Core Equipment");
  // Item 0 is the empty choice, so a real entry has to come after it; findText() gives -1 if the
  // name is missing.
  ASSERT_GT(target, 0);
  // No settle() follows, so the box still offers the name of an object that no longer exists.
  list.remove();
  box->setCurrentIndex(target);
  EXPECT_FALSE(zone.getTarget(equipment));
  // The write cannot succeed, and the box returns to what the zone holds, which is no target.
  EXPECT_EQ(box->currentText(), "");
}

TEST_F(InspectorGadgetTest, automaticFieldsOfferHardSizedAndAutomatic) {
  WorkspaceObject zone = add(IddObjectType::VT_ThermalZone);
  const int height = static_cast<int>(fieldIndex(IddObjectType::VT_ThermalZone, "Ceiling Height"));
  const int volume = static_cast<int>(fieldIndex(IddObjectType::VT_ThermalZone, "Volume"));
  ASSERT_TRUE(zone.setString(volume, "AUTOCALCULATE"));
  ASSERT_TRUE(zone.setDouble(height, 3.0));
  auto gadget = inspect(zone);

  // The index leads to the automatic button; the hard-sized one is found as the other radio button
  // under the same parent.
  auto radios = [&gadget](int index) {
    QRadioButton* automatic = editorOf<QRadioButton>(*gadget, index);
    QRadioButton* hard = nullptr;
    for (QRadioButton* radio : automatic->parentWidget()->findChildren<QRadioButton*>()) {
      if (radio != automatic) {
        hard = radio;
      }
    }
    return std::pair{hard, automatic};
  };

  // Stored in capitals, the word still counts: the editor is empty and off.
  auto [hardVolume, autoVolume] = radios(volume);
  EXPECT_TRUE(autoVolume->isChecked());
  // The label uses the spelling of the schema, not the capitals in which the value was stored.
  EXPECT_EQ(autoVolume->text(), "Autocalculate");
  EXPECT_TRUE(editorOf<IGLineEdit>(*gadget, volume)->text().isEmpty());
  EXPECT_FALSE(editorOf<IGLineEdit>(*gadget, volume)->isEnabled());
  auto [hardHeight, autoHeight] = radios(height);
  EXPECT_TRUE(hardHeight->isChecked());
  EXPECT_TRUE(editorOf<IGLineEdit>(*gadget, height)->isEnabled());

  // Hard sizing writes the editor's default; automatic writes the word.
  QTest::mouseClick(hardVolume, Qt::LeftButton);
  EXPECT_EQ(zone.getDouble(volume), 0.0);
  // The click causes a rebuild that replaces both buttons, so the earlier pointers must not be
  // used afterwards and radios() is asked again.
  settle();
  QTest::mouseClick(radios(height).second, Qt::LeftButton);
  // The height of 3.0 has given way to the word, and the rebuilt editor is disabled like the
  // volume's was at the start.
  EXPECT_TRUE(zone.isAutocalculated(height));
  settle();
  std::tie(hardHeight, autoHeight) = radios(height);
  EXPECT_TRUE(autoHeight->isChecked());
  EXPECT_FALSE(editorOf<IGLineEdit>(*gadget, height)->isEnabled());
}

TEST_F(InspectorGadgetTest, aChoiceOutsideItsListShowsTheFirstItemUntilChanged) {
  WorkspaceObject material = add(IddObjectType::VT_Material);
  const int roughness = static_cast<int>(fieldIndex(IddObjectType::VT_Material, "Roughness"));
  auto gadget = inspect(material);
  auto* box = editorOf<IGComboBox>(*gadget, roughness);
  ASSERT_NE(box, nullptr);
  // Required: no empty item.
  EXPECT_EQ(box->itemText(0), "VeryRough");
  EXPECT_EQ(box->currentIndex(), 0);
  EXPECT_TRUE(box->styleSheet().isEmpty());

  // Changing the index from code also writes the choice to the object, just as a user's selection
  // would.
  box->setCurrentIndex(box->findText("Smooth"));
  // The style is set only once the choice has been changed; the box rebuilt below from the stored
  // value starts without it.
  EXPECT_EQ(box->styleSheet(), "color:black");
  EXPECT_EQ(material.getString(roughness).value_or(""), "Smooth");
  gadget->rebuild(false);
  // The rebuild has replaced the box, so the old pointer is dropped before anything else is read.
  box = editorOf<IGComboBox>(*gadget, roughness);
  EXPECT_EQ(box->currentText(), "Smooth");
  EXPECT_TRUE(box->styleSheet().isEmpty());

  // Object lists offer the names of every object of the list, sorted.
  WorkspaceObject zone = add(IddObjectType::VT_ThermalZone);
  // The mixed case shows that sorting ignores it: by character code, "b list" would come after "C
  // list".
  for (const char* name : {"b list", "A list", "C list"}) {
    add(IddObjectType::VT_ZoneHVAC_EquipmentList).setName(name);
  }
  gadget->layoutObject(zone, false, true, false, false);
  box = editorOf<IGComboBox>(
    *gadget, static_cast<int>(fieldIndex(IddObjectType::VT_ThermalZone, "Zone Conditioning Equipment List Name")));
  ASSERT_NE(box, nullptr);
  QStringList items;
  for (int i = 0; i < box->count(); ++i) {
    items << box->itemText(i);
  }
  EXPECT_EQ(items, (QStringList{"", "A list", "b list", "C list"}));
}

TEST_F(InspectorGadgetTest, editingTheNameTellsTheNameStored) {
  WorkspaceObject first = add(IddObjectType::VT_ThermalZone);
  WorkspaceObject second = add(IddObjectType::VT_ThermalZone);
  first.setName("Office");
  auto gadget = inspect(second);
  QSignalSpy names(gadget.get(), &InspectorGadget::nameChanged);
  QSignalSpy dirty(gadget.get(), &InspectorGadget::dirty);

  typeInto(editorOf<IGLineEdit>(*gadget, fieldIndex(IddObjectType::VT_ThermalZone, "Name")), "Lobby");
  ASSERT_EQ(names.size(), 1);
  // Taking the signal out empties the spy, so the next size check counts only the following edit.
  EXPECT_EQ(names.takeFirst().at(0).toString(), "Lobby");
  settle();
  typeInto(editorOf<IGLineEdit>(*gadget, fieldIndex(IddObjectType::VT_ThermalZone, "Name")), "Office");
  ASSERT_EQ(names.size(), 1);
  // The first zone already has the name "Office", so the second is stored under another one. The
  // signal has to carry that stored name and not the typed text, or listeners would show a name
  // the object does not have.
  EXPECT_EQ(names.takeFirst().at(0).toString(), QString::fromStdString(second.nameString()));
  EXPECT_NE(second.nameString(), "Office");
  settle();
  typeInto(editorOf<IGLineEdit>(*gadget, fieldIndex(IddObjectType::VT_ThermalZone, "Multiplier")), "2");
  EXPECT_TRUE(names.isEmpty());
  // The three edits each reported a change, while the one to the multiplier reported no new name.
  EXPECT_EQ(dirty.size(), 3);
}

TEST_F(InspectorGadgetTest, theNameFieldIsTheOneTheSchemaNames) {
  // A type whose name is neither its first nor its second field.
  const auto file = vantora::IddFile::loadText(R"(
Test:Labelled,
  \id 944
  A1, \field Handle
      \type handle
  A2, \field Label
      \type alpha
  A3; \field Name
      \type alpha
)");
  ASSERT_TRUE(file);
  // This object is made straight from the loaded schema and belongs to no workspace; the inspector
  // can edit it all the same.
  const WorkspaceObject object = vantora::IdfObject(file->objects().at(0)).cast<WorkspaceObject>();
  auto gadget = inspect(object);
  QSignalSpy names(gadget.get(), &InspectorGadget::nameChanged);
  // Field 1 is the label and field 2 the name, so an inspector that relied on a fixed position
  // would signal here.
  typeInto(editorOf<IGLineEdit>(*gadget, 1), "a label");
  EXPECT_TRUE(names.isEmpty());
  settle();
  typeInto(editorOf<IGLineEdit>(*gadget, 2), "Named");
  ASSERT_EQ(names.size(), 1);
  EXPECT_EQ(names.takeFirst().at(0).toString(), "Named");
}

// Counts the rows widgets that inspectors make, each one a layout.
class RowsCounter : public QObject
{
 public:
  int rows = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter sees the events of every object in the application, so it first makes sure that
    // the parent is an inspector.
    if (event->type() == QEvent::ChildAdded && qobject_cast<InspectorGadget*>(watched)
        && static_cast<QChildEvent*>(event)->child()->isWidgetType()
        && !qobject_cast<QScrollArea*>(static_cast<QChildEvent*>(event)->child())) {
      ++rows;
    }
    return false;
  }
};

TEST_F(InspectorGadgetTest, nestedInspectorsAreBuiltOnce) {
  vantora::model::Model model;
  auto space = model.addObject(vantora::IdfObject(IddObjectType::VT_Space));
  auto surface = model.addObject(vantora::IdfObject(IddObjectType::VT_Surface));
  auto window = model.addObject(vantora::IdfObject(IddObjectType::VT_SubSurface));
  ASSERT_TRUE(space && surface && window);
  // The pointers build a chain of three: the window belongs to the surface and the surface to the
  // space.
  ASSERT_TRUE(surface->setPointer(fieldIndex(IddObjectType::VT_Surface, "Space Name"), space->handle()));
  ASSERT_TRUE(window->setPointer(fieldIndex(IddObjectType::VT_SubSurface, "Surface Name"), surface->handle()));
  for (const int unitSystem : {0, 1}) {
    RowsCounter counter;
    // Installed on the application, because the nested inspectors do not exist yet and could not
    // be watched one by one.
    qApp->installEventFilter(&counter);
    InspectorGadget gadget;
    gadget.setUnitSystem(unitSystem);
    gadget.layoutObject(*space, false, true, false, false);
    // Tall enough to bring all children into view, since those out of sight are not built until
    // scrolled to.
    gadget.resize(600, 3000);
    gadget.show();
    settle();
    qApp->removeEventFilter(&counter);
    // The scroll area (not yet one when it joins), then one layout each for
    // the space, the surface and the window; none made and thrown away.
    EXPECT_EQ(counter.rows, 1 + 3) << unitSystem;
    // One nested inspector for the surface and one for the window; the outer one is not its own
    // child. Each of the three has a single rows widget.
    EXPECT_EQ(gadget.findChildren<InspectorGadget*>().size(), 2);
    EXPECT_EQ(gadget.findChildren<IGWidget*>().size(), 3);
  }
}

TEST_F(InspectorGadgetTest, childrenOutOfSightAreBuiltWhenScrolledTo) {
  vantora::model::Model model;
  auto space = model.addObject(vantora::IdfObject(IddObjectType::VT_Space));
  ASSERT_TRUE(space);
  const unsigned spaceName = fieldIndex(IddObjectType::VT_Surface, "Space Name");
  for (int i = 0; i < 30; ++i) {
    auto surface = model.addObject(vantora::IdfObject(IddObjectType::VT_Surface));
    ASSERT_TRUE(surface && surface->setPointer(spaceName, space->handle()));
  }
  InspectorGadget gadget;
  gadget.layoutObject(*space, false, true, false, false);
  gadget.resize(600, 800);
  gadget.show();
  settle();
  // One rows widget belongs to the space itself, so it is taken off to count only the children.
  const auto built = [&gadget] { return gadget.findChildren<IGWidget*>().size() - 1; };
  const auto firstBuilt = built();
  // At least one child has to be built without scrolling, or the view would start out without any.
  EXPECT_GE(firstBuilt, 1);
  EXPECT_LT(firstBuilt, 30) << "only what is near the screen is built";

  auto* scroll = gadget.findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  // Scrolling page by page to the end builds each child on the way.
  QScrollBar* bar = scroll->verticalScrollBar();
  // The maximum is read again in each round because it can move as children are built; the limit
  // of 1000 rounds ends the loop if the bar never reaches it.
  for (int round = 0; round < 1000 && bar->value() < bar->maximum(); ++round) {
    bar->setValue(bar->value() + bar->pageStep());
    // Children that have come into view are built only when events run.
    settle();
  }
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_EQ(built(), 30);
  // Painting the inspector once makes sure that it also draws with its children built.
  QPixmap shot = gadget.grab();
  EXPECT_FALSE(shot.isNull());
}

TEST_F(InspectorGadgetTest, changesFromElsewhereRebuildOnceOnTheNextTurn) {
  WorkspaceObject zone = add(IddObjectType::VT_ThermalZone);
  auto gadget = inspect(zone);
  LayoutCounter counter;
  // Installed after the first layout, so the scroll area and the first rows are not counted.
  gadget->installEventFilter(&counter);
  const int multiplier = static_cast<int>(fieldIndex(IddObjectType::VT_ThermalZone, "Multiplier"));

  zone.setInt(multiplier, 4);
  zone.setName("Renamed");
  // Both writes have already happened, but the rebuild only waits; settle() then makes one layout
  // for the two.
  EXPECT_EQ(counter.layouts, 0);
  settle();
  EXPECT_EQ(counter.layouts, 1);
  EXPECT_EQ(editorOf<IGLineEdit>(*gadget, multiplier)->text(), "4");

  // Its own writes cause no rebuild.
  typeInto(editorOf<IGLineEdit>(*gadget, multiplier), "5");
  settle();
  // A rebuild after the inspector's own write would replace the editor the user is still working
  // in.
  EXPECT_EQ(counter.layouts, 1);

  // Laying out the same object again, unforced, keeps the rows.
  gadget->layoutObject(zone, false, true, false, false);
  EXPECT_EQ(counter.layouts, 1);
  gadget->layoutObject(zone, true, true, false, false);
  // The forced layout runs at once, without waiting for the event loop.
  EXPECT_EQ(counter.layouts, 2);
}

TEST_F(InspectorGadgetTest, removingTheObjectTakesTheRowsAtOnce) {
  WorkspaceObject zone = add(IddObjectType::VT_ThermalZone);
  auto gadget = inspect(zone);
  QSignalSpy removed(gadget.get(), &InspectorGadget::workspaceObjectRemoved);
  // Taken before the removal, to compare with the handle the signal carries.
  const vantora::Handle handle = zone.handle();
  zone.remove();
  // Checked before any event runs: the signal and the loss of the rows belong to the removal
  // itself, so no editor is left for an object that is gone.
  ASSERT_EQ(removed.size(), 1);
  EXPECT_EQ(removed.at(0).at(0).value<vantora::Handle>(), handle);
  EXPECT_EQ(gadget->findChild<IGWidget*>(), nullptr);
  settle();
  // Looked at again after the pending events, since a rebuild still waiting could have brought the
  // rows back.
  EXPECT_EQ(gadget->findChild<IGWidget*>(), nullptr);
}

TEST_F(InspectorGadgetTest, commentsAreShownOnRequestAndWrittenBack) {
  WorkspaceObject zone = add(IddObjectType::VT_ThermalZone);
  const int name = static_cast<int>(fieldIndex(IddObjectType::VT_ThermalZone, "Name"));
  auto gadget = inspect(zone);
  QSignalSpy dirty(gadget.get(), &InspectorGadget::dirty);
  EXPECT_TRUE(editorOf<QLineEdit>(*gadget, name, "IDFcomment")->isHidden());
  gadget->commentConfig(true);
  auto* comment = editorOf<QLineEdit>(*gadget, name, "IDFcomment");
  ASSERT_NE(comment, nullptr);
  EXPECT_FALSE(comment->isHidden());
  // No Return is sent: a comment is written with each key, unlike a value, which the tests finish
  // with Return.
  QTest::keyClicks(comment, "x");
  EXPECT_EQ(vantora::toQString(zone.fieldComment(name).value_or("")), comment->text());
  // Only the end is checked, as the field may already have had a comment.
  EXPECT_TRUE(comment->text().endsWith('x'));
  QTest::keyClicks(editorOf<QLineEdit>(*gadget, -1, "IDFHeaderComment"), "y");
  EXPECT_NE(zone.comment().find('y'), std::string::npos);
  // One key in each of the two comments makes two changes.
  EXPECT_EQ(dirty.size(), 2);
}

TEST_F(InspectorGadgetTest, childrenGetTheirOwnInspectorsRebuiltWithTheUnits) {
  vantora::model::Model model;
  auto space = model.addObject(vantora::IdfObject(IddObjectType::VT_Space));
  auto surface = model.addObject(vantora::IdfObject(IddObjectType::VT_Surface));
  ASSERT_TRUE(space && surface);
  ASSERT_TRUE(surface->setPointer(fieldIndex(IddObjectType::VT_Surface, "Space Name"), space->handle()));

  InspectorGadget gadget;
  gadget.layoutObject(*space, false, true, false, false);
  auto children = [&gadget] {
    QList<InspectorGadget*> nested = gadget.findChildren<InspectorGadget*>();
    return nested;
  };
  ASSERT_EQ(children().size(), 1);
  // The QPointer becomes null when the child is deleted, so it shows whether a rebuild kept the
  // inspector or replaced it.
  QPointer<InspectorGadget> child = children()[0];
  EXPECT_EQ(child->findChild<QLabel*>("IGHeader")->text(), "Surface");

  // A non-recursive rebuild keeps the child; a unit switch makes it anew.
  gadget.rebuild(false);
  settle();
  ASSERT_EQ(children().size(), 1);
  EXPECT_EQ(children()[0], child.data());
  // Emitted on the outer inspector only; the children follow because they are made again.
  emit gadget.toggleUnitsClicked(false);
  // The old child is deleted through the event loop, so the pointer is checked only after this.
  settle();
  EXPECT_TRUE(child.isNull());
  ASSERT_EQ(children().size(), 1);

  // Hidden children get no inspector.
  gadget.layoutObject(*space, false, true, false, true);
  EXPECT_TRUE(children().isEmpty());
}

namespace {

// The labels that do not read whole in the visible part of the inspector:
// lines cut off below or to the right, or a field name or the header (the
// wrapping labels) running past the view's right edge.
std::vector<std::string> labelsNotReadWhole(const InspectorGadget& gadget) {
  std::vector<std::string> cut;
  const auto* scroll = gadget.findChild<QScrollArea*>();
  if (!scroll || !scroll->widget()) {
    // An inspector without rows counts as a failure, since an empty list would otherwise pass for
    // a perfect layout.
    cut.emplace_back("<no rows>");
    return cut;
  }
  const QWidget* viewport = scroll->viewport();
  for (const QLabel* label : scroll->widget()->findChildren<QLabel*>()) {
    // Rich text is skipped because font metrics would measure its tags as plain characters.
    if (!label->isVisibleTo(scroll->widget()) || label->text().isEmpty() || label->textFormat() == Qt::RichText) {
      continue;
    }
    const QRect box = label->contentsRect();
    const QFontMetrics metrics(label->font());
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    // The text is measured in a box as wide as the label and practically without limit in height,
    // so a wrapped name reports all the lines it needs and a single-line one its full width.
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 10000), flags, label->text());
    // Position in the visible part, after any horizontal scrolling: text starting at 10 and
    // needing 230 pixels ends at 240, which is past the edge of a view 235 wide.
    const int textRight = label->mapTo(viewport, box.topLeft()).x() + needed.width();
    // The first two tests find text larger than its own label. The third applies just to field
    // names and the header; other labels may run past the edge, because they can be scrolled to.
    if (needed.height() > box.height() || needed.width() > box.width()
        || ((label->wordWrap() || label->objectName() == "IGHeader") && textRight > viewport->width())) {
      cut.push_back(label->text().toStdString());
    }
  }
  return cut;
}

}  // namespace

// However wide a field makes the rows, the field names wrap within what the
// view shows: at the right column's narrowest, after a resize, in children
// built as the view scrolls and in rows rebuilt after a change.
TEST_F(InspectorGadgetTest, fieldNamesWrapWithinTheVisibleWidth) {
  struct Case
  {
    const char* what;
    IddObjectType type;
  };
  const Case cases[] = {
    {"thermal zone", IddObjectType::VT_ThermalZone},
    {"four pipe fan coil", IddObjectType::VT_ZoneHVAC_FourPipeFanCoil},
    {"unit ventilator", IddObjectType::VT_ZoneHVAC_UnitVentilator},
    // A type name longer than the narrow column.
    {"variable flow radiant", IddObjectType::VT_ZoneHVAC_LowTemperatureRadiant_VariableFlow},
  };
  for (const Case& c : cases) {
    // Adds the name of the case to each failure message inside the loop.
    SCOPED_TRACE(c.what);
    WorkspaceObject object = add(c.type);
    InspectorGadget gadget;
    gadget.layoutObject(object, false, true, false, false);
    gadget.resize(600, 700);
    gadget.show();
    settle();
    // Compared with an empty list, so the output names the labels that do not fit.
    EXPECT_EQ(labelsNotReadWhole(gadget), std::vector<std::string>());

    gadget.resize(235, 700);
    settle();
    auto* scroll = gadget.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(labelsNotReadWhole(gadget), std::vector<std::string>());
    // A field that cannot shrink is scrolled to instead of cut.
    if (scroll->widget()->minimumSizeHint().width() > scroll->viewport()->width()) {
      EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
    }

    // Wider again: the names use the room.
    gadget.resize(600, 700);
    settle();
    EXPECT_EQ(labelsNotReadWhole(gadget), std::vector<std::string>());
    for (const QLabel* label : scroll->widget()->findChildren<QLabel*>()) {
      if (label->wordWrap()) {
        // More than the whole narrow view was wide, so a name that kept its width from 235 pixels
        // would fail here.
        EXPECT_GT(label->width(), 400) << label->text().toStdString();
      }
    }
  }
}

TEST_F(InspectorGadgetTest, fieldNamesOfLaterRowsWrapWithinTheVisibleWidth) {
  vantora::model::Model model;
  auto space = model.addObject(vantora::IdfObject(IddObjectType::VT_Space));
  ASSERT_TRUE(space);
  const unsigned spaceName = fieldIndex(IddObjectType::VT_Surface, "Space Name");
  std::vector<WorkspaceObject> surfaces;
  for (int i = 0; i < 12; ++i) {
    auto surface = model.addObject(vantora::IdfObject(IddObjectType::VT_Surface));
    ASSERT_TRUE(surface && surface->setPointer(spaceName, space->handle()));
    // Kept so that one of them can be changed from outside the inspector later on.
    surfaces.push_back(*surface);
  }
  InspectorGadget gadget;
  gadget.layoutObject(*space, false, true, false, false);
  gadget.resize(235, 700);
  gadget.show();
  settle();
  // Covers the children built so far; the others follow as the loop below scrolls to them.
  EXPECT_EQ(labelsNotReadWhole(gadget), std::vector<std::string>());

  auto* scroll = gadget.findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  QScrollBar* bar = scroll->verticalScrollBar();
  // Reaching the end builds the remaining children, whose rows are made while the view is already
  // narrow.
  for (int round = 0; round < 1000 && bar->value() < bar->maximum(); ++round) {
    bar->setValue(bar->value() + bar->pageStep());
    settle();
  }
  // One rows widget for the space and one for each of the 12 surfaces, 13 in all; this makes sure
  // that the next check covers every child.
  EXPECT_EQ(gadget.findChildren<IGWidget*>().size(), 1U + surfaces.size());
  EXPECT_EQ(labelsNotReadWhole(gadget), std::vector<std::string>());

  // A child changed from elsewhere rebuilds its own rows.
  surfaces.back().setName("Renamed Surface");
  // The rename only schedules the child's rebuild; its new rows have to exist before they are
  // measured.
  settle();
  EXPECT_EQ(labelsNotReadWhole(gadget), std::vector<std::string>());
}
