#include "SharedGuiComponentsResources.hpp"

#include <QtCore/QResource>
#include <QtGui/QFontDatabase>

int registerSharedGuiComponentsResources() {
  // Static initialisers run in no fixed order: a caller from another
  // initialiser must not find the bundle missing.
  Q_INIT_RESOURCE(shared_gui_components);
  Q_INIT_RESOURCE(shared_gui_components_images);
  Q_INIT_RESOURCE(shared_gui_components_fonts);
  return 1;
}

namespace vantora {

QString applicationFontFamily() {
  static int fontId = -1;
  QStringList families = fontId < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(fontId);
  if (families.isEmpty()) {
    registerSharedGuiComponentsResources();
    fontId = QFontDatabase::addApplicationFont(":/fonts/Muli-Regular.ttf");
    families = fontId < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(fontId);
  }
  return families.isEmpty() ? QString() : families.front();
}

}  // namespace vantora
