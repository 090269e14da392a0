// The fifteen material pages. One pass over every row of every page, each
// page built by the Materials inspector for a fresh material of its kind:
// model to editor, editor to model, refused and empty text, the defaulted
// style and the unit switch. Then what the pages do apart from their rows.

#include "MaterialsFixture.hpp"

#include "src/vantora_lib/AssertionLog.hpp"

#include <vantora_lib/constructions/MaterialPages.hpp>
#include <vantora_lib/constructions/MaterialsView.hpp>
#include <vantora_lib/constructions/StandardsInformationMaterialWidget.hpp>

#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTIntegerEdit2.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>

#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/constructions/StandardGlazing.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace vantora;

namespace {

// Checks the material pages against the field tables they are built from. A MaterialField carries
// the accessors of one row, and the page's editor with the same index must agree with them in both
// directions: a value set on the model appears in the editor, and text typed into the editor
// reaches the model. The large test walks the tables through the Materials inspector, one material
// per kind, and its later steps start from the values the earlier ones left. The other tests build
// single pages themselves to check layout, binding and unbinding. Rows write to a material only
// between selectModelObject and clearSelection.
class MaterialPagesTest : public test::MaterialsFixture
{
 protected:
  // The page the inspector built for `material`.
  static MaterialPageView* pageOf(const MaterialsInspectorView& inspector) {
    // Null when the current page is not a MaterialPageView, so callers assert on the result before
    // they use it.
    return qobject_cast<MaterialPageView*>(inspector.currentPage());
  }
};

// Numbers a field may accept, tried in order.
const std::vector<double> candidates = {0.37, 0.21,  0.6,   0.8, 1.3,  2.5,    5.0,  12.0, 35.0, 60.0, 150.0, 400.0,
                                       900.0, 0.002, 0.003, 0.9, 0.95, 1200.0, 0.03, 0.06, 0.08, 1.1,  1.4,   250.0};

std::optional<double> valueOf(const MaterialField& field, const model::ModelObject& material) {
  // Lets required and optional quantities be compared alike. A row without number must have
  // optionalNumber, which is called without a check.
  return field.number ? std::optional<double>(field.number(material)) : field.optionalNumber(material);
}

// The first two candidates the SDK takes; the field is left at the second.
std::vector<double> acceptedValues(const MaterialField& field, model::ModelObject& material) {
  std::vector<double> accepted;
  for (double value : candidates) {
    // The size test comes first so that setNumber is no longer called once two values are in;
    // otherwise the field would move on to later candidates. A field limited to 0 to 1 takes 0.37
    // and 0.21 and stays at 0.21, while one that needs at least 1 refuses the first four and takes
    // 1.3 and 2.5.
    if (accepted.size() < 2 && field.setNumber(material, value)) {
      accepted.push_back(value);
    }
  }
  return accepted;
}

double shownNumber(const QWidget& editor) {
  // Text that is no number reads as 0, so a blank editor cannot be told from one showing zero
  // here.
  return QString::fromStdString(test::shownText(editor)).toDouble();
}

bool near(std::optional<double> value, double expected) {
  // The tolerance is relative above 1 and absolute below it: 400 may be off by 0.0004, 0.002 by
  // 0.000001. A missing value is near nothing.
  return value && std::abs(*value - expected) <= 1e-6 * std::max(1.0, std::abs(expected));
}

std::vector<std::string> itemsOf(const QComboBox& box) {
  std::vector<std::string> items;
  for (int i = 0; i < box.count(); ++i) {
    items.push_back(box.itemText(i).toStdString());
  }
  return items;
}

QWidget* widgetAt(const MaterialPageView& page, int row, int column = 0) {
  auto* item = page.gridLayout()->itemAtPosition(row, column);
  // Null for an empty cell and also for a cell that holds a nested layout.
  return item ? item->widget() : nullptr;
}

// The label of a cell, or of the label-over-editor pair in it.
QString textAt(const MaterialPageView& page, int row, int column = 0) {
  auto* item = page.gridLayout()->itemAtPosition(row, column);
  QWidget* widget = item ? item->widget() : nullptr;
  // A label-over-editor pair is a layout item without a widget of its own; its first entry is the
  // label.
  if (item && item->layout() && item->layout()->count() > 0) {
    widget = item->layout()->itemAt(0)->widget();
  }
  auto* label = qobject_cast<QLabel*>(widget);
  return label ? label->text() : QString();
}

const QStackedWidget* stackOf(const MaterialPageView& page) {
  // The tests expect index 0 of this stack while the page is blank and index 1 while a material is
  // bound.
  return page.findChild<QStackedWidget*>();
}

}  // namespace

TEST_F(MaterialPagesTest, everyRowOfTheFifteenPagesBindsItsField) {
  for (const MaterialKind& kind : materialKinds()) {
    SCOPED_TRACE(kind.type.valueDescription());
    model::ModelObject material = kind.create(m_model);
    // Named before it is selected, so the name editor has to load the name rather than follow a
    // change.
    material.setName("Sample " + kind.type.valueName());
    MaterialsInspectorView inspector(false, m_model);
    inspector.selectModelObject(material);
    MaterialPageView* page = pageOf(inspector);
    ASSERT_NE(page, nullptr);
    // A page class without its own meta object would report the base class's name here.
    EXPECT_NE(std::string(page->metaObject()->className()), "vantora::MaterialPageView");
    ASSERT_TRUE(page->isAttached());
    EXPECT_EQ(stackOf(*page)->currentIndex(), 1);
    EXPECT_EQ(test::shownText(*page->nameEdit()), "Sample " + kind.type.valueName());
    const auto& fields = page->table().fields;

    // Model to editor, editor to model, and text that changes nothing.
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const MaterialField& field = fields[i];
      SCOPED_TRACE(field.label);
      QWidget* editor = page->editor(i);
      if (field.editor == MaterialEditor::Heading) {
        // A heading takes an index in the table but has no editor, which keeps the remaining
        // indices of fields and editors in step.
        EXPECT_EQ(editor, nullptr);
        continue;
      }
      ASSERT_NE(editor, nullptr);
      if (!field.isBindable()) {
        // Built and never bound: hidden, or empty and disabled.
        EXPECT_TRUE(field.hidden ? editor->isHidden() : !editor->isEnabled());
        EXPECT_EQ(test::shownText(*editor), "");
        continue;
      }
      switch (field.editor) {
        case MaterialEditor::Quantity: {
          // Leaves the field at the second accepted value, so the editor must have followed the
          // model without a new selection. Typing the first one is then a real change, since no
          // candidate occurs twice: with 0.37 and 0.21 the editor shows 0.21 before 0.37 is typed.
          const auto accepted = acceptedValues(field, material);
          ASSERT_EQ(accepted.size(), 2u);
          EXPECT_TRUE(near(shownNumber(*editor), accepted[1]));
          typeInto(*editor, QString::number(accepted[0]));
          EXPECT_TRUE(near(valueOf(field, material), accepted[0]));
          // Qt's own number parsing accepts "nan" and "inf", so parsing alone does not keep them
          // out. After each refusal the editor must show the stored number again, not the typed
          // text.
          for (const char* refused : {"not a number", "auto", "AUTO", "nan", "inf", "-inf"}) {
            typeInto(*editor, refused);
            EXPECT_TRUE(near(valueOf(field, material), accepted[0])) << refused;
            EXPECT_TRUE(near(shownNumber(*editor), accepted[0])) << refused;
          }
          break;
        }
        case MaterialEditor::Integer:
          ASSERT_TRUE(field.setInteger(material, 2));
          EXPECT_EQ(test::shownText(*editor), "2");
          typeInto(*editor, "3");
          EXPECT_EQ(field.integer(material), 3);
          typeInto(*editor, "three");
          typeInto(*editor, "");
          EXPECT_EQ(field.integer(material), 3);
          EXPECT_EQ(test::shownText(*editor), "3");
          break;
        case MaterialEditor::Choice: {
          auto* box = qobject_cast<QComboBox*>(editor);
          ASSERT_NE(box, nullptr);
          const auto choices = field.choices();
          ASSERT_GE(choices.size(), 2u);
          EXPECT_EQ(itemsOf(*box), choices);
          EXPECT_EQ(box->currentText().toStdString(), field.text(material));
          // Takes whichever end of the list is not the current choice: of A, B and C it picks C
          // when A is set, and A when B or C is set. The check for two choices above makes sure
          // there is another one.
          const std::string other = choices.front() == field.text(material) ? choices.back() : choices.front();
          box->setCurrentIndex(box->findText(QString::fromStdString(other)));
          EXPECT_EQ(field.text(material), other);
          ASSERT_TRUE(field.setText(material, choices[1]));
          EXPECT_EQ(box->currentText().toStdString(), choices[1]);
          break;
        }
        case MaterialEditor::Text:
          for (const char* typed : {"Sandy Loam", "Advanced"}) {
            const std::string before = field.text(material);
            // Whether a text is taken, and in what form it is stored, depends on the field, so a
            // fresh material of the same kind is asked first and its answer becomes the
            // expectation. It is removed again before the editor is used.
            model::ModelObject probe = kind.create(m_model);
            const bool takes = field.setText(probe, typed);
            const std::string stored = field.text(probe);
            static_cast<void>(probe.remove());
            typeInto(*editor, QString::fromStdString(typed));
            // A refused text must leave the previous value in the model, and the editor must then
            // show that value.
            EXPECT_EQ(field.text(material), takes ? stored : before) << typed;
            EXPECT_EQ(test::shownText(*editor), field.text(material)) << typed;
          }
          break;
        case MaterialEditor::Switch: {
          auto* toggle = qobject_cast<VTSwitch2*>(editor);
          ASSERT_NE(toggle, nullptr);
          EXPECT_TRUE(toggle->isEnabled());
          const bool before = field.flag(material);
          EXPECT_EQ(toggle->isChecked(), before);
          toggle->click();
          EXPECT_EQ(field.flag(material), !before);
          // Sets the flag back through the model, which tests the other direction and leaves the
          // material as it was.
          field.setFlag(material, before);
          EXPECT_EQ(toggle->isChecked(), before);
          break;
        }
        case MaterialEditor::Heading:
          break;
      }
    }

    // A unit switch converts exactly the rows whose SI and IP units differ.
    std::map<std::size_t, std::pair<std::string, std::string>> siLooks;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      // Taken while the inspector still shows SI. The quantities hold accepted candidates at this
      // point, none of them zero; a zero would look the same after a conversion by a factor.
      if (fields[i].editor == MaterialEditor::Quantity && fields[i].isBindable()) {
        auto* edit = static_cast<VTQuantityEdit2*>(page->editor(i));
        siLooks[i] = {test::shownText(*edit), test::shownUnits(*edit)};
      }
    }
    emit inspector.toggleUnitsClicked(true);
    for (const auto& [i, look] : siLooks) {
      SCOPED_TRACE(fields[i].label);
      auto* edit = static_cast<VTQuantityEdit2*>(page->editor(i));
      // Wrapping one side in std::string makes this a comparison of the text and not of two
      // pointers.
      const bool converts = std::string(fields[i].siUnits) != fields[i].ipUnits;
      EXPECT_EQ(test::shownText(*edit) != look.first, converts);
      EXPECT_EQ(test::shownUnits(*edit) != look.second, converts);
    }
    emit inspector.toggleUnitsClicked(false);
    for (const auto& [i, look] : siLooks) {
      // Compared as numbers within the tolerance, since the round trip need not give back the same
      // digits.
      EXPECT_TRUE(near(shownNumber(*page->editor(i)), std::stod(look.first))) << fields[i].label;
    }

    // Empty text resets a field that has a reset, and changes nothing else.
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const MaterialField& field = fields[i];
      if (field.editor != MaterialEditor::Quantity || !field.isBindable()) {
        continue;
      }
      SCOPED_TRACE(field.label);
      QWidget* editor = page->editor(i);
      const auto before = valueOf(field, material);
      ASSERT_TRUE(before);
      std::optional<double> expected = before;
      if (field.reset) {
        // The probe first gets the value the material has now and is then reset, so it shows what
        // the reset does from the same state. The result may be no value at all, which the
        // optional comparison below covers.
        model::ModelObject probe = kind.create(m_model);
        field.setNumber(probe, *before);
        field.reset(probe);
        expected = valueOf(field, probe);
        static_cast<void>(probe.remove());
      }
      typeInto(*editor, "");
      EXPECT_EQ(valueOf(field, material), expected);
      if (field.isDefaulted) {
        EXPECT_TRUE(field.isDefaulted(material));
        EXPECT_TRUE(test::showsDefaulted(*editor));
      } else {
        EXPECT_FALSE(test::showsDefaulted(*editor));
      }
      if (!field.reset) {
        EXPECT_TRUE(near(shownNumber(*editor), *before));
      }
    }

    // Clearing keeps the page, blank and unbound.
    inspector.clearSelection();
    // The same pointer as before: clearing blanks the page instead of replacing it.
    EXPECT_EQ(pageOf(inspector), page);
    EXPECT_FALSE(page->isAttached());
    EXPECT_EQ(stackOf(*page)->currentIndex(), 0);
    EXPECT_FALSE(page->standardsInformation()->isAttached());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      // The cast gives null for headings, which have no editor, and for other kinds of editor, so
      // only switches and combo boxes are checked for being disabled.
      if (auto* toggle = qobject_cast<VTSwitch2*>(page->editor(i))) {
        EXPECT_FALSE(toggle->isEnabled());
      }
      if (auto* box = qobject_cast<VTComboBox2*>(page->editor(i))) {
        EXPECT_FALSE(box->isEnabled());
      }
    }
  }
}

// Builds a quantity editor from each row's three unit strings, with the IP flag on, and expects
// the assertion log to stay empty until the deliberately unknown unit at the end.
TEST_F(MaterialPagesTest, everyUnitOfTheFieldTablesConverts) {
  // A unit the library lacks only shows as a logged assertion when the editor is built.
  test::AssertionLog assertions;
  std::size_t triples = 0;
  for (const MaterialKind& kind : materialKinds()) {
    std::unique_ptr<ModelObjectInspectorView> page(kind.makePage(true, m_model));
    for (const MaterialField& field : static_cast<MaterialPageView&>(*page).table().fields) {
      if (field.editor == MaterialEditor::Quantity && field.hasUnits()) {
        VTQuantityEdit2 edit(field.modelUnits, field.siUnits, field.ipUnits, true);
        ++triples;
      }
    }
  }
  // Without rows to try, the empty log below would prove nothing.
  EXPECT_GT(triples, 40u);
  EXPECT_EQ(assertions.expressions(), std::vector<std::string>{});
  // And a unit the library lacks would have shown.
  VTQuantityEdit2 edit("m", "m", "furlong*fortnight", true);
  EXPECT_FALSE(assertions.expressions().empty());
}

TEST_F(MaterialPagesTest, layoutFollowsTheFrame) {
  model::StandardOpaqueMaterial concrete(m_model);
  model::StandardGlazing glass(m_model);
  MaterialInspectorView opaque(false, m_model);
  WindowMaterialGlazingInspectorView glazing(false, m_model);
  WindowMaterialBlindInspectorView blind(false, m_model);

  // An empty grid counts one row: the name from row 1, the standards block
  // (eight rows), one empty row, then the fields from row 12.
  for (MaterialPageView* page : std::vector<MaterialPageView*>{&opaque, &glazing, &blind}) {
    SCOPED_TRACE(page->metaObject()->className());
    EXPECT_EQ(stackOf(*page)->currentIndex(), 0);
    EXPECT_FALSE(page->nameEdit()->isEnabled());
    QGridLayout* grid = page->gridLayout();
    EXPECT_EQ(grid->rowStretch(100), 100);
    EXPECT_EQ(grid->columnStretch(100), 100);
    EXPECT_EQ(textAt(*page, 1), "Name: ");
    EXPECT_EQ(widgetAt(*page, 2), page->nameEdit());
    // The name label is in row 1, its editor in row 2 and the eight standards rows are 3 to 10,
    // which leaves row 11 as the gap.
    EXPECT_EQ(grid->itemAtPosition(11, 0), nullptr);
  }
  // Label over editor, two a row on the standard opaque page.
  EXPECT_EQ(textAt(opaque, 12, 0), "Roughness: ");
  EXPECT_EQ(textAt(opaque, 12, 1), "Thickness: ");
  // Row 15 is the fourth field row, so its second column holds the eighth field: 3 full rows of 2
  // above, then 1 more.
  EXPECT_EQ(textAt(opaque, 15, 1), "Visible Absorptance: ");
  // Label on a row, editor across the next on the others; the glazing's
  // spectral data heading stands alone.
  EXPECT_EQ(textAt(blind, 12), "Slat Orientation: ");
  EXPECT_EQ(widgetAt(blind, 13), blind.editor(0));
  // The 54 rows from 12 to 65 are 27 fields of two rows each, so the label of the 28th comes here.
  EXPECT_EQ(textAt(blind, 66), "Maximum Slat Angle: ");
  EXPECT_EQ(textAt(glazing, 14), "Window Glass Spectral Data Set Name: ");
  // The first field takes rows 12 and 13 and the heading only row 14, so the next label stands in
  // row 15 and not in 16.
  EXPECT_EQ(textAt(glazing, 15), "Thickness: ");

  // Composite framing shows only where the page asks for it.
  EXPECT_FALSE(opaque.standardsInformation()->label(4)->isHidden());
  // Asks isHidden and not isVisible because the pages are never shown in this test, so no child
  // would count as visible.
  EXPECT_TRUE(glazing.standardsInformation()->label(4)->isHidden());
}

TEST_F(MaterialPagesTest, theSolarDiffusingSwitchChangesNothingWhileUnbound) {
  model::StandardGlazing glass(m_model);
  WindowMaterialGlazingInspectorView page(false, m_model);
  // Takes the last row of the table as the switch; a field added after it would make the cast
  // yield null and stop the test at the next line.
  auto* toggle = qobject_cast<VTSwitch2*>(page.editor(page.table().fields.size() - 1));
  ASSERT_NE(toggle, nullptr);
  // Run before the first selection and again after clearing. Both the switch and the stored flag
  // are compared, because a click could change either one alone.
  const auto clickChangesNothing = [&] {
    EXPECT_FALSE(toggle->isEnabled());
    const bool shown = toggle->isChecked();
    const bool stored = glass.solarDiffusing();
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(toggle->isChecked(), shown);
    EXPECT_EQ(glass.solarDiffusing(), stored);
  };
  clickChangesNothing();
  page.selectModelObject(glass);
  EXPECT_TRUE(toggle->isEnabled());
  page.clearSelection();
  // The harder case: the switch has been bound to glass by now, so a connection left behind would
  // write to it.
  clickChangesNothing();
}

TEST_F(MaterialPagesTest, anObjectOfAnotherKindLeavesThePageDetachedAndLogged) {
  model::StandardOpaqueMaterial concrete(m_model);
  model::StandardGlazing glass(m_model);
  WindowMaterialGlazingInspectorView page(false, m_model);
  page.selectModelObject(glass);
  ASSERT_TRUE(page.isAttached());
  StringStreamLogSink log;
  const model::Space space(m_model);
  // A material of another kind and an object that is no material at all. The second is selected
  // when the page is already detached and must still be refused and logged.
  for (const model::ModelObject& other : std::vector<model::ModelObject>{concrete, space}) {
    EXPECT_NO_THROW(page.selectModelObject(other));
    EXPECT_FALSE(page.isAttached());
    EXPECT_EQ(stackOf(page)->currentIndex(), 0);
    EXPECT_FALSE(page.standardsInformation()->isAttached());
  }
  // One message per refused selection. The sink has no channel filter, so a message from anywhere
  // else would raise the count too.
  EXPECT_EQ(log.logMessages().size(), 2u);
}

TEST_F(MaterialPagesTest, aSecondMaterialOnTheSamePageTakesEveryEditor) {
  model::StandardOpaqueMaterial first(m_model);
  model::StandardOpaqueMaterial second(m_model);
  // Differs from the 0.1 a new material starts with, so the editor shows which of the two
  // materials it is bound to.
  ASSERT_TRUE(second.setThickness(0.25));
  MaterialInspectorView page(false, m_model);
  page.selectModelObject(first);
  // Selected without clearing first, so the page itself has to let go of the first material;
  // otherwise the typing below would change both.
  page.selectModelObject(second);
  EXPECT_EQ(QString::fromStdString(test::shownText(*page.editor(1))).toDouble(), 0.25);
  typeInto(*page.editor(1), "0.3");
  typeInto(*page.editor(2), "0.9");
  EXPECT_EQ(second.thickness(), 0.3);
  EXPECT_EQ(second.conductivity(), 0.9);
  EXPECT_EQ(first.thickness(), 0.1);
  EXPECT_EQ(first.conductivity(), 0.1);
}

TEST_F(MaterialPagesTest, aMaterialRemovedWhileShownUnbindsItsEditors) {
  model::StandardOpaqueMaterial concrete(m_model);
  concrete.setName("Concrete");
  MaterialsInspectorView inspector(false, m_model);
  inspector.selectModelObject(concrete);
  MaterialPageView* page = pageOf(inspector);
  ASSERT_NE(page, nullptr);
  // Lets work still queued from the selection finish, so what runs later comes from the removal
  // and the typing after it.
  test::runQueuedCalls();
  static_cast<void>(concrete.remove());
  // The page is still current and its editors still exist, so typing into them must be harmless
  // although their object is gone.
  EXPECT_NO_THROW(typeInto(*page->editor(1), "0.5"));
  EXPECT_NO_THROW(typeInto(*page->nameEdit(), "Gone"));
  QComboBox* standard = page->standardsInformation()->comboBox(0);
  EXPECT_NO_THROW(standard->setEditText("ASHRAE"));
  EXPECT_NO_THROW(test::runQueuedCalls());
  // Counts after the queued calls have run, so a late update that brought the material back would
  // be noticed.
  EXPECT_EQ(m_model.getConcreteModelObjects<model::StandardOpaqueMaterial>().size(), 0u);
  // Clearing must also work when the selected object no longer exists.
  inspector.clearSelection();
  EXPECT_FALSE(page->isAttached());
}
