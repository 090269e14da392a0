#ifndef MODEL_EDITOR_APPLICATIONSINGLETON_HPP
#define MODEL_EDITOR_APPLICATIONSINGLETON_HPP

// The process-wide holder of Qt's application object. main registers the one
// it builds; library code hosted in a program without one gets it created on
// first demand. The holder never owns the application and forgets it as soon
// as it is destroyed, so it never hands out a dead one.

#include <QPointer>

class QCoreApplication;
class QWidget;

namespace vantora {

class ApplicationSingleton
{
 public:
  static ApplicationSingleton& instance();

  // Registers `application` unless a live one is registered already.
  bool setApplication(QCoreApplication* application);

  // The registered application; else Qt's existing one, registered now; else
  // a new QApplication (`gui`) or QCoreApplication.
  QCoreApplication* application(bool gui);

  // Delivers posted events and handles the pending ones once; never waits.
  // Any slot may run inside this call.
  void processEvents();

  // How deeply the calling thread is inside event handling: its running
  // event loops (a dialog's too) and the processEvents calls in progress. A
  // slot run by a wait sees a deeper level than the code that waits.
  static int eventLevel();

  ApplicationSingleton(const ApplicationSingleton&) = delete;
  ApplicationSingleton& operator=(const ApplicationSingleton&) = delete;

 private:
  ApplicationSingleton() = default;
  ~ApplicationSingleton();

  QPointer<QCoreApplication> m_application;
  // The host program's main window, set when we made the application inside one.
  QWidget* m_hostWidget = nullptr;
};

}  // namespace vantora

#endif  // MODEL_EDITOR_APPLICATIONSINGLETON_HPP
