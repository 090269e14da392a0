// imagegen: renders every image of an image table, at its size and at double
// size ("@2x"), and writes the Qt resource file that lists them.
//
//   imagegen --table images.txt --output DIR --qrc NAME.qrc
//            --bold-font FILE --regular-font FILE
//
// Images land in DIR/images/<path>.png; the resource file lists them under
// ":/images/<path>.png". Exits non-zero, writing nothing, when the table has
// errors (for example two images of one folder that would look alike).

#include "IconRenderer.hpp"
#include "ImageTable.hpp"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

void fail(const QString& message) {
  std::fprintf(stderr, "imagegen: %s\n", qPrintable(message));
}

QString loadFontFamily(const QString& file) {
  const int id = QFontDatabase::addApplicationFont(file);
  const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
  return families.isEmpty() ? QString() : families.front();
}

bool writeImage(const QImage& image, const QString& fileName) {
  if (!QDir().mkpath(QFileInfo(fileName).path())) {
    return false;
  }
  QSaveFile file(fileName);
  return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);

  QCommandLineParser parser;
  parser.addOptions({{"table", "The image table.", "file"},
                     {"output", "Folder that receives images/ and the resource file.", "folder"},
                     {"qrc", "File name of the resource file to write.", "name"},
                     {"bold-font", "Font file for labels.", "file"},
                     {"regular-font", "Font file for captions.", "file"}});
  parser.process(app);
  for (const char* option : {"table", "output", "qrc", "bold-font", "regular-font"}) {
    if (parser.value(option).isEmpty()) {
      fail(QString("missing --%1").arg(option));
      return 2;
    }
  }

  const QString bold = loadFontFamily(parser.value("bold-font"));
  const QString regular = loadFontFamily(parser.value("regular-font"));
  if (bold.isEmpty() || regular.isEmpty()) {
    fail("cannot load the fonts " + parser.value("bold-font") + " and " + parser.value("regular-font"));
    return 1;
  }

  const imagegen::ImageTable table(parser.value("table"));
  if (!table.errors().isEmpty()) {
    for (const auto& error : table.errors()) {
      fail(error);
    }
    return 1;
  }

  const QDir output(parser.value("output"));
  const imagegen::IconRenderer renderer(bold, regular);
  QString resources;
  QTextStream qrc(&resources);
  qrc << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
  for (const auto& row : table.images()) {
    const auto& category = table.category(row.category);
    for (const auto& [scale, suffix] : {std::pair{1, ""}, std::pair{2, "@2x"}}) {
      const QString relative = "images/" + row.path + suffix + ".png";
      if (!writeImage(renderer.render(row, category, scale), output.filePath(relative))) {
        fail("cannot write " + output.filePath(relative));
        return 1;
      }
      qrc << "    <file>" << relative << "</file>\n";
    }
  }
  qrc << "  </qresource>\n</RCC>\n";
  qrc.flush();

  QSaveFile qrcFile(output.filePath(parser.value("qrc")));
  if (!qrcFile.open(QIODevice::WriteOnly) || qrcFile.write(resources.toUtf8()) < 0 || !qrcFile.commit()) {
    fail("cannot write " + qrcFile.fileName());
    return 1;
  }
  return 0;
}
