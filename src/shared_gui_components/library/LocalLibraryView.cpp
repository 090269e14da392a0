/*
 * Draws the library tree and turns mouse input on its rows into signals. Each delegate builds the
 * widget for one level and gives the nested list inside it the delegate of the next level, down to
 * LibraryItemDelegate, which copies a measure's data into a LibraryItemView. A row reports clicks
 * and drags to its item; the item's change of selection comes back to the row as emphasis and,
 * through the delegate, reaches the app. LocalLibraryView is the frame around all this: hint, view
 * switcher and footer buttons, with no behaviour of its own.
 */
#include "LocalLibraryView.hpp"

#include "LibraryTree.hpp"

#include <shared_gui_components/BaseApp.hpp>
#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/widgets/VTViewSwitcher.hpp>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace vantora {

namespace {

  // The selector in styleRules() spells the same name; changing only one of the two would lose the
  // highlight.
  const char* const kEmphasisProperty = "hasEmphasis";

  // A row's geometry: its height, the margin at either end (the style
  // sheet's border lies under it), the gap between the parts, and the parts'
  // sizes.
  constexpr int rowHeight = 35;
  constexpr int rowMargin = 5;
  constexpr int spacing = 6;
  // LibraryItemDelegate scales the type pictures to this same 25, so painting them needs no
  // further scaling.
  constexpr int typeIconSide = 25;
  constexpr int badgeWidth = 25;
  constexpr int errorIconSide = 24;

  // Every row shows one of a few pictures: each is read and scaled once.
  QPixmap scaledImage(const QString& path, int side, Qt::TransformationMode mode) {
    // A key looks like "vantora-library::/images/report_measure_icon.png:25". The mode is not in
    // it, so a given path and side need the same mode at each call.
    const QString key = QStringLiteral("vantora-library:%1:%2").arg(path).arg(side);
    QPixmap pixmap;
    // The cache may drop entries when it is full; the picture is then simply read again.
    if (!QPixmapCache::find(key, &pixmap)) {
      pixmap = QPixmap(path).scaled(side, side, Qt::IgnoreAspectRatio, mode);
      QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
  }

  // Empty for a type without an icon.
  QString measureTypeImage(const MeasureType& type) {
    switch (type.value()) {
      case MeasureType::ModelMeasure:
        return QStringLiteral(":/images/vantora_measure_icon.png");
      case MeasureType::EnergyPlusMeasure:
        return QStringLiteral(":/images/energyplus_measure_icon.png");
      case MeasureType::ReportingMeasure:
        return QStringLiteral(":/images/report_measure_icon.png");
      // The delegate sets no icon for an empty path, and the row's other parts move left into the
      // space.
      default:
        return {};
    }
  }

  // A list inside a collapsible view: it grows with its rows instead of scrolling.
  VTListView* nestedList(const QSharedPointer<VTListController>& controller,
                         const QSharedPointer<VTItemDelegate>& delegate, int sideMargin, int spacing) {
    auto* list = new VTListView(false);
    list->setContentsMargins(sideMargin, 0, sideMargin, 0);
    // The parameter hides the constant of the same name: the gap between rows is what the caller
    // passes, not the 6 used inside a row.
    list->setSpacing(spacing);
    list->setDelegate(delegate);
    list->setListController(controller);
    return list;
  }

  QLabel* appendCountLabel(QLayout* headerLayout) {
    // The cast is unchecked, so the header passed in must have a horizontal layout. The stretch
    // pushes the number to the right edge.
    auto* layout = static_cast<QHBoxLayout*>(headerLayout);
    auto* countLabel = new QLabel();
    layout->addStretch();
    layout->addWidget(countLabel);
    return countLabel;
  }

  QString countText(int count) {
    // Zero shows as nothing, not as "0"; 3 shows as "3".
    return count < 1 ? QString() : QString::number(count);
  }

}  // namespace

// ---------------------------------------------------------------- rows

VTDragableView::VTDragableView(QWidget* parent) : QWidget(parent) {}

// A press alone decides nothing: it becomes a click on release or a drag once the pointer has
// moved far enough, so only the start is noted.
void VTDragableView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    m_mouseDown = true;
    m_dragStartPosition = event->position().toPoint();
  }
}

void VTDragableView::mouseReleaseEvent(QMouseEvent* event) {
  // The flag is already down after a drag has started or the pointer has left, so such a release
  // is no click.
  if (event->button() == Qt::LeftButton && m_mouseDown) {
    m_mouseDown = false;
    emit clicked();
  }
}

void VTDragableView::mouseMoveEvent(QMouseEvent* event) {
  // A move event names no single button, so the held ones are asked for. Moves without a press on
  // this row are ignored.
  if (!m_mouseDown || !(event->buttons() & Qt::LeftButton)) {
    return;
  }
  const QPoint position = event->position().toPoint();
  // Small jitter must not turn a click into a drag. With a distance of 10, going from (10, 10) to
  // (13, 15) adds up to 8 and does nothing; going on to (14, 17) makes 11 and starts the drag.
  if ((position - m_dragStartPosition).manhattanLength() < QApplication::startDragDistance()) {
    return;
  }
  // Lowered before the signal, because the connected slot returns only when the drop has ended.
  // Events arriving meanwhile must not start a second drag or count as a click.
  m_mouseDown = false;

  VTDragPixmapData data;
  data.pixmap = QPixmap(size());
  // A new pixmap has undefined contents, so whatever the rendering does not cover would show
  // garbage.
  data.pixmap.fill(Qt::transparent);
  render(&data.pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
  // The present position, not that of the press, keeps the picture under the pointer where the row
  // is.
  data.hotSpot = position;
  emit dragRequested(data);
}

void VTDragableView::leaveEvent(QEvent* /*event*/) {
  // A press ends here, so a release that follows is not a click.
  m_mouseDown = false;
}

LibraryItemView::LibraryItemView(QWidget* parent) : VTDragableView(parent), m_name(QStringLiteral("Measure")) {
  setFixedHeight(rowHeight);
  // The rules in styleRules() select rows by this object name.
  setObjectName(QStringLiteral("Container"));
  setProperty(kEmphasisProperty, false);
  // The style sheet's background needs the widget to paint it.
  setAttribute(Qt::WA_StyledBackground);
  // Gives the badge a defined look until the delegate sets the real one.
  setMeasureBadgeType(MeasureBadgeType::MyMeasure);
}

void LibraryItemView::setMeasureTypeIcon(const QPixmap& icon) {
  m_measureTypeIcon = icon;
  update();
}

void LibraryItemView::setMeasureBadgeType(MeasureBadgeType type) {
  m_badge = measureBadgeLook(type);
  update();
}

void LibraryItemView::setName(const QString& name) {
  m_name = name;
  // Painted text is not read out: the name is the row's accessible name.
  setAccessibleName(name);
  update();
}

void LibraryItemView::setShowsError(bool showsError) {
  m_showsError = showsError;
  update();
}

const QPixmap& LibraryItemView::errorIcon() {
  // Loaded at the first call and not at program start, since a QPixmap needs the application
  // object to exist.
  static const QPixmap icon =
    scaledImage(QStringLiteral(":/images/broken_script.png"), errorIconSide, Qt::FastTransformation);
  return icon;
}

QSize LibraryItemView::sizeHint() const {
  // Has to add up the same parts that paintEvent lays out. A name 100 pixels wide needs 10 + 25 +
  // 6 + 100 = 141; a type icon adds 31 and an error icon 30, which makes 202.
  int width = 2 * rowMargin + badgeWidth + spacing + fontMetrics().horizontalAdvance(m_name);
  if (!m_measureTypeIcon.isNull()) {
    width += typeIconSide + spacing;
  }
  if (m_showsError) {
    width += spacing + errorIconSide;
  }
  return {width, rowHeight};
}

void LibraryItemView::paintEvent(QPaintEvent* /*event*/) {
  // The background and border are the style sheet's, drawn before this.
  QPainter painter(this);
  // The row has no child widgets: parts are placed from the left up to the name, the error icon
  // from the right, and the name gets what remains. In a row 200 wide with both icons the name
  // starts at 67 and ends at 165, so 98 pixels are left for it.
  const QRect inner = rect().adjusted(rowMargin, 0, -rowMargin, 0);
  // Centres a part vertically: 24 high in a row of 35 starts at 5, as the half pixel is dropped.
  const auto centred = [&](int x, int width, int height) {
    return QRect(x, inner.top() + (inner.height() - height) / 2, width, height);
  };
  int x = inner.left();
  if (!m_measureTypeIcon.isNull()) {
    painter.drawPixmap(centred(x, typeIconSide, typeIconSide), m_measureTypeIcon);
    x += typeIconSide + spacing;
  }

  QFont badgeFont = font();
  badgeFont.setPixelSize(measureBadgeTextPixels);
  painter.setFont(badgeFont);
  painter.setPen(QColor(m_badge.colour));
  // A badge wider than its column is cut, as a label of that width would be.
  painter.drawText(centred(x, badgeWidth, inner.height()), Qt::AlignLeft | Qt::AlignVCenter, m_badge.text);
  x += badgeWidth + spacing;

  // QRect::right() is the last pixel inside, so one more gives the edge from which widths can be
  // subtracted.
  int right = inner.right() + 1;
  if (m_showsError) {
    right -= errorIconSide;
    painter.drawPixmap(centred(right, errorIconSide, errorIconSide), errorIcon());
    right -= spacing;
  }
  // The badge left its own font and pen on the painter.
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  // In a very narrow row the icons may already meet or overlap; the name then gets a width of zero
  // and not a negative one.
  painter.drawText(QRect(x, inner.top(), std::max(0, right - x), inner.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   m_name);
}

const QString& LibraryItemView::styleRules() {
  // Built once and set on the surrounding list, not on each row. The second rule is the more
  // specific one and wins while the property is true.
  static const QString rules =
    QStringLiteral("QWidget#Container { background: #D5D5D5; border: 2px solid #A9A9A9; } "
                   "QWidget#Container[hasEmphasis=\"true\"] { background: #FECD60; border: 2px solid #EE641A; }");
  return rules;
}

void LibraryItemView::setHasEmphasis(bool hasEmphasis) {
  // Applying the style again is costly, so an unchanged state stops here.
  if (property(kEmphasisProperty).toBool() == hasEmphasis) {
    return;
  }
  setProperty(kEmphasisProperty, hasEmphasis);
  // Property selectors are evaluated when a widget is polished. Without these two calls the row
  // would keep its old colours.
  style()->unpolish(this);
  style()->polish(this);
  update();
}

bool LibraryItemView::hasEmphasis() const {
  // The property is the only place where the state is kept, so the style sheet and this answer
  // cannot differ.
  return property(kEmphasisProperty).toBool();
}

// ---------------------------------------------------------------- headers

LibraryGroupItemHeader::LibraryGroupItemHeader() : LightGradientHeader(), countLabel(appendCountLabel(layout())) {}

// Receives the sum over the group's sub-groups; an empty total clears the label.
void LibraryGroupItemHeader::setCount(int count) {
  countLabel->setText(countText(count));
}

// The base class is constructed first, and the label's initialiser relies on the layout made
// there.
LibrarySubGroupItemHeader::LibrarySubGroupItemHeader() : LightHeader(), countLabel(appendCountLabel(layout())) {}

void LibrarySubGroupItemHeader::setCount(int count) {
  countLabel->setText(countText(count));
}

// ---------------------------------------------------------------- panel

LocalLibraryView::LocalLibraryView(QWidget* parent)
  : QWidget(parent),
    mainViewSwitcher(new VTViewSwitcher()),
    emptyLibraryLabel(new QLabel()),
    duplicateMeasureButton(new DuplicateButton()),
    addMeasureButton(new AddScriptButton()),
    myMeasuresFolderButton(new MyMeasuresFolderButton()),
    checkForUpdatesButton(new CheckForUpdateButton()),
    qmxDownloadButton(new GrayButton()) {
  // The widgets were created without a parent; adding them to the layouts gives them to this
  // panel, which then deletes them.
  auto* mainLayout = new QVBoxLayout(this);
  mainLayout->setSpacing(0);
  mainLayout->setContentsMargins(0, 0, 0, 0);

  emptyLibraryLabel->setObjectName(QStringLiteral("EmptyLibraryHint"));
  emptyLibraryLabel->setWordWrap(true);
  emptyLibraryLabel->setContentsMargins(10, 10, 10, 10);
  emptyLibraryLabel->setText(
    tr("No measures are installed yet. Download measures from the online library with \"Find Measures on QMX\" "
       "(also under Components & Measures > Find Measures), or create your own from a template with the add "
       "button below."));
  // Hidden until LocalLibraryController has counted the listed measures. A hidden label takes no
  // room in the layout, so the list moves up.
  emptyLibraryLabel->hide();
  mainLayout->addWidget(emptyLibraryLabel);
  mainLayout->addWidget(mainViewSwitcher);

  auto* footer = new QWidget();
  footer->setObjectName(QStringLiteral("Footer"));
  // Selecting by object name keeps the border and gradient off the buttons inside the footer.
  footer->setStyleSheet(QStringLiteral("QWidget#Footer {"
                                       "border-top: 1px solid black; "
                                       "background-color: qlineargradient(x1:0,y1:0,x2:0,y2:1,stop: 0 #B6B5B6, "
                                       "stop: 1 #737172); "
                                       "}"));
  footer->setAttribute(Qt::WA_StyledBackground);
  auto* footerLayout = new QVBoxLayout(footer);
  footerLayout->setContentsMargins(5, 5, 5, 5);
  footerLayout->setSpacing(5);
  mainLayout->addWidget(footer);

  auto* buttons = new QHBoxLayout();
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(5);
  duplicateMeasureButton->setToolTip(QStringLiteral("Copy Selected Measure and Add to My Measures"));
  // Nothing is selected at first. This class does not enable the button later.
  duplicateMeasureButton->setDisabled(true);
  buttons->addWidget(duplicateMeasureButton);
  addMeasureButton->setToolTip(QStringLiteral("Create a Measure from Template and add to My Measures"));
  buttons->addWidget(addMeasureButton);
  checkForUpdatesButton->setToolTip(QStringLiteral("Look for QMX measure updates online"));
  buttons->addWidget(checkForUpdatesButton);
  buttons->addStretch();
  myMeasuresFolderButton->setToolTip(QStringLiteral("Open the My Measures Directory"));
  buttons->addWidget(myMeasuresFolderButton);
  footerLayout->addLayout(buttons);

  auto* download = new QHBoxLayout();
  download->setContentsMargins(10, 0, 10, 0);
  download->setSpacing(5);
  qmxDownloadButton->setText(QStringLiteral("Find Measures on QMX"));
  qmxDownloadButton->setToolTip(
    QStringLiteral("Connect to Online QMX to Download New Measures and Update Existing Measures to Library"));
  download->addWidget(qmxDownloadButton);
  footerLayout->addLayout(download);
}

// ---------------------------------------------------------------- delegates

LibraryTypeItemDelegate::LibraryTypeItemDelegate(BaseApp* app) : m_app(app) {}

QWidget* LibraryTypeItemDelegate::view(QSharedPointer<VTListItem> dataSource) {
  const auto item = qSharedPointerObjectCast<LibraryTypeItem>(dataSource);
  // An item of another kind, or none, gets an empty widget, so the list receives a widget in
  // either case. The other delegates do the same.
  if (!item) {
    return new QWidget();
  }
  auto* widget = new VTCollapsibleView(false);
  auto* header = new DarkGradientHeader();
  header->label->setText(item->name());
  widget->setHeader(header);
  // The app is handed from delegate to delegate because LibraryItemDelegate at the bottom is the
  // one that calls it.
  widget->setContent(nestedList(item->libraryGroupListController(),
                                QSharedPointer<LibraryGroupItemDelegate>::create(m_app), 0, 0));
  // Only this top level is opened here; groups and sub-groups stay as VTCollapsibleView starts
  // them.
  widget->setExpanded(true);
  return widget;
}

LibraryGroupItemDelegate::LibraryGroupItemDelegate(BaseApp* app) : m_app(app) {}

QWidget* LibraryGroupItemDelegate::view(QSharedPointer<VTListItem> dataSource) {
  const auto item = qSharedPointerObjectCast<LibraryGroupItem>(dataSource);
  if (!item) {
    return new QWidget();
  }
  auto* widget = new VTCollapsibleView(false);
  auto* header = new LibraryGroupItemHeader();
  header->label->setText(item->name());
  const auto subGroups = item->librarySubGroupListController();
  // The controller outlives resets, so one connection serves all of them. With the header as
  // receiver it ends by itself when the header is deleted.
  connect(subGroups.data(), &LibrarySubGroupListController::libraryItemCountChanged, header,
          &LibraryGroupItemHeader::setCount);
  widget->setHeader(header);
  widget->setContent(nestedList(subGroups, QSharedPointer<LibrarySubGroupItemDelegate>::create(m_app), 0, 0));
  return widget;
}

LibrarySubGroupItemDelegate::LibrarySubGroupItemDelegate(BaseApp* app) : m_app(app) {}

QWidget* LibrarySubGroupItemDelegate::view(QSharedPointer<VTListItem> dataSource) {
  const auto item = qSharedPointerObjectCast<LibrarySubGroupItem>(dataSource);
  if (!item) {
    return new QWidget();
  }
  auto* widget = new VTCollapsibleView(false);
  auto* header = new LibrarySubGroupItemHeader();
  header->label->setText(item->name());
  const auto measures = item->libraryListController();
  // Each sub-group hears only its own list here, while the group's header gets the sum.
  connect(measures.data(), &LibraryListController::countChanged, header, &LibrarySubGroupItemHeader::setCount);
  widget->setHeader(header);
  // The measure rows are set in by 5 at the sides and kept 5 apart; the levels above lie edge to
  // edge.
  widget->setContent(nestedList(measures, QSharedPointer<LibraryItemDelegate>::create(m_app), 5, 5));
  return widget;
}

LibraryItemDelegate::LibraryItemDelegate(BaseApp* app) : m_app(app) {}

QWidget* LibraryItemDelegate::view(QSharedPointer<VTListItem> dataSource) {
  const auto item = qSharedPointerObjectCast<LibraryItem>(dataSource);
  if (!item) {
    return new QWidget();
  }
  const QMXMeasure& measure = item->measure();
  auto* widget = new LibraryItemView();

  const QString image = measureTypeImage(measure.measureType());
  if (!image.isEmpty()) {
    widget->setMeasureTypeIcon(scaledImage(image, 25, Qt::SmoothTransformation));
  }
  // createItems has already replaced Combined by the real origin, so whatever is not from the
  // library is the user's own.
  widget->setMeasureBadgeType(item->source() == LibrarySource::QmxLibrary ? MeasureBadgeType::QMXMeasure
                                                                          : MeasureBadgeType::MyMeasure);
  widget->setName(QString::fromStdString(measure.displayName()));
  widget->setShowsError(measure.error().has_value());
  // An error takes the place of the description, so the tooltip explains the error icon.
  widget->setToolTip(QString::fromStdString(measure.error() ? *measure.error() : measure.description()));

  // The row keeps no pointer to its item. When a refill destroys the item, Qt drops these
  // connections and a row still waiting for deletion does nothing.
  connect(widget, &LibraryItemView::dragRequested, item.data(), &LibraryItem::dragItem);
  // The signal below reports changes only, so a row built for an already selected item has to be
  // told now.
  widget->setHasEmphasis(item->isSelected());
  // A click changes the item, not the row: the highlight follows from selectedChanged, so it is
  // also right when the selection changes elsewhere, such as by choosing another measure.
  connect(widget, &LibraryItemView::clicked, item.data(), &LibraryItem::toggleSelected);
  connect(item.data(), &LibraryItem::selectedChanged, widget, &LibraryItemView::setHasEmphasis);
  connect(item.data(), &LibraryItem::selectedChanged, this, &LibraryItemDelegate::selectedChanged);
  return widget;
}

// Leaves out the state the signal carries: the app is told to refresh whether the item was
// selected or deselected.
void LibraryItemDelegate::selectedChanged() {
  if (m_app != nullptr) {
    m_app->refreshSelectedMeasureState();
  }
}

}  // namespace vantora
