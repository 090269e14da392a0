#ifndef VANTORA_APP_TERMINATIONSIGNALS_HPP
#define VANTORA_APP_TERMINATIONSIGNALS_HPP

// SIGTERM (a shutdown, `kill`) and SIGHUP (a closed terminal) reach the
// event loop as a Qt signal, so that the program keeps the unsaved work and
// quits in order instead of ending where it stands. While an object lives,
// its handlers stand in for the ones before; the old ones come back with its
// end, and a signal that came too late for the event loop is raised again.

#include <QObject>

class QSocketNotifier;

namespace vantora {

class TerminationSignals : public QObject
{
  Q_OBJECT

 public:
  // Needs the application's event loop, as any socket notifier does.
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 signals:
  void received(int signalNumber);

 private:
  void onReadable();

  QSocketNotifier* m_notifier = nullptr;
};

}  // namespace vantora

#endif  // VANTORA_APP_TERMINATIONSIGNALS_HPP
