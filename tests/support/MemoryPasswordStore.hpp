#ifndef TESTS_SUPPORT_MEMORYPASSWORDSTORE_HPP
#define TESTS_SUPPORT_MEMORYPASSWORDSTORE_HPP

// A password store in memory, for tests: installs itself for its lifetime and
// answers on the next turn of the event loop, as a keychain would. Without a
// service (setAvailable(false)) every call fails as a machine without a
// keychain does.

#include <bimserver/PasswordStore.hpp>

#include <map>

namespace vantora::bimserver {

class MemoryPasswordStore : public PasswordStore
{
 public:
  MemoryPasswordStore();
  ~MemoryPasswordStore() override;

  void setAvailable(bool available) { m_available = available; }

  const std::map<QString, QString>& passwords() const { return m_passwords; }
  void setPassword(const QString& key, const QString& password) { m_passwords[key] = password; }

  void read(const QString& key, QObject* context, Callback done) override;
  void write(const QString& key, const QString& password, QObject* context, Callback done) override;
  void remove(const QString& key, QObject* context, Callback done) override;

 private:
  void answerLater(QObject* context, Callback done, Answer answer);

  bool m_available = true;
  std::map<QString, QString> m_passwords;
};

}  // namespace vantora::bimserver

#endif  // TESTS_SUPPORT_MEMORYPASSWORDSTORE_HPP
