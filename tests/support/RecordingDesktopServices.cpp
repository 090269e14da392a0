/*
 * Registers the object as the desktop services while it lives and turns each request into a list
 * entry, so a test opens no browser and starts no program.
 */
#include "RecordingDesktopServices.hpp"

namespace vantora {

RecordingDesktopServices::RecordingDesktopServices() {
  DesktopServices::install(this);
}

RecordingDesktopServices::~RecordingDesktopServices() {
  DesktopServices::install(nullptr);
}

bool RecordingDesktopServices::openUrl(const QUrl& url) {
  m_openedUrls.push_back(url);
  return true;
}

bool RecordingDesktopServices::startDetached(const QString& program, const QStringList& arguments,
                                             const QString& workingDirectory) {
  m_started.push_back({program, arguments, workingDirectory});
  return true;
}

}  // namespace vantora
