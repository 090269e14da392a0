/*
 * Builds the centred notice for a sub-tab that has no page yet, and tears a shown page down,
 * leaving the caller's pointer null.
 */
#include "SubTabPages.hpp"

#include <QCoreApplication>
#include <QLabel>

namespace vantora::subtabs {

QWidget* placeholderNotice(const char* label) {
  auto* notice = new QLabel(
    QCoreApplication::translate("vantora::MainTabController", "The %1 sub-tab is not built yet.").arg(label));
  notice->setObjectName(QStringLiteral("PlaceholderSubTabNotice"));
  notice->setAlignment(Qt::AlignCenter);
  notice->setWordWrap(true);
  notice->setStyleSheet(QStringLiteral("QLabel { color: #555555; font-size: 16px; }"));
  return notice;
}

void releasePage(QObject& controller, QWidget*& view) {
  if (view == nullptr) {
    return;
  }
  // Both directions are cut before the delete, so that the controller hears nothing of the page's
  // destruction.
  QObject::disconnect(view, nullptr, &controller, nullptr);
  QObject::disconnect(&controller, nullptr, view, nullptr);
  delete view;
  view = nullptr;
}

}  // namespace vantora::subtabs
