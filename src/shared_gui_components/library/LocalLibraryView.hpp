#ifndef SHARED_GUI_COMPONENTS_LIBRARY_LOCALLIBRARYVIEW_HPP
#define SHARED_GUI_COMPONENTS_LIBRARY_LOCALLIBRARYVIEW_HPP

// The widgets of the local measure library: the panel with its footer of
// buttons, the row of one measure (which reports a click or a drag request
// with a picture of itself), the group headers that show counts, and the
// delegates that turn the library tree into nested collapsible lists.

#include "VTDragPixmapData.hpp"

#include <shared_gui_components/widgets/MeasureBadge.hpp>
#include <shared_gui_components/lists/VTCollapsibleView.hpp>
#include <shared_gui_components/lists/VTListView.hpp>

#include <QPixmap>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vantora {

class AddScriptButton;
class BaseApp;
class CheckForUpdateButton;
class DuplicateButton;
class GrayButton;
class MyMeasuresFolderButton;
class VTViewSwitcher;

// Reports a left click, or a drag once the pointer has moved the start-drag
// distance with the left button held; a drag never also gives a click.
class VTDragableView : public QWidget
{
  Q_OBJECT

 public:
  explicit VTDragableView(QWidget* parent = nullptr);

 signals:
  void dragRequested(const vantora::VTDragPixmapData& pixmapData);
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool m_mouseDown = false;
  QPoint m_dragStartPosition;
};

// The row of one measure: type icon, source badge, name, error icon. A
// library holds a thousand rows, so a row is one widget that paints its
// contents itself, with no child widgets or layout. Its grey and its orange
// (emphasis) look come from styleRules(), which the widget that holds the
// rows carries once for all of them.
class LibraryItemView : public VTDragableView
{
  Q_OBJECT

 public:
  explicit LibraryItemView(QWidget* parent = nullptr);

  static const QString& styleRules();
  bool hasEmphasis() const;

  // A null pixmap shows no type icon, and the badge takes its place.
  void setMeasureTypeIcon(const QPixmap& icon);
  void setMeasureBadgeType(MeasureBadgeType type);
  void setName(const QString& name);
  void setShowsError(bool showsError);

  const QPixmap& measureTypeIcon() const { return m_measureTypeIcon; }
  const QString& badgeText() const { return m_badge.text; }
  const QString& name() const { return m_name; }
  bool showsError() const { return m_showsError; }
  // The broken-script picture shown while showsError().
  static const QPixmap& errorIcon();

  QSize sizeHint() const override;

 public slots:
  void setHasEmphasis(bool hasEmphasis);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap m_measureTypeIcon;
  MeasureBadgeLook m_badge;
  QString m_name;
  bool m_showsError = false;
};

class LibraryGroupItemHeader : public LightGradientHeader
{
  Q_OBJECT

 public:
  LibraryGroupItemHeader();

  QLabel* countLabel;

 public slots:
  // Below 1 the label is empty.
  void setCount(int count);
};

class LibrarySubGroupItemHeader : public LightHeader
{
  Q_OBJECT

 public:
  LibrarySubGroupItemHeader();

  QLabel* countLabel;

 public slots:
  // Below 1 the label is empty.
  void setCount(int count);
};

// The panel: the tree above a footer of buttons. It connects no button; its
// controller does.
class LocalLibraryView : public QWidget
{
  Q_OBJECT

 public:
  explicit LocalLibraryView(QWidget* parent = nullptr);

  VTViewSwitcher* mainViewSwitcher;
  // Above the tree, shown while it lists no measure at all.
  QLabel* emptyLibraryLabel;
  DuplicateButton* duplicateMeasureButton;
  AddScriptButton* addMeasureButton;
  MyMeasuresFolderButton* myMeasuresFolderButton;
  CheckForUpdateButton* checkForUpdatesButton;
  GrayButton* qmxDownloadButton;
};

class LibraryTypeItemDelegate : public VTItemDelegate
{
  Q_OBJECT

 public:
  explicit LibraryTypeItemDelegate(BaseApp* app);
  QWidget* view(QSharedPointer<VTListItem> dataSource) override;

 private:
  BaseApp* m_app;
};

class LibraryGroupItemDelegate : public VTItemDelegate
{
  Q_OBJECT

 public:
  explicit LibraryGroupItemDelegate(BaseApp* app);
  QWidget* view(QSharedPointer<VTListItem> dataSource) override;

 private:
  BaseApp* m_app;
};

class LibrarySubGroupItemDelegate : public VTItemDelegate
{
  Q_OBJECT

 public:
  explicit LibrarySubGroupItemDelegate(BaseApp* app);
  QWidget* view(QSharedPointer<VTListItem> dataSource) override;

 private:
  BaseApp* m_app;
};

class LibraryItemDelegate : public VTItemDelegate
{
  Q_OBJECT

 public:
  explicit LibraryItemDelegate(BaseApp* app);
  QWidget* view(QSharedPointer<VTListItem> dataSource) override;

 public slots:
  // Has the application bring the selected-measure controls in line.
  void selectedChanged();

 private:
  BaseApp* m_app;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LIBRARY_LOCALLIBRARYVIEW_HPP
