/*
 * Counts the live holders of each document in one shared table, so that nested holders disable it
 * once and enable it once.
 */
#include "DocumentBusy.hpp"

#include <vantora_lib/document/VTDocument.hpp>

#include <QHash>

namespace vantora {

namespace {

  // Keyed by the document; an entry goes when its count reaches zero.
  QHash<const VTDocument*, int>& depths() {
    static QHash<const VTDocument*, int> counts;
    return counts;
  }

}  // namespace

DocumentBusy::DocumentBusy(const std::weak_ptr<VTDocument>& document) {
  const std::shared_ptr<VTDocument> target = document.lock();
  if (!target) {
    return;
  }
  m_document = target.get();
  m_key = target.get();
  // With two nested holders the count goes from 0 to 1 and disables, then from 1 to 2 and does
  // nothing; the destructors mirror this.
  if (depths()[target.get()]++ == 0) {
    target->disable();
  }
}

DocumentBusy::~DocumentBusy() {
  if (m_key == nullptr) {
    return;
  }
  auto& counts = depths();
  const auto found = counts.find(m_key);
  if (found == counts.end() || --found.value() > 0) {
    return;
  }
  counts.erase(found);
  if (m_document) {
    m_document->enable();
  }
}

int DocumentBusy::depth(const VTDocument* document) {
  return depths().value(document, 0);
}

}  // namespace vantora
