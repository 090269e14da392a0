/*
 * Checks what a model object becomes for the widgets: a drag id built from it, and a list entry
 * that displays it. The id tests go from object to id to drag text and back through QMimeData, and
 * compare the source ids of live models. The entry tests rename, remove or orphan the object
 * behind an entry, then look at its text and at equal(). The last test reads the badge of an
 * object inserted from a library component. No event loop runs here, so an effect has to be
 * visible as soon as the call returns.
 */
#include "src/shared_gui_components/ComponentFolder.hpp"

#include <shared_gui_components/widgets/MeasureBadge.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/items/QMXComponentItem.hpp>
#include <shared_gui_components/items/ScriptItem.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/core/ComponentData.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

using namespace vantora;

namespace {

// Exposes the badge, which subclasses reach.
class BadgeReader : public ModelObjectItem
{
 public:
  using ModelObjectItem::ModelObjectItem;
  using VTItem::measureBadge;
};

}  // namespace

TEST(ModelObjectItem, idNamesTheObjectItsModelAndItsText) {
  model::Model model;
  model::Space space(model);
  ASSERT_TRUE(space.setName("Office, north"));

  const VTItemId id = itemIdFromModelObject(space, true);
  EXPECT_EQ(id.itemId(), toQString(space.handle()));
  EXPECT_EQ(id.sourceId(), sourceIdOfModel(model));
  EXPECT_TRUE(id.isDefaulted());
  EXPECT_FALSE(id.position());
  std::ostringstream text;
  text << space;
  EXPECT_EQ(id.otherData(), toQString(text.str()));
  EXPECT_TRUE(id.otherData().startsWith(QStringLiteral("VT:Space,\n  Office, north,")));

  // The object's text, commas and line breaks included, survives the drag.
  QMimeData mimeData;
  mimeData.setText(id.toDragText());
  EXPECT_EQ(VTItemId(&mimeData), id);
}

TEST(ModelObjectItem, sourceIdsTellLiveModelsApart) {
  model::Model model;
  model::Model library;
  // Copying a Model gives a second handle to the same model, so the copy must yield the same
  // source id, while the separately built library must not.
  const model::Model sameModel = model;
  EXPECT_EQ(sourceIdOfModel(model), sourceIdOfModel(sameModel));
  EXPECT_NE(sourceIdOfModel(model), sourceIdOfModel(library));
  EXPECT_EQ(itemIdFromModelObject(model::Space(model), false).sourceId(),
            itemIdFromModelObject(model::ThermalZone(model), false).sourceId());
  EXPECT_NE(itemIdFromModelObject(model::Space(model), false).sourceId(),
            itemIdFromModelObject(model::Space(library), false).sourceId());
  // The source id is one field of the comma-separated drag text; without a comma or percent sign
  // it is written there unescaped.
  for (const auto& m : {model, library}) {
    const QString id = sourceIdOfModel(m);
    EXPECT_FALSE(id.isEmpty());
    EXPECT_FALSE(id.contains(u','));
    EXPECT_FALSE(id.contains(u'%'));
  }
}

TEST(ModelObjectItem, showsAndFollowsTheObjectsName) {
  model::Model model;
  model::Space space(model);
  ASSERT_TRUE(space.setName("Office"));
  ModelObjectItem first(space, false, VTItemType::ListItem);
  ModelObjectItem second(space, true, VTItemType::DropzoneRectangle);
  EXPECT_EQ(first.text(), QStringLiteral("Office"));
  EXPECT_EQ(first.toolTip(), QStringLiteral("Office"));
  EXPECT_EQ(first.modelObject(), space);
  // The name comes from the class's own meta-object. Without Q_OBJECT in the class, Qt would
  // report the base class here.
  EXPECT_STREQ(first.metaObject()->className(), "vantora::ModelObjectItem");

  // A rename in any view renames every entry.
  model::Space elsewhere = space;
  ASSERT_TRUE(elsewhere.setName("Lab"));
  EXPECT_EQ(first.text(), QStringLiteral("Lab"));
  EXPECT_EQ(second.text(), QStringLiteral("Lab"));
  EXPECT_EQ(second.toolTip(), QStringLiteral("Lab"));
}

TEST(ModelObjectItem, aRemovedObjectLeavesTheEntryAsItWas) {
  model::Model model;
  model::Space space(model);
  ASSERT_TRUE(space.setName("Office"));
  // Held by pointer so that the entry can be destroyed inside the test, after its object is gone.
  auto item = std::make_unique<ModelObjectItem>(space, false, VTItemType::ListItem);
  ModelObjectItem twin(space, false, VTItemType::ListItem);
  ASSERT_TRUE(item->equal(&twin));

  space.remove();
  EXPECT_TRUE(item->modelObject().handle().isNull());
  // Called directly, as if a notification arrived after the removal: the entry must keep its last
  // text rather than read a name from the removed object.
  item->onObjectChanged();
  EXPECT_EQ(item->text(), QStringLiteral("Office"));
  // The handle is null now, and null handles must not count as a match, so even an entry compared
  // with itself is unequal.
  EXPECT_FALSE(item->equal(&twin));
  EXPECT_FALSE(twin.equal(item.get()));
  EXPECT_FALSE(item->equal(item.get()));
  item.reset();
}

TEST(ModelObjectItem, anEntryCanOutliveItsModel) {
  auto model = std::make_unique<model::Model>();
  model::Space space(*model);
  auto item = std::make_unique<ModelObjectItem>(space, false, VTItemType::ListItem);
  // The model goes first, while space and item still refer to an object in it. The calls below and
  // the entry's destructor have to cope with that.
  model.reset();
  item->onObjectChanged();
  // An object whose model is gone names no source that a document could find.
  EXPECT_EQ(itemIdFromModelObject(space, false).sourceId(), QString());
  EXPECT_NO_THROW(ModelObjectItem(space, false, VTItemType::ListItem));
  item.reset();
}

TEST(ModelObjectItem, theItemIsEqualToEntriesOfTheSameHandleOnly) {
  model::Model model;
  model::Space space(model);
  model::Space otherSpace(model);
  ModelObjectItem item(space, false, VTItemType::ListItem);
  ModelObjectItem defaulted(space, true, VTItemType::ListItem);
  ModelObjectItem other(otherSpace, false, VTItemType::ListItem);
  // The script's path and the component's id are both made from the handle's text, so a comparison
  // of id text alone could take them for the space's entry.
  ScriptItem script(toPath(toQString(space.handle())), VTItemType::ListItem);
  QTemporaryDir dir;
  QMXComponentItem component(test::writeComponentFolder(toPath(dir.path()) / "c", toString(toQString(space.handle())), "c"),
                             VTItemType::ListItem);
  ASSERT_EQ(component.itemId().itemId(), item.itemId().itemId());

  // Handles are compared, so the defaulted flag does not matter; the ids differ.
  EXPECT_TRUE(item.equal(&defaulted));
  EXPECT_TRUE(defaulted.equal(&item));
  EXPECT_NE(item.itemId(), defaulted.itemId());
  EXPECT_TRUE(item.equal(&item));
  EXPECT_FALSE(item.equal(&other));
  EXPECT_FALSE(item.equal(&script));
  EXPECT_FALSE(item.equal(&component));
  EXPECT_FALSE(item.equal(nullptr));
}

TEST(ModelObjectItem, objectsFromALibraryComponentCarryTheQmxBadge) {
  model::Model library;
  model::Space librarySpace(library);
  ASSERT_TRUE(librarySpace.setName("Library office"));
  const model::Component component = librarySpace.createComponent();

  model::Model model;
  const auto data = model.insertComponent(component);
  ASSERT_TRUE(data);
  // The primary object is the space as it now exists in model, not librarySpace; the badge has to
  // be derived from that inserted object.
  BadgeReader inserted(data->primaryComponentObject(), false, VTItemType::ListItem);
  EXPECT_EQ(inserted.measureBadge()->text(), QStringLiteral("QMX"));
  EXPECT_EQ(inserted.measureBadge()->styleSheet(), QStringLiteral("QLabel { color: #4B7DB0; font-size: 12px; }"));

  BadgeReader own(model::Space(model), false, VTItemType::ListItem);
  EXPECT_EQ(own.measureBadge()->text(), QString());
}
