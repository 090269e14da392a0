#ifndef VANTORA_LIB_WINDOW_ANALYTICSHELPER_HPP
#define VANTORA_LIB_WINDOW_ANALYTICSHELPER_HPP

// Posts one usage hit per vertical tab change to the usage-statistics
// service. Consent is the main window's business: it calls us only when the
// user allowed it. The collect address is the setting "analytics/collectUrl",
// which has no default, so nothing leaves the machine until one is set.

#include <QObject>
#include <QString>
#include <QUrl>

namespace vantora {

class HttpClient;

class AnalyticsHelper : public QObject
{
  Q_OBJECT

 public:
  explicit AnalyticsHelper(QObject* parent = nullptr);
  ~AnalyticsHelper() override;

  // The form-encoded body of the hit; every value fully percent-encoded, so
  // that no client id can add parameters of its own.
  static QByteArray hitBody(const QString& analyticsId, int verticalTabIndex);

  // The configured collect address when it is usable: https, or http to the
  // local machine only. Empty otherwise.
  static QUrl collectUrl();

 public slots:
  // Posts the hit and returns at once; a failed hit is dropped silently.
  void sendAnalytics(const QString& analyticsId, int verticalTabIndex);

 private:
  HttpClient* m_networkAccessManager;
};

}  // namespace vantora

#endif  // VANTORA_LIB_WINDOW_ANALYTICSHELPER_HPP
