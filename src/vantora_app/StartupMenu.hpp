#ifndef VANTORA_APP_STARTUPMENU_HPP
#define VANTORA_APP_STARTUPMENU_HPP

// The menu bar of the start-up view: File (new, open, the imports, exit) and
// Help. Each entry only emits its signal; nothing shows the bar yet.

#include <QMenuBar>

class QMenu;

namespace vantora {

class StartupMenu : public QMenuBar
{
  Q_OBJECT

 public:
  explicit StartupMenu(QWidget* parent = nullptr);

 signals:
  // exportClicked, saveAsFileClicked and saveFileClicked have no entry.
  void exportClicked();
  void importClicked();
  void importgbXMLClicked();
  void importSDDClicked();
  void importIFCClicked();
  void loadFileClicked();
  void saveAsFileClicked();
  void saveFileClicked();
  void newClicked();
  void exitClicked();
  void helpClicked();
  void checkForUpdateClicked();
  void aboutClicked();

 private:
  QMenu* m_fileMenu;
  QMenu* m_helpMenu;
};

}  // namespace vantora

#endif  // VANTORA_APP_STARTUPMENU_HPP
