#ifndef TESTS_SRC_VANTORA_LIB_DOCUMENTFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_DOCUMENTFIXTURE_HPP

// Documents as the application makes them, made the current document of the
// suite's application, with statistics refused and dialogs scripted. New
// documents add the standard measure through the measure-manager server of
// this build, which the fixture starts.

#include "ApplicationLook.hpp"
#include "TestVTApp.hpp"
#include "WindowFixture.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/dropzones/VTDropZone.hpp>
#include <shared_gui_components/items/VTItem.hpp>
#include <shared_gui_components/items/VTItemId.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/workflow/qmx/RemoteQMX.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vantora::test {

class DocumentFixture : public WindowFixture
{
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    refuseAnalytics();
    ASSERT_NE(TestVTApp::instance(), nullptr);
    ASSERT_TRUE(TestVTApp::instance()->startMeasureServer());
    m_onlineLibraryUrl = RemoteQMX::baseUrl();
  }

  void TearDown() override {
    closeDocument();
    // A test may point the online library at a server of its own.
    RemoteQMX::setBaseUrl(m_onlineLibraryUrl);
    WindowFixture::TearDown();
  }

  static TestVTApp& app() { return *TestVTApp::instance(); }

  // The document, current, after the event loop ran what its construction queued.
  std::shared_ptr<VTDocument> openDocument(boost::optional<model::Model> model = boost::none,
                                           const QString& filePath = QString(), int startTab = 0,
                                           int startSubTab = 0, const model::Model& componentLibrary = model::Model()) {
    auto document = std::make_shared<VTDocument>(componentLibrary, path(), std::move(model), filePath, false,
                                                 startTab, startSubTab);
    app().setCurrentDocument(document);
    applicationStyledByDocument() = true;
    runQueuedCalls();
    return document;
  }

  static void closeDocument() {
    app().setCurrentDocument(nullptr);
    runQueuedCalls();
  }

 private:
  std::string m_onlineLibraryUrl;
};

// The names of the objects a drop zone shows.
inline std::vector<std::string> shownItems(const VTDropZone& zone) {
  std::vector<std::string> names;
  for (const VTItem* item : zone.items()) {
    if (const auto* modelItem = qobject_cast<const ModelObjectItem*>(item)) {
      names.push_back(modelItem->modelObject().nameString());
    }
  }
  return names;
}

// A document over a model of its own with a second model as its component
// library, so that dropped ids resolve as they do in the application.
class LibraryDocumentFixture : public DocumentFixture
{
 protected:
  explicit LibraryDocumentFixture(std::string fileName = "model.vtm") : m_fileName(std::move(fileName)) {}

  void SetUp() override {
    DocumentFixture::SetUp();
    m_document =
      std::make_shared<VTDocument>(m_library, path(), m_model, toQString(toPath(suiteDir().path()) / m_fileName));
    app().setCurrentDocument(m_document);
    runQueuedCalls();
  }

  void TearDown() override {
    m_document.reset();
    DocumentFixture::TearDown();
  }

  static VTItemId idOf(const model::ModelObject& object) { return itemIdFromModelObject(object, false); }

  model::Model m_model;
  model::Model m_library;
  std::shared_ptr<VTDocument> m_document;

 private:
  std::string m_fileName;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_DOCUMENTFIXTURE_HPP
