/*
 * Drives a floor-plan page and turns what is drawn there into a model. The constructor reads and
 * updates the stored plan, if there is one, and starts the page; once that is up, `loadEditor`
 * configures it, hands over the plan or a library, and starts the poll for edits. `doExport`
 * fetches the plan from the page, after which `saveExport` writes its text and `translateExport`
 * builds the export model from it. These steps share `m_floorplan`, the plan as last read or
 * updated, and `m_javascriptResult`, the exact text of the last good export, so both are only as
 * fresh as the last `doExport`.
 */
#include "PlandraftEditor.hpp"

#include "DocumentBusy.hpp"
#include "FloorplanExportRepair.hpp"
#include "JavaScriptText.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/translators/FloorplanJSForwardTranslator.hpp>
#include <roriruveru/model/site/Site.hpp>
#include <roriruveru/model/translators/ThreeJSReverseTranslator.hpp>
#include <roriruveru/core/Checksum.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/workflow/qmx/RemoteQMX.hpp>

#include <boost/assert.hpp>
#include <boost/current_function.hpp>
#include <boost/filesystem/operations.hpp>

#include <json/json.h>

#include <QCoreApplication>
#include <QFile>
#include <QWebEngineView>

#include <fstream>

namespace vantora {

namespace {

  constexpr const char* kUpdatingFloorplan = QT_TRANSLATE_NOOP("vantora::PlandraftEditor", "Updating Floorplan");

  // Without -0: a model without a north axis hands the page 0.
  double negated(double value) {
    // Model and plan count the north axis with opposite signs, so the same function serves both
    // directions: 30 in the model is -30 in the plan and 30 again after export. Adding 0.0 turns
    // -0.0 into 0.0 and changes no other value.
    return -value + 0.0;
  }

}  // namespace

PlandraftEditor::PlandraftEditor(const path& floorplanPath, bool isIP, const model::Model& model,
                                 QWebEngineView* view, QWidget* parent, const EditorTimeouts& timeouts)
  : BaseEditor(isIP, model, view, parent, timeouts), m_floorplanPath(floorplanPath) {
  const DocumentBusy busy(m_document);
  // Names and default construction set are remembered now, because `translateExport` builds a new
  // model from the plan and puts them back there.
  const auto building = m_model.getOptionalUniqueModelObject<model::Building>();
  if (building) {
    m_initialBuildingName = building->nameString();
    m_initialDefaultConstructionSet = building->defaultConstructionSet();
  }
  if (const auto site = m_model.getOptionalUniqueModelObject<model::Site>()) {
    m_initialSiteName = site->nameString();
  }

  boost::system::error_code error;
  // With an error code, a lookup that fails counts as no file instead of throwing, and the editor
  // starts with a new plan.
  if (!boost::filesystem::exists(m_floorplanPath, error)) {
    loadPage(QStringLiteral("embeddable_geometry_editor.html"));
    return;
  }
  const std::optional<FloorplanJS> stored = FloorplanJS::load(readWholeFile(m_floorplanPath));
  if (!stored) {
    // The file stays as it is: nothing is exported from this message.
    m_unreadableFile = true;
    m_view->setHtml(tr("Failed to open existing floorplan."), QUrl());
    return;
  }
  model::FloorplanJSForwardTranslator translator;
  // The plan is brought in line with the model before the page sees it, so `loadEditor` can pass
  // on `m_floorplan` as it is.
  m_floorplan = translator.updateFloorplanJS(*stored, m_model, true);
  if (building) {
    // The model's north axis replaces the one stored in the plan.
    m_floorplan->setNorthAxis(negated(building->northAxis()));
  }
  reportUpdate(translator);
  loadPage(QStringLiteral("embeddable_geometry_editor.html"));
}

std::string PlandraftEditor::configJson() const {
  Json::Value config(Json::objectValue);
  config["showImportExport"] = false;
  // The map dialog is for new plans only; a stored plan opens without it.
  config["showMapDialogOnStart"] = !m_floorplan.has_value();
  config["online"] = RemoteQMX::isOnline();
  config["units"] = m_isIP ? "ip" : "si";
  config["initialGridSize"] = m_isIP ? 15 : 5;
  if (const auto site = m_model.getOptionalUniqueModelObject<model::Site>()) {
    // NaN differs from 0 too.
    const double latitude = site->latitude();
    const double longitude = site->longitude();
    // Unless both values differ from 0, the page gets no `defaultLocation` member at all.
    if (latitude != 0.0 && longitude != 0.0) {
      Json::Value location(Json::objectValue);
      location["latitude"] = latitude;
      location["longitude"] = longitude;
      config["defaultLocation"] = location;
    }
  }
  // Looked up without adding one: loading the page must not change the model.
  const auto building = m_model.getOptionalUniqueModelObject<model::Building>();
  config["initialNorthAxis"] = building ? negated(building->northAxis()) : 0.0;
  Json::StreamWriterBuilder writer;
  writer["commentStyle"] = "None";
  // An empty indentation keeps the text on one line, as it is placed inside a script call.
  writer["indentation"] = "";
  return Json::writeString(writer, config);
}

void PlandraftEditor::reportUpdate(const model::FloorplanJSForwardTranslator& translator) {
  reportMessages(tr(kUpdatingFloorplan), messagesText(translator.errors(), translator.warnings()));
}

// Needs a plan in `m_floorplan`, which it reads unchecked; both callers test for it first.
bool PlandraftEditor::openFloorplan(bool noReloadGrid) {
  // The page receives the plan as a string, not as an object. Both values are filled in by one
  // `arg` call, so a "%2" inside the plan's own text is not taken for a placeholder.
  const QString script = QStringLiteral("window.api.openFloorplan(%1, { noReloadGrid: %2 });")
                           .arg(javaScriptStringLiteral(toQString(m_floorplan->toJSON(false))),
                                noReloadGrid ? QStringLiteral("true") : QStringLiteral("false"));
  return callJavaScript(script).has_value();
}

// The steps build on each other, and the first one the page leaves unanswered ends the loading.
// `m_editorLoaded` is then not set here and the poll not started, so `doExport` does not ask a
// page that was never set up.
void PlandraftEditor::loadEditor() {
  if (m_unreadableFile) {
    return;
  }
  if (!callJavaScript(QStringLiteral("window.api.setConfig(%1);").arg(toQString(configJson())))) {
    return;
  }
  if (!callJavaScript(QStringLiteral("window.api.init();"))) {
    return;
  }

  QString rules;
  QFile styleSheet(QStringLiteral(":/library/geometry_editor.css"));
  if (styleSheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
    rules = QString::fromUtf8(styleSheet.readAll());
  } else {
    // Not fatal: the editor goes on with an empty style element.
    logFree(Error, "PlandraftEditor", "Failed to open geometry_editor.qss");
  }
  // The outer braces make a block, so the script's constants do not clash with names the page has
  // declared.
  if (!callJavaScript(QStringLiteral("{\nconst rules = %1;\nconst style = document.createElement('style')\n"
                                     "style.type = 'text/css';\nstyle.innerHTML = rules;\n"
                                     "document.head.appendChild(style);\n}\n")
                        .arg(javaScriptStringLiteral(rules)))) {
    return;
  }

  if (m_floorplan) {
    if (!openFloorplan(false)) {
      return;
    }
  } else {
    // The model's objects offered to a new plan; the plan itself starts empty.
    FloorplanJS library;
    library.setUnits("si");
    model::FloorplanJSForwardTranslator translator;
    library = translator.updateFloorplanJS(library, m_model, false);
    reportUpdate(translator);
    if (!callJavaScript(QStringLiteral("window.api.importLibrary(%1);")
                          .arg(javaScriptStringLiteral(toQString(library.toJSON(false)))))) {
      return;
    }
  }
  // Set only now that the page holds its plan or library. Versions are counted from 0, so if the
  // page's number has already moved, the first poll reports a change.
  m_editorLoaded = true;
  m_versionNumber = 0;
  m_checkUpdateTimer->start(checkUpdateInterval);
}

void PlandraftEditor::checkForUpdate() {
  // The page still owes an answer: the next poll asks again.
  if (m_javascriptRunning) {
    return;
  }
  // Compared when the answer comes, so that a late one reports its edits too.
  runAndWait(QStringLiteral("window.versionNumber;"), timeouts().poll, [this](const QVariant& value) {
    const unsigned version = value.toUInt();
    // Any difference counts, not just a higher number, so a page whose count started over is
    // noticed as well. From 3 to 4, the 4 is stored and `onChanged` runs once; the same answer
    // next time does nothing.
    if (version != m_versionNumber) {
      m_versionNumber = version;
      onChanged();
    }
  });
}

bool PlandraftEditor::doExport() {
  if (!m_editorLoaded) {
    boost::assertion_failed("m_floorplan", BOOST_CURRENT_FUNCTION, __FILE__, __LINE__);
    return false;
  }
  const DocumentBusy busy(m_document);
  // Turned into text inside the page, so that the answer is one string which can be both parsed
  // and stored unaltered.
  const auto result = callJavaScript(QStringLiteral("JSON.stringify(window.api.exportFloorplan());"));
  if (!result) {
    // No answer: the plan read last stays.
    return false;
  }
  // Text that holds no plan leaves `m_floorplan` empty, so `updateModel` and `translateExport`
  // then have no plan to work on.
  m_floorplan = FloorplanJS::load(toString(result->toString()));
  if (!m_floorplan) {
    // Never written to the file: the plan there is worth more than no plan.
    boost::assertion_failed("m_floorplan", BOOST_CURRENT_FUNCTION, __FILE__, __LINE__);
    return false;
  }
  // Kept only after the text has proved to be a plan; after a failed export, `saveExport` still
  // has the last good text.
  m_javascriptResult = *result;
  return true;
}

void PlandraftEditor::saveExport() {
  if (m_javascriptResult.isNull() || m_floorplanPath.empty()) {
    return;
  }
  // `updateModel` changes the plan and the page but not this text, so its changes reach the file
  // only after another `doExport`.
  const std::string text = toString(m_javascriptResult.toString());
  std::string stored;
  try {
    stored = checksum(m_floorplanPath);
  } catch (const Exception&) {
    // No file yet: it is written.
  }
  // Equal content leaves the file untouched, its modification time included.
  if (stored == checksumOf(text)) {
    return;
  }
  std::ofstream file(m_floorplanPath.string(), std::ios::out | std::ios::trunc);
  if (!file.is_open()) {
    boost::assertion_failed("file.is_open()", BOOST_CURRENT_FUNCTION, __FILE__, __LINE__);
    return;
  }
  file << text;
  file.close();
  // No change signal: the page's own edits reach the document through the
  // version poll, and a plan rewritten only to follow the model (its names
  // after a rename) is no change of the user's.
}

// Needs a plan already read; with a new plan there is none before the first successful `doExport`.
// The plan sent back to the page is the last one read, so call `doExport` first, or edits made
// since then are missing from it.
void PlandraftEditor::updateModel(const model::Model& model) {
  if (!m_floorplan) {
    boost::assertion_failed("m_floorplan", BOOST_CURRENT_FUNCTION, __FILE__, __LINE__);
    return;
  }
  m_model = model;
  model::FloorplanJSForwardTranslator translator;
  m_floorplan = translator.updateFloorplanJS(*m_floorplan, model, false);
  reportUpdate(translator);
  openFloorplan(true);
}

void PlandraftEditor::translateExport() {
  model::ThreeJSReverseTranslator translator;
  std::optional<model::Model> translated;
  if (m_floorplan) {
    // Without a plan `translated` stays empty, and the method ends with an empty export model.
    translated = translator.modelFromThreeJS(m_floorplan->toThreeScene(true));
  }
  if (translated) {
    auto building = translated->getUniqueModelObject<model::Building>();
    // An empty name means there was none to remember; the translator's own name then stays.
    if (!m_initialBuildingName.empty()) {
      building.setName(m_initialBuildingName);
    }
    building.setNorthAxis(negated(m_floorplan->northAxis()));
    auto site = translated->getUniqueModelObject<model::Site>();
    if (!m_initialSiteName.empty()) {
      site.setName(m_initialSiteName);
    }
    // NaN differs from 0 too.
    if (m_floorplan->latitude() != 0.0 && m_floorplan->longitude() != 0.0) {
      site.setLatitude(m_floorplan->latitude());
      site.setLongitude(m_floorplan->longitude());
    }
  }
  reportMessages(tr("Creating Model From Floorplan"), messagesText(translator.errors(), translator.warnings()));
  if (!translated) {
    // Model and mapping are reset together, so that no handle of an earlier export is looked up in
    // the empty model.
    m_exportModel = model::Model();
    m_exportModelHandleMapping.clear();
    return;
  }
  m_exportModel = *translated;
  m_exportModelHandleMapping = translator.handleMapping();

  // The repairs work on the export model and its mapping together. They come before the
  // construction set below, which is looked up through that mapping.
  if (floorplanexport::removePlenumZones(m_exportModel, m_exportModelHandleMapping)) {
    floorplanexport::reattachPlenums(m_model, m_exportModel, m_exportModelHandleMapping);
  }
  floorplanexport::pairUniqueObjects(m_model, m_exportModel, m_exportModelHandleMapping);

  // The remembered set belongs to the open model, so its counterpart in the export model is found
  // through the mapping. If the plan no longer has it, the building keeps what the translation
  // gave it.
  if (m_initialDefaultConstructionSet) {
    const auto mapped = m_exportModelHandleMapping.find(m_initialDefaultConstructionSet->handle());
    if (mapped != m_exportModelHandleMapping.end()) {
      if (const auto set = m_exportModel.objectByHandle<model::DefaultConstructionSet>(mapped->second)) {
        m_exportModel.getUniqueModelObject<model::Building>().setDefaultConstructionSet(*set);
      }
    }
  }
}

}  // namespace vantora
