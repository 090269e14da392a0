/*
 * Reads the table line by line into categories and images, then checks them as a whole. The
 * constructor runs parseLine() for each line and check() once at the end, so an image may stand
 * above the category it names. Faults are gathered through addError() and reading goes on, so one
 * run reports many of them. Rows with a fault found by check() stay in the list, and category()
 * throws for an unknown name, so errors() has to be looked at before the images are used.
 */
#include "ImageTable.hpp"

#include "Symbols.hpp"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <optional>

namespace imagegen {

namespace {

  // The match is exact, including case; an unknown word gives an empty result and the caller
  // reports it.
  std::optional<Shape> shapeFromText(const QString& text) {
    static const std::map<QString, Shape> shapes = {
      {"rounded", Shape::Rounded}, {"circle", Shape::Circle},     {"banded", Shape::Banded},
      {"square", Shape::Square},   {"plain", Shape::Plain},       {"pill", Shape::Pill},
      {"gradient", Shape::Gradient}, {"banner", Shape::Banner}, {"tab", Shape::Tab}};
    const auto found = shapes.find(text);
    return found == shapes.end() ? std::nullopt : std::optional<Shape>(found->second);
  }

}  // namespace

QColor Category::lookColour() const {
  return shape == Shape::Plain || shape == Shape::Banner ? text : fill;
}

// "icons/tree/leaf" gives "icons/tree"; a path without a slash gives an empty folder.
QString ImageRow::folder() const {
  const auto slash = path.lastIndexOf('/');
  return slash < 0 ? QString() : path.left(slash);
}

ImageTable::ImageTable(const QString& fileName) : m_fileName(fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    addError(0, "cannot be read");
    return;
  }
  QTextStream in(&file);
  int line = 0;
  while (!in.atEnd()) {
    // Blank and comment lines are counted too, so the numbers match those in a text editor,
    // starting at 1.
    parseLine(in.readLine(), ++line);
  }
  check();
}

void ImageTable::addError(int line, const QString& message) {
  m_errors << QString("%1:%2: %3").arg(m_fileName).arg(line).arg(message);
}

// Lines are "category | name | fill | text colour | shape" or
// "image | path | WxH | category | label | caption"; '#' starts a comment line.
void ImageTable::parseLine(const QString& text, int line) {
  const QString trimmed = text.trimmed();
  // Only a '#' at the start makes a comment, so colours such as "#ff0000" can stand in a column.
  if (trimmed.isEmpty() || trimmed.startsWith('#')) {
    return;
  }
  // Empty columns are kept: a row ending in '|' has an empty caption and still counts six columns.
  // For the same reason a caption cannot contain '|'.
  QStringList columns = trimmed.split('|');
  for (auto& column : columns) {
    column = column.trimmed();
  }

  if (columns.front() == "category") {
    if (columns.size() != 5) {
      addError(line, "a category needs a name, a fill colour, a text colour and a shape");
      return;
    }
    const auto shape = shapeFromText(columns[4]);
    // The fallback shape only allows the object to be built; a row with an unknown shape is
    // reported below and not stored.
    Category category{columns[1], QColor(columns[2]), QColor(columns[3]), shape.value_or(Shape::Rounded)};
    if (!category.fill.isValid() || !category.text.isValid()) {
      addError(line, "invalid colour");
    } else if (!shape) {
      addError(line, "unknown shape '" + columns[4] + "'");
    } else if (!m_categories.emplace(category.name, category).second) {
      addError(line, "category '" + category.name + "' is defined twice");
    }
    return;
  }

  if (columns.front() == "image") {
    if (columns.size() != 6) {
      addError(line, "an image needs a path, a size, a category, a label and a caption (which may be empty)");
      return;
    }
    static const QRegularExpression sizePattern("^([0-9]+)x([0-9]+)$");
    const auto match = sizePattern.match(columns[2]);
    // toInt() gives 0 for a number too large for an int, so this rejects overflow as well as
    // "32x0".
    if (!match.hasMatch() || match.captured(1).toInt() == 0 || match.captured(2).toInt() == 0) {
      addError(line, "invalid size '" + columns[2] + "'");
      return;
    }
    m_images.push_back({line, columns[1], QSize(match.captured(1).toInt(), match.captured(2).toInt()), columns[3],
                        columns[4], columns[5]});
    return;
  }

  addError(line, "unknown row kind '" + columns.front() + "'");
}

// Two images look alike when they share label and colour; that is only a
// problem inside one folder, where images stand for different things.
void ImageTable::check() {
  std::map<QString, int> pathLines;
  std::map<QString, int> lookLines;
  QSet<QString> usedColours;
  for (const auto& [name, category] : m_categories) {
    // name() leaves out the alpha value, so colours that differ only in transparency count as the
    // same.
    const QString colour = category.lookColour().name();
    if (usedColours.contains(colour)) {
      addError(0, "category '" + name + "' shares its colour " + colour + " with another category");
    }
    usedColours.insert(colour);
  }

  for (const auto& row : m_images) {
    if (row.label.isEmpty()) {
      addError(row.line, "image '" + row.path + "' has no label");
    } else if (isSymbolLabel(row.label) && !symbolNames().contains(row.label.mid(1))) {
      addError(row.line, "image '" + row.path + "' names the unknown pictogram '" + row.label + "'");
    }
    // Paths become file names and resource XML: plain names in plain folders only.
    static const QRegularExpression pathPattern("^[A-Za-z0-9_-]+(/[A-Za-z0-9_-]+)*$");
    // This rejects an empty path, a leading or doubled slash, spaces and any dot, so "../x" cannot
    // lead out of the images folder.
    if (!pathPattern.match(row.path).hasMatch()) {
      addError(row.line, "invalid image path '" + row.path + "'");
    }
    auto category = m_categories.find(row.category);
    if (category == m_categories.end()) {
      addError(row.line, "unknown category '" + row.category + "'");
      // Without the category there is no colour to compare, so the duplicate checks are skipped
      // for this row.
      continue;
    }
    // emplace() keeps the first entry, so each later duplicate points to the line of the first
    // one.
    if (auto [it, inserted] = pathLines.emplace(row.path, row.line); !inserted) {
      addError(row.line, QString("image '%1' is already defined on line %2").arg(row.path).arg(it->second));
    }
    // A table line cannot contain a line break, so as a separator it keeps neighbouring parts from
    // running together into a false match.
    const QString look = row.folder() + '\n' + row.label + '\n' + category->second.lookColour().name();
    if (auto [it, inserted] = lookLines.emplace(look, row.line); !inserted) {
      addError(row.line, QString("image '%1' looks like the image on line %2 (label '%3', category '%4')")
                           .arg(row.path)
                           .arg(it->second)
                           .arg(row.label, row.category));
    }
  }
}

}  // namespace imagegen
