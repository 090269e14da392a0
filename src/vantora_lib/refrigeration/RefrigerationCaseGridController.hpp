#ifndef VANTORA_LIB_REFRIGERATION_REFRIGERATIONCASEGRIDCONTROLLER_HPP
#define VANTORA_LIB_REFRIGERATION_REFRIGERATIONCASEGRIDCONTROLLER_HPP

// The grid of the model's refrigerated display cases, one row per case, in
// seven categories and "Custom".

#include "RefrigerationGridColumns.hpp"

#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>

namespace vantora {

class RefrigerationCaseGridController : public RefrigerationTableGridController
{
  Q_OBJECT

 public:
  RefrigerationCaseGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType,
                                  model::Model model, std::vector<model::ModelObject> modelObjects);

  // One row per heading, in category order; the headings without a
  // category last.
  static const refrigerationgrid::Table<model::RefrigerationCase>& columnTable();

  void addColumns(const QString& category, std::vector<QString>& fields) override;
  // Every case of the model, by name.
  void refreshModelObjects() override;

 public slots:
  // A case dropped from the library or the model is copied into the model.
  void onItemDropped(const VTItemId& itemId) override;
};

}  // namespace vantora

#endif  // VANTORA_LIB_REFRIGERATION_REFRIGERATIONCASEGRIDCONTROLLER_HPP
