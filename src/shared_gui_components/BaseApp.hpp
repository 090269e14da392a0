#ifndef SHARED_GUI_COMPONENTS_BASEAPP_HPP
#define SHARED_GUI_COMPONENTS_BASEAPP_HPP

// The application as measure, library and workflow code sees it: the current
// document's window, model and temporary folder, the measure manager, the
// measure edit panel, the measure actions, what item ids stand for and the
// open model's object notices. The application object implements it and
// declares it with Q_INTERFACES(vantora::BaseApp), so that code below the
// application finds it through BaseApp::instance(); holders keep a BaseApp*
// that they do not own.

#include <roriruveru/core/Path.hpp>

#include <QObject>
#include <QSharedPointer>

#include <boost/optional/optional_fwd.hpp>

#include <memory>

class QWidget;

namespace vantora {

namespace model {
  class Model;
}

class EditController;
class ItemResolver;
class MeasureManager;
class ModelObjectNotifier;

class BaseApp
{
 public:
  virtual ~BaseApp() = default;

  // The running application's BaseApp part; null when the application object
  // does not implement it.
  static BaseApp* instance();

  // The current document's main window; null without a document.
  virtual QWidget* mainWidget() = 0;

  virtual MeasureManager& measureManager() = 0;

  // Brings the duplicate-measure buttons and Apply Measure Now in line with
  // the measure manager's selection.
  virtual void refreshSelectedMeasureState() = 0;

  virtual void addMeasure() = 0;
  virtual void duplicateSelectedMeasure() = 0;
  virtual void downloadUpdatedQMXMeasures() = 0;
  virtual void openQmxDlg() = 0;
  virtual void checkForRemoteQMXUpdates() = 0;

  // The current document's right column shows its Edit tab.
  virtual void chooseEditTab() = 0;

  // The right column's measure edit controller; empty without a document.
  virtual QSharedPointer<EditController> measuresEditController() = 0;

  // The current document's model temporary folder; empty without a document.
  virtual boost::optional<path> tempDir() = 0;

  // A handle onto the current document's model; empty without a document.
  virtual boost::optional<model::Model> currentModel() = 0;

  // The current document, as the answerer of item ids; null without a
  // document. Holding the pointer keeps the document alive.
  virtual std::shared_ptr<ItemResolver> currentItemResolver() = 0;

  // Emits the open model's object-added and object-removed notices; owned by
  // the application and alive as long as it is.
  virtual ModelObjectNotifier* modelObjectNotifier() = 0;
};

}  // namespace vantora

// The cast by name "BaseApp" reaches the interface from a QObject*.
Q_DECLARE_INTERFACE(vantora::BaseApp, "BaseApp")

#endif  // SHARED_GUI_COMPONENTS_BASEAPP_HPP
