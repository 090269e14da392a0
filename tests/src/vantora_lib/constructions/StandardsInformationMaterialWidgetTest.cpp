// The "Measure Tags (Optional):" block of the material pages: its place in
// the page's grid, its lists, what typing writes, and the one deferred refill
// that any number of edits in one turn of the event loop cause.

#include "MaterialsFixture.hpp"

#include <vantora_lib/constructions/StandardsInformationMaterialWidget.hpp>

#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/constructions/StandardsInformationMaterial.hpp>
#include <roriruveru/model/core/StandardsTable.hpp>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantora;

namespace {

// Exercises the block of tag boxes by attaching materials to it, editing the boxes and reading the
// model back. The enumerators are the box indices passed to comboBox(), with the composite boxes
// running from FirstComposite up to FieldCount. An edit reaches the model at once, while the
// refill of the lists waits for the event loop; tests therefore check the model directly but call
// refilled() before they look at list entries. The refill count runs on from the block's
// construction, so each expected number includes the refills before it.
enum Field
{
  Standard = 0,
  Source = 1,
  Category = 2,
  Identifier = 3,
  FirstComposite = 4,
};

class StandardsBlockTest : public test::MaterialsFixture
{
 protected:
  // The base fixture is set up first. Both raw pointers belong to m_host: the layout is installed
  // on it and the block becomes its child, so neither is deleted here.
  void SetUp() override {
    MaterialsFixture::SetUp();
    m_grid = new QGridLayout(&m_host);
    int row = 0;
    m_block = new StandardsInformationMaterialWidget(false, m_grid, row);
  }

  // Lets the event loop run until the block has refilled `count` times in all.
  ::testing::AssertionResult refilled(int count) {
    if (QTest::qWaitFor([&] { return m_block->refillCount() >= count; })) {
      // Reaching the count is not enough: the calls still queued are run and the count compared
      // again, so a surplus refill fails. With refilled(2), a block that goes on to 3 is reported
      // as "3 refills, not 2".
      test::runQueuedCalls();
      if (m_block->refillCount() == count) {
        return ::testing::AssertionSuccess();
      }
    }
    return ::testing::AssertionFailure() << m_block->refillCount() << " refills, not " << count;
  }

  QComboBox* box(int field) const { return m_block->comboBox(field); }

  static std::vector<std::string> itemsOf(const QComboBox& box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.count(); ++i) {
      items.push_back(box.itemText(i).toStdString());
    }
    return items;
  }

  // Picks the first suggested category whose composite flag equals the argument, so the tests name
  // no category of the table themselves. If none matches the result is empty, and as a box text
  // that would reset the category instead of setting one.
  static std::string compositeCategory(const model::StandardsInformationMaterial& tags, bool composite) {
    for (const auto& category : tags.suggestedStandardsCategories()) {
      if (model::detail::StandardsTable::instance().isCompositeCategory(category) == composite) {
        return category;
      }
    }
    return {};
  }

  // Destroyed before m_model, which belongs to the base class, so the block goes while the model
  // still exists.
  QWidget m_host;
  QGridLayout* m_grid = nullptr;
  StandardsInformationMaterialWidget* m_block = nullptr;
};

}  // namespace

TEST_F(StandardsBlockTest, theBlockTakesEightRowsWhereverItStarts) {
  for (int start : {0, 3, 17}) {
    QWidget page;
    auto* grid = new QGridLayout(&page);
    int row = start;
    auto* block = new StandardsInformationMaterialWidget(true, grid, row);
    // The constructor takes row by reference and moves it past the block, so the caller can go on
    // placing widgets: a start of 3 comes back as 11.
    EXPECT_EQ(row, start + 8);
    EXPECT_EQ(block->parent(), &page);
    EXPECT_EQ(qobject_cast<QLabel*>(grid->itemAtPosition(start + 1, 0)->widget())->text(),
              "Measure Tags (Optional):");
    // Row offset and column of each field, indexed by field number. With start 3, Identifier (3)
    // has {3, 1} and so sits in grid row 6, column 1. A new field needs an entry here, as the loop
    // below runs to FieldCount.
    const std::vector<std::pair<int, int>> cells = {{2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0},
                                                    {4, 1}, {5, 0}, {5, 1}, {6, 0}};
    for (int field = 0; field < StandardsInformationMaterialWidget::FieldCount; ++field) {
      QLayout* pair = grid->itemAtPosition(start + cells[field].first, cells[field].second)->layout();
      ASSERT_NE(pair, nullptr) << field;
      EXPECT_EQ(pair->itemAt(0)->widget(), block->label(field));
      EXPECT_EQ(pair->itemAt(1)->widget(), block->comboBox(field));
      EXPECT_EQ(block->label(field)->objectName(), "StandardsInfo");
      EXPECT_TRUE(block->comboBox(field)->isEditable());
      EXPECT_TRUE(block->comboBox(field)->isEnabled());
      EXPECT_EQ(block->comboBox(field)->count(), 0);
      // isVisibleTo() tells whether the box would show if the page did, so the page itself need
      // not be shown. The composite boxes start hidden.
      EXPECT_EQ(block->comboBox(field)->isVisibleTo(&page), field < FirstComposite);
    }
    block->showComposite();
    EXPECT_TRUE(block->comboBox(8)->isVisibleTo(&page));
  }
}

TEST_F(StandardsBlockTest, attachingListsAnEmptyEntryThenTheSuggestions) {
  model::StandardOpaqueMaterial brick(m_model);
  // A handle on the model's object, not a snapshot: it is taken before the edits and still reads
  // what they wrote.
  const auto tags = brick.standardsInformation();
  m_block->attach(brick);
  // Attaching only asks for the refill; the lists are filled once the event loop runs.
  EXPECT_EQ(m_block->refillCount(), 0);
  ASSERT_TRUE(refilled(1));
  const std::vector<std::vector<std::string>> suggestions = {
    tags.suggestedMaterialStandards(), tags.suggestedMaterialStandardSources(),
    tags.suggestedStandardsCategories(), tags.suggestedStandardsIdentifiers()};
  for (int field = Standard; field <= Identifier; ++field) {
    // The empty entry comes first, so suggestion n sits at index n + 1 and an unset field shows
    // index 0.
    std::vector<std::string> expected = {""};
    expected.insert(expected.end(), suggestions[field].begin(), suggestions[field].end());
    EXPECT_EQ(itemsOf(*box(field)), expected) << field;
    EXPECT_EQ(box(field)->currentIndex(), 0) << field;
    EXPECT_TRUE(box(field)->isEnabled());
    // The table may suggest nothing for a field, which leaves only the empty entry and no item 1
    // to ask.
    if (box(field)->count() > 1) {
      EXPECT_EQ(box(field)->itemData(1, Qt::ToolTipRole).toString(), box(field)->itemText(1));
    }
  }
  EXPECT_FALSE(box(FirstComposite)->isEnabled());

  // Detached, the boxes keep their entries, disabled, and edits reach nothing.
  m_block->detach();
  EXPECT_FALSE(box(Standard)->isEnabled());
  EXPECT_EQ(box(Standard)->count(), static_cast<int>(suggestions[0].size()) + 1);
  box(Standard)->setEditText("Ignored");
  EXPECT_FALSE(tags.materialStandard());
}

TEST_F(StandardsBlockTest, typingAWordKeepsTheWholeWordInTheBoxAndInTheModel) {
  model::StandardOpaqueMaterial brick(m_model);
  const auto tags = brick.standardsInformation();
  m_host.show();
  m_block->attach(brick);
  ASSERT_TRUE(refilled(1));
  QLineEdit* line = box(Standard)->lineEdit();
  line->setFocus();
  // Starts like a suggestion of the table, so a completion would show.
  const QString word = QString::fromStdString(tags.suggestedMaterialStandards().front()).left(3) + " Custom";
  QString typed;
  int refills = 1;
  for (const QChar letter : word) {
    QTest::keyClick(line, letter.toLatin1());
    typed += letter;
    // Each key sets off a refill that rebuilds the list under the cursor. Waiting for it before
    // the checks shows that neither the text nor the cursor position is lost and that no
    // completion is added.
    ASSERT_TRUE(refilled(++refills)) << typed.toStdString();
    EXPECT_EQ(box(Standard)->currentText(), typed);
    EXPECT_EQ(line->cursorPosition(), typed.size());
    EXPECT_EQ(tags.materialStandard(), typed.toStdString());
  }
  EXPECT_EQ(box(Standard)->currentIndex(), 1);
}

TEST_F(StandardsBlockTest, editsInOneTurnCauseOneRefillAndAnEmptyTextResets) {
  model::StandardOpaqueMaterial brick(m_model);
  const auto tags = brick.standardsInformation();
  m_block->attach(brick);
  ASSERT_TRUE(refilled(1));

  // Four edits with no event loop turn between them, three of them to fields that ask for a refill
  // or repeat one, must raise the count only from 1 to 2. The second text for the standard
  // replaces the first.
  box(Standard)->setEditText("Local Code");
  box(Category)->setEditText(QString::fromStdString(compositeCategory(tags, false)));
  box(Standard)->setEditText("Local Code 2024");
  box(Source)->setEditText("Annex B");
  ASSERT_TRUE(refilled(2));
  EXPECT_EQ(tags.materialStandard(), "Local Code 2024");
  EXPECT_EQ(tags.materialStandardSource(), "Annex B");
  EXPECT_EQ(box(Standard)->currentText(), "Local Code 2024");
  EXPECT_EQ(box(Source)->currentText(), "Annex B");

  // An empty text resets rather than stores an empty value; the refill shows the empty entry.
  box(Standard)->setEditText("");
  // Checked before the refill, since the reset is written to the model at once.
  EXPECT_FALSE(tags.materialStandard());
  ASSERT_TRUE(refilled(3));
  EXPECT_EQ(box(Standard)->currentIndex(), 0);

  // Fields other than the standard and the category ask for no refill.
  box(Identifier)->setEditText("ID-7");
  test::runQueuedCalls();
  EXPECT_EQ(m_block->refillCount(), 3);
  EXPECT_EQ(tags.standardsIdentifier(), "ID-7");
}

TEST_F(StandardsBlockTest, aCompositeCategoryEnablesTheCompositeBoxesShownOrNot) {
  model::StandardOpaqueMaterial stud(m_model);
  const auto tags = stud.standardsInformation();
  const std::string composite = compositeCategory(tags, true);
  const std::string plain = compositeCategory(tags, false);
  ASSERT_FALSE(composite.empty());
  ASSERT_FALSE(plain.empty());
  m_block->attach(stud);
  ASSERT_TRUE(refilled(1));
  // The first round leaves the composite boxes hidden, the second shows them. Enabling follows the
  // category in both, and visibility follows showComposite() alone.
  for (bool shown : {false, true}) {
    if (shown) {
      m_block->showComposite();
    }
    box(Category)->setEditText(QString::fromStdString(composite));
    for (int field = FirstComposite; field < StandardsInformationMaterialWidget::FieldCount; ++field) {
      // No wait comes before this: the boxes must be enabled by the edit itself, not by the refill
      // it asks for.
      EXPECT_TRUE(box(field)->isEnabled()) << field;
      EXPECT_EQ(box(field)->isVisibleTo(&m_host), shown) << field;
    }
    box(FirstComposite + 1)->setEditText("Advanced Framing");
    EXPECT_EQ(tags.compositeFramingConfiguration(), "Advanced Framing");
    box(Category)->setEditText(QString::fromStdString(plain));
    EXPECT_FALSE(box(FirstComposite)->isEnabled());
  }
  // A material whose category is composite already starts with them enabled.
  model::StandardOpaqueMaterial framed(m_model);
  ASSERT_TRUE(framed.standardsInformation().setStandardsCategory(composite));
  m_block->attach(framed);
  // Checked straight after attach(), so the enabled state can't depend on the refill either.
  EXPECT_TRUE(box(FirstComposite)->isEnabled());
}

TEST_F(StandardsBlockTest, aSecondMaterialAttachedWithoutDetachLeavesTheFirstUntouched) {
  model::StandardOpaqueMaterial first(m_model);
  model::StandardOpaqueMaterial second(m_model);
  m_block->attach(first);
  m_block->attach(second);
  // Two attachments in one turn share a single refill, so the count is 1, not 2.
  ASSERT_TRUE(refilled(1));
  box(Standard)->setEditText("Second Only");
  box(Identifier)->setEditText("S-2");
  EXPECT_FALSE(first.standardsInformation().materialStandard());
  EXPECT_FALSE(first.standardsInformation().standardsIdentifier());
  EXPECT_EQ(second.standardsInformation().materialStandard(), "Second Only");
}

TEST_F(StandardsBlockTest, anyUtf8TextPassesUnchanged) {
  model::StandardOpaqueMaterial brick(m_model);
  const auto tags = brick.standardsInformation();
  m_block->attach(brick);
  ASSERT_TRUE(refilled(1));
  // A hex escape takes in every hex digit that follows it, so the character after each one must
  // not be 0-9 or a-f; here it is a "t", a space, a backslash or the closing quote.
  const std::string text = "Norme thermique \xC3\xA9t\xC3\xA9 \xE2\x80\x94 2024 \xE2\x9C\x93 \xE6\xA8\x99\xE6\xBA\x96";
  box(Standard)->setEditText(QString::fromUtf8(text.c_str()));
  box(Identifier)->setEditText(QString::fromUtf8("'; DROP TABLE x; --"));
  EXPECT_EQ(tags.materialStandard(), text);
  EXPECT_EQ(tags.standardsIdentifier(), "'; DROP TABLE x; --");
  // Only the edit of the standard asks for a refill, so the two edits add one. The text must also
  // survive the rebuilding of the list.
  ASSERT_TRUE(refilled(2));
  EXPECT_EQ(box(Standard)->currentText().toStdString(), text);
}
