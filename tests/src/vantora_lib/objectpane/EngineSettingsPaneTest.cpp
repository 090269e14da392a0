// The inspector of a VAV reheat terminal, a four-pipe fan coil, a plant loop
// and a unitary system shows the settings they share with the engine, takes
// an edit of each, and the edit is in the saved model.

#include <model_editor/FieldsGadget.hpp>
#include <model_editor/IGLineEdit.hpp>
#include <model_editor/IGWidgets.hpp>
#include <vantora_lib/objectpane/ObjectPaneView.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitarySystem.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <QComboBox>
#include <QCoreApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using namespace vantora;
using T = IddObjectType;

namespace {

// Handles deleteLater requests explicitly, as processEvents alone can leave them pending. It goes
// round three times because handling one event may post others.
void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// The editor of one kind that edits field `index` of the shown object.
template <typename Editor>
Editor* editorOf(const QWidget& root, int index) {
  for (Editor* widget : root.findChildren<Editor*>()) {
    const QVariant slot = widget->property("indexSlot");
    // A widget without the property gives an invalid QVariant, whose toInt is 0; without the
    // validity check it would pass for the editor of field 0.
    if (slot.isValid() && slot.toInt() == index) {
      return widget;
    }
  }
  return nullptr;
}

// One object type with a number field and a choice field to edit. Values are kept as text because
// they are typed, picked and compared as text.
struct PaneCase
{
  T::domain type;
  const char* numberField;  // typed into its line edit
  const char* numberValue;
  const char* choiceField;  // picked from its list
  const char* choiceValue;
};

// Each type appears once, and the check after loading relies on that by expecting exactly one
// object of each.
const PaneCase paneCases[] = {
  {T::VT_AirTerminal_SingleDuct_VAV_Reheat, "Maximum Reheat Air Temperature", "32.5", "Damper Heating Action", "Normal"},
  {T::VT_ZoneHVAC_FourPipeFanCoil, "Low Speed Supply Air Flow Ratio", "0.4", "Capacity Control Method", "CyclingFan"},
  {T::VT_PlantLoop, "Maximum Loop Temperature", "82", "Fluid Type", "Steam"},
  {T::VT_AirLoopHVAC_UnitarySystem, "DX Heating Coil Sizing Ratio", "1.2", "Dehumidification Control Type",
   "CoolReheat"},
};

// Creates the object inside `model` and returns a handle of the base type to it. The unitary
// system is the default branch, so a type added to paneCases needs its own case here or it would
// get a unitary system.
model::ModelObject made(model::Model& model, T::domain type) {
  switch (type) {
    case T::VT_AirTerminal_SingleDuct_VAV_Reheat:
      return model::AirTerminalSingleDuctVAVReheat(model);
    case T::VT_ZoneHVAC_FourPipeFanCoil:
      return model::ZoneHVACFourPipeFanCoil(model);
    case T::VT_PlantLoop:
      return model::PlantLoop(model);
    default:
      return model::AirLoopHVACUnitarySystem(model);
  }
}

}  // namespace

// All cases share one model, so a single save and load at the end covers every edit, and an edit
// that disturbed another object would show there.
TEST(EngineSettingsPane, showsEditsAndSavesTheEngineSettings) {
  model::Model model;
  for (const auto& c : paneCases) {
    auto object = made(model, c.type);
    object.setName(T(c.type).valueDescription());
    const auto& idd = object.iddObject();
    // Fields are found by name, so the cases do not depend on field positions. A name the type
    // does not have makes value() throw and ends the test.
    const int number = static_cast<int>(idd.getFieldIndex(c.numberField).value());
    const int choice = static_cast<int>(idd.getFieldIndex(c.choiceField).value());

    QWidget holder;
    holder.setLayout(new QVBoxLayout());
    auto* view = new InspectorView();
    // The layout makes the view a child of holder, which deletes it at the end of the iteration.
    holder.layout()->addWidget(view);
    holder.resize(400, 900);
    model::OptionalModelObject shown = object;
    view->layoutModelObject(shown, false, false);
    // Lets deletions and layout work finish, so that the search below meets the editors of the
    // present object.
    settle();

    auto* edit = editorOf<IGLineEdit>(holder, number);
    ASSERT_NE(edit, nullptr) << idd.name() << " shows no " << c.numberField;
    // The field may already show a value, so it is emptied before typing; Return then commits the
    // text.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, c.numberValue);
    QTest::keyClick(edit, Qt::Key_Return);
    // Checked on the live object first, which tells an edit that never arrived from one lost in
    // saving. An unset field reads as empty text and fails the comparison.
    EXPECT_EQ(object.getString(static_cast<unsigned>(number)).value_or(""), c.numberValue) << idd.name();

    auto* box = editorOf<IGComboBox>(holder, choice);
    ASSERT_NE(box, nullptr) << idd.name() << " shows no " << c.choiceField;
    const int item = box->findText(c.choiceValue);
    // findText gives -1 for a missing entry, so this stops before an invalid index is set.
    ASSERT_GE(item, 0) << idd.name() << " offers no " << c.choiceValue;
    // Qt signals a change only when the index really changes, so the chosen value must not be the
    // item already shown.
    box->setCurrentIndex(item);
    EXPECT_EQ(object.getString(static_cast<unsigned>(choice)).value_or(""), c.choiceValue) << idd.name();
  }

  // The model goes through its text form in memory, so the values below come from what was written
  // and not from the objects edited above.
  std::istringstream saved(toVtmText(model));
  vtversion::VersionTranslator translator;
  auto loaded = translator.loadModel(saved);
  ASSERT_TRUE(loaded);
  for (const auto& c : paneCases) {
    const auto objects = loaded->getObjectsByType(T(c.type));
    ASSERT_EQ(objects.size(), 1u) << T(c.type).valueDescription();
    // The field index is looked up again from the loaded object, so the check holds even if
    // positions differ after loading.
    const auto& object = objects.front();
    EXPECT_EQ(object.getString(object.iddObject().getFieldIndex(c.numberField).value()).value_or(""), c.numberValue);
    EXPECT_EQ(object.getString(object.iddObject().getFieldIndex(c.choiceField).value()).value_or(""), c.choiceValue);
  }
}
