// What the document says list items and dropped items stand for: objects of
// its model or of the component library, or components of the local cache.

#include "src/vantora_lib/DocumentFixture.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/items/VTItem.hpp>
#include <shared_gui_components/items/VTItemType.hpp>
#include <shared_gui_components/items/VTItemId.hpp>

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <boost/filesystem.hpp>
#include <boost/filesystem/fstream.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

// The shipped component "Generic Medium Weight Concrete", a VT:Material.
const char* const kShippedComponentUid = "289efba8-0e19-450d-a0a0-a45f2b506b6a";

// A component folder in the local cache, read afresh by every look-up; gone with the object.
class CachedComponent
{
 public:
  // Writes component.xml by hand and pastes attributesXml in as it stands, so the caller must pass
  // well-formed elements. Each name in vtcFiles yields both a copy of the shipped file and a file
  // entry; an empty list gives a component without files. The text of a UUID is wrapped in braces,
  // and substr(1, 36) keeps the 36 characters between them.
  CachedComponent(const std::string& attributesXml, const std::vector<std::string>& vtcFiles)
    : m_uid(toString(createUUID()).substr(1, 36)),
      m_folder(LocalQMX::instance().libraryDir() / "components" / m_uid / "0c6a8a5e-5f1e-4a7e-9e1d-3b0f5d1c2a10") {
    fs::create_directories(m_folder);
    fs::ofstream xml(m_folder / "component.xml");
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<component>\n  <schema_version>1.0</schema_version>\n"
        << "  <name>Test</name>\n  <uid>" << m_uid << "</uid>\n"
        << "  <version_id>0c6a8a5e-5f1e-4a7e-9e1d-3b0f5d1c2a10</version_id>\n"
        << "  <attributes>" << attributesXml << "</attributes>\n  <files>\n";
    // An empty path comes back when the shipped component is not in the cache. The first copy
    // below then throws, while a component with no files is still written.
    const fs::path shipped = shippedComponentFile();
    for (const auto& name : vtcFiles) {
      fs::copy_file(shipped, m_folder / name, fs::copy_options::overwrite_existing);
      xml << "    <file><filename>" << name << "</filename><usage_type>vtc</usage_type></file>\n";
    }
    // The stream is local and closes as the constructor ends, so the whole file is on disk before
    // a test looks the component up.
    xml << "  </files>\n</component>\n";
  }
  // Removes the uid folder, one level above m_folder, so no empty component folder stays in the
  // cache. The error_code overload keeps a failed removal from throwing out of the destructor.
  ~CachedComponent() {
    boost::system::error_code ec;
    fs::remove_all(m_folder.parent_path(), ec);
  }
  // A copy would remove the same folder a second time, and the first of the two to go would take
  // it from the other.
  CachedComponent(const CachedComponent&) = delete;
  CachedComponent& operator=(const CachedComponent&) = delete;

  VTItemId itemId() const { return VTItemId(toQString(m_uid), qmxSourceId, false, QString()); }

  static fs::path shippedComponentFile() {
    const auto component = LocalQMX::instance().getComponent(kShippedComponentUid, "");
    return component ? fs::path(component->files("vtc").front()) : fs::path();
  }

 private:
  // Must stay declared before m_folder, whose initializer builds the path from it.
  std::string m_uid;
  fs::path m_folder;
};

// Name and value go in unescaped, so neither may hold markup characters.
std::string typeAttribute(const std::string& name, const std::string& value) {
  return "<attribute><name>" + name + "</name><datatype>String</datatype><value>" + value + "</value></attribute>";
}

class VTDocumentItemResolutionTest : public test::LibraryDocumentFixture
{
 protected:
  VTDocumentItemResolutionTest() : test::LibraryDocumentFixture("items.vtm") {}
};

}  // namespace

// A handle counts only together with the source it belongs to: the space's handle is found with
// the model's source, but gives nothing with the library's source, an unknown one or the cache's.
TEST_F(VTDocumentItemResolutionTest, findsObjectsInTheModelTheSourceIdNames) {
  const model::Space inModel(m_model);
  const model::ThermalZone inLibrary(m_library);
  const QString modelSource = sourceIdOfModel(m_model);
  const QString librarySource = sourceIdOfModel(m_library);

  struct Case
  {
    const char* what;
    VTItemId id;
    // None means that the look-up must find nothing.
    boost::optional<Handle> found;
  };
  const std::vector<Case> cases = {
    {"model object", itemIdFromModelObject(inModel, false), inModel.handle()},
    {"library object", itemIdFromModelObject(inLibrary, true), inLibrary.handle()},
    {"model handle with the library's source", VTItemId(toQString(inModel.handle()), librarySource, false, ""),
     boost::none},
    {"library handle with the model's source", VTItemId(toQString(inLibrary.handle()), modelSource, false, ""),
     boost::none},
    {"unknown source", VTItemId(toQString(inModel.handle()), "0xdead", false, ""), boost::none},
    {"the cache's source", VTItemId(toQString(inModel.handle()), qmxSourceId, false, ""), boost::none},
    {"no handle", VTItemId("not a handle", modelSource, false, ""), boost::none},
  };
  for (const auto& c : cases) {
    const auto object = m_document->findModelObject(c.id);
    EXPECT_EQ(object.has_value(), c.found.has_value()) << c.what;
    // The check above does not end the test when it fails, so both optionals are tested before
    // they are read.
    if (object && c.found) {
      EXPECT_EQ(object->handle(), *c.found) << c.what;
    }
  }

  EXPECT_TRUE(m_document->isFromModel(itemIdFromModelObject(inModel, false)));
  EXPECT_FALSE(m_document->isFromComponentLibrary(itemIdFromModelObject(inModel, false)));
  // The library object's id is made with false here and with true in the table above, and is
  // recognised both times: the source id decides, not that flag.
  EXPECT_TRUE(m_document->isFromComponentLibrary(itemIdFromModelObject(inLibrary, false)));
  EXPECT_FALSE(m_document->isFromQmx(itemIdFromModelObject(inLibrary, false)));
  // The source alone is asked about, so "any" will do as an id, while a source spelled "qmx" is
  // not the cache's.
  EXPECT_TRUE(m_document->isFromQmx(VTItemId("any", qmxSourceId, false, "")));
  EXPECT_FALSE(m_document->isFromQmx(VTItemId("any", "qmx", false, "")));
  EXPECT_TRUE(m_document->getIddObjectType(itemIdFromModelObject(inLibrary, false))
              == model::ThermalZone::iddObjectType());
  // Comparing the implementations shows that the document holds this very library and not an equal
  // copy.
  EXPECT_EQ(m_document->componentLibrary().getImpl(), m_library.getImpl());
}

TEST_F(VTDocumentItemResolutionTest, loadsAComponentOfTheCacheFromItsOneFile) {
  const VTItemId shipped(kShippedComponentUid, qmxSourceId, false, "");
  const auto component = m_document->findComponent(shipped);
  ASSERT_TRUE(component);
  EXPECT_EQ(component->primaryObject().iddObjectType().valueDescription(), "VT:Material");
  EXPECT_EQ(m_document->getIddObjectType(shipped)->valueDescription(), "VT:Material");
  EXPECT_FALSE(m_document->findModelObject(shipped));

  // First the right uid with the wrong source, then the right source with a uid that the cache
  // should not have.
  EXPECT_FALSE(m_document->findComponent(VTItemId(kShippedComponentUid, sourceIdOfModel(m_model), false, "")));
  EXPECT_FALSE(m_document->findComponent(VTItemId("5b0fd7e2-1111-4f5e-9c61-0a6b8a7d2c33", qmxSourceId, false, "")));

  // Both files are copies of the same shipped component, so only their number can make the look-up
  // fail: two files or none give nothing, exactly one gives the component.
  const CachedComponent twoFiles("", {"one.vtc", "two.vtc"});
  EXPECT_FALSE(m_document->findComponent(twoFiles.itemId()));
  const CachedComponent noFile("", {});
  EXPECT_FALSE(m_document->findComponent(noFile.itemId()));
  const CachedComponent oneFile("", {"only.vtc"});
  EXPECT_TRUE(m_document->findComponent(oneFile.itemId()));
}

// The first value names no known type and is passed over; the second, whose attribute name differs
// in case, gives VT:Space. The copied file holds a VT:Material, so the answer cannot have come
// from the file.
TEST_F(VTDocumentItemResolutionTest, theFirstReadableTypeAttributeNamesTheType) {
  const CachedComponent twoTypes(
    typeAttribute("vantora type", "No Such Type") + typeAttribute("VANTORA TYPE", "VT:Space"), {"only.vtc"});
  EXPECT_TRUE(m_document->getIddObjectType(twoTypes.itemId()) == model::Space::iddObjectType());

  // The file could be loaded, yet without a type attribute no type is reported.
  const CachedComponent untyped(typeAttribute("Intended Use", "Office"), {"only.vtc"});
  EXPECT_FALSE(m_document->getIddObjectType(untyped.itemId()));
}

TEST(ExtendedLengthPathTest, prefixesOnlyLongAbsolutePathsWithARoot) {
  // On this platform only a network name ("//server") is a root name.
  const std::string server = "//server/share/";
  // The server text has 15 characters, so 246 letters make 261 in all and get the prefix, while
  // 245 make 260 and do not. The two 300-letter cases are long enough but lack a root name.
  const std::vector<std::pair<std::string, bool>> cases = {
    {server + std::string(261 - server.size(), 'a'), true},
    {server + std::string(260 - server.size(), 'a'), false},
    {std::string(300, 'r'), false},
    {"/" + std::string(300, 'p'), false},
    {server + "short", false}};
  for (const auto& [text, prefixed] : cases) {
    const std::string result = extendedLengthPath(path(text)).string();
    // Together the two checks leave room for only two results: the prefixed text or the unchanged
    // text.
    EXPECT_EQ(result == "\\\\?\\" + text, prefixed) << text.size();
    EXPECT_EQ(result == text, !prefixed) << text.size();
  }
}

TEST_F(VTDocumentItemResolutionTest, listEntriesAreMadeForWhatTheCurrentDocumentKnows) {
  const model::Space space(m_model);
  const std::unique_ptr<VTItem> modelEntry(VTItem::createItem(itemIdFromModelObject(space, false), VTItemType::ListItem));
  ASSERT_NE(qobject_cast<ModelObjectItem*>(modelEntry.get()), nullptr);
  EXPECT_EQ(qobject_cast<ModelObjectItem*>(modelEntry.get())->modelObject().handle(), space.handle());

  const std::unique_ptr<VTItem> cacheEntry(
    VTItem::createItem(VTItemId(kShippedComponentUid, qmxSourceId, false, ""), VTItemType::LibraryItem));
  EXPECT_NE(cacheEntry, nullptr);

  // The document does not know this model, so the source id in the space's item id leads nowhere
  // and no entry is made.
  const model::Model elsewhere;
  const model::Space stranger(elsewhere);
  EXPECT_EQ(VTItem::createItem(itemIdFromModelObject(stranger, false), VTItemType::ListItem), nullptr);
}
