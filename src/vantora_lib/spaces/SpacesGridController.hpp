#ifndef VANTORA_LIB_SPACES_SPACESGRIDCONTROLLER_HPP
#define VANTORA_LIB_SPACES_SPACESGRIDCONTROLLER_HPP

// What every grid of the Spaces tab shares: its rows are the model's spaces
// by name, every category starts with the space's name and the "All"
// selection column, and a label the grid has no column for is reported and
// dropped from the field list, so that header i stays over column i.

#include <shared_gui_components/grid/VTGridController.hpp>

namespace vantora {

class SpacesGridController : public VTGridController
{
  Q_OBJECT

 public:
  SpacesGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType, model::Model model,
                       std::vector<model::ModelObject> modelObjects);
  ~SpacesGridController() override = default;

  // Spaces by name (equal names by handle).
  void refreshModelObjects() override;
  void addColumns(const QString& category, std::vector<QString>& fields) override;

  // The spaces of `model` in the rows' order.
  static std::vector<model::ModelObject> spacesByName(const model::Model& model);

 public slots:
  // The grid's own drop zone is hidden: nothing reaches it.
  void onItemDropped(const VTItemId& itemId) override;

 protected:
  // The sub-objects the "All" column selects; none selects the spaces.
  virtual std::optional<DataSource> selectionSource() const;
  // Appends the column of `field`; false for a label it does not know.
  virtual bool addColumn(const QString& field) = 0;
  // A label of another Spaces grid that reaches this one through the shared
  // Custom list and is dropped without a report.
  virtual bool ignoresField(const QString& field) const;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SPACES_SPACESGRIDCONTROLLER_HPP
