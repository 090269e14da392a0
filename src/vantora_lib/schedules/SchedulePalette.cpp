#include "SchedulePalette.hpp"

namespace vantora {

std::vector<QColor> makeColorPalette() {
  return {QColor(170, 68, 153), QColor(51, 34, 136),  QColor(17, 119, 51),  QColor(153, 153, 51), QColor(221, 204, 119),
          QColor(204, 102, 119), QColor(136, 34, 85),  QColor(68, 170, 153), QColor(102, 153, 204), QColor(102, 17, 0),
          QColor(170, 68, 102), QColor(80, 80, 80),   QColor(136, 204, 238)};
}

const std::vector<QColor>& colorPalette() {
  // Built on first use, so that readers in other files' static
  // initialisation never see it empty.
  static const std::vector<QColor> palette = makeColorPalette();
  return palette;
}

namespace {
  [[maybe_unused]] const bool s_paletteBuilt = !colorPalette().empty();
}

QColor ruleColor(int index) {
  const auto& palette = colorPalette();
  const int last = static_cast<int>(palette.size()) - 1;
  return palette[static_cast<std::size_t>((index < 0 || index > last) ? last : index)];
}

}  // namespace vantora
