#ifndef VANTORA_APP_EXTERNALTOOLSDIALOG_HPP
#define VANTORA_APP_EXTERNALTOOLSDIALOG_HPP

// "Change External Tools": the path of the external results viewer, typed or
// chosen with "Change". The caller runs it and takes kurvixPath(); nothing
// is stored here.

#include <roriruveru/core/Path.hpp>

#include <QDialog>

class QLineEdit;

namespace vantora {

class ExternalToolsDialog : public QDialog
{
  Q_OBJECT

 public:
  explicit ExternalToolsDialog(const path& kurvixPath);

  path kurvixPath() const;

  // The tool's file as the search path and the file dialog name it: the
  // platform's program suffix added.
  static QString toolFileName(const QString& toolName);

  // Puts the file chosen in a file dialog into `edit`; a cancel leaves it.
  void onChangeClicked(QLineEdit* edit, const QString& toolName);

 private:
  QLineEdit* m_kurvixPathEdit;
};

}  // namespace vantora

#endif  // VANTORA_APP_EXTERNALTOOLSDIALOG_HPP
