#ifndef TESTS_SRC_VANTORA_APP_CHILDPROCESSES_HPP
#define TESTS_SRC_VANTORA_APP_CHILDPROCESSES_HPP

// The children of a process the tests started, such as the measure server of
// a built program that is killed and so cannot end its server itself.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <vector>

namespace vantora::test {

// The processes whose parent is `parent`, from /proc.
inline std::vector<qint64> childProcesses(qint64 parent) {
  std::vector<qint64> children;
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool isPid = false;
    const qint64 pid = entry.toLongLong(&isPid);
    QFile stat("/proc/" + entry + "/stat");
    if (!isPid || !stat.open(QFile::ReadOnly)) {
      continue;
    }
    // "pid (name) state ppid ...": the name may hold blanks, so count from its end.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 1 && fields[1].toLongLong() == parent) {
      children.push_back(pid);
    }
  }
  return children;
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_APP_CHILDPROCESSES_HPP
