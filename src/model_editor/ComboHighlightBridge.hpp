#ifndef MODEL_EDITOR_COMBOHIGHLIGHTBRIDGE_HPP
#define MODEL_EDITOR_COMBOHIGHLIGHTBRIDGE_HPP

// Relays the highlighting and activation of the inspector's choice boxes to
// one listener, remembering which box spoke last. The inspector does not own
// it.

#include <QObject>
#include <QPointer>

class ComboHighlightBridge : public QObject
{
  Q_OBJECT

 public:
  explicit ComboHighlightBridge(QObject* parent = nullptr);

  // The box that sent the last relayed signal; null before the first.
  QObject* source() const { return m_source; }

 public slots:
  void highlighted(const QString& text);
  void activated(const QString& text);

 signals:
  // Fire after source() names the sending box.
  void highlightEmitted(const QString& text);
  void activatedEmitted(const QString& text);

 private:
  QPointer<QObject> m_source;
};

#endif  // MODEL_EDITOR_COMBOHIGHLIGHTBRIDGE_HPP
