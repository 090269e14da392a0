#ifndef VANTORA_APP_RECOVERYCOPIES_HPP
#define VANTORA_APP_RECOVERYCOPIES_HPP

// Copies of models with unsaved changes, kept when the program fails so that
// the next start can offer them back. Each copy is a folder of its own under
// "recovery" beside the settings file: the model saved there by the SDK, with
// its companion folder, and a small record of the user's file it came from.
// The user's own file is never written here. GUI thread.

#include <roriruveru/core/Path.hpp>

#include <QDateTime>
#include <QString>

#include <vector>

namespace vantora {

namespace model {
  class Model;
}

struct RecoveryCopy
{
  // The copy's own folder.
  QString folder;
  // The model saved in it.
  QString modelFile;
  // The user's file; empty for a model never saved.
  QString originalFile;
  QDateTime writtenAt;
};

class RecoveryCopies
{
 public:
  explicit RecoveryCopies(QString folder = defaultFolder());

  // "recovery" beside the application's settings file (the application's
  // configuration folder where the settings are no file).
  static QString defaultFolder();
  const QString& folder() const { return m_folder; }

  // Saves `model`, whose temporary folder is `tempDir`, as a new copy;
  // false, logged, when it could not be written completely.
  bool keep(const model::Model& model, const path& tempDir, const QString& originalFile) const;
  // The complete copies, oldest first; a copy whose writing was cut short is left out.
  std::vector<RecoveryCopy> copies() const;
  static bool discard(const RecoveryCopy& copy);

 private:
  QString m_folder;
};

}  // namespace vantora

#endif  // VANTORA_APP_RECOVERYCOPIES_HPP
