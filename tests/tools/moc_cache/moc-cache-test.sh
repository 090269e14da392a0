#!/usr/bin/env bash
# Runs the moc launcher (cmake/moc-launcher.sh.in, made as the build makes it)
# on a small header in two checkouts: the second copies the first one's output
# and gets a dependency file naming its own folders; a change of the header or
# of a header it includes runs moc again; a refused header stores nothing.
set -uo pipefail

TEMPLATE="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)/cmake/moc-launcher.sh.in"
MOC=""
for candidate in /usr/lib/qt6/libexec/moc /usr/lib/qt6/bin/moc "$(command -v moc 2>/dev/null)"; do
  if [ -n "$candidate" ] && [ -x "$candidate" ]; then MOC=$candidate; break; fi
done
[ -n "$MOC" ] || { echo "moc is not installed"; exit 77; }
QT_INCLUDE=/usr/include/x86_64-linux-gnu/qt6
[ -d "$QT_INCLUDE" ] || QT_INCLUDE=$(dirname "$(dirname "$(find /usr/include -path '*qt6/QtCore/qobject.h' -print -quit)")")
TOOL=moc
source "$(dirname "${BASH_SOURCE[0]}")/../generator-cache-cases.sh"

# A moc that counts its runs.
printf '#!/usr/bin/env bash\necho run >> "%s"\nexec "%s" "$@"\n' "$COUNTER" "$MOC" > "$WORK/moc"
chmod +x "$WORK/moc"

make_checkout() {
  mkdir -p "$1/src" "$1/build/autogen"
  printf '#pragma once\n#include <QObject>\n#include "Base.hpp"\nclass Widget : public QObject {\n  Q_OBJECT\npublic:\n  void changed();\n};\n' > "$1/src/Widget.hpp"
  printf '#pragma once\nstruct Base {};\n' > "$1/src/Base.hpp"
  printf '#define VANTORA_TEST 1\n' > "$1/build/autogen/moc_predefs.h"
  sed -e "s|@VANTORA_MOC_EXECUTABLE@|$WORK/moc|" -e "s|@CMAKE_SOURCE_DIR@|$1|" -e "s|@CMAKE_BINARY_DIR@|$1/build|" \
      -e "s/@VANTORA_MOC_KEEP_CASES@/$(printf '%s' "$1/*|$QT_INCLUDE*" | sed 's/[|&/\\]/\\&/g')/" \
      "$TEMPLATE" > "$1/build/moc-launcher.sh"
}
A="$WORK/first"
B="$WORK/second"
make_checkout "$A"
make_checkout "$B"

# generate CHECKOUT: runs the launcher as the build's moc step does.
generate() {
  (cd "$1/build" && bash "$1/build/moc-launcher.sh" -DQT_CORE_LIB -I"$1/src" -I"$QT_INCLUDE" -I"$QT_INCLUDE/QtCore" \
    -I/usr/include/boost --include "$1/build/autogen/moc_predefs.h" -o "$1/build/autogen/moc_Widget.cpp" \
    --output-dep-file "$1/src/Widget.hpp") > "$WORK/output" 2>&1
}

expect "the first run" 0 1 "$A"
check "the first run wrote the output" test -s "$A/build/autogen/moc_Widget.cpp"
check "the first run wrote the dependency file" grep -q "$A/src/Base.hpp" "$A/build/autogen/moc_Widget.cpp.d"
expect "the same run again" 0 0 "$A"
expect "the same commit in another checkout" 0 0 "$B"
check "the output is the first checkout's" cmp -s "$A/build/autogen/moc_Widget.cpp" "$B/build/autogen/moc_Widget.cpp"
check "the dependency file names the second checkout" grep -q "$B/src/Base.hpp" "$B/build/autogen/moc_Widget.cpp.d"
check "the dependency file names the first checkout nowhere" bash -c "! grep -q '$A' '$B/build/autogen/moc_Widget.cpp.d'"
printf '#pragma once\nstruct Base { int x; };\n' > "$B/src/Base.hpp"
expect "a changed header that the header includes" 0 1 "$B"
expect "the changed header again" 0 0 "$B"
sed -i 's/void changed();/void changed();\n  Q_SIGNAL void moved();/' "$B/src/Widget.hpp"
expect "a changed header" 0 1 "$B"
check "the output is the changed one" grep -q moved "$B/build/autogen/moc_Widget.cpp"
printf '#define VANTORA_TEST 2\n' > "$B/build/autogen/moc_predefs.h"
expect "changed predefined macros" 0 1 "$B"
printf '#include <QObject>\nclass Broken : public QObject {\n  Q_OBJECT\n  Q_PROPERTY(int value READ)\n};\n' > "$B/src/Widget.hpp"
expect "a header that moc refuses" 1 1 "$B"
expect "the refused header again: nothing was stored" 1 1 "$B"
CCACHE_DISABLE=1 expect "with the cache turned off" 0 1 "$A"

finish
