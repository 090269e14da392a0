/*
 * Keeps offered scenes in a hash under random ids and answers the web engine's requests from it.
 * urlOf and noticeUrlOf build the addresses a page asks for and requestStarted takes them apart
 * again, so both sides must agree on the path layout. The scheme has to be registered before a
 * handler can serve it.
 */
#include "SceneSchemeHandler.hpp"

#include "SceneScheme.hpp"

#include <QBuffer>
#include <QRandomGenerator>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <array>
#include <string>

namespace vantora {

namespace {

  constexpr const char* kTakenSuffix = "/taken";

}  // namespace

bool registerSceneScheme() {
  const QByteArray name(kSceneScheme);
  // An unknown name yields a scheme whose own name is empty, so a filled one means an earlier call
  // registered it.
  if (!QWebEngineUrlScheme::schemeByName(name).name().isEmpty()) {
    return true;
  }
  QWebEngineUrlScheme scheme(name);
  // With a host the scheme's URLs have an origin of their own, which the
  // page shipped in the resources may read from across origins.
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
  return true;
}

SceneSchemeHandler::SceneSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {}

SceneSchemeHandler* SceneSchemeHandler::of(QWebEngineProfile* profile) {
  // The handler is created as the profile's child, so this search finds it on later calls and none
  // is installed twice.
  auto* handler = profile->findChild<SceneSchemeHandler*>(QString(), Qt::FindDirectChildrenOnly);
  if (handler == nullptr) {
    handler = new SceneSchemeHandler(profile);
    profile->installUrlSchemeHandler(QByteArray(kSceneScheme), handler);
  }
  return handler;
}

QString SceneSchemeHandler::offer(const QByteArray& data, const QByteArray& mimeType) {
  std::array<quint32, 4> words{};
  QString id;
  // Sixteen random bytes become 32 hex digits; drawing again on a clash keeps a waiting offer from
  // being overwritten.
  do {
    QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
    id = QString::fromLatin1(
      QByteArray(reinterpret_cast<const char*>(words.data()), static_cast<qsizetype>(sizeof(words))).toHex());
  } while (m_scenes.contains(id));
  m_scenes.insert(id, Offer{data, mimeType});
  return id;
}

void SceneSchemeHandler::withdraw(const QString& id) {
  m_scenes.remove(id);
}

QUrl SceneSchemeHandler::urlOf(const QString& id) {
  QUrl url;
  url.setScheme(QString::fromLatin1(kSceneScheme));
  url.setHost(QString::fromLatin1(kSceneHost));
  url.setPath(QLatin1Char('/') + id);
  return url;
}

QUrl SceneSchemeHandler::noticeUrlOf(const QString& id) {
  QUrl url = urlOf(id);
  url.setPath(url.path() + QLatin1String(kTakenSuffix));
  return url;
}

void SceneSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const QUrl url = job->requestUrl();
  QString id = url.host() == QLatin1String(kSceneHost) ? url.path().mid(1) : QString();
  // For /ab12/taken, mid(1) leaves ab12/taken and the chop leaves ab12. The hash is not consulted,
  // since reading the scene has already removed its entry.
  if (id.endsWith(QLatin1String(kTakenSuffix)) && job->requestMethod() == "GET") {
    id.chop(static_cast<qsizetype>(std::char_traits<char>::length(kTakenSuffix)));
    auto* nothing = new QBuffer(job);
    nothing->open(QIODevice::ReadOnly);
    job->reply(QByteArrayLiteral("text/plain"), nothing);
    emit sceneTaken(id);
    return;
  }
  const auto found = m_scenes.constFind(id);
  // Another method than GET fails too, but leaves the offer in place.
  if (job->requestMethod() != "GET" || found == m_scenes.constEnd()) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  // The job owns the buffer, which shares the bytes until it is read.
  auto* buffer = new QBuffer(job);
  buffer->setData(found.value().data);
  // Copied out first, because erasing the entry invalidates found.
  const QByteArray mimeType = found.value().mimeType;
  m_scenes.erase(found);
  buffer->open(QIODevice::ReadOnly);
  job->reply(mimeType, buffer);
}

}  // namespace vantora
