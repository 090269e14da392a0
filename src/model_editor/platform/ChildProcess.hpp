#ifndef MODEL_EDITOR_PLATFORM_CHILDPROCESS_HPP
#define MODEL_EDITOR_PLATFORM_CHILDPROCESS_HPP

// Child processes that must not outlive the application however it ends,
// a kill that runs none of its code included, such as the measure-manager
// server: left behind, it would hold its port and its files for good.

class QProcess;

namespace vantora::platform {

// Called before the process starts. On Linux the system ends the child with
// SIGKILL once the thread that started it is gone (the GUI thread, which
// lives as long as the application); elsewhere the child is ended only by
// the application's own code.
void endWithThisProcess(QProcess& process);

}  // namespace vantora::platform

#endif  // MODEL_EDITOR_PLATFORM_CHILDPROCESS_HPP
