// The grid cell holder: its frame, the lock it passes to each editor kind,
// the select box it ticks, and the background it paints for selection and
// the row's parity.

#include <shared_gui_components/editors/VTCheckBox3.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTDoubleEdit2.hpp>
#include <shared_gui_components/dropzones/VTDropZone2.hpp>
#include <shared_gui_components/editors/VTIntegerEdit2.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/grid/VTObjectSelector.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>
#include <shared_gui_components/editors/VTUnsignedEdit2.hpp>
#include <shared_gui_components/grid/VTWidgetHolder.hpp>

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace vantora;

namespace {

// Takes isSelector last so that callers who don't need it can leave it out, while GridCellInfo
// expects it second, before the visible, selected and locked flags. Keep that reordering in mind
// when adding a flag, since swapped bools still compile.
GridCellInfo state(bool visible, bool selected, bool locked, bool isSelector = false) {
  return GridCellInfo(std::nullopt, isSelector, visible, selected, locked);
}

// Passes gridRow - 1 and gridRow side by side, so at(4) gives 3 and 4. The two always differ in
// parity, which lets the painting test tell which of them the holder uses for its "even" property.
GridCellLocation at(int gridRow) {
  return GridCellLocation(gridRow - 1, gridRow, 0, std::nullopt);
}

// Renders the widget off screen and samples one pixel near the corner. Point (2, 2) lies inside
// the holder's 5 pixel layout margin, so the colour is the holder's own background and not the
// editor's.
QColor background(QWidget& widget) {
  return widget.grab().toImage().pixelColor(2, 2);
}

TEST(VTWidgetHolder, framesItsEditor) {
  QWidget cell;
  auto* edit = new VTLineEdit2();
  // The holder lives on the stack although it has a parent. Being declared after cell, it is
  // destroyed first and detaches itself; in the reverse order cell would delete an object it did
  // not allocate. The editor needs no delete because the holder becomes its parent.
  VTWidgetHolder holder(&cell, edit, true);
  EXPECT_EQ(holder.parent(), &cell);
  EXPECT_EQ(holder.objectName(), "VTWidgetHolder");
  EXPECT_EQ(holder.minimumHeight(), 40);
  EXPECT_EQ(holder.widget(), edit);
  EXPECT_EQ(edit->parentWidget(), &holder);
  ASSERT_NE(holder.layout(), nullptr);
  EXPECT_EQ(holder.layout()->spacing(), 5);
  EXPECT_EQ(holder.layout()->contentsMargins(), QMargins(5, 5, 5, 5));
  EXPECT_EQ(holder.layout()->alignment(), Qt::AlignCenter);
  EXPECT_FALSE(holder.property("selected").toBool());
  // No cell properties have been set yet, so this value comes from the constructor's third
  // argument.
  EXPECT_TRUE(holder.property("even").toBool());
}

TEST(VTWidgetHolder, passesTheLockToEveryEditorKind) {
  // One row per editor class. make and locked must name the same class, because locked casts the
  // plain QWidget pointer back with static_cast, which checks nothing at run time.
  struct Case
  {
    const char* kind;
    std::function<QWidget*()> make;
    std::function<bool(QWidget*)> locked;
  };
  // Generic, so it is instantiated for each editor class and needs only a locked() method there,
  // not a shared base class. The table's lambdas hold it by reference, so it has to outlive them.
  auto lockOf = [](auto* typed) { return typed->locked(); };
  const std::vector<Case> cases{
    {"combo box", [] { return new VTComboBox2(); },
     [&](QWidget* w) { return lockOf(static_cast<VTComboBox2*>(w)); }},
    {"double", [] { return new VTDoubleEdit2(); }, [&](QWidget* w) { return lockOf(static_cast<VTDoubleEdit2*>(w)); }},
    {"integer", [] { return new VTIntegerEdit2(); },
     [&](QWidget* w) { return lockOf(static_cast<VTIntegerEdit2*>(w)); }},
    {"quantity", [] { return new VTQuantityEdit2("m", "m", "ft", false, nullptr); },
     [&](QWidget* w) { return lockOf(static_cast<VTQuantityEdit2*>(w)); }},
    {"line edit", [] { return new VTLineEdit2(); }, [&](QWidget* w) { return lockOf(static_cast<VTLineEdit2*>(w)); }},
    {"unsigned", [] { return new VTUnsignedEdit2(); },
     [&](QWidget* w) { return lockOf(static_cast<VTUnsignedEdit2*>(w)); }},
    {"drop zone", [] { return new VTDropZone2(); }, [&](QWidget* w) { return lockOf(static_cast<VTDropZone2*>(w)); }},
    {"load name", [] { return new VTLoadNamePixmapLineEdit(); },
     [&](QWidget* w) { return lockOf(static_cast<VTLoadNamePixmapLineEdit*>(w)); }},
    {"check box", [] { return new VTCheckBox3(); }, [&](QWidget* w) { return lockOf(static_cast<VTCheckBox3*>(w)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    QWidget cell;
    QWidget* editor = c.make();
    VTWidgetHolder holder(&cell, editor, true);
    holder.setCellProperties(at(1), state(true, false, true));
    // Read while the holder is still in scope, since the holder deletes the editor with itself.
    EXPECT_TRUE(c.locked(editor));
  }

  // Other widgets are left alone; a missing editor becomes an empty one.
  QWidget cell;
  auto* label = new QLabel("text");
  VTWidgetHolder labelHolder(&cell, label, true);
  labelHolder.setCellProperties(at(1), state(true, false, true));
  EXPECT_TRUE(label->isEnabled());
  VTWidgetHolder placeholder(&cell, nullptr, true);
  ASSERT_NE(placeholder.widget(), nullptr);
  // All four flags are on, so the lock and the tick are both requested of a widget that is neither
  // an editor nor a check box. The selection must still be recorded on the holder.
  EXPECT_NO_THROW(placeholder.setCellProperties(at(1), state(true, true, true, true)));
  EXPECT_TRUE(placeholder.property("selected").toBool());
}

TEST(VTWidgetHolder, ticksOnlyTheSelectBoxAndWithoutItsSignals) {
  for (const bool isSelector : {true, false}) {
    SCOPED_TRACE(isSelector);
    QWidget cell;
    auto* box = new VTCheckBox3();
    VTWidgetHolder holder(&cell, box, true);
    // Watches from before the first update. With isSelector true the box goes from unchecked to
    // checked, which would normally emit toggled once, so the zero count below shows that the tick
    // is made silently.
    QSignalSpy toggled(box, &QCheckBox::toggled);
    holder.setCellProperties(at(2), state(true, true, false, isSelector));
    EXPECT_EQ(box->isChecked(), isSelector);
    // Locked, the select box still shows the row's selection.
    holder.setCellProperties(at(2), state(true, true, true, isSelector));
    EXPECT_EQ(box->isChecked(), isSelector);
    EXPECT_TRUE(box->locked());
    EXPECT_EQ(toggled.size(), 0);

    // A plain QCheckBox has no lock of its own, yet it follows the same rule: ticked as a select
    // box, left unchecked otherwise.
    auto* plain = new QCheckBox();
    VTWidgetHolder plainHolder(&cell, plain, true);
    plainHolder.setCellProperties(at(2), state(true, true, false, isSelector));
    EXPECT_EQ(plain->isChecked(), isSelector);
  }
}

TEST(VTWidgetHolder, hidesItselfWithItsCell) {
  QWidget cell;
  auto* edit = new VTLineEdit2();
  VTWidgetHolder holder(&cell, edit, true);
  holder.setCellProperties(at(1), state(false, false, false));
  // isHidden() is used because cell is never shown: isVisible() would be false throughout. It also
  // shows that only the holder is hidden, while the editor keeps its own state.
  EXPECT_TRUE(holder.isHidden());
  EXPECT_FALSE(edit->isHidden());
  holder.setCellProperties(at(1), state(true, false, false));
  EXPECT_FALSE(holder.isHidden());
}

// The colours a modeller sees: grey by parity, blue when selected. The
// rendering of one column of a grid is kept for a look.
TEST(VTWidgetHolder, paintsSelectionAndParity) {
  QWidget grid;
  auto* layout = new QGridLayout(&grid);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  struct Case
  {
    bool even;
    int gridRow;
    bool selected;
    const char* colour;
  };
  // The first two rows are built with the wrong parity on purpose: row 4 starts as odd and row 3
  // as even, and both must be corrected from the grid row. Row 2 is even and selected, so its blue
  // shows that selection wins over parity grey.
  const std::vector<Case> cases{
    {false, 4, false, "#ededed"}, {true, 3, false, "#cecece"}, {true, 2, true, "#94b3de"}, {false, 1, false, "#cecece"}};
  std::vector<VTWidgetHolder*> holders;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    auto* edit = new VTLineEdit2();
    edit->setText(QString("Space %1").arg(cases[i].gridRow));
    // Allocated on the heap, unlike in the tests above, because grid owns the holders and deletes
    // them.
    auto* holder = new VTWidgetHolder(&grid, edit, cases[i].even);
    layout->addWidget(holder, static_cast<int>(i), 0);
    holders.push_back(holder);
  }
  // The holders need a size before they are sampled. 200 pixels leave room for four rows at the 40
  // pixel minimum, and activate() applies the layout at once instead of waiting for the event
  // loop.
  grid.resize(220, 200);
  grid.show();
  layout->activate();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].gridRow);
    // Set after the grid is shown, so the colours checked below must follow a change of properties
    // on a widget already on screen.
    holders[i]->setCellProperties(at(cases[i].gridRow), state(true, cases[i].selected, false));
    EXPECT_EQ(holders[i]->property("even").toBool(), cases[i].gridRow % 2 == 0);
    EXPECT_EQ(background(*holders[i]).name(), cases[i].colour);
  }
  grid.grab().save(QDir::temp().filePath("vantora-widget-holders.png"));
}

}  // namespace
