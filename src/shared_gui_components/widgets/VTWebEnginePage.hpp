#ifndef SHARED_GUI_COMPONENTS_VTWEBENGINEPAGE_HPP
#define SHARED_GUI_COMPONENTS_VTWEBENGINEPAGE_HPP

// The page of every embedded web view. A clicked link leaves for the
// system's browser, except one that only moves within the shown document;
// local pages may reach file and remote addresses (a view that shows files
// written by measures turns the latter off again), and every request goes
// through VTUrlRequestInterceptor. The page uses the web engine's default
// profile.

#include <QWebEnginePage>

namespace vantora {

class VTWebEnginePage : public QWebEnginePage
{
  Q_OBJECT

 public:
  explicit VTWebEnginePage(QObject* parent = nullptr);
  ~VTWebEnginePage() override = default;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTWEBENGINEPAGE_HPP
