#include "HVACSystemPages.hpp"

#include <vantora_lib/refrigeration/RefrigerationGridView.hpp>

#include <QLabel>

namespace vantora::HVACSystemPages {

namespace {

  // A page whose editor is still to come: one centred line that says so.
  HVACSystemPage placeholderPage(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("HVACPlaceholderPage"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return {nullptr, label, {}};
  }

}  // namespace

HVACSystemPage refrigerationPage() {
  return placeholderPage(QStringLiteral("The refrigeration editor is not built yet."));
}

HVACSystemPage noRefrigerationPage() {
  return placeholderPage(QStringLiteral("The grid view is only available for refrigeration systems."));
}

HVACSystemPage refrigerationGridPage(bool isIP, const model::Model& model) {
  auto controller = std::make_shared<RefrigerationGridController>(isIP, model);
  RefrigerationGridView* view = controller->refrigerationGridView();
  return {controller, view, [view](bool displayIP) { emit view->toggleUnitsClicked(displayIP); }};
}

HVACSystemPage vrfPage() {
  return placeholderPage(QStringLiteral("The VRF editor is not built yet."));
}

}  // namespace vantora::HVACSystemPages
