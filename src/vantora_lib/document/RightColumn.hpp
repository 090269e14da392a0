#ifndef VANTORA_LIB_DOCUMENT_RIGHTCOLUMN_HPP
#define VANTORA_LIB_DOCUMENT_RIGHTCOLUMN_HPP

// The main window's right-hand column as the document and the tabs reach it:
// its pages, its inspector, the loop drawings it keeps by loop, and the
// measure library and editor of the Measures tab. The column itself is built
// above the tabs, since it is configured for each of them.

#include <shared_gui_components/VTQObjectController.hpp>

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/core/UUID.hpp>

#include <boost/optional.hpp>

#include <QSharedPointer>

#include <memory>

namespace vantora {

namespace model {
  using OptionalModelObject = boost::optional<ModelObject>;
}

class EditController;
class HorizontalTabWidget;
class InspectorController;
class LocalLibraryController;
class SystemItem;
class VTItem;

class RightColumn : public VTQObjectController
{
  Q_OBJECT

 public:
  // The ids of the column's pages.
  enum PageId
  {
    MY_MODEL = 0,
    LIBRARY = 1,
    EDIT = 2
  };

  ~RightColumn() override = default;

  // The widget the main window shows as its right column.
  virtual HorizontalTabWidget* mainRightColumnView() const = 0;

  // Hides or shows the "My Model" tab button; a hidden current page passes to "Library".
  virtual void hideMyModelTab(bool hide) = 0;
  virtual bool isMyModelTabHidden() const = 0;

  // The drawing of each air or plant loop, by the loop's handle; not owned.
  // Adding replaces an entry already there; removing a missing one does nothing.
  virtual void addSystemItem(const UUID& loopHandle, SystemItem* item) = 0;
  virtual SystemItem* findSystemItem(const UUID& loopHandle) const = 0;
  virtual void removeSystemItem(const UUID& loopHandle) = 0;

  virtual InspectorController* inspectorController() const = 0;
  // True while the mouse is over the inspector's view.
  virtual bool isMouseOverInspectorView() const = 0;
  // The measure library of the Measures tab's Library page, built when that
  // tab first shows it (null until then); the measure manager holds it too.
  virtual std::shared_ptr<LocalLibraryController> measuresLibraryController() const = 0;
  // The measure-step editor of the Measures tab's Edit page.
  virtual QSharedPointer<EditController> measuresEditController() const = 0;

 public slots:
  // With an object, shows "Edit" and inspects it; with none, empties the inspector.
  virtual void inspectModelObject(vantora::model::OptionalModelObject& modelObject, bool readOnly) = 0;
  // Inspects what the item stands for; the remove button follows whether
  // the item may be removed.
  virtual void inspectModelObjectByItem(vantora::VTItem* item, bool readOnly) = 0;
  virtual void chooseEditTab() = 0;
};

}  // namespace vantora

#endif  // VANTORA_LIB_DOCUMENT_RIGHTCOLUMN_HPP
