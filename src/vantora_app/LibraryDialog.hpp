#ifndef VANTORA_APP_LIBRARYDIALOG_HPP
#define VANTORA_APP_LIBRARYDIALOG_HPP

// "Change Default Libraries": the ordered list of component library files,
// with Add, Remove and Restore Defaults. The caller runs it and takes paths().

#include <roriruveru/core/Path.hpp>

#include <QDialog>

#include <vector>

class QListWidget;

namespace vantora {

class LibraryDialog : public QDialog
{
  Q_OBJECT

 public:
  LibraryDialog(const std::vector<path>& paths, const std::vector<path>& defaultPaths, const path& resourcesDir);

  // The list's entries, in order.
  std::vector<path> paths() const;

 private:
  void onAdd();
  void onRemove();
  void onRestoreDefaults();
  void setPaths(const std::vector<path>& paths);

  QListWidget* m_listWidget;
  std::vector<path> m_defaultPaths;
  path m_resourcesDir;
};

}  // namespace vantora

#endif  // VANTORA_APP_LIBRARYDIALOG_HPP
