/*
 * Keeps the diagnostic keys as the object's extensible groups, which the shared key-list helpers
 * read and edit.
 */
#include <roriruveru/model/simulation/OutputDiagnostics.hpp>

#include <roriruveru/model/core/KeyList.hpp>

namespace vantora::model {

std::vector<std::string> OutputDiagnostics::keys() const {
  return detail::keyList(*this);
}

bool OutputDiagnostics::setKeys(const std::vector<std::string>& keys) {
  return detail::setKeyList(*this, keys);
}

bool OutputDiagnostics::addKey(const std::string& key) {
  return detail::addToKeyList(*this, key);
}

void OutputDiagnostics::clearKeys() {
  clearExtensibleGroups();
}

// addKey answers false for a key already held, so the lookup has to come first.
bool OutputDiagnostics::enableDisplayExtraWarnings() {
  return detail::keyListIndex(*this, "DisplayExtraWarnings") || addKey("DisplayExtraWarnings");
}

}  // namespace vantora::model
