#ifndef MODEL_EDITOR_DESKTOPSERVICES_HPP
#define MODEL_EDITOR_DESKTOPSERVICES_HPP

// The application's door to the desktop: addresses handed to the system's
// programs and processes started detached. Reached through instance(); tests
// install a recording stand-in so that nothing leaves the test.
// install() never takes ownership.

#include <QString>
#include <QStringList>
#include <QUrl>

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

}  // namespace vantora

#endif  // MODEL_EDITOR_DESKTOPSERVICES_HPP
