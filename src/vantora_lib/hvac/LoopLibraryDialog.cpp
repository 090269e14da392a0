/*
 * Builds a scrolling list of loop templates from a constant table, one view per row, inside a
 * dialog of fixed size. A press passes from the entry's button to its view, which adds the
 * template value to the signal, and on to the dialog, which stores the value and closes. The views
 * hold no link to the dialog beyond that signal.
 */
#include "LoopLibraryDialog.hpp"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOption>
#include <QVBoxLayout>

#include <array>

namespace vantora {

namespace {

  // Holds plain pointers to literals, so the table needs no Qt objects at start-up; a QPixmap may
  // only be made once the application object exists.
  struct LoopTemplateEntry
  {
    const char* picture;
    const char* caption;
    AddToModelEnum addToModelEnum;
  };

  // The captions keep the space before each line break.
  const std::array<LoopTemplateEntry, 12> kEntries = {{
    {":/images/system_type_3.png", "Packaged Rooftop Unit", SystemType3},
    {":/images/system_type_4.png", "Packaged Rooftop Heat Pump", SystemType4},
    {":/images/system_type_5.png", "Packaged DX Rooftop VAV \nwith Reheat", SystemType5},
    {":/images/system_type_6.png", "Packaged Rooftop \nVAV with Parallel Fan \nPower Boxes and reheat", SystemType6},
    {":/images/system_type_7.png", "Packaged Rooftop \nVAV with Reheat", SystemType7},
    {":/images/system_type_8.png", "VAV with Parallel Fan-Powered \nBoxes and Reheat", SystemType8},
    {":/images/system_type_9.png", "Warm Air Furnace \nGas Fired", SystemType9},
    {":/images/system_type_10.png", "Warm Air Furnace \nElectric", SystemType10},
    {":/images/air_loop_icon.png", "Empty Air Loop", EmptyAirLoop},
    {":/images/air_loop_icon.png", "Dual Duct Air Loop", DualDuctAirLoop},
    {":/images/plant_loop_icon.png", "Empty Plant Loop", EmptyPlantLoop},
    {":/images/shw_loop_icon.png", "Service Hot Water Plant Loop", ServiceHotWaterLoop},
  }};

  // The frame comes back without a parent; the layout it is added to gives it one, and with it an
  // owner.
  QFrame* horizontalLine() {
    auto* line = new QFrame();
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
  }

}  // namespace

LoopItemView::LoopItemView(AddToModelEnum addToModelEnum, const QString& detailedText, const QPixmap& pixmap,
                           QWidget* parent)
  : QWidget(parent), m_addToModelEnum(addToModelEnum), m_detailedText(detailedText), m_pixmap(pixmap) {
  auto* layout = new QVBoxLayout(this);

  auto* caption = new QLabel(m_detailedText);
  layout->addWidget(caption, 0, Qt::AlignLeft);

  auto* picture = new QLabel();
  picture->setPixmap(m_pixmap);
  // Fixing the label at the pixmap's size keeps the layout from stretching it. A picture that
  // fails to load measures 0 x 0, which leaves just the caption and button.
  picture->setFixedSize(m_pixmap.size());
  layout->addWidget(picture, 0, Qt::AlignCenter);

  auto* addButton = new QPushButton(QStringLiteral("Add to Model"));
  addButton->setObjectName(QStringLiteral("StandardGrayButton"));
  layout->addWidget(addButton, 0, Qt::AlignRight);
  connect(addButton, &QPushButton::clicked, this, &LoopItemView::emitAddToModelClicked);
}

// The button's clicked signal carries no template, so this slot sends on the one given at
// construction.
void LoopItemView::emitAddToModelClicked() {
  emit addToModelClicked(m_addToModelEnum);
}

LoopLibraryDialog::LoopLibraryDialog(QWidget* parent)
  : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_scrollArea(new QScrollArea()) {
  setObjectName(QStringLiteral("GrayWidget"));
  setFixedSize(280, 584);
  setWindowTitle(QStringLiteral("Add HVAC System"));

  auto* mainLayout = new QVBoxLayout(this);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  mainLayout->setSpacing(0);

  mainLayout->addSpacing(5);
  auto* title = new QLabel(QStringLiteral("HVAC Systems"));
  title->setStyleSheet(QStringLiteral("QLabel { margin-left: 5px; }"));
  mainLayout->addWidget(title);
  mainLayout->addSpacing(5);
  mainLayout->addWidget(horizontalLine());

  m_scrollArea->setFrameShape(QFrame::NoFrame);
  // The list is still empty when the scroll area receives it; this setting lets it grow as entries
  // are added and follow the viewport's width.
  m_scrollArea->setWidgetResizable(true);
  m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* list = new QWidget();
  list->setObjectName(QStringLiteral("GrayWidget"));
  list->setContentsMargins(0, 0, 0, 0);
  auto* listLayout = new QVBoxLayout(list);
  listLayout->setContentsMargins(0, 0, 0, 0);
  listLayout->setSpacing(0);
  listLayout->setAlignment(Qt::AlignTop);
  // Must come before the loop below, since newItem reaches the list's layout through the scroll
  // area.
  m_scrollArea->setWidget(list);
  mainLayout->addWidget(m_scrollArea, 100);
  mainLayout->addStretch();

  // Table order is display order. A value without a row, such as SystemType1, cannot be chosen
  // here.
  for (const auto& entry : kEntries) {
    newItem(entry.addToModelEnum, QString::fromLatin1(entry.caption), QPixmap(QString::fromLatin1(entry.picture)));
  }
}

// Adding the view to the layout makes the list its parent, so it is deleted with the dialog.
void LoopLibraryDialog::newItem(AddToModelEnum addToModelEnum, const QString& detailedText, const QPixmap& pixmap) {
  auto* item = new LoopItemView(addToModelEnum, detailedText, pixmap);
  connect(item, &LoopItemView::addToModelClicked, this, &LoopLibraryDialog::onAddToModelClicked);
  auto* listLayout = m_scrollArea->widget()->layout();
  listLayout->addWidget(item);
  listLayout->addWidget(horizontalLine());
}

void LoopLibraryDialog::onAddToModelClicked(AddToModelEnum addToModelEnum) {
  // Stored before accept(), which announces the result, so whoever reacts to it already finds the
  // choice. Closing by the title bar skips this slot.
  m_addToModelEnum = addToModelEnum;
  accept();
}

void LoopLibraryDialog::paintEvent(QPaintEvent* /*event*/) {
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

}  // namespace vantora
