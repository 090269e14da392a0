/*
 * Builds a fixed menu bar in its constructor and connects the entries' actions straight to the
 * bar's own signals, so the work is left to whoever connects to these.
 */
#include "StartupMenu.hpp"

#include <QAction>
#include <QMenu>

namespace vantora {

namespace {

  // The action belongs to its menu, and the menus belong to the bar, so nothing needs deleting.
  // The signal takes no argument; Qt drops the checked flag that triggered carries.
  QAction* addEntry(QMenu* menu, const QString& text, StartupMenu* receiver, void (StartupMenu::*signal)(),
                    QKeySequence::StandardKey key = QKeySequence::UnknownKey) {
    QAction* action = menu->addAction(text);
    // A standard key follows the platform: Quit, for one, has no shortcut on Windows.
    if (key != QKeySequence::UnknownKey) {
      action->setShortcut(QKeySequence(key));
    }
    QObject::connect(action, &QAction::triggered, receiver, signal);
    return action;
  }

}  // namespace

StartupMenu::StartupMenu(QWidget* parent) : QMenuBar(parent) {
  m_fileMenu = new QMenu(tr("&File"), this);
  addMenu(m_fileMenu);
  addEntry(m_fileMenu, tr("&New"), this, &StartupMenu::newClicked, QKeySequence::New);
  addEntry(m_fileMenu, tr("&Open"), this, &StartupMenu::loadFileClicked, QKeySequence::Open);

  m_fileMenu->addSeparator();
  QMenu* importMenu = m_fileMenu->addMenu(tr("Import"));
  addEntry(importMenu, tr("IDF"), this, &StartupMenu::importClicked);
  addEntry(importMenu, tr("gbXML"), this, &StartupMenu::importgbXMLClicked);
  addEntry(importMenu, tr("SDD"), this, &StartupMenu::importSDDClicked);
  addEntry(importMenu, tr("IFC"), this, &StartupMenu::importIFCClicked);

  m_fileMenu->addSeparator();
  addEntry(m_fileMenu, tr("E&xit"), this, &StartupMenu::exitClicked, QKeySequence::Quit);

  m_helpMenu = new QMenu(tr("&Help"), this);
  addMenu(m_helpMenu);
  addEntry(m_helpMenu, tr("Vantora &Help"), this, &StartupMenu::helpClicked);
  addEntry(m_helpMenu, tr("Check For &Update"), this, &StartupMenu::checkForUpdateClicked);
  addEntry(m_helpMenu, tr("&About"), this, &StartupMenu::aboutClicked);
}

}  // namespace vantora
