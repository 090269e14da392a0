/*
 * Builds one page of plain widgets when an object is laid out: the type's description as header,
 * the name in a line edit, then the note. The constructor adds no page and each layout call adds
 * one, so a view is laid out once, as InspectorView does by making a new view every time.
 */
#include "ScheduleRulesetPaneView.hpp"

#include "ObjectPanePages.hpp"

#include <model_editor/Conversions.hpp>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vantora {

namespace {

  // Comes without a parent; the addLayout call that takes it in also takes ownership.
  QVBoxLayout* makeBlock() {
    auto* block = new QVBoxLayout();
    block->setAlignment(Qt::AlignTop);
    block->setContentsMargins(10, 10, 10, 10);
    block->setSpacing(6);
    return block;
  }

  QFrame* makeSeparator() {
    auto* line = new QFrame();
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
  }

}  // namespace

ScheduleRulesetInspectorView::ScheduleRulesetInspectorView(QWidget* parent) : BaseInspectorView(parent) {}

void ScheduleRulesetInspectorView::layoutModelObject(model::ModelObject& modelObject, bool /*readOnly*/,
                                                     bool /*displayIP*/) {
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout();
  layout->setAlignment(Qt::AlignTop);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  page->setLayout(layout);

  auto* header = new QLabel(toQString(modelObject.iddObject().type().valueDescription()));
  header->setObjectName("IGHeader");
  header->setStyleSheet("font : bold");
  layout->addWidget(header, 0, Qt::AlignTop);

  QVBoxLayout* nameBlock = makeBlock();
  nameBlock->addWidget(new QLabel(tr("Name")), 0, Qt::AlignTop);
  // An object without a name shows an empty line.
  auto* name = new QLineEdit(toQString(modelObject.name().value_or(std::string())));
  name->setReadOnly(true);
  nameBlock->addWidget(name, 0, Qt::AlignTop);
  layout->addLayout(nameBlock);
  layout->addWidget(makeSeparator());

  QVBoxLayout* noteBlock = makeBlock();
  auto* note = new QLabel(tr("Please use the Schedules tab to inspect this object."));
  note->setObjectName("IDFcomment");
  // Unwrapped, the sentence would set the page's minimum width.
  note->setWordWrap(true);
  noteBlock->addWidget(note, 0, Qt::AlignTop);
  layout->addLayout(noteBlock);
  layout->addWidget(makeSeparator());

  // Takes up the spare height, so the blocks stay together at the top.
  layout->addStretch();
  addPage(*this, page, tabImages::none);
}

}  // namespace vantora
