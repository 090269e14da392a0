#ifndef SHARED_GUI_COMPONENTS_VTCOLLAPSIBLEVIEW_HPP
#define SHARED_GUI_COMPONENTS_VTCOLLAPSIBLEVIEW_HPP

// A header above a content: the header's arrow button shows or hides the
// content. The ready-made headers paint only their style sheet, so they show
// a gradient or flat bar with their arrow and title and no button bevel.

#include <QPointer>
#include <QPushButton>
#include <QWidget>

class QLabel;

namespace vantora {

class MeasureType;
class VTViewSwitcher;

// A header that knows its arrow button; subclasses place the button.
class VTHeader : public QPushButton
{
  Q_OBJECT

 public:
  explicit VTHeader(QPushButton* toggleButton);

  QPushButton* toggleButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class VTCollapsibleView : public QWidget
{
  Q_OBJECT

 public:
  // Starts collapsed, also when always expanded, until expanded once.
  explicit VTCollapsibleView(bool alwaysExpanded = false, QWidget* parent = nullptr);

  // The widgets they replace are taken out of view, not deleted.
  void setHeader(QWidget* header);
  void setContent(QWidget* content);

 public slots:
  void expand();
  void collapse();
  void setExpanded(bool expanded);
  bool isExpanded() const;

 private:
  void setToggleChecked(bool checked);

  QPointer<VTHeader> m_collapsibleHeader;
  VTViewSwitcher* m_headerContainer;
  VTViewSwitcher* m_contentContainer;
  bool m_alwaysExpanded;
};

// Checkable 11 x 11 arrows; checked means expanded.
class HeaderToggleButton : public QPushButton
{
 public:
  explicit HeaderToggleButton(QWidget* parent = nullptr);
};

class LightHeaderToggleButton : public QPushButton
{
 public:
  LightHeaderToggleButton();
};

class DarkGradientHeader : public VTHeader
{
  Q_OBJECT

 public:
  explicit DarkGradientHeader(QWidget* parent = nullptr);

  QLabel* label;
};

class LightGradientHeader : public VTHeader
{
  Q_OBJECT

 public:
  LightGradientHeader();

  // Shows the icon of the measure's type; a type without one hides it.
  void setMeasureType(const MeasureType& measureType);

  QLabel* label;
  QLabel* imageLabel;
};

class LightHeader : public VTHeader
{
  Q_OBJECT

 public:
  LightHeader();

  QLabel* label;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTCOLLAPSIBLEVIEW_HPP
