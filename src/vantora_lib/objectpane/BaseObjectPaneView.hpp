#ifndef VANTORA_LIB_OBJECTPANE_BASEOBJECTPANEVIEW_HPP
#define VANTORA_LIB_OBJECTPANE_BASEOBJECTPANEVIEW_HPP

// The base of the component views of the right column's inspector. Every
// view shows one model object in the pages of a LibraryTabWidget, whose
// "Remove object" button the right column hides or shows. A view is created
// without a parent; the inspector that lays it out owns it.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/core/nano/Observer.hpp>

#include <QWidget>

class QVBoxLayout;

namespace vantora {

class LibraryTabWidget;

class BaseInspectorView
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  // `parent` is not used: the inspector adopts the view when it shows it.
  explicit BaseInspectorView(QWidget* parent = nullptr);
  ~BaseInspectorView() override = default;

  virtual void layoutModelObject(model::ModelObject& modelObject, bool readOnly, bool displayIP) = 0;
  // Refreshes the view from the model; most views follow their object by themselves.
  virtual void update() {}

  LibraryTabWidget* libraryTabWidget() const { return m_libraryTabWidget; }

 signals:
  // The unit choice, fed from outside and relayed to the view's editors.
  void toggleUnitsClicked(bool displayIP);
  // The tab widget's "Remove object" button was clicked.
  void removeButtonClicked(bool checked);
  // The shown object is leaving the model; the view shows nothing of it any more.
  void workspaceObjectRemoved();

 public slots:
  virtual void toggleUnits(bool displayIP);

 private:
  QVBoxLayout* m_vLayout;
  LibraryTabWidget* m_libraryTabWidget;
};

}  // namespace vantora

#endif  // VANTORA_LIB_OBJECTPANE_BASEOBJECTPANEVIEW_HPP
