/*
 * Turns read, write and remove requests into one-shot QtKeychain jobs and reduces each job's
 * outcome to the few statuses callers act on. Each operation creates a job, prepare() sets it up
 * and starts it, and its finished signal carries the answer to the caller's callback. The only
 * state kept between calls is the installed pointer, which decides whether instance() hands out a
 * foreign store or the keychain one.
 */
#include "PasswordStore.hpp"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QObject>

namespace vantora::bimserver {

namespace {

  // The keychain entries of this application's BIMserver accounts.
  const QString kService = QStringLiteral("Vantora BIMserverConnection");

  // A missing entry has its own status, so that a caller can tell a first use from a keychain that
  // failed. An error not listed here, such as denied access, becomes Failed.
  PasswordStore::Answer answerOf(const QKeychain::Job& job) {
    PasswordStore::Answer answer;
    switch (job.error()) {
      case QKeychain::NoError:
        answer.status = PasswordStore::Status::Done;
        break;
      case QKeychain::EntryNotFound:
        answer.status = PasswordStore::Status::NotFound;
        break;
      case QKeychain::NoBackendAvailable:
      case QKeychain::NotImplemented:
        answer.status = PasswordStore::Status::Unavailable;
        break;
      default:
        answer.status = PasswordStore::Status::Failed;
        break;
    }
    if (answer.status != PasswordStore::Status::Done) {
      answer.reason = job.errorString();
    }
    return answer;
  }

  // QtKeychain, with its plain-text fallback off: without a keychain service
  // nothing is stored at all.
  class KeychainPasswordStore : public PasswordStore
  {
   public:
    void read(const QString& key, QObject* context, Callback done) override {
      auto* job = new QKeychain::ReadPasswordJob(kService);
      prepare(*job, key, context, [done = std::move(done)](QKeychain::Job* finished) {
        PasswordStore::Answer answer = answerOf(*finished);
        if (answer.status == Status::Done) {
          // The cast holds because the finished job is the ReadPasswordJob created above.
          answer.password = static_cast<QKeychain::ReadPasswordJob*>(finished)->textData();
        }
        done(answer);
      });
    }

    void write(const QString& key, const QString& password, QObject* context, Callback done) override {
      auto* job = new QKeychain::WritePasswordJob(kService);
      job->setTextData(password);
      prepare(*job, key, context, [done = std::move(done)](QKeychain::Job* finished) { done(answerOf(*finished)); });
    }

    void remove(const QString& key, QObject* context, Callback done) override {
      auto* job = new QKeychain::DeletePasswordJob(kService);
      prepare(*job, key, context, [done = std::move(done)](QKeychain::Job* finished) { done(answerOf(*finished)); });
    }

   private:
    // The connection is made before start(), so no result can be missed. The job deletes itself
    // after finishing, so nobody may keep its pointer; a destroyed context drops the callback.
    template <typename Finished>
    static void prepare(QKeychain::Job& job, const QString& key, QObject* context, Finished finished) {
      job.setKey(key);
      job.setInsecureFallback(false);
      job.setAutoDelete(true);
      QObject::connect(&job, &QKeychain::Job::finished, context, finished);
      job.start();
    }
  };

  // Returns a reference to the pointer itself, so that install() can assign through it.
  PasswordStore*& installed() {
    static PasswordStore* store = nullptr;
    return store;
  }

}  // namespace

PasswordStore::~PasswordStore() = default;

PasswordStore& PasswordStore::instance() {
  if (PasswordStore* store = installed()) {
    return *store;
  }
  static KeychainPasswordStore keychain;
  return keychain;
}

void PasswordStore::install(PasswordStore* store) {
  installed() = store;
}

}  // namespace vantora::bimserver
