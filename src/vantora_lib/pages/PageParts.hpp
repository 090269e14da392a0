#ifndef VANTORA_LIB_PAGES_PAGEPARTS_HPP
#define VANTORA_LIB_PAGES_PAGEPARTS_HPP

// What every inspector page of an SDK object shares, whatever the tab: the
// field heading, the name editor's binding and the rule for an object of
// another class. Each binding works on its own copy of the object's handle.

#include <shared_gui_components/editors/VTLineEdit2.hpp>

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QLabel>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace vantora::pages {

// "H2" takes its look from the application style sheet.
inline QLabel* pageHeading(const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(QStringLiteral("H2"));
  return label;
}

// The object's name, as every page shows it.
inline void bindName(VTLineEdit2& edit, const model::ModelObject& object) {
  model::ModelObject held = object;
  edit.bind(held, {[held](bool returnDefault) { return held.name(returnDefault); },
                   [held](const std::string& name) mutable { return held.setName(name); }});
}

// Pages never throw into the selection slot: an object of another class
// leaves them detached, with a line in the log.
inline void logOtherClass(const model::ModelObject& object, const char* page) {
  logFree(Error, page, "Cannot show a " + object.iddObjectType().valueDescription() + " on this page");
}

template <typename D>
std::optional<D> objectFor(const model::ModelObject& object, const char* page) {
  auto typed = object.optionalCast<D>();
  if (!typed) {
    logOtherClass(object, page);
  }
  return typed;
}

}  // namespace vantora::pages

#endif  // VANTORA_LIB_PAGES_PAGEPARTS_HPP
