/*
 * Builds the widgets for sections and steps and wires them to their list items. The section
 * delegate connects a drop zone and a step list to the section's step controller, and that list
 * uses the step delegate to make its rows. In a row, clicks go to the item's slots, and the item's
 * signals then update the name, the emphasis and the warning icon. The views therefore change only
 * after the item has.
 */
#include "WorkflowViews.hpp"

#include "RectangularDropZone.hpp"
#include "WorkflowController.hpp"

#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/widgets/StyledBackground.hpp>
#include <shared_gui_components/measures/MeasureDragData.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <exception>

namespace vantora::measuretab {

namespace {

  const char* const kChannel = "vantora.measuretab.MeasureStepItemDelegate";

  // Both selectors spell out the namespace and class, with -- for ::, so renaming either means
  // changing these strings. As type selectors they leave the labels inside the button alone.
  const QString kNormalStyle = QStringLiteral("vantora--measuretab--WorkflowStepButton {background: #E0E0E0; }");
  const QString kEmphasisStyle =
    QStringLiteral("vantora--measuretab--WorkflowStepButton { background: #FECD60; border: 2px solid #EE641A; }");

  // The warning icon shows whether arguments still need a value, with each
  // argument the step cannot run with and why as its tool tip; when they
  // cannot be computed it shows too, with that reason.
  void showIncomplete(QLabel* caution, const MeasureStepItem& item) {
    // argumentProblems() can throw, and this also runs from a signal connection, where Qt does not
    // support an exception escaping. Catching it here also lets the row be built for a step whose
    // measure is broken.
    try {
      QStringList lines;
      bool incomplete = false;
      for (const auto& problem : item.argumentProblems()) {
        lines << toQString(problem.argument.displayName()) + QStringLiteral(": ") + problem.reason;
        incomplete = incomplete || problem.missing;
      }
      caution->setVisible(incomplete);
      caution->setToolTip(lines.join(QLatin1Char('\n')));
    } catch (const std::exception& e) {
      logFree(Error, kChannel, "Cannot compute the arguments of step '" + toString(item.name()) + "': " + e.what());
      caution->setToolTip(toQString(std::string(e.what())));
      caution->setVisible(true);
    }
  }

}  // namespace

// WorkflowSectionItemDelegate

QWidget* WorkflowSectionItemDelegate::view(QSharedPointer<VTListItem> dataSource) {
  const auto section = dataSource.objectCast<WorkflowSectionItem>();
  // An item of another class gives a null section and so null steps, which lets one check cover
  // both.
  const auto steps = section ? section->measureStepController() : QSharedPointer<MeasureStepController>();
  if (!steps) {
    return new QWidget();
  }

  auto stepDelegate = QSharedPointer<MeasureStepItemDelegate>::create();
  auto* view = new WorkflowSectionView(steps->measureType());
  auto* content = view->m_content;

  // The format must be the one for the controller's own measure type, since
  // addItemForDroppedMeasure reads the payload under that same format.
  content->m_newMeasureDropZone->setAcceptedMimeType(MeasureDragData::mimeType(steps->measureType()));
  connect(content->m_newMeasureDropZone, &RectangularDropZone::dataDropped, steps.data(),
          &MeasureStepController::addItemForDroppedMeasure);

  content->m_workflowStepsView->setListController(steps);
  content->m_workflowStepsView->setDelegate(stepDelegate);

  view->m_header->label->setText(section->label());
  return view;
}

// MeasureStepItemDelegate

QWidget* MeasureStepItemDelegate::view(QSharedPointer<VTListItem> dataSource) {
  const auto item = dataSource.objectCast<MeasureStepItem>();
  if (!item) {
    return new QWidget();
  }

  auto* view = new WorkflowStepView();
  auto* button = view->m_workflowStepButton;

  // The signal reports only later changes, so the present value is set by hand first; the emphasis
  // and the warning icon below follow the same pattern.
  button->m_nameLabel->setText(item->name());
  connect(item.data(), &MeasureStepItem::nameChanged, button->m_nameLabel, &QLabel::setText);

  connect(view->m_removeButton, &QPushButton::clicked, item.data(), &MeasureStepItem::remove);

  button->setHasEmphasis(item->isSelected());
  // The click only toggles the item; the button changes its look when selectedChanged comes back,
  // so it also follows selections made elsewhere.
  connect(button, &QAbstractButton::clicked, item.data(), &VTListItem::toggleSelected);
  connect(item.data(), &VTListItem::selectedChanged, button, &WorkflowStepButton::setHasEmphasis);

  QLabel* caution = button->m_cautionLabel;
  showIncomplete(caution, *item);
  // With the label as context, the connection ends when the label is destroyed. The QPointer
  // becomes null with the item and, unlike a captured shared pointer, does not keep it alive. The
  // signal's flag is not used, because the tool tip needs the full list of problems.
  connect(item.data(), &MeasureStepItem::argumentsChanged, caution,
          [caution, step = QPointer<MeasureStepItem>(item.data())] {
            if (step) {
              showIncomplete(caution, *step);
            }
          });

  connect(view->m_upButton, &QPushButton::clicked, item.data(), &MeasureStepItem::moveUp);
  connect(view->m_downButton, &QPushButton::clicked, item.data(), &MeasureStepItem::moveDown);
  return view;
}

// WorkflowSectionView

WorkflowSectionView::WorkflowSectionView(const MeasureType& measureType)
  : VTCollapsibleView(false, nullptr),
    m_header(new LightGradientHeader()),
    m_content(new WorkflowSectionContentView()) {
  m_header->setMeasureType(measureType);
  setHeader(m_header);
  setContent(m_content);
  setExpanded(true);
}

// WorkflowSectionContentView

WorkflowSectionContentView::WorkflowSectionContentView()
  : m_workflowStepsView(new VTListView(false)), m_newMeasureDropZone(new NewMeasureDropZone()) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 10, 0, 10);
  layout->setSpacing(0);
  // Both widgets were made without a parent; adding them to the layout makes this widget their
  // parent and owner.
  layout->addWidget(m_workflowStepsView);
  layout->addWidget(m_newMeasureDropZone);
}

// WorkflowStepButton

WorkflowStepButton::WorkflowStepButton() : m_nameLabel(new QLabel()), m_cautionLabel(new QLabel()) {
  setFixedHeight(25);
  setStyleSheet(kNormalStyle);

  m_nameLabel->setStyleSheet("font:italic");
  m_cautionLabel->setPixmap(QPixmap(":/images/warning_icon.png"));
  // Stays hidden until showIncomplete() has looked at the step's arguments.
  m_cautionLabel->hide();

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->setSpacing(5);
  layout->addWidget(m_nameLabel);
  // The stretch takes the spare width, which keeps the name at the left and the icon at the right
  // edge.
  layout->addStretch();
  layout->addWidget(m_cautionLabel);
}

// Replaces the button's whole style sheet; the name label keeps its italics because they are set
// on the label itself.
void WorkflowStepButton::setHasEmphasis(bool hasEmphasis) {
  setStyleSheet(hasEmphasis ? kEmphasisStyle : kNormalStyle);
}

// QAbstractButton leaves painting to its subclasses. Only the background is drawn here, as the
// name and icon are child widgets that paint themselves.
void WorkflowStepButton::paintEvent(QPaintEvent* /*event*/) {
  paintStyledBackground(this);
}

// WorkflowStepView

WorkflowStepView::WorkflowStepView()
  : m_workflowStepButton(new WorkflowStepButton()),
    m_duplicateButton(new SofterDuplicateButton()),
    m_removeButton(new SofterRemoveButton()),
    m_upButton(new UpButton()),
    m_downButton(new DownButton()) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(5);
  layout->addWidget(m_workflowStepButton);
  layout->addWidget(m_duplicateButton);
  layout->addWidget(m_removeButton);
  // A fixed gap sets the move buttons apart from the remove button.
  layout->addSpacing(50);
  layout->addWidget(m_downButton);
  layout->addWidget(m_upButton);

  // Steps are not duplicated from here; the button keeps the row's layout.
  m_duplicateButton->hide();
}

// As a plain QWidget subclass, the row needs this for a style sheet background to appear.
void WorkflowStepView::paintEvent(QPaintEvent* /*event*/) {
  paintStyledBackground(this);
}

}  // namespace vantora::measuretab
