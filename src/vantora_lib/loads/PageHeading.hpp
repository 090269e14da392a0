#ifndef VANTORA_LIB_LOADS_PAGEHEADING_HPP
#define VANTORA_LIB_LOADS_PAGEHEADING_HPP

// A field's heading on the load definition pages; "H2" takes its look from
// the application style sheet.

#include <QLabel>
#include <QString>

namespace vantora::loads {

inline QLabel* pageHeading(const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(QStringLiteral("H2"));
  return label;
}

}  // namespace vantora::loads

#endif  // VANTORA_LIB_LOADS_PAGEHEADING_HPP
