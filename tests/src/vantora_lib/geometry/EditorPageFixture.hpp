/*
 * Turns work that the web engine does in the background into steps a test can wait for, and sets
 * up the document such a test works on. A test calls open() first, as resources() and
 * documentEnabled() read the document it stores. The write helpers then place source files in that
 * folder before an adapter or view is made. evaluate() and editorLoaded() keep the event loop
 * running while they wait, so timers, signals and dialogs go on meanwhile. The document is the
 * fixture's one piece of shared state and is released before the base class tears down.
 */
#ifndef TESTS_SRC_VANTORA_LIB_GEOMETRY_EDITORPAGEFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_GEOMETRY_EDITORPAGEFIXTURE_HPP

// What the geometry editor's tests share: a document over a model of their
// choice, the source files its temporary folder may hold, and scripts run in
// a page and waited for.

#include "src/vantora_lib/DocumentFixture.hpp"

#include <model_editor/Conversions.hpp>
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/geometry/BaseEditor.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/exchange/gbxml/ForwardTranslator.hpp>
#include <roriruveru/model/core/ModelFiles.hpp>

#include <boost/filesystem/operations.hpp>

#include <QTest>
#include <QWebEnginePage>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace vantora::test {

constexpr int kPageWaitMs = 60000;

// The script's result, waited for; an invalid value when none came.
inline QVariant evaluate(QWebEnginePage& page, const QString& script) {
  // The callback shares ownership of the result, so an answer that arrives after the wait was
  // given up still has somewhere to go. The flag tells a script that returned nothing from one
  // that hasn't answered.
  auto result = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
  page.runJavaScript(script, [result](const QVariant& value) { *result = {true, value}; });
  static_cast<void>(QTest::qWaitFor([&] { return result->first; }, kPageWaitMs));
  return result->second;
}

inline bool editorLoaded(const BaseEditor& editor) {
  return QTest::qWaitFor([&] { return editor.editorLoaded(); }, kPageWaitMs);
}

inline void writeFile(const path& file, const std::string& text) {
  // The resources folder need not exist yet. Binary mode keeps the bytes as given, which matters
  // to tests that compare a file with its text.
  boost::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file.string(), std::ios::binary | std::ios::trunc);
  stream << text;
}

// A file that can't be opened reads as an empty string, without an error.
inline std::string readFile(const path& file) {
  std::ifstream stream(file.string(), std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

inline void writeGbXml(const model::Model& model, const path& file) {
  boost::filesystem::create_directories(file.parent_path());
  gbxml::ForwardTranslator().modelToGbXML(model, file);
}

inline void writeIdf(const model::Model& model, const path& file) {
  boost::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file.string());
  energyplus::ForwardTranslator().translateModel(model).printIdf(stream);
}

inline void writeVtm(const model::Model& model, const path& file) {
  // initializeModel and saveModel work on a clone with a temporary folder of its own, so the
  // caller's model isn't tied to either. The folder is removed after the save, which still needs
  // it.
  const model::Model copy = model.clone();
  const path temp = model::initializeModel(copy);
  model::saveModel(copy, file, temp);
  model::removeModelTempDir(temp);
}

// Two rooms on one story, B against the lower half of A's east side, with a
// window in A's south side; north axis 20, at latitude 47.5, longitude -122.3.
inline std::string twoRoomPlan() {
  // Edge e8 (v7 to v2) covers y 0 to 5 of the wall x = 10, while e2 covers 0 to 10: the rooms
  // touch without sharing an edge. Tests search for the name "Room A" and expect two spaces after
  // a merge.
  return R"({
  "version": "1.0",
  "project": {"config": {"units": "si", "north_axis": 20}, "map": {"latitude": 47.5, "longitude": -122.3}},
  "stories": [{
    "id": "1", "name": "Ground", "handle": "", "floor_to_ceiling_height": 3,
    "geometry": {
      "id": "2",
      "vertices": [{"id": "v1", "x": 0, "y": 0}, {"id": "v2", "x": 10, "y": 0}, {"id": "v3", "x": 10, "y": 10},
                   {"id": "v4", "x": 0, "y": 10}, {"id": "v5", "x": 20, "y": 0}, {"id": "v6", "x": 20, "y": 5},
                   {"id": "v7", "x": 10, "y": 5}],
      "edges": [{"id": "e1", "vertex_ids": ["v1", "v2"]}, {"id": "e2", "vertex_ids": ["v2", "v3"]},
                {"id": "e3", "vertex_ids": ["v3", "v4"]}, {"id": "e4", "vertex_ids": ["v4", "v1"]},
                {"id": "e5", "vertex_ids": ["v2", "v5"]}, {"id": "e6", "vertex_ids": ["v5", "v6"]},
                {"id": "e7", "vertex_ids": ["v6", "v7"]}, {"id": "e8", "vertex_ids": ["v7", "v2"]}],
      "faces": [{"id": "f1", "edge_ids": ["e1", "e2", "e3", "e4"], "edge_order": [1, 1, 1, 1]},
                {"id": "f2", "edge_ids": ["e5", "e6", "e7", "e8"], "edge_order": [1, 1, 1, 1]}]
    },
    "spaces": [{"id": "s1", "name": "Room A", "face_id": "f1", "thermal_zone_id": "z1"},
               {"id": "s2", "name": "Room B", "face_id": "f2"}],
    "windows": [{"window_definition_id": "w1", "edge_id": "e1", "alpha": 0.5}]
  }],
  "thermal_zones": [{"id": "z1", "name": "Zone A"}],
  "window_definitions": [{"id": "w1", "name": "Strip", "width": 2, "height": 1, "sill_height": 1}]
})";
}

class EditorFixture : public DocumentFixture
{
 protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    // Leaving the editor then asks no question by default. Tests about that question set it to
    // true after this has run.
    QSettings().setValue("geometryMergeWarn", false);
  }

  void TearDown() override {
    m_document.reset();
    DocumentFixture::TearDown();
  }

  // The new document is opened before the assignment lets go of the old one, so for a moment both
  // exist.
  void open(const model::Model& model) { m_document = openDocument(model); }

  path resources() const { return toPath(m_document->modelTempDir()) / "resources"; }
  bool documentEnabled() const { return m_document->mainWindow()->isEnabled(); }

  std::shared_ptr<VTDocument> m_document;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_GEOMETRY_EDITORPAGEFIXTURE_HPP
