#ifndef VANTORA_LIB_REFRIGERATION_REFRIGERATIONGRIDVIEW_HPP
#define VANTORA_LIB_REFRIGERATION_REFRIGERATIONGRIDVIEW_HPP

// The HVAC Systems tab's page for "Refrigeration" with Grid: the display-case
// grid above the walk-in grid in one scroll area, and the units toggle
// relayed to both.

#include <roriruveru/model/core/Model.hpp>

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vantora {

class VTItem;

class RefrigerationGridView : public QWidget
{
  Q_OBJECT

 public:
  RefrigerationGridView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~RefrigerationGridView() override = default;

 signals:
  // Both grids switch their quantities; columns made later take the units.
  void toggleUnitsClicked(bool displayIP);
  void dropZoneItemClicked(vantora::VTItem* item);

 private:
  bool m_isIP;
};

// What the tab holds while it shows the page. The page belongs to the
// widget it is placed into; this only watches it.
class RefrigerationGridController : public QObject
{
  Q_OBJECT

 public:
  RefrigerationGridController(bool isIP, const model::Model& model);
  ~RefrigerationGridController() override = default;

  // Null once the page is gone.
  RefrigerationGridView* refrigerationGridView() const;

 private:
  QPointer<RefrigerationGridView> m_refrigerationGridView;
};

}  // namespace vantora

#endif  // VANTORA_LIB_REFRIGERATION_REFRIGERATIONGRIDVIEW_HPP
