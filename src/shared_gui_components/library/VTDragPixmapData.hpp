#ifndef SHARED_GUI_COMPONENTS_LIBRARY_VTDRAGPIXMAPDATA_HPP
#define SHARED_GUI_COMPONENTS_LIBRARY_VTDRAGPIXMAPDATA_HPP

#include <QPixmap>
#include <QPoint>

namespace vantora {

// The picture of a dragged widget, and where the cursor grips it.
struct VTDragPixmapData
{
  virtual ~VTDragPixmapData() = default;

  QPixmap pixmap;
  QPoint hotSpot;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LIBRARY_VTDRAGPIXMAPDATA_HPP
