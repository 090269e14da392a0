/*
 * Turns the actions of the Loads sub-tab into changes to the load definitions in m_model. Dropped
 * and copied definitions are cloned into the model, and new ones are made through the same section
 * table the view builds its list from, so a type without a section cannot be added. Inspecting,
 * replacing and adding from an existing object do nothing here.
 */
#include "LoadsController.hpp"

#include "LoadsView.hpp"

#include <model_editor/DialogService.hpp>

#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QMessageBox>

namespace vantora {

LoadsController::LoadsController(bool isIP, const model::Model& model, QWidget* viewParent)
  : ModelSubTabController(new LoadsView(isIP, model, viewParent), model) {
  // The cast holds because the constructor has just given the base a LoadsView.
  auto* view = static_cast<LoadsView*>(subTabView());
  connect(this, &ModelSubTabController::toggleUnitsClicked, view, &ModelSubTabView::toggleUnitsClicked);
}

void LoadsController::toggleUnits(bool /*displayIP*/) {}

void LoadsController::onDrop(const VTItemId& itemId) {
  const auto object = getModelObject(itemId);
  // All three conditions must hold before the clone: the item resolves to an object, the object is
  // a load definition, and it comes from the component library. Other drops are ignored silently.
  if (!object || !object->optionalCast<model::SpaceLoadDefinition>() || !fromComponentLibrary(itemId)) {
    return;
  }
  object->clone(m_model);
}

void LoadsController::onInspectItem(VTItem* /*item*/) {}

void LoadsController::onAddObject(const model::ModelObject& /*modelObject*/) {}

void LoadsController::onAddObject(const IddObjectType& iddObjectType) {
  // Hot water equipment definitions, for example, have no section, so asking for one is logged and
  // creates nothing.
  const LoadDefinitionSection* section = loadDefinitionSection(iddObjectType);
  if (!section) {
    logFree(Error, "LoadsController", "Unknown IddObjectType '" + iddObjectType.valueName() + "'");
    return;
  }
  section->create(m_model);
}

void LoadsController::onCopyObject(const model::ModelObject& modelObject) {
  modelObject.clone(m_model);
}

void LoadsController::onRemoveObject(model::ModelObject modelObject) {
  auto definition = modelObject.optionalCast<model::SpaceLoadDefinition>();
  if (!definition) {
    return;
  }
  // An unused definition skips the question and is removed at once; with three instances the box
  // says "There are 3 instances".
  const std::size_t count = definition->instances().size();
  if (count > 0) {
    QMessageBox box(subTabView());
    box.setText(QStringLiteral("There are ") + QString::number(count)
                + QStringLiteral(" instances that reference this definition."));
    box.setInformativeText(QStringLiteral("Do you want to remove this definition and all of its instances?"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Only an explicit Yes removes: closing the box keeps everything.
    DialogService::instance().exec(box);
    if (box.clickedButton() != box.button(QMessageBox::Yes)) {
      return;
    }
  }
  definition->remove();
}

void LoadsController::onReplaceObject(model::ModelObject /*modelObject*/, const VTItemId& /*replacementItemId*/) {}

void LoadsController::onPurgeObjects(const IddObjectType& iddObjectType) {
  m_model.purgeUnusedResourceObjects(iddObjectType);
}

}  // namespace vantora
