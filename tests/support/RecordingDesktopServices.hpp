/*
 * Declares desktop services that only take notes: opened URLs and started programs go to two
 * lists, each in call order, with no record of how the two interleave.
 */
#ifndef TESTS_SUPPORT_RECORDINGDESKTOPSERVICES_HPP
#define TESTS_SUPPORT_RECORDINGDESKTOPSERVICES_HPP

#include <model_editor/DesktopServices.hpp>

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace vantora {

// Installs itself for its lifetime, records every request and reports success.
class RecordingDesktopServices : public DesktopServices
{
 public:
  struct Started
  {
    QString program;
    QStringList arguments;
    QString workingDirectory;
  };

  RecordingDesktopServices();
  ~RecordingDesktopServices() override;

  bool openUrl(const QUrl& url) override;
  bool startDetached(const QString& program, const QStringList& arguments, const QString& workingDirectory) override;

  // Both accessors refer to the live lists, so a kept reference also sees requests made later.
  const QList<QUrl>& openedUrls() const { return m_openedUrls; }
  const std::vector<Started>& started() const { return m_started; }

 private:
  QList<QUrl> m_openedUrls;
  std::vector<Started> m_started;
};

}  // namespace vantora

#endif  // TESTS_SUPPORT_RECORDINGDESKTOPSERVICES_HPP
