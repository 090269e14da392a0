#ifndef VANTORA_APP_APPLICATIONSETTINGS_HPP
#define VANTORA_APP_APPLICATIONSETTINGS_HPP

// The application's settings store, opened afresh at each use under the
// running application's organisation and application names.

#include <QSettings>

namespace vantora {

QSettings applicationSettings();

// Tells the user when `settings` cannot be written; the caller still writes.
void warnUnlessWritable(const QSettings& settings);

}  // namespace vantora

#endif  // VANTORA_APP_APPLICATIONSETTINGS_HPP
