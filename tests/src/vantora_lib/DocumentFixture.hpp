#ifndef TESTS_SRC_VANTORA_LIB_DOCUMENTFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_DOCUMENTFIXTURE_HPP

// Documents as the application makes them, made the current document of the
// suite's application, with statistics refused and dialogs scripted. New
// documents add the standard measure through the measure-manager server of
// this build, which the fixture starts.

#include "ApplicationLook.hpp"
#include "TestVTApp.hpp"
#include "WindowFixture.hpp"

#include <vantora_lib/document/VTDocument.hpp>

#include <memory>

namespace vantora::test {

class DocumentFixture : public WindowFixture
{
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    refuseAnalytics();
    ASSERT_NE(TestVTApp::instance(), nullptr);
    ASSERT_TRUE(TestVTApp::instance()->startMeasureServer());
  }

  void TearDown() override {
    closeDocument();
    WindowFixture::TearDown();
  }

  static TestVTApp& app() { return *TestVTApp::instance(); }

  // The document, current, after the event loop ran what its construction queued.
  std::shared_ptr<VTDocument> openDocument(boost::optional<model::Model> model = boost::none,
                                           const QString& filePath = QString(), int startTab = 0,
                                           int startSubTab = 0) {
    auto document =
      std::make_shared<VTDocument>(model::Model(), path(), std::move(model), filePath, false, startTab, startSubTab);
    app().setCurrentDocument(document);
    applicationStyledByDocument() = true;
    runQueuedCalls();
    return document;
  }

  static void closeDocument() {
    app().setCurrentDocument(nullptr);
    runQueuedCalls();
  }
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_DOCUMENTFIXTURE_HPP
