#ifndef SHARED_GUI_COMPONENTS_REFUSALNOTICES_HPP
#define SHARED_GUI_COMPONENTS_REFUSALNOTICES_HPP

// Why something the user did changed nothing (a drop a field refused, a value
// typed that a field does not take), in words a modeller understands. Views
// report here; the window that shows messages listens, so that the views
// need not know of it.

#include <QObject>
#include <QString>

namespace vantora {

class RefusalNotices : public QObject
{
  Q_OBJECT

 public:
  static RefusalNotices& instance();

  // Emits refused with the reason; an empty reason says nothing.
  static void report(const QString& reason);

 signals:
  void refused(const QString& reason);

 private:
  RefusalNotices() = default;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_REFUSALNOTICES_HPP
