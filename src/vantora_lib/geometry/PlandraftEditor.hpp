#ifndef VANTORA_LIB_GEOMETRY_PLANDRAFTEDITOR_HPP
#define VANTORA_LIB_GEOMETRY_PLANDRAFTEDITOR_HPP

// The floor-plan source: the 2-D editor page, given the plan kept in
// "resources/floorplan.json" (updated from the open model) or, for a new
// plan, the model's stories, zones, space types and construction sets as its
// library. The plan is read back from the page on export, written to its
// file when it changed, and polled for edits every 5 s.

#include "BaseEditor.hpp"

#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/core/geometry/FloorplanJS.hpp>

#include <optional>
#include <string>

namespace vantora::model {
class FloorplanJSForwardTranslator;
}

namespace vantora {

class PlandraftEditor : public BaseEditor
{
  Q_OBJECT

 public:
  PlandraftEditor(const path& floorplanPath, bool isIP, const model::Model& model, QWebEngineView* view,
                  QWidget* parent, const EditorTimeouts& timeouts = EditorTimeouts());
  ~PlandraftEditor() override = default;

  static constexpr int checkUpdateInterval = 5000;

  // The plan as last read from the file or the page; empty when none was.
  const std::optional<FloorplanJS>& floorplan() const { return m_floorplan; }
  // The configuration handed to the page, one line of JSON.
  std::string configJson() const;
  // The last text the page exported; null until one came.
  const QVariant& javascriptResult() const { return m_javascriptResult; }
  unsigned versionNumber() const { return m_versionNumber; }
  bool showsPage() const override { return !m_unreadableFile; }

 public slots:
  void loadEditor() override;
  bool doExport() override;
  void saveExport() override;
  void translateExport() override;
  void updateModel(const model::Model& model) override;
  void checkForUpdate() override;

 private:
  // Hands the plan to the page; false when the page did not answer.
  bool openFloorplan(bool noReloadGrid);
  void reportUpdate(const model::FloorplanJSForwardTranslator& translator);

  std::string m_initialBuildingName;
  std::string m_initialSiteName;
  std::optional<model::DefaultConstructionSet> m_initialDefaultConstructionSet;
  path m_floorplanPath;
  std::optional<FloorplanJS> m_floorplan;
  QVariant m_javascriptResult;
  // The file held no plan: the view shows a message in place of the page.
  bool m_unreadableFile = false;
};

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_PLANDRAFTEDITOR_HPP
