#ifndef VANTORA_LIB_REFRIGERATION_REFRIGERATIONWALKINGRIDCONTROLLER_HPP
#define VANTORA_LIB_REFRIGERATION_REFRIGERATIONWALKINGRIDCONTROLLER_HPP

// The grid of the model's walk-ins, one row per walk-in, in nine categories
// and "Custom". The zone and the walls and doors facing it are those of the
// walk-in's first zone boundary.

#include "RefrigerationGridColumns.hpp"

#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>

namespace vantora {

class RefrigerationWalkInGridController : public RefrigerationTableGridController
{
  Q_OBJECT

 public:
  RefrigerationWalkInGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType,
                                    model::Model model, std::vector<model::ModelObject> modelObjects);

  // One row per heading, in category order; the headings without a
  // category last.
  static const refrigerationgrid::Table<model::RefrigerationWalkIn>& columnTable();

  void addColumns(const QString& category, std::vector<QString>& fields) override;
  // Every walk-in of the model, by name.
  void refreshModelObjects() override;

 public slots:
  // A walk-in dropped from the library or the model is copied into the model.
  void onItemDropped(const VTItemId& itemId) override;
};

}  // namespace vantora

#endif  // VANTORA_LIB_REFRIGERATION_REFRIGERATIONWALKINGRIDCONTROLLER_HPP
