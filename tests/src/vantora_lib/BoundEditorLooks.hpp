#ifndef TESTS_SRC_VANTORA_LIB_BOUNDEDITORLOOKS_HPP
#define TESTS_SRC_VANTORA_LIB_BOUNDEDITORLOOKS_HPP

// Looks into the bound editors of the inspector pages, as a modeller reads
// them: the text shown, the units label beside it and the defaulted style.

#include <shared_gui_components/editors/VTQuantityEdit2.hpp>

#include <QLabel>
#include <QLineEdit>

#include <string>

namespace vantora::test {

inline std::string shownUnits(const VTQuantityEdit2& edit) {
  const auto* label = edit.findChild<QLabel*>();
  if (!label) {
    return "<no label>";
  }
  // The label writes exponents as XHTML.
  return label->text().replace("<sup>", "^").remove("</sup>").toStdString();
}

inline const QLineEdit* lineEditOf(const QWidget& edit) {
  const auto* line = qobject_cast<const QLineEdit*>(&edit);
  return line ? line : edit.findChild<QLineEdit*>();
}

inline std::string shownText(const QWidget& edit) {
  const auto* line = lineEditOf(edit);
  return line ? line->text().toStdString() : std::string("<no line edit>");
}

// The last bit of the editor's "style" property.
inline bool showsDefaulted(const QWidget& edit) {
  const auto* line = lineEditOf(edit);
  return line && line->property("style").toString().endsWith('1');
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_BOUNDEDITORLOOKS_HPP
