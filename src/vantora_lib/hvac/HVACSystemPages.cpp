#include "HVACSystemPages.hpp"

#include <vantora_lib/refrigeration/RefrigerationController.hpp>
#include <vantora_lib/refrigeration/RefrigerationGridView.hpp>
#include <vantora_lib/refrigeration/RefrigerationView.hpp>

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
  auto controller = std::make_shared<RefrigerationController>();
  QPointer<QWidget> view = controller->refrigerationView();
  return {controller, view, {}};
}

HVACSystemPage noRefrigerationPage() {
  auto controller = std::make_shared<RefrigerationController>();
  QPointer<QWidget> view = controller->noRefrigerationView();
  return {controller, view, {}};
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
