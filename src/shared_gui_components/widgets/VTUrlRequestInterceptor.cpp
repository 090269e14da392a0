/*
 * Sets two fixed headers on each request it is handed, neither blocking nor redirecting it, and
 * ranks English before Spanish and German.
 */
#include "VTUrlRequestInterceptor.hpp"

namespace vantora {

VTUrlRequestInterceptor::VTUrlRequestInterceptor(QObject* parent) : QWebEngineUrlRequestInterceptor(parent) {}

void VTUrlRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info) {
  info.setHttpHeader(QByteArrayLiteral("Accept-Language"), QByteArrayLiteral("en-US,en;q=0.9,es;q=0.8,de;q=0.7"));
  info.setHttpHeader(QByteArrayLiteral("Access-Control-Allow-Origin"), QByteArrayLiteral("*"));
}

}  // namespace vantora
