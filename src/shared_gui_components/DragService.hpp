#ifndef SHARED_GUI_COMPONENTS_DRAGSERVICE_HPP
#define SHARED_GUI_COMPONENTS_DRAGSERVICE_HPP

// Runs a started drag. QDrag::exec sits in the platform's drag loop until the
// drop ends, also on the offscreen platform, so every drag that a test may
// start goes through DragService::instance(): tests install one that records
// the drag instead. install() never takes ownership.

#include <Qt>

class QDrag;

namespace vantora {

class DragService
{
 public:
  DragService() = default;
  virtual ~DragService();

  DragService(const DragService&) = delete;
  DragService& operator=(const DragService&) = delete;

  // The installed service, else the one that runs the real drag.
  static DragService& instance();
  // nullptr brings the real drag back.
  static void install(DragService* service);

  // What QDrag::exec answers; the caller still owns `drag`.
  virtual Qt::DropAction exec(QDrag& drag, Qt::DropActions supportedActions);

  // Runs a heap drag through instance() and releases it afterwards, unless
  // its parent took it down during the drag loop.
  static Qt::DropAction run(QDrag* drag, Qt::DropActions supportedActions);
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_DRAGSERVICE_HPP
