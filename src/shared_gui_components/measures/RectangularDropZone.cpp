/*
 * Filters drags and drops by one MIME format, when a drag enters and again when it is dropped, and
 * passes a matching drop on as a signal. Nothing matches until a format has been set.
 * NewMeasureDropZone only adds the prompt text.
 */
#include "RectangularDropZone.hpp"

#include <shared_gui_components/widgets/StyledBackground.hpp>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>

namespace vantora::measuretab {

RectangularDropZone::RectangularDropZone(QWidget* parent) : QWidget(parent), m_nameLabel(new QLabel()) {
  setAcceptDrops(true);
  setFixedHeight(30);
  // Qt style sheets write the :: of a class name as --, and a type selector also matches
  // subclasses, so NewMeasureDropZone gets the same box.
  setStyleSheet("vantora--measuretab--RectangularDropZone {background: #F4F4F4; border: 2px dashed #A5A5A5;}");

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->setSpacing(5);
  layout->addWidget(m_nameLabel);
}

void RectangularDropZone::setAcceptedMimeType(const QString& type) {
  m_acceptedMimeType = type;
}

void RectangularDropZone::paintEvent(QPaintEvent* /*event*/) {
  // A QWidget subclass does not draw its style sheet background by itself.
  paintStyledBackground(this);
}

void RectangularDropZone::dragEnterEvent(QDragEnterEvent* event) {
  if (!m_acceptedMimeType.isEmpty() && event->mimeData() != nullptr
      && event->mimeData()->hasFormat(m_acceptedMimeType)) {
    event->accept();
  }
}

void RectangularDropZone::dropEvent(QDropEvent* event) {
  // The toolkit delivers only drops whose entry was accepted; a synthetic
  // one of another format is still refused here.
  if (m_acceptedMimeType.isEmpty() || event->mimeData() == nullptr
      || !event->mimeData()->hasFormat(m_acceptedMimeType)) {
    return;
  }
  // The event lives only as long as this handler, so receivers must be done with it before the
  // emit returns.
  emit dataDropped(event);
}

NewMeasureDropZone::NewMeasureDropZone(QWidget* parent) : RectangularDropZone(parent) {
  nameLabel()->setText(tr("<i>Drop Measure From Library to Create a New Always Run Measure</i>"));
  nameLabel()->setStyleSheet("QLabel {color: #7D7D7D; }");
}

}  // namespace vantora::measuretab
