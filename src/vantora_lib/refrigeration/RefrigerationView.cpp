/*
 * Builds the widget tree of the system editors: a header strip stacked over a graphics view, with
 * the zoom-out button held at the header's right end. RefrigerationView and VRFView add nothing
 * but the object name they hand to the shared base constructor, and the text page stands apart
 * from that frame.
 */
#include "RefrigerationView.hpp"

#include <shared_gui_components/widgets/Buttons.hpp>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QLabel>

namespace vantora {

namespace {

  constexpr int headerHeight = 35;

}  // namespace

SystemEditorFrame::SystemEditorFrame(const QString& headerName)
  : header(new QWidget()), graphicsView(new QGraphicsView()), zoomOutButton(new ZoomOutButton(nullptr)) {
  auto* mainLayout = new QVBoxLayout();
  mainLayout->setSpacing(0);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  mainLayout->setAlignment(Qt::AlignTop);
  setLayout(mainLayout);

  header->setObjectName(headerName);
  // The ID selector limits the grey to the widget of this name, so the button inside does not take
  // it on. The object name and the selector must stay the same text, or the rule matches nothing.
  header->setStyleSheet(QStringLiteral("QWidget#%1 { background: #C3C3C3; }").arg(headerName));
  header->setFixedHeight(headerHeight);
  mainLayout->addWidget(header);

  auto* headerLayout = new QHBoxLayout();
  headerLayout->setContentsMargins(5, 5, 5, 5);
  headerLayout->setSpacing(0);
  header->setLayout(headerLayout);
  // The stretch comes first and takes the spare width, which pushes the button to the right.
  headerLayout->addStretch();
  headerLayout->addWidget(zoomOutButton);

  graphicsView->setObjectName(QStringLiteral("GrayWidget"));
  mainLayout->addWidget(graphicsView);
}

RefrigerationView::RefrigerationView() : SystemEditorFrame(QStringLiteral("RefrigerationHeader")) {}

VRFView::VRFView() : SystemEditorFrame(QStringLiteral("VRFHeader")) {}

NoRefrigerationView::NoRefrigerationView() {
  auto* mainLayout = new QVBoxLayout();
  mainLayout->setContentsMargins(5, 5, 5, 5);
  mainLayout->setSpacing(10);
  mainLayout->setAlignment(Qt::AlignTop);
  setLayout(mainLayout);

  auto* label = new QLabel(QCoreApplication::translate(
    "NoRefrigerationView", "Refrigeration options are only available for Refrigeration systems."));
  label->setWordWrap(true);
  label->setObjectName(QStringLiteral("H1"));
  mainLayout->addWidget(label);
}

}  // namespace vantora
