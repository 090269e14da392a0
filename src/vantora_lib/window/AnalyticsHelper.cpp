/*
 * Reports a visited tab by posting a form-encoded page view to the configured server.
 * sendAnalytics asks collectUrl for the address and stops if it is empty; otherwise hitBody makes
 * the body and the post goes out without its reply being read.
 */
#include "AnalyticsHelper.hpp"

#include <model_editor/HttpClient.hpp>
#include <model_editor/SettingEntry.hpp>
#include <utilities/ApplicationPaths.hpp>

#include <QDateTime>
#include <QHostAddress>
#include <QNetworkRequest>
#include <QSettings>

#include <utility>
#include <vector>

namespace vantora {

namespace {

  // No default: usage data stays on the machine until a server is named here.
  const SettingEntry kCollectUrl{"analytics/collectUrl", QMetaType::QString, QVariant()};

  const char* const kTrackingId = "XZ-386514902-5";
  const char* const kWebSiteHost = "vantora.quillaro.example";

}  // namespace

AnalyticsHelper::AnalyticsHelper(QObject* parent)
  : QObject(parent), m_networkAccessManager(new HttpClient(this)) {
  // Hits go through the application's proxy, with no time-out: nobody waits for them.
  m_networkAccessManager->setAutoDeleteReplies(true);
}

// Deleting the client also takes it off this object's child list, so QObject does not delete it
// again.
AnalyticsHelper::~AnalyticsHelper() {
  delete m_networkAccessManager;
}

// Index 3 gives the tab text "Tab-3", and the dp pair becomes dp=%2FVTApp%2FTab-3.
QByteArray AnalyticsHelper::hitBody(const QString& analyticsId, int verticalTabIndex) {
  const QString tab = QStringLiteral("Tab-%1").arg(verticalTabIndex);
  const std::vector<std::pair<const char*, QString>> parameters = {
    {"v", QStringLiteral("1")},
    {"tid", QString::fromLatin1(kTrackingId)},
    {"cid", analyticsId},
    {"t", QStringLiteral("pageview")},
    {"dh", QString::fromLatin1(kWebSiteHost)},
    {"dp", QStringLiteral("/VTApp/") + tab},
    {"dt", tab},
    {"cd", tab},
    {"an", QStringLiteral("VTApp")},
    {"av", QString::fromStdString(applicationVersionString())},
    {"z", QString::number(QDateTime::currentSecsSinceEpoch())},
  };
  QByteArray body;
  for (const auto& [name, value] : parameters) {
    if (!body.isEmpty()) {
      body += '&';
    }
    body += name;
    body += '=';
    // Encoded so that an & or = inside a value cannot be read as a separator.
    body += QUrl::toPercentEncoding(value);
  }
  return body;
}

// Returns the configured address if it may be used, else an empty one. An unset setting reads as
// an empty text, which has no host and ends at the first test.
QUrl AnalyticsHelper::collectUrl() {
  const QUrl url(kCollectUrl.read(QSettings()).toString());
  if (!url.isValid() || url.host().isEmpty()) {
    return {};
  }
  if (url.scheme() == QLatin1String("https")) {
    return url;
  }
  // QHostAddress parses only numeric addresses, so the name localhost is compared as text. Plain
  // http is accepted for this machine alone.
  const QHostAddress host(url.host());
  if (url.scheme() == QLatin1String("http") && (host.isLoopback() || url.host() == QLatin1String("localhost"))) {
    return url;
  }
  return {};
}

void AnalyticsHelper::sendAnalytics(const QString& analyticsId, int verticalTabIndex) {
  const QUrl url = collectUrl();
  if (url.isEmpty()) {
    return;
  }
  QNetworkRequest request(url);
  request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
  // The reply is dropped here because the constructor told the client to delete replies itself.
  m_networkAccessManager->post(request, hitBody(analyticsId, verticalTabIndex));
}

}  // namespace vantora
