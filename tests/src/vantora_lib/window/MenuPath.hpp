#ifndef TESTS_SRC_VANTORA_LIB_WINDOW_MENUPATH_HPP
#define TESTS_SRC_VANTORA_LIB_WINDOW_MENUPATH_HPP

// Finds a menu bar's action by the texts on the way to it ("&File",
// "&Import", "&IDF"), as a user would click through.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace vantora::test {

inline QAction* findInMenu(const QList<QAction*>& actions, const QStringList& path) {
  for (QAction* action : actions) {
    if (action->text() != path.first()) {
      continue;
    }
    if (path.size() == 1) {
      return action;
    }
    return action->menu() ? findInMenu(action->menu()->actions(), path.mid(1)) : nullptr;
  }
  return nullptr;
}

inline QAction* menuAction(const QMenuBar& bar, const QStringList& path) {
  return findInMenu(bar.actions(), path);
}

inline QStringList menuTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
  }
  return texts;
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_WINDOW_MENUPATH_HPP
