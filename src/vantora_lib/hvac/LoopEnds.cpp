/*
 * Joins the names of a loop's missing ends into one sentence.
 */
#include "LoopEnds.hpp"

#include <model_editor/Conversions.hpp>

#include <QStringList>

namespace vantora {

QString missingEndNodesText(const model::Loop& loop) {
  QStringList ends;
  for (const auto& end : loop.missingEndNodes()) {
    ends << QStringLiteral("no ") + toQString(end);
  }
  if (ends.isEmpty()) {
    return {};
  }
  // Taking out the last end leaves the others for the commas: a, b and c give "no a, no b and no
  // c".
  const QString last = ends.takeLast();
  const QString listed = ends.isEmpty() ? last : ends.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
  return QStringLiteral("The loop has %1.").arg(listed);
}

}  // namespace vantora
