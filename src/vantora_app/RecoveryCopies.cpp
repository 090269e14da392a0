/*
 * Stores recovery copies on disk with no index: one subfolder per copy, holding the saved model
 * and a JSON record that names it. Writing goes folder, model, record, and listing accepts a
 * folder only when its record can be read and the model it names exists. The object's one field is
 * the root path, so a listing reads the disk afresh.
 */
#include "RecoveryCopies.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <utility>

namespace vantora {

namespace {

  const char* const kChannel = "Vantora";
  const char* const kRecordName = "recovery.json";

  void logFailure(const QString& folder, const std::string& reason) {
    logFree(Error, kChannel, "Could not keep a recovery copy in " + toString(folder) + ": " + reason);
  }

}  // namespace

RecoveryCopies::RecoveryCopies(QString folder) : m_folder(std::move(folder)) {}

QString RecoveryCopies::defaultFolder() {
#if defined(Q_OS_WIN)
  // The settings live in the registry there.
  const QString settingsFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
#else
  // A default QSettings derives its file from the application's organization and application
  // names, so these must be set before this is called.
  const QString settingsFolder = QFileInfo(QSettings().fileName()).absolutePath();
#endif
  return QDir(settingsFolder).filePath(QStringLiteral("recovery"));
}

// Once the copy's own folder exists, a failure in a later step removes it again, so a failed call
// leaves no half-written copy.
bool RecoveryCopies::keep(const model::Model& model, const path& tempDir, const QString& originalFile) const {
  const QDir root(m_folder);
  if (!root.mkpath(QStringLiteral("."))) {
    logFailure(m_folder, "the folder cannot be made");
    return false;
  }
  // UTC keeps the names in time order across a change of local clock: 14:07:09.042 UTC gives a
  // name with 140709-042 after the day, then eight hex digits of a fresh id.
  const QDateTime writtenAt = QDateTime::currentDateTimeUtc();
  const QString name = writtenAt.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz-"))
                       + QUuid::createUuid().toString(QUuid::Id128).left(8);
  // mkdir fails on an existing folder, so two copies cannot share one.
  if (!root.mkdir(name)) {
    logFailure(m_folder, "the copy's folder cannot be made");
    return false;
  }
  QDir folder(root.filePath(name));
  // Named like the user's file, so that the folder says what it holds.
  const QString fileName =
    originalFile.isEmpty() ? QStringLiteral("Untitled.vtm") : QFileInfo(originalFile).fileName();
  if (!model::saveModel(model, toPath(folder.filePath(fileName)), tempDir)) {
    logFailure(folder.path(), "the model was not saved");
    folder.removeRecursively();
    return false;
  }

  // Written last: a copy without its record was cut short.
  QJsonObject record;
  record[QStringLiteral("modelFile")] = fileName;
  record[QStringLiteral("originalFile")] = originalFile;
  record[QStringLiteral("writtenAt")] = writtenAt.toString(Qt::ISODateWithMs);
  // QSaveFile puts the record in place only at commit(), so a reader finds it whole or not at all.
  QSaveFile file(folder.filePath(QString::fromLatin1(kRecordName)));
  if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(record).toJson()) < 0 || !file.commit()) {
    logFailure(folder.path(), "its record cannot be written");
    folder.removeRecursively();
    return false;
  }
  logFree(Info, kChannel, "Kept a recovery copy of the unsaved changes in " + toString(folder.path()));
  return true;
}

std::vector<RecoveryCopy> RecoveryCopies::copies() const {
  std::vector<RecoveryCopy> found;
  const QDir root(m_folder);
  for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const QDir folder(root.filePath(name));
    QFile file(folder.filePath(QString::fromLatin1(kRecordName)));
    if (!file.open(QIODevice::ReadOnly)) {
      continue;
    }
    // Text that is no JSON object gives an empty object here, hence an empty name, and the folder
    // is skipped.
    const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
    // For example, "sub/a.vtm" has the file name "a.vtm", which differs, so the copy is left out.
    const QString modelName = record.value(QStringLiteral("modelFile")).toString();
    // Only a file inside the copy's folder.
    if (modelName.isEmpty() || QFileInfo(modelName).fileName() != modelName) {
      continue;
    }
    RecoveryCopy copy;
    copy.folder = folder.absolutePath();
    copy.modelFile = folder.absoluteFilePath(modelName);
    copy.originalFile = record.value(QStringLiteral("originalFile")).toString();
    copy.writtenAt = QDateTime::fromString(record.value(QStringLiteral("writtenAt")).toString(), Qt::ISODateWithMs);
    if (QFileInfo(copy.modelFile).isFile()) {
      found.push_back(std::move(copy));
    }
  }
  // Stable, so copies with equal times keep the name order of the listing.
  std::stable_sort(found.begin(), found.end(),
                   [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.writtenAt < b.writtenAt; });
  return found;
}

bool RecoveryCopies::discard(const RecoveryCopy& copy) {
  // An empty path would make QDir mean the working directory, which would then be deleted.
  if (copy.folder.isEmpty()) {
    return false;
  }
  return QDir(copy.folder).removeRecursively();
}

}  // namespace vantora
