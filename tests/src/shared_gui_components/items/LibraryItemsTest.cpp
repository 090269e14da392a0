/*
 * Checks how library entries get their ids, texts and icons, and how VTItem::createItem goes back
 * from an id to an entry. Components, script paths and model objects each have a function that
 * makes a VTItemId; the factory returns the matching item class, or null when nothing is found.
 * The factory tests share two process-wide states, the LocalQMX cache and the TestApplication
 * resolver, which the ItemFactory fixture fills before each test and clears afterwards. Model
 * objects can be found only while the resolver is set, whereas components and scripts don't depend
 * on it.
 */
#include "src/shared_gui_components/ComponentFolder.hpp"
#include "src/shared_gui_components/FakeItemResolver.hpp"
#include "src/shared_gui_components/TestApplication.hpp"

#include <shared_gui_components/widgets/MeasureBadge.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/items/QMXComponentItem.hpp>
#include <shared_gui_components/items/ScriptItem.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace vantora;

namespace {

// The using-declarations make the named VTItem members public in this subclass, so a test can read
// the badge and the icon label from an otherwise unchanged item.
class BadgeReader : public QMXComponentItem
{
 public:
  using QMXComponentItem::QMXComponentItem;
  using VTItem::iconLabel;
  using VTItem::measureBadge;
};

class ScriptReader : public ScriptItem
{
 public:
  using ScriptItem::ScriptItem;
  using VTItem::iconLabel;
};

// QImage comparison treats images of different formats as unequal, so both sides are brought to
// one format and only size and pixels decide.
QImage imageOf(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The fixture installs its component under this uid and TearDown removes it by the same uid. A
// test that installs another uid has to remove it itself.
const char* const componentUid = "0f6c54b2-9d3e-4b7a-8e21-5a4c3d2b1a09";

}  // namespace

TEST(MeasureBadge, showsWhereAMeasureComesFrom) {
  MeasureBadge badge;
  EXPECT_EQ(badge.text(), QString());
  EXPECT_EQ(badge.styleSheet(), QString());
  EXPECT_EQ(badge.parent(), nullptr);
  // MyMeasure comes twice. Its return after VTMeasure shows that a later call replaces the earlier
  // text and style, and it leaves the badge in #882255 for the palette check below.
  const struct
  {
    MeasureBadgeType type;
    const char* text;
    const char* styleSheet;
  } cases[] = {
    {MeasureBadgeType::QMXMeasure, "QMX", "QLabel { color: #4B7DB0; font-size: 12px; }"},
    {MeasureBadgeType::MyMeasure, "My", "QLabel { color: #882255; font-size: 12px; }"},
    {MeasureBadgeType::VTMeasure, "VT", "QLabel { color: #4B7DB0; font-size: 12px; }"},
    {MeasureBadgeType::MyMeasure, "My", "QLabel { color: #882255; font-size: 12px; }"},
  };
  for (const auto& c : cases) {
    badge.setMeasureBadgeType(c.type);
    EXPECT_EQ(badge.text(), QString::fromLatin1(c.text));
    EXPECT_EQ(badge.styleSheet(), QString::fromLatin1(c.styleSheet));
  }
  // Qt applies a style sheet to the palette when the widget is polished, which happens at the
  // latest on show, so the colour is read only after this call.
  badge.show();
  const QColor plum = badge.palette().color(QPalette::WindowText);
  EXPECT_EQ(plum, QColor(0x88, 0x22, 0x55));
}

TEST(QMXComponentItem, showsTheComponentUnderItsUid) {
  QTemporaryDir dir;
  // The folder is named "c", while the expected id below holds the uid, so the id must come from
  // the component itself and not from where it is stored.
  const QMXComponent component = test::writeComponentFolder(toPath(dir.path()) / "c", componentUid, "Concrete, 8 in");
  ASSERT_FALSE(component.error()) << *component.error();

  const VTItemId id = itemIdFromQMXComponent(component);
  EXPECT_EQ(id, VTItemId(QString::fromLatin1(componentUid), QStringLiteral("QMX"), false, QString()));

  BadgeReader item(component, VTItemType::LibraryItem);
  EXPECT_EQ(item.itemId(), id);
  EXPECT_EQ(item.text(), QStringLiteral("Concrete, 8 in"));
  EXPECT_EQ(item.measureBadge()->text(), QStringLiteral("QMX"));
  EXPECT_EQ(item.component().uid(), componentUid);
}

TEST(QMXComponentItem, isEqualToEntriesOfTheSameCachedComponentOnly) {
  QTemporaryDir dir;
  const path root = toPath(dir.path());
  const QMXComponent component = test::writeComponentFolder(root / "a", componentUid, "A");
  QMXComponentItem item(component, VTItemType::LibraryItem);
  // Same uid, but another folder, name and item type. Equality must ignore all three.
  QMXComponentItem again(test::writeComponentFolder(root / "b", componentUid, "A, another version"),
                         VTItemType::ListItem);
  QMXComponentItem other(test::writeComponentFolder(root / "c", "7d0e5a4b-1c2f-4e3d-9a8b-6f5e4d3c2b1a", "C"),
                         VTItemType::LibraryItem);
  // A script whose path text is the uid, under a folder that is not "QMX".
  ScriptItem sameText(toPath(QString::fromLatin1(componentUid)), VTItemType::ListItem);
  // Confirms that the two item ids carry the same text. Without this, the inequality with sameText
  // below could pass merely because the texts differ.
  ASSERT_EQ(sameText.itemId().itemId(), item.itemId().itemId());

  EXPECT_TRUE(item.equal(&again));
  EXPECT_TRUE(item.equal(&item));
  EXPECT_FALSE(item.equal(&other));
  EXPECT_FALSE(item.equal(&sameText));
  EXPECT_FALSE(item.equal(nullptr));
}

struct ScriptCase
{
  const char* what;
  QString pathText;
  QString itemId;
  QString sourceId;
  QString text;

  // GoogleTest prints a parameter through this operator, so a failing case is reported by its
  // description.
  friend std::ostream& operator<<(std::ostream& os, const ScriptCase& c) { return os << c.what; }
};

namespace {

class ScriptIds : public ::testing::TestWithParam<ScriptCase>
{
};

}  // namespace

TEST_P(ScriptIds, nameThePathAndItsFolder) {
  const ScriptCase& c = GetParam();
  const VTItemId id = itemIdFromScriptPath(toPath(c.pathText));
  EXPECT_EQ(id.itemId(), c.itemId);
  // Only the name of the folder directly above counts: /home/me/my_measure/measure.py gives
  // "my_measure", not the whole path.
  EXPECT_EQ(id.sourceId(), c.sourceId);
  EXPECT_FALSE(id.isDefaulted());
  EXPECT_EQ(id.otherData(), QString());
  EXPECT_FALSE(id.position());

  ScriptReader item(toPath(c.pathText), VTItemType::ListItem);
  EXPECT_EQ(item.itemId(), id);
  EXPECT_EQ(item.text(), c.text);
  const QPixmap scripts(QStringLiteral(":/images/icon_scripts.png"));
  // Two null pixmaps would give equal null images, so a missing resource has to stop the test
  // before the comparison.
  ASSERT_FALSE(scripts.isNull());
  EXPECT_EQ(imageOf(item.iconLabel()->pixmap()), imageOf(scripts));
}

// The Windows path also checks that backslashes become forward slashes in the id. In the folder
// case the last part of the path is the text and its parent, "My Measures", is the source. A bare
// file name has no folder, so its source is empty.
INSTANTIATE_TEST_SUITE_P(
  ScriptItem, ScriptIds,
  ::testing::Values(
    ScriptCase{"backslashes", QStringLiteral("C:\\Users\\me\\my_measure\\measure.rb"),
               QStringLiteral("C:/Users/me/my_measure/measure.rb"), QStringLiteral("my_measure"),
               QStringLiteral("measure.rb")},
    ScriptCase{"forward slashes", QStringLiteral("/home/me/my_measure/measure.py"),
               QStringLiteral("/home/me/my_measure/measure.py"), QStringLiteral("my_measure"),
               QStringLiteral("measure.py")},
    ScriptCase{"a measure folder", QStringLiteral("/home/me/My Measures/Add, Remove"),
               QStringLiteral("/home/me/My Measures/Add, Remove"), QStringLiteral("My Measures"),
               QStringLiteral("Add, Remove")},
    ScriptCase{"a bare file name", QStringLiteral("measure.rb"), QStringLiteral("measure.rb"), QString(),
               QStringLiteral("measure.rb")}));

// The item type plays no part in equality. The third path has the same file name under folder b
// instead of a, so equal texts alone are not enough.
TEST(ScriptItem, isEqualToEntriesWithAnEqualId) {
  ScriptItem item(toPath(QStringLiteral("/m/a/measure.rb")), VTItemType::ListItem);
  ScriptItem same(toPath(QStringLiteral("/m/a/measure.rb")), VTItemType::DropzoneSquare);
  ScriptItem other(toPath(QStringLiteral("/m/b/measure.rb")), VTItemType::ListItem);
  EXPECT_TRUE(item.equal(&same));
  EXPECT_FALSE(item.equal(&other));
  EXPECT_FALSE(item.equal(nullptr));
}

// The factory, with a document, a cache that holds one component and a
// script file on disk.
class ItemFactory : public ::testing::Test
{
 protected:
  // Builds the state in order: the component is written to disk before it is installed from there,
  // and the script's folder is created before the file is opened. A failed assertion here skips
  // the test body.
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    const path root = toPath(m_dir.path());
    test::writeComponentFolder(root / "download", componentUid, "Cached wall");
    ASSERT_TRUE(LocalQMX::instance().installComponent(root / "download"));
    m_scriptPath = root / "my_measure" / "measure.rb";
    boost::filesystem::create_directories(m_scriptPath.parent_path());
    QFile script(toQString(m_scriptPath));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("# measure\n");
    // Closing flushes the text to disk before a test looks for the file.
    script.close();
    test::TestApplication::instance()->resolver = m_resolver;
  }

  // Runs even when SetUp stopped halfway, so the component is looked up first and removed only if
  // found. The cache and the application outlive the fixture, and anything left in them would
  // reach later tests.
  void TearDown() override {
    test::TestApplication::instance()->resolver.reset();
    if (auto component = LocalQMX::instance().getComponent(componentUid, std::string())) {
      LocalQMX::instance().removeComponent(*component);
    }
  }

  // createItem returns a raw pointer to an item without a parent, so the caller owns it. The
  // unique_ptr deletes it at the end of each block, and a null result becomes an empty pointer
  // that compares equal to nullptr.
  static std::unique_ptr<VTItem> create(const VTItemId& id, VTItemType type = VTItemType::ListItem) {
    return std::unique_ptr<VTItem>(VTItem::createItem(id, type));
  }

  QTemporaryDir m_dir;
  path m_scriptPath;
  // Created anew for each test, so spaces added by one test are not in the models of the next.
  std::shared_ptr<test::FakeItemResolver> m_resolver = std::make_shared<test::FakeItemResolver>();
};

TEST_F(ItemFactory, buildsTheEntryForWhatTheIdStandsFor) {
  {
    SCOPED_TRACE("a cached component");
    const auto item = create(VTItemId(QString::fromLatin1(componentUid), qmxSourceId, false, QString()),
                             VTItemType::LibraryItem);
    // qobject_cast gives null both for a missing item and for one of another class, so the
    // assertion below covers the two failures together.
    const auto* component = qobject_cast<QMXComponentItem*>(item.get());
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->text(), QStringLiteral("Cached wall"));
    EXPECT_EQ(component->itemType(), VTItemType(VTItemType::LibraryItem));
    EXPECT_EQ(component->parent(), nullptr);
  }
  for (const bool isDefaulted : {false, true}) {
    SCOPED_TRACE(isDefaulted ? "a defaulted model object" : "a model object");
    // Added to the resolver's document model, where the factory has to find it again from the id
    // alone.
    model::Space space(m_resolver->model);
    ASSERT_TRUE(space.setName(isDefaulted ? "Lab" : "Office"));
    const auto item = create(itemIdFromModelObject(space, isDefaulted), VTItemType::DropzoneRectangle);
    const auto* objectItem = qobject_cast<ModelObjectItem*>(item.get());
    ASSERT_NE(objectItem, nullptr);
    // Compares the object and not only its name: the entry must refer to the very space that the
    // id was made from.
    EXPECT_EQ(objectItem->modelObject(), space);
    EXPECT_EQ(objectItem->itemId().isDefaulted(), isDefaulted);
    EXPECT_EQ(objectItem->text(), isDefaulted ? QStringLiteral("Lab") : QStringLiteral("Office"));
  }
  {
    SCOPED_TRACE("a library object");
    // This space exists only in the library model, so the lookup has to reach beyond the
    // document's own model.
    model::Space librarySpace(m_resolver->library);
    const auto item = create(itemIdFromModelObject(librarySpace, false));
    const auto* objectItem = qobject_cast<ModelObjectItem*>(item.get());
    ASSERT_NE(objectItem, nullptr);
    EXPECT_EQ(objectItem->modelObject(), librarySpace);
  }
  {
    SCOPED_TRACE("a script file");
    const auto item = create(itemIdFromScriptPath(m_scriptPath));
    const auto* script = qobject_cast<ScriptItem*>(item.get());
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->text(), QStringLiteral("measure.rb"));
    EXPECT_EQ(script->itemId().sourceId(), QStringLiteral("my_measure"));
  }
  {
    SCOPED_TRACE("a measure folder");
    // The folder exists on disk because SetUp created it for the script. A path to a folder gives
    // a ScriptItem just as a path to a file does.
    const auto item = create(itemIdFromScriptPath(m_scriptPath.parent_path()));
    EXPECT_NE(qobject_cast<ScriptItem*>(item.get()), nullptr);
  }
}

struct NothingCase
{
  const char* what;
  // A function and not a ready id, because the parameters are built before any fixture exists. The
  // script path and the model are available only after SetUp, so the test body calls this with
  // them. A plain function pointer suffices since the lambdas capture nothing.
  VTItemId (*id)(const path& scriptPath, const model::Model& model);

  friend std::ostream& operator<<(std::ostream& os, const NothingCase& c) { return os << c.what; }
};

namespace {

// Adds a parameter to the existing fixture. ItemFactory already derives from Test, so
// WithParamInterface is used here; TestWithParam would bring in a second Test base.
class ItemFactoryFindsNothing
  : public ItemFactory
  , public ::testing::WithParamInterface<NothingCase>
{
};

}  // namespace

TEST_P(ItemFactoryFindsNothing, andAnswersNull) {
  EXPECT_EQ(create(GetParam().id(m_scriptPath, m_resolver->model)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
  VTItem, ItemFactoryFindsNothing,
  ::testing::Values(
    NothingCase{"a component the cache does not have",
                [](const path&, const model::Model&) {
                  // A well-formed uid that SetUp does not install, so the cache lookup itself
                  // comes back empty.
                  return VTItemId(QStringLiteral("7d0e5a4b-1c2f-4e3d-9a8b-6f5e4d3c2b1a"), qmxSourceId, false,
                                  QString());
                }},
    NothingCase{"a component id that is no uid",
                [](const path&, const model::Model&) {
                  return VTItemId(QStringLiteral("../../etc"), qmxSourceId, false, QString());
                }},
    NothingCase{"an existing file under the cache's source id",
                [](const path& script, const model::Model&) {
                  // SetUp did create this file, and under its own source id it would give a
                  // ScriptItem. The source id settles where to look, with no fallback to the disk.
                  return VTItemId(toQString(script), qmxSourceId, false, QString());
                }},
    NothingCase{"a script that no longer exists",
                [](const path& script, const model::Model&) {
                  // The folder exists and only the file is missing, so the factory must check the
                  // full path.
                  return itemIdFromScriptPath(script.parent_path() / "gone.rb");
                }},
    NothingCase{"a removed object",
                [](const path&, const model::Model& model) {
                  model::Space space(model);
                  // The id is taken while the space still exists; after remove() it refers to
                  // nothing in the model.
                  const VTItemId id = itemIdFromModelObject(space, false);
                  space.remove();
                  return id;
                }},
    NothingCase{"a handle under a model the document does not have",
                [](const path&, const model::Model& model) {
                  const VTItemId id = itemIdFromModelObject(model::Space(model), false);
                  // Keeps the item id of a real object and replaces only the source id, so the
                  // case turns on the model part of the id.
                  return VTItemId(id.itemId(), QStringLiteral("0x1"), false, QString());
                }},
    NothingCase{"the default id", [](const path&, const model::Model&) { return VTItemId(); }}));

TEST_F(ItemFactory, withoutADocumentOnlyComponentsAndScriptsAreFound) {
  model::Space space(m_resolver->model);
  // Clears only the application's resolver. The fixture's m_resolver still holds the models, so
  // space stays usable and its id can be made on the next line; the null result comes from the
  // missing resolver and not from a missing object.
  test::TestApplication::instance()->resolver.reset();
  EXPECT_EQ(create(itemIdFromModelObject(space, false)), nullptr);
  EXPECT_NE(create(VTItemId(QString::fromLatin1(componentUid), qmxSourceId, false, QString())), nullptr);
  EXPECT_NE(create(itemIdFromScriptPath(m_scriptPath)), nullptr);
}
