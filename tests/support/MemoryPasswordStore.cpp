/*
 * Keeps passwords in a map and sends every reply through one helper that posts the callback to the
 * event loop, so a test must let the loop turn before it sees an answer.
 */
#include "MemoryPasswordStore.hpp"

#include <QTimer>

namespace vantora::bimserver {

MemoryPasswordStore::MemoryPasswordStore() {
  PasswordStore::install(this);
}

MemoryPasswordStore::~MemoryPasswordStore() {
  PasswordStore::install(nullptr);
}

void MemoryPasswordStore::answerLater(QObject* context, Callback done, Answer answer) {
  // The caller's prepared answer is replaced here, so read, write and remove need no failure path
  // of their own.
  if (!m_available) {
    answer = Answer{Status::Unavailable, QString(), QStringLiteral("No keychain service is running.")};
  }
  // The context guards the pending call: if it is destroyed before the timer fires, Qt drops the
  // callback.
  QTimer::singleShot(0, context, [done = std::move(done), answer] { done(answer); });
}

void MemoryPasswordStore::read(const QString& key, QObject* context, Callback done) {
  const auto found = m_passwords.find(key);
  Answer answer{Status::NotFound, QString(), QString()};
  if (found != m_passwords.end()) {
    answer = Answer{Status::Done, found->second, QString()};
  }
  answerLater(context, std::move(done), answer);
}

void MemoryPasswordStore::write(const QString& key, const QString& password, QObject* context, Callback done) {
  if (m_available) {
    m_passwords[key] = password;
  }
  answerLater(context, std::move(done), Answer{Status::Done, QString(), QString()});
}

void MemoryPasswordStore::remove(const QString& key, QObject* context, Callback done) {
  if (m_available) {
    m_passwords.erase(key);
  }
  answerLater(context, std::move(done), Answer{Status::Done, QString(), QString()});
}

}  // namespace vantora::bimserver
