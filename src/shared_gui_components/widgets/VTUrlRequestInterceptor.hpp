#ifndef SHARED_GUI_COMPONENTS_VTURLREQUESTINTERCEPTOR_HPP
#define SHARED_GUI_COMPONENTS_VTURLREQUESTINTERCEPTOR_HPP

// Puts the same language preference and cross-origin header on every request
// of every page of the profile it is installed on (its parent).

#include <QWebEngineUrlRequestInterceptor>

namespace vantora {

class VTUrlRequestInterceptor : public QWebEngineUrlRequestInterceptor
{
  Q_OBJECT

 public:
  explicit VTUrlRequestInterceptor(QObject* parent = nullptr);
  ~VTUrlRequestInterceptor() override = default;

  // Called by the web engine, possibly off the GUI thread; it touches no state.
  void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTURLREQUESTINTERCEPTOR_HPP
