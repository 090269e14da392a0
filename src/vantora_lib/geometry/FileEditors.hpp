#ifndef VANTORA_LIB_GEOMETRY_FILEEDITORS_HPP
#define VANTORA_LIB_GEOMETRY_FILEEDITORS_HPP

// The sources imported from a file, each shown in a viewer page: a gbXML
// file drawn in 3-D, an IDF file as the tree of its epJSON conversion, and a
// model file drawn by the 3-D preview page. The page gets the file's text as
// data; the export model comes from the SDK's translator of the file.

#include "BaseEditor.hpp"

namespace vantora {

class GbXmlEditor : public BaseEditor
{
  Q_OBJECT

 public:
  // The page loads also without a file; it then shows no surfaces.
  GbXmlEditor(const path& gbXMLPath, bool isIP, const model::Model& model, QWebEngineView* view, QWidget* parent,
              const EditorTimeouts& timeouts = EditorTimeouts());
  ~GbXmlEditor() override = default;

  const QString& gbXML() const { return m_gbXML; }

 public slots:
  void loadEditor() override;
  // Nothing to read back: the file is the geometry.
  bool doExport() override { return true; }
  void saveExport() override {}
  void translateExport() override;
  void updateModel(const model::Model& /*model*/) override {}
  void checkForUpdate() override {}

 private:
  path m_gbXMLPath;
  QString m_gbXML;
};

class IdfEditor : public BaseEditor
{
  Q_OBJECT

 public:
  // Converts the IDF file to epJSON beside it with the engine, unless a
  // conversion at least as new as the file is there and `forceConvert` is
  // false. A conversion that runs too long is killed.
  IdfEditor(const path& idfPath, bool forceConvert, bool isIP, const model::Model& model, QWebEngineView* view,
            QWidget* parent, const EditorTimeouts& timeouts = EditorTimeouts());
  ~IdfEditor() override = default;

  // "<name>.epJSON" beside the IDF file, every ".idf" of the name replaced.
  static path epJsonPath(const path& idfPath);
  // The epJSON text; empty when there was no conversion.
  const QString& jdf() const { return m_jdf; }

 public slots:
  void loadEditor() override;
  // Nothing to read back: the file is the geometry.
  bool doExport() override { return true; }
  void saveExport() override {}
  void translateExport() override;
  void updateModel(const model::Model& /*model*/) override {}
  void checkForUpdate() override {}

 private:
  void convert(const path& epJson);

  path m_idfPath;
  QString m_jdf;
};

class VtmEditor : public BaseEditor
{
  Q_OBJECT

 public:
  // The export model is the file's model, made here once with its map.
  VtmEditor(const path& vtmPath, bool isIP, const model::Model& model, QWebEngineView* view, QWidget* parent,
            const EditorTimeouts& timeouts = EditorTimeouts());
  ~VtmEditor() override = default;

 public slots:
  void loadEditor() override;
  // Nothing to read back: the file is the geometry.
  bool doExport() override { return true; }
  void saveExport() override {}
  void translateExport() override {}
  void updateModel(const model::Model& /*model*/) override {}
  void checkForUpdate() override {}

 private:
  path m_vtmPath;
};

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_FILEEDITORS_HPP
