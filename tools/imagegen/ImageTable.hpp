#ifndef TOOLS_IMAGEGEN_IMAGETABLE_HPP
#define TOOLS_IMAGEGEN_IMAGETABLE_HPP

// The image table: the one place where each generated image is defined.
// Reads the plain-text table and checks it, in particular that no two images
// of one folder look alike.

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace imagegen {

// Rounded, Circle and Banded are object pictures; the others are the faces of
// controls: Square a check box, Plain a bare pictogram, Pill a slider's track,
// Gradient a strip shaded from the fill to the text colour, Banner a mark at
// the left with the caption as a title beside it, Tab a vertical tab button.
enum class Shape
{
  Rounded,
  Circle,
  Banded,
  Square,
  Plain,
  Pill,
  Gradient,
  Banner,
  Tab
};

struct Category
{
  QString name;
  QColor fill;
  QColor text;
  Shape shape = Shape::Rounded;

  // The colour that tells images of this category apart: the fill, except
  // where no fill is painted.
  QColor lookColour() const;
};

struct ImageRow
{
  int line = 0;
  QString path;  // relative to the images folder, without ".png"
  QSize size;
  QString category;
  QString label;
  QString caption;

  QString folder() const;
};

class ImageTable
{
 public:
  // Reads and checks `fileName`; problems are collected, not thrown.
  explicit ImageTable(const QString& fileName);

  const QStringList& errors() const { return m_errors; }
  const std::vector<ImageRow>& images() const { return m_images; }
  const Category& category(const QString& name) const { return m_categories.at(name); }

 private:
  void parseLine(const QString& text, int line);
  void check();
  void addError(int line, const QString& message);

  QString m_fileName;
  QStringList m_errors;
  std::map<QString, Category> m_categories;
  std::vector<ImageRow> m_images;
};

}  // namespace imagegen

#endif  // TOOLS_IMAGEGEN_IMAGETABLE_HPP
