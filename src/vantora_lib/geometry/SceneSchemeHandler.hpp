#ifndef VANTORA_LIB_GEOMETRY_SCENESCHEMEHANDLER_HPP
#define VANTORA_LIB_GEOMETRY_SCENESCHEMEHANDLER_HPP

// Serves the 3-D preview's scenes to their pages. A scene is offered under an
// id nobody can guess and is read once: the first request for it takes the
// bytes, and a request for an id never offered, already read or withdrawn
// fails. A large scene thus reaches the page as data rather than as script.
// A page reads its scene without waiting and then says it has it, by asking
// for the scene's notice URL, which answers with nothing.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

namespace vantora {

class SceneSchemeHandler : public QWebEngineUrlSchemeHandler
{
  Q_OBJECT

 public:
  // The handler of `profile`, installed on first use; the profile owns it.
  // Pages loaded before it was installed cannot reach it.
  static SceneSchemeHandler* of(QWebEngineProfile* profile);

  // The id under which `data` is served once, as `mimeType`.
  QString offer(const QByteArray& data, const QByteArray& mimeType = QByteArrayLiteral("application/json"));
  void withdraw(const QString& id);
  bool isOffered(const QString& id) const { return m_scenes.contains(id); }

  static QUrl urlOf(const QString& id);
  static QUrl noticeUrlOf(const QString& id);

  void requestStarted(QWebEngineUrlRequestJob* job) override;

 signals:
  // A page asked for the notice URL of `id`: it holds that scene now, or
  // failed to read it.
  void sceneTaken(const QString& id);

 private:
  explicit SceneSchemeHandler(QObject* parent);

  struct Offer
  {
    QByteArray data;
    QByteArray mimeType;
  };
  QHash<QString, Offer> m_scenes;
};

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_SCENESCHEMEHANDLER_HPP
