// The taxonomy tree behind the online library's category tree: the two
// shipped taxonomies and documents it must read leniently.

#include <shared_gui_components/library/TIDItemModel.hpp>

#include <QDomDocument>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace vantora;

namespace {

// A path that starts with ":/" names a Qt resource built into the program. The EXPECT does not
// stop the helper, so a missing resource gives an empty document, and the counts in the test then
// fail too.
QDomDocument resourceDocument(const QString& name) {
  QFile file(name);
  EXPECT_TRUE(file.open(QFile::ReadOnly)) << name.toStdString();
  QDomDocument document;
  document.setContent(file.readAll());
  return document;
}

QDomDocument textDocument(const QString& text) {
  QDomDocument document;
  EXPECT_TRUE(document.setContent(text));
  return document;
}

// Counts the terms at every depth by recursion: each row adds one for itself plus all those below
// it. The children are asked for through the column 0 index, since that is where the tree hangs.
int countTerms(const TIDItemModel& model, const QModelIndex& parent = QModelIndex()) {
  int count = 0;
  for (int row = 0; row < model.rowCount(parent); ++row) {
    count += 1 + countTerms(model, model.index(row, 0, parent));
  }
  return count;
}

// Searches depth first and returns the first match, so a term comes before its own descendants and
// these before its next sibling. An invalid index means that no row has the name.
QModelIndex find(const TIDItemModel& model, const QString& name, const QModelIndex& parent = QModelIndex()) {
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    if (model.data(index).toString() == name) {
      return index;
    }
    if (QModelIndex found = find(model, name, index); found.isValid()) {
      return found;
    }
  }
  return {};
}

// Climbs until the parent is invalid, which marks a top-level row. A top-level index is returned
// unchanged.
QModelIndex topLevelAncestor(const QModelIndex& index) {
  QModelIndex top = index;
  while (top.parent().isValid()) {
    top = top.parent();
  }
  return top;
}

}  // namespace

TEST(TIDItemModelTest, shippedTaxonomiesHoldTheirTerms) {
  struct Case
  {
    const char* resource;
    int terms;
    QStringList topLevel;
  };
  const Case cases[] = {
    {":/library/tid_api.xml", 31, {"Construction Assembly", "Material", "HVAC"}},
    {":/shared_gui_components/taxonomy.xml",
     46,
     {"Envelope", "Electric Lighting", "Equipment", "People", "HVAC", "Refrigeration", "Service Water Heating",
      "Onsite Power Generation", "Whole Building", "Economics", "Reporting"}},
  };
  // EXPECT together with the resource name lets both taxonomies be checked in one run and tells
  // which of them failed.
  for (const Case& c : cases) {
    const TIDItemModel model(resourceDocument(c.resource), nullptr);
    EXPECT_EQ(countTerms(model), c.terms) << c.resource;
    EXPECT_EQ(model.columnCount(), 2) << c.resource;
    QStringList topLevel;
    for (int row = 0; row < model.rowCount(); ++row) {
      topLevel << model.data(model.index(row, 0)).toString();
    }
    EXPECT_EQ(topLevel, c.topLevel) << c.resource;
  }

  const TIDItemModel components(resourceDocument(":/library/tid_api.xml"), nullptr);
  const QModelIndex door = find(components, "Door");
  ASSERT_TRUE(door.isValid());
  // Column 0 holds the name and column 1 the numeric id, so sibling() with the same row leads from
  // one to the other.
  EXPECT_EQ(components.data(door.sibling(door.row(), 1)).toInt(), 1317);
  EXPECT_EQ(components.data(door.parent()).toString(), "Fenestration");
  EXPECT_EQ(components.data(topLevelAncestor(door)).toString(), "Construction Assembly");
  EXPECT_EQ(components.data(components.index(0, 1)).toInt(), 127);
  const QModelIndex outdoor = find(components, "Outdoor Unit");
  EXPECT_EQ(components.data(outdoor.sibling(outdoor.row(), 1)).toInt(), 1339);
  EXPECT_EQ(components.data(topLevelAncestor(outdoor)).toString(), "HVAC");
}

TEST(TIDItemModelTest, readsTagsLenientlyAndOnlyDirectTerms) {
  // The term tags come in three spellings, TERM, Term and term, and all count, which gives three
  // top-level rows. The tags inside a term are stricter, as the last row shows.
  const TIDItemModel model(textDocument("<Taxonomy>"
                                        "<TERM><name>No id</name><depth>0</depth></TERM>"
                                        "<Term><name>Bad id</name><tid>12a</tid>"
                                        "<term><tid>5</tid></term>"
                                        "<group><term><name>Hidden</name><tid>6</tid></term></group>"
                                        "</Term>"
                                        "<term><NAME>Upper</NAME><TID>7</TID></term>"
                                        "</Taxonomy>"),
                           nullptr);
  ASSERT_EQ(model.rowCount(), 3);
  struct Row
  {
    QModelIndex index;
    QString name;
    int tid;
  };
  // "12a" is not a number, so the id reads as 0 while the row itself stays in the tree. Its nested
  // term has an id but no name and therefore gives an empty text.
  const QModelIndex badId = model.index(1, 0);
  const Row rows[] = {
    {model.index(0, 0), "No id", 0},
    {badId, "Bad id", 0},
    {model.index(0, 0, badId), "", 5},
    // Only lower-case "name" and "tid" count.
    {model.index(2, 0), "", 0},
  };
  for (const Row& row : rows) {
    ASSERT_TRUE(row.index.isValid()) << row.name.toStdString();
    EXPECT_EQ(model.data(row.index).toString(), row.name);
    EXPECT_EQ(model.data(row.index.sibling(row.index.row(), 1)).toInt(), row.tid) << row.name.toStdString();
  }
  // A term inside another element is never visited.
  EXPECT_EQ(model.rowCount(badId), 1);
  EXPECT_FALSE(find(model, "Hidden").isValid());
  // parent() has to lead back to the same index that index() was given, and to an invalid one for
  // a top-level row.
  EXPECT_EQ(model.parent(model.index(0, 0, badId)), badId);
  EXPECT_FALSE(model.parent(badId).isValid());
  // This is the id column of the row "Bad id", which does have a child. Children hang from column
  // 0 only, so a view does not show them twice.
  EXPECT_EQ(model.rowCount(model.index(1, 1)), 0);
  // Rows run from 0 to 2 and columns from 0 to 1, so both of these lie just past the end.
  EXPECT_FALSE(model.index(3, 0).isValid());
  EXPECT_FALSE(model.index(0, 2).isValid());
}

TEST(TIDItemModelTest, emptyDocumentGivesAnEmptyTreeAndOnlyDisplayTextIsData) {
  // A null document gives no columns either, whereas a model with terms has two.
  const TIDItemModel empty(QDomDocument(), nullptr);
  EXPECT_EQ(empty.rowCount(), 0);
  EXPECT_EQ(empty.columnCount(), 0);
  EXPECT_FALSE(empty.index(0, 0).isValid());
  EXPECT_EQ(empty.flags(QModelIndex()), Qt::NoItemFlags);

  const TIDItemModel model(textDocument("<taxonomy><term><name>Wall</name><tid>129</tid></term></taxonomy>"), nullptr);
  const QModelIndex wall = model.index(0, 0);
  EXPECT_EQ(model.flags(wall), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  // Even EditRole, which many models answer like DisplayRole, gives an invalid QVariant here.
  for (int role : {int(Qt::DecorationRole), int(Qt::ToolTipRole), int(Qt::EditRole), int(Qt::UserRole)}) {
    EXPECT_FALSE(model.data(wall, role).isValid()) << role;
  }
  EXPECT_FALSE(model.data(QModelIndex()).isValid());
  // Header texts are plain section numbers counted from 1, as Qt's base model gives them.
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toInt(), 1);
}
