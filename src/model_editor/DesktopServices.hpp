#ifndef MODEL_EDITOR_DESKTOPSERVICES_HPP
#define MODEL_EDITOR_DESKTOPSERVICES_HPP

// The application's door to the desktop: addresses handed to the system's
// programs and processes started detached. Reached through instance(); tests
// install RecordingDesktopServices so that nothing leaves the test.
// install() never takes ownership.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace vantora {

class DesktopServices
{
 public:
  DesktopServices() = default;
  virtual ~DesktopServices();

  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  static DesktopServices& instance();
  // nullptr brings the system's services back.
  static void install(DesktopServices* services);

  virtual bool openUrl(const QUrl& url);
  virtual bool startDetached(const QString& program, const QStringList& arguments,
                             const QString& workingDirectory = QString());
};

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

  const QList<QUrl>& openedUrls() const { return m_openedUrls; }
  const std::vector<Started>& started() const { return m_started; }

 private:
  QList<QUrl> m_openedUrls;
  std::vector<Started> m_started;
};

}  // namespace vantora

#endif  // MODEL_EDITOR_DESKTOPSERVICES_HPP
