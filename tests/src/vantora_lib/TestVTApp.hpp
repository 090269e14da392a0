#ifndef TESTS_SRC_VANTORA_LIB_TESTVTAPP_HPP
#define TESTS_SRC_VANTORA_LIB_TESTVTAPP_HPP

// The application object of this suite: a VTAppBase whose current document
// the test sets. Its user measures folder and online-library cache are
// temporary folders, and its measure manager talks to the measure-manager
// server of this build, started on a free loopback port on first demand.

#include "support/MeasureServer.hpp"

#include <vantora_lib/document/VTAppBase.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace vantora::test {

class TestVTApp : public VTAppBase
{
  Q_OBJECT

 public:
  TestVTApp(int& argc, char** argv);
  ~TestVTApp() override;

  static TestVTApp* instance();

  std::shared_ptr<VTDocument> currentDocument() const override { return m_document; }
  void setCurrentDocument(std::shared_ptr<VTDocument> document) { m_document = std::move(document); }

  // Starts the server once and points the measure manager at it.
  bool startMeasureServer();

  // Where the measures folder setting pointed before the application existed.
  path measuresDir() const;
  // What the application logged while it was constructed.
  const std::vector<LogMessage>& constructionLog() const { return m_constructionLog; }
  void setConstructionLog(std::vector<LogMessage> log) { m_constructionLog = std::move(log); }

  // The results viewer a test set, else the base's answer.
  path kurvixPath() const override { return m_kurvixPath.empty() ? VTAppBase::kurvixPath() : m_kurvixPath; }
  void setKurvixPath(const path& kurvixPath) { m_kurvixPath = kurvixPath; }

  int reloads = 0;
  // What each reloadFile asked the application to load.
  struct ReloadRequest
  {
    QString vtmPath;
    bool modified;
    bool saveCurrentTabs;
  };
  std::vector<ReloadRequest> reloadRequests;
  int reverts = 0;
  int externalToolsConfigured = 0;

 public slots:
  void reloadFile(const QString& vtmPath, bool modified, bool saveCurrentTabs) override;
  void revertToSaved();
  void configureExternalTools() override {
    ++externalToolsConfigured;
    VTAppBase::configureExternalTools();
  }

 private:
  std::unique_ptr<MeasureServer> m_server;
  std::shared_ptr<VTDocument> m_document;
  std::vector<LogMessage> m_constructionLog;
  path m_kurvixPath;
};

// The folders the application of this suite works in.
const QTemporaryDir& suiteDir();

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_TESTVTAPP_HPP
