/*
 * Runs the constructions tab, whose three sub-tabs list construction sets, constructions and
 * materials and let the user add, copy, drop, remove and purge them. The tab controller keeps at
 * most one sub-tab controller alive: choosing another sub-tab destroys the current one, builds the
 * next with the units then in force, wires its signals and shows its view. The sub-tab controllers
 * share a base with the plain copy, remove and purge, and add their own drop and add by type.
 * Construction sets also override remove and purge, because their surface and sub-surface parts
 * are separate objects that would otherwise be left behind.
 */
#include "ConstructionsTabController.hpp"

#include "ConstructionsView.hpp"
#include "DefaultConstructionSetsView.hpp"
#include "MaterialsView.hpp"

#include <shared_gui_components/tabs/SubTabView.hpp>

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/constructions/DefaultSubSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/Material.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/Logger.hpp>

#include <boost/assert.hpp>

#include <algorithm>

namespace vantora {

namespace {

  // A library object of the sub-tab's kind is copied in; one of the model
  // itself, or of another kind, changes nothing. A library component is
  // inserted whole, whatever its primary object.
  template <typename Kind>
  void dropFromLibrary(const VTItemId& itemId, model::Model model, bool takesComponents) {
    // An id that names a model object ends in this branch even when it is refused, so it is not
    // tried as a component afterwards.
    if (const auto object = ItemLookups::getModelObject(itemId)) {
      if (object->optionalCast<Kind>() && ItemLookups::fromComponentLibrary(itemId)) {
        object->clone(model);
      }
      return;
    }
    if (!takesComponents) {
      return;
    }
    if (const auto component = ItemLookups::getComponent(itemId);
        component && component->primaryObject().optionalCast<model::ModelObject>()) {
      model.insertComponent(*component);
    }
  }

  // The lists offer only known kinds, so another one is a programming error;
  // the sub-tab's slot guard keeps the throw out of the event loop.
  [[noreturn]] void throwUnknownType(const char* channel, const IddObjectType& type, int line) {
    // The caller passes its own `__LINE__`, since here the macro would give this function's line.
    // Additions through `addOfKind` all report the line in that template, so the log channel is
    // what tells the controllers apart.
    const std::string message = "Unknown IddObjectType '" + type.valueName() + "'";
    logFree(Fatal, channel, message);
    throw Exception(std::string(__FILE__) + "@" + std::to_string(line) + " : " + message);
  }

  template <typename Kinds>
  void addOfKind(const Kinds& kinds, const IddObjectType& type, const model::Model& model, const char* channel) {
    // The kinds table supplies both the types that are accepted and the function that creates each
    // one, so a new kind needs an entry there and no change here.
    const auto kind =
      std::find_if(kinds.begin(), kinds.end(), [&type](const auto& k) { return k.type == type; });
    if (kind == kinds.end()) {
      throwUnknownType(channel, type, __LINE__);
    }
    kind->create(model);
  }

}  // namespace

ResourceSubTabController::ResourceSubTabController(ModelSubTabView* subTabView, const model::Model& model)
  : ModelSubTabController(subTabView, model) {}

// New objects are asked for by type, through the overload the derived controllers implement, so
// this one has nothing to do.
void ResourceSubTabController::onAddObject(const model::ModelObject& /*modelObject*/) {}

void ResourceSubTabController::onCopyObject(const model::ModelObject& modelObject) {
  // The target is the tab's own model, so the copy appears beside the original.
  modelObject.clone(m_model);
}

void ResourceSubTabController::onRemoveObject(model::ModelObject modelObject) {
  modelObject.remove();
}

// Replacing has no meaning in these lists, so the request is ignored.
void ResourceSubTabController::onReplaceObject(model::ModelObject /*modelObject*/,
                                               const VTItemId& /*replacementItemId*/) {}

void ResourceSubTabController::onPurgeObjects(const IddObjectType& iddObjectType) {
  m_model.purgeUnusedResourceObjects(iddObjectType);
}

ConstructionsController::ConstructionsController(bool isIP, const model::Model& model)
  : ResourceSubTabController(new ConstructionsView(isIP, model, nullptr), model) {}

void ConstructionsController::onDrop(const VTItemId& itemId) {
  dropFromLibrary<model::ConstructionBase>(itemId, m_model, true);
}

void ConstructionsController::onAddObject(const IddObjectType& iddObjectType) {
  addOfKind(constructionKinds(), iddObjectType, m_model, "ConstructionsController");
}

DefaultConstructionSetsController::DefaultConstructionSetsController(const model::Model& model)
  : ResourceSubTabController(new DefaultConstructionSetsView(model, nullptr), model) {}

void DefaultConstructionSetsController::onDrop(const VTItemId& itemId) {
  // The last argument turns library components away: a set comes in only as a library model
  // object.
  dropFromLibrary<model::DefaultConstructionSet>(itemId, m_model, false);
}

void DefaultConstructionSetsController::onAddObject(const IddObjectType& iddObjectType) {
  if (iddObjectType != model::DefaultConstructionSet::iddObjectType()) {
    throwUnknownType("DefaultConstructionSetsController", iddObjectType, __LINE__);
  }
  // Constructing the object is what adds it to the model, and the temporary wrapper can go at
  // once. The braces are needed: with parentheses the statement would declare a local variable
  // called `m_model`.
  model::DefaultConstructionSet{m_model};
}

void DefaultConstructionSetsController::onRemoveObject(model::ModelObject modelObject) {
  if (const auto set = modelObject.optionalCast<model::DefaultConstructionSet>()) {
    // The parts are collected and judged while the set still exists, because its own use is the 1
    // in the test below. Once the set were removed, a part used by it and one other set would
    // count 1 instead of 2 and be deleted under the other set.
    std::vector<std::optional<model::ResourceObject>> parts = {
      set->defaultExteriorSurfaceConstructions(), set->defaultInteriorSurfaceConstructions(),
      set->defaultGroundContactSurfaceConstructions(), set->defaultExteriorSubSurfaceConstructions(),
      set->defaultInteriorSubSurfaceConstructions()};
    for (auto& part : parts) {
      // Parts another set still uses stay with it.
      if (part && !part->handle().isNull() && part->directUseCount(true) == 1) {
        part->remove();
      }
    }
  }
  modelObject.remove();
}

void DefaultConstructionSetsController::onPurgeObjects(const IddObjectType& iddObjectType) {
  if (iddObjectType == model::DefaultConstructionSet::iddObjectType()) {
    // The sets go first: the surface and sub-surface objects they refer to become unused only once
    // those sets are gone, so the reverse order would leave such parts behind.
    m_model.purgeUnusedResourceObjects(model::DefaultConstructionSet::iddObjectType());
    m_model.purgeUnusedResourceObjects(model::DefaultSurfaceConstructions::iddObjectType());
    m_model.purgeUnusedResourceObjects(model::DefaultSubSurfaceConstructions::iddObjectType());
    return;
  }
  // Another type gets the plain purge, without the follow-up for parts.
  m_model.purgeUnusedResourceObjects(iddObjectType);
}

MaterialsController::MaterialsController(bool isIP, const model::Model& model)
  : ResourceSubTabController(new MaterialsView(isIP, model, nullptr), model) {}

void MaterialsController::onDrop(const VTItemId& itemId) {
  dropFromLibrary<model::Material>(itemId, m_model, true);
}

void MaterialsController::onAddObject(const IddObjectType& iddObjectType) {
  addOfKind(materialKinds(), iddObjectType, m_model, "MaterialsController");
}

ConstructionsTabView::ConstructionsTabView(const model::Model& /*model*/, const QString& tabLabel, QWidget* parent)
  : MainTabView(tabLabel, SUB_TABS, parent) {}

ConstructionsTabController::ConstructionsTabController(bool isIP, const model::Model& model, QWidget* viewParent)
  : MainTabController(new ConstructionsTabView(model, QStringLiteral("Constructions"), viewParent)),
    m_model(model),
    m_isIP(isIP) {
  // The second argument is the index that comes back through `tabSelected`, so these numbers must
  // match the cases in `setSubTab`.
  mainTabView()->addSubTab(QStringLiteral("Construction Sets"), 0);
  mainTabView()->addSubTab(QStringLiteral("Constructions"), 1);
  mainTabView()->addSubTab(QStringLiteral("Materials"), 2);
  // Only now: adding the buttons builds no page.
  connect(mainTabView(), &MainTabView::tabSelected, this, &MainTabController::setSubTab);
  connect(this, &MainTabController::toggleUnitsClicked, this, &ConstructionsTabController::toggleUnits);
}

// The page's controller goes first, its view with it, before the tab's view.
ConstructionsTabController::~ConstructionsTabController() {
  if (m_currentController) {
    // Both directions are cut before the controller is destroyed, so that no signal passes between
    // it and this object during the teardown.
    disconnect(m_currentController.get(), nullptr, this, nullptr);
    disconnect(this, nullptr, m_currentController.get(), nullptr);
  }
  m_currentController.reset();
}

// Remembers the units for pages built later; the page now open hears of the change through its own
// connection, made in `setSubTab`.
void ConstructionsTabController::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

void ConstructionsTabController::setSubTab(int index) {
  // Choosing the open sub-tab again keeps its page, which would otherwise be rebuilt from scratch.
  if (index == m_currentIndex) {
    return;
  }
  m_currentIndex = index;
  if (m_currentController) {
    disconnect(m_currentController.get(), nullptr, this, nullptr);
    disconnect(this, nullptr, m_currentController.get(), nullptr);
    // The old page is gone before the new one is built, so two pages never watch the model
    // together.
    m_currentController.reset();
  }
  switch (index) {
    case 0:
      // The construction sets page takes no units flag, unlike the other two.
      m_currentController = std::make_unique<DefaultConstructionSetsController>(m_model);
      break;
    case 1:
      m_currentController = std::make_unique<ConstructionsController>(m_isIP, m_model);
      break;
    case 2:
      m_currentController = std::make_unique<MaterialsController>(m_isIP, m_model);
      break;
    default:
      // Reached only when an index has no case here. Where assertions are compiled out, the return
      // leaves the tab without a controller, and the code below must not run because it
      // dereferences one.
      BOOST_ASSERT(false);
      return;
  }
  // The cast has no run-time check. It holds because `ResourceSubTabController` takes a
  // `ModelSubTabView` in its constructor, so a controller added to the switch must derive from it
  // or pass such a view itself.
  auto* view = static_cast<ModelSubTabView*>(m_currentController->subTabView());
  connect(this, &MainTabController::toggleUnitsClicked, view, &ModelSubTabView::toggleUnitsClicked);
  // The requests for downloads and for the library dialog are passed on as the tab's own signals,
  // so a listener connects once to the tab and need not follow the change of pages.
  connect(m_currentController.get(), &SubTabController::downloadComponentsClicked, this,
          &MainTabController::downloadComponentsClicked);
  connect(m_currentController.get(), &SubTabController::openLibDlgClicked, this,
          &MainTabController::openLibDlgClicked);
  mainTabView()->setSubTabView(view);
}

}  // namespace vantora
