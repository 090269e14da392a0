/*
 * Checks that the images, font, policy file and style sheet built into the application open under
 * the names used to load them. namedImages() joins a fixed list with names taken from the image
 * tables, and NamedImage runs once per resulting name. Other tests open files by resource path and
 * examine the pixels of the tab pictures. The last one parses the .qrc files on disk, because a
 * path claimed by two bundles cannot be seen through the resource system itself.
 */
#include "ImageButtonTable.hpp"
#include "support/BuildPaths.hpp"

#include <vantora_lib/ApplicationResources.hpp>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Every image the shell, its dialogs, its tabs and its style sheet load by name.
std::vector<std::string> namedImages() {
  std::vector<std::string> images = {
    // About box, dialog header, busy arrow, list entries, Site notice.
    "vt_128", "vt_48", "rotating_arrow", "lilBug", "delete", "icon_scripts", "utility_calibration_warning",
    // Start-up view.
    "vtm-icon-open", "wizard", "open_file", "import_file", "header-backgnd-1px-wide", "image_header",
    // Check boxes, also the locked and update-available ones.
    "checked_checkbox", "partially_checked_checkbox", "unchecked_checkbox", "checked_checkbox_locked",
    "partially_checked_checkbox_locked", "unchecked_checkbox_locked", "checked_checkbox_update_available",
    "partially_checked_checkbox_update_available", "unchecked_checkbox_update_available",
    // The bound check box's defaulted and focused faces.
    "checked_checkbox_green", "unchecked_checkbox_green", "checked_checkbox_focused", "unchecked_checkbox_focused",
    // Combo boxes and splitters.
    "combo_box_arrows", "combo_box_arrows_gray", "divider_dots", "v_divider_dots",
    // The model editor's inspector buttons.
    "edit_add", "edit_remove"};
  // Three images per stem: a stem "x" gives "on_x_tab", "off_x_tab" and "disabled_x_tab".
  for (const char* stem : testing_images::tabStems) {
    for (const char* state : {"on_", "off_", "disabled_"}) {
      images.push_back(std::string(state) + stem + "_tab");
    }
  }
  for (const auto& button : testing_images::imageButtons) {
    for (const char* image : {button.normal, button.disabled, button.hover, button.pressed}) {
      // A button may lack a picture for a state; its table entry is then null and must not reach
      // the string constructor.
      if (image != nullptr) {
        images.push_back(image);
      }
    }
  }
  for (const auto& slider : testing_images::sliders) {
    for (const char* image : {slider.off, slider.on, slider.offHover, slider.onHover}) {
      images.push_back(image);
    }
  }
  // Several states of one button share an image.
  std::sort(images.begin(), images.end());
  // std::unique drops only neighbouring duplicates, hence the sort before it. A name left in twice
  // would give two test instances the same name, which GoogleTest refuses.
  images.erase(std::unique(images.begin(), images.end()), images.end());
  return images;
}

}  // namespace

TEST(ApplicationResources, registrationAnswersOneAndMayBeRepeated) {
  EXPECT_EQ(registerApplicationResources(), 1);
  EXPECT_EQ(registerApplicationResources(), 1);
  EXPECT_TRUE(QFile::exists(":/roriruveru.qss"));
}

class NamedImage : public testing::TestWithParam<std::string>
{};

TEST_P(NamedImage, opensWithItsDoubleSizeVariant) {
  const QString name = QString::fromStdString(GetParam());
  const QImage normal(":/images/" + name + ".png");
  const QImage twice(":/images/" + name + "@2x.png");
  ASSERT_FALSE(normal.isNull());
  ASSERT_FALSE(twice.isNull());
  // A normal image of 39 by 42 needs a variant of exactly 78 by 84.
  EXPECT_EQ(twice.size(), normal.size() * 2);
}

INSTANTIATE_TEST_SUITE_P(Parts, NamedImage, testing::ValuesIn(namedImages()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // GoogleTest names may hold only letters, digits and underscores, so
                           // "vtm-icon-open" becomes "vtm_icon_open". Two images that differ only
                           // in that character would collide.
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST(ApplicationResources, opensTheFilesThatTheStartUpReadsByName) {
  // The style sheet is asked for with and without the slash after the colon, and both spellings
  // must open.
  for (const char* path :
       {":/roriruveru.qss", ":roriruveru.qss", ":/fonts/Muli-Regular.ttf", ":/library/VantoraPolicy.xml"}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    EXPECT_GT(file.size(), 0) << path;
  }
}

TEST(ApplicationResources, tabImagesCoverTheWholeTabButton) {
  for (const char* stem : testing_images::tabStems) {
    for (const char* state : {"on_", "off_", "disabled_"}) {
      const QImage image(QString(":/images/%1%2_tab.png").arg(state, stem));
      EXPECT_EQ(image.size(), QSize(39, 42)) << state << stem;
      EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255) << state << stem << " leaves a corner uncovered";
    }
  }
}

// A path in two bundles would be found in whichever registered first; every
// path has exactly one home.
TEST(ApplicationResources, noPathIsInTwoBundles) {
  std::map<QString, QStringList> bundlesOfPath;
  int bundles = 0;
  // Scans the build tree as well as the source tree, so that .qrc files written during the build
  // are counted too.
  for (const QString& root : {QString::fromUtf8(vantora::test::sourceDir()) + "/src", QString::fromUtf8(vantora::test::binaryDir()) + "/src"}) {
    QDirIterator it(root, {"*.qrc"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile qrc(it.next());
      ASSERT_TRUE(qrc.open(QIODevice::ReadOnly)) << qrc.fileName().toStdString();
      ++bundles;
      QXmlStreamReader xml(&qrc);
      QString prefix;
      while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
          continue;
        }
        if (xml.name() == u"qresource") {
          // Holds for the file elements that follow, until the next qresource element replaces it.
          prefix = xml.attributes().value("prefix").toString();
        } else if (xml.name() == u"file") {
          // The alias has to be read first, because readElementText() moves the reader past the
          // element that carries it.
          const QString alias = xml.attributes().value("alias").toString();
          const QString file = xml.readElementText();
          // An alias replaces the file name in the resource path. Cleaning merges doubled slashes:
          // prefix "/fonts" and file "Muli-Regular.ttf" give "/fonts/Muli-Regular.ttf".
          const QString path = QDir::cleanPath("/" + prefix + "/" + (alias.isEmpty() ? file : alias));
          bundlesOfPath[path] << it.fileName();
        }
      }
      ASSERT_FALSE(xml.hasError()) << qrc.fileName().toStdString() << ": " << xml.errorString().toStdString();
    }
  }
  // Guards against a scan that finds too little: with no bundles read, the loop below would pass
  // without checking a thing.
  EXPECT_GE(bundles, 7);
  EXPECT_TRUE(bundlesOfPath.contains("/roriruveru.qss"));
  EXPECT_TRUE(bundlesOfPath.contains("/fonts/Muli-Regular.ttf"));
  for (const auto& [path, files] : bundlesOfPath) {
    EXPECT_EQ(files.size(), 1) << path.toStdString() << " is in " << files.join(", ").toStdString();
  }
}
