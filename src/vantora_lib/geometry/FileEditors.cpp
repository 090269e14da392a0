/*
 * Feeds the viewer pages for imported gbXML, IDF and model files. Each constructor reads its file,
 * keeps what the page will need and then starts the page load; loadEditor() later hands that data
 * over by script and sets m_editorLoaded only when the scripts worked. For gbXML and IDF the
 * export model is translated from the file itself when asked for, while a model file is translated
 * once, in the constructor.
 */
#include "FileEditors.hpp"

#include "DocumentBusy.hpp"
#include "EpJsonConversion.hpp"
#include "JavaScriptText.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/exchange/gbxml/ReverseTranslator.hpp>
#include <roriruveru/model/translators/ThreeJSForwardTranslator.hpp>
#include <roriruveru/core/ExternalPrograms.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <boost/algorithm/string/replace.hpp>
#include <boost/filesystem/operations.hpp>

#include <QCoreApplication>

namespace vantora {

namespace {

  constexpr const char* kIdfChannel = "vantora::IdfEditor";

  bool fileExists(const path& file) {
    boost::system::error_code error;
    return boost::filesystem::exists(file, error);
  }

  // Gives the translated model, empty on failure, along with the translator's errors and warnings.
  // The translator is local, so its messages are gathered here before it goes.
  template <typename Translator>
  std::pair<std::optional<model::Model>, QString> loadWith(const path& file) {
    Translator translator;
    std::optional<model::Model> model = translator.loadModel(file, nullptr);
    return {std::move(model), messagesText(translator.errors(), translator.warnings())};
  }

}  // namespace

// ---------------------------------------------------------------- gbXML

GbXmlEditor::GbXmlEditor(const path& gbXMLPath, bool isIP, const model::Model& model, QWebEngineView* view,
                         QWidget* parent, const EditorTimeouts& timeouts)
  : BaseEditor(isIP, model, view, parent, timeouts), m_gbXMLPath(gbXMLPath) {
  const DocumentBusy busy(m_document);
  if (fileExists(m_gbXMLPath)) {
    m_gbXML = toQString(readWholeFile(m_gbXMLPath));
  }
  // Also without a file, so that the page loads and the buttons come on.
  loadPage(QStringLiteral("embeddable_gbxml_editor.html"));
}

// Draws an empty scene first and then adds the geometry. A failed call returns before the flag is
// set, so EditorWebView does not take the editor for ready.
void GbXmlEditor::loadEditor() {
  if (!callJavaScript(QStringLiteral("init();\n animate();"))) {
    return;
  }
  // The text goes in through a single arg() call, so a "%1" inside the gbXML is left as it is.
  if (!m_gbXML.isEmpty() && !callJavaScript(QStringLiteral("setGbXml(%1);").arg(javaScriptStringLiteral(m_gbXML)))) {
    return;
  }
  m_editorLoaded = true;
}

void GbXmlEditor::translateExport() {
  auto [translated, messages] = loadWith<gbxml::ReverseTranslator>(m_gbXMLPath);
  takeTranslation(std::move(translated), messages, tr("Creating Model From gbXML"));
}

// ---------------------------------------------------------------- IDF

IdfEditor::IdfEditor(const path& idfPath, bool forceConvert, bool isIP, const model::Model& model,
                     QWebEngineView* view, QWidget* parent, const EditorTimeouts& timeouts)
  : BaseEditor(isIP, model, view, parent, timeouts), m_idfPath(idfPath) {
  // The steps depend on their order: drop an outdated epJSON, convert if none is left, then read
  // what is there.
  const DocumentBusy busy(m_document);
  const path epJson = epJsonPath(m_idfPath);
  boost::system::error_code error;
  if (fileExists(epJson)) {
    // An epJSON written at 100 for an IDF changed at 120 is removed and made again; with equal
    // times it is kept.
    const bool older = boost::filesystem::last_write_time(epJson, error) < boost::filesystem::last_write_time(m_idfPath, error);
    if (forceConvert || older) {
      boost::filesystem::remove(epJson, error);
    }
  }
  const bool idfExists = fileExists(m_idfPath);
  if (idfExists && !fileExists(epJson)) {
    convert(epJson);
  }
  // The file is looked for again because the conversion may have produced none; m_jdf then stays
  // empty and loadEditor() shows a message.
  if (idfExists && fileExists(epJson)) {
    m_jdf = toQString(readWholeFile(epJson));
  }
  loadPage(QStringLiteral("embeddable_idf_editor.html"));
}

path IdfEditor::epJsonPath(const path& idfPath) {
  const path absolute = boost::filesystem::absolute(idfPath);
  // "/work/house.idf" gives "/work/house.epJSON". EpJsonConversion::run looks for this same file
  // name in its scratch folder, so it must match the name the engine gives its output.
  return absolute.parent_path() / boost::algorithm::replace_all_copy(absolute.filename().string(), ".idf", ".epJSON");
}

void IdfEditor::convert(const path& epJson) {
  const path engine = getEnergyPlusExecutable();
  if (engine.empty()) {
    logFree(Warn, kIdfChannel, "No engine to convert " + m_idfPath.string() + " to epJSON");
    return;
  }
  // The result is not needed here, since the constructor checks for the file itself.
  EpJsonConversion(timeouts().conversion).run(engine, m_idfPath, epJson);
}

void IdfEditor::loadEditor() {
  // Blank text and a bare "null" both count as a failed conversion. Trimming serves this test
  // only; the page gets the text unchanged.
  const QString text = m_jdf.trimmed();
  const QString script = !text.isEmpty() && text != QLatin1String("null")
                           ? QStringLiteral("setJdf(%1);").arg(javaScriptStringLiteral(m_jdf))
                           : QStringLiteral("setMessage(%1);")
                               .arg(javaScriptStringLiteral(tr("Failed to convert IDF to JSON format")));
  if (!callJavaScript(script)) {
    return;
  }
  // Also set when the page shows the failure message: translateExport() reads the IDF and not the
  // epJSON, so a preview or merge can still be tried.
  m_editorLoaded = true;
}

void IdfEditor::translateExport() {
  auto [translated, messages] = loadWith<energyplus::ReverseTranslator>(m_idfPath);
  takeTranslation(std::move(translated), messages, tr("Creating Model From IDF"));
}

// ---------------------------------------------------------------- model file

VtmEditor::VtmEditor(const path& vtmPath, bool isIP, const model::Model& model, QWebEngineView* view,
                     QWidget* parent, const EditorTimeouts& timeouts)
  : BaseEditor(isIP, model, view, parent, timeouts), m_vtmPath(vtmPath) {
  const DocumentBusy busy(m_document);
  if (fileExists(m_vtmPath)) {
    vtversion::VersionTranslator translator;
    const boost::optional<model::Model> loaded = translator.loadModel(m_vtmPath, nullptr);
    // This translator returns a boost::optional, which is rewrapped for takeTranslation().
    takeTranslation(loaded ? std::optional<model::Model>(*loaded) : std::nullopt,
                    messagesText(translator.errors(), translator.warnings()), tr("Creating Model From VTM"));
  }
  loadPage(QStringLiteral("geometry_preview.html"));
}

void VtmEditor::loadEditor() {
  // Draws the export model taken over in the constructor; the file is not read again.
  const std::string scene = model::ThreeJSForwardTranslator().modelToThreeJS(m_exportModel, true).toJSON(false);
  if (!callJavaScript(QStringLiteral("init(JSON.parse(%1));\n animate();\n initDatGui();")
                        .arg(javaScriptStringLiteral(toQString(scene))))) {
    return;
  }
  m_editorLoaded = true;
}

}  // namespace vantora
