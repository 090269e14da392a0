/*
 * Replaces the drag service so that a drag started by a widget returns at once and leaves a record
 * of what it carried. The constructor installs the object and the destructor uninstalls it; in
 * between, exec() appends one entry per drag, in order.
 */
#ifndef TESTS_SRC_SHARED_GUI_COMPONENTS_RECORDINGDRAGS_HPP
#define TESTS_SRC_SHARED_GUI_COMPONENTS_RECORDINGDRAGS_HPP

#include <shared_gui_components/DragService.hpp>

#include <QByteArray>
#include <QDrag>
#include <QMimeData>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QStringList>

#include <vector>

namespace vantora::test {

// Records each drag instead of running it, for its lifetime.
class RecordingDrags : public DragService
{
 public:
  struct Drag
  {
    // Not owned, and usable only while the object that started the drag lives.
    QObject* parent = nullptr;
    QStringList formats;
    QByteArray payload;
    QSize pixmapSize;
    QPoint hotSpot;
    Qt::DropActions actions;
  };

  RecordingDrags() { install(this); }
  ~RecordingDrags() override { install(nullptr); }

  Qt::DropAction exec(QDrag& drag, Qt::DropActions supportedActions) override {
    Drag record;
    record.parent = drag.parent();
    record.formats = drag.mimeData()->formats();
    // Only the first format's data is kept; front() must not be called on an empty list.
    record.payload = record.formats.isEmpty() ? QByteArray() : drag.mimeData()->data(record.formats.front());
    record.pixmapSize = drag.pixmap().size();
    record.hotSpot = drag.hotSpot();
    record.actions = supportedActions;
    drags.push_back(record);
    // The caller sees a completed copy, not a cancelled drag.
    return Qt::CopyAction;
  }

  std::vector<Drag> drags;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_SHARED_GUI_COMPONENTS_RECORDINGDRAGS_HPP
