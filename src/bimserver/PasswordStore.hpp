#ifndef BIMSERVER_PASSWORDSTORE_HPP
#define BIMSERVER_PASSWORDSTORE_HPP

// Where the BIMserver password is kept between sessions: the system keychain
// by default, never a plain-text file. Every call answers later, from the
// event loop, and only while `context` lives. Tests install a store of their
// own (MemoryPasswordStore) so that no test reaches a real keychain.

#include <QString>

#include <functional>

class QObject;

namespace vantora::bimserver {

class PasswordStore
{
 public:
  enum class Status
  {
    Done,
    NotFound,
    // No keychain service runs on this machine.
    Unavailable,
    Failed
  };

  struct Answer
  {
    Status status = Status::Failed;
    // What a read found.
    QString password;
    // Why it failed, for the user.
    QString reason;
  };

  using Callback = std::function<void(const Answer& answer)>;

  PasswordStore() = default;
  virtual ~PasswordStore();
  PasswordStore(const PasswordStore&) = delete;
  PasswordStore& operator=(const PasswordStore&) = delete;

  // The installed store, else the system keychain.
  static PasswordStore& instance();
  // `store` serves every call until another one is installed; nullptr brings
  // the keychain back. The caller keeps ownership.
  static void install(PasswordStore* store);

  virtual void read(const QString& key, QObject* context, Callback done) = 0;
  virtual void write(const QString& key, const QString& password, QObject* context, Callback done) = 0;
  virtual void remove(const QString& key, QObject* context, Callback done) = 0;
};

}  // namespace vantora::bimserver

#endif  // BIMSERVER_PASSWORDSTORE_HPP
