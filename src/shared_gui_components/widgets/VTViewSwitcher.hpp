#ifndef SHARED_GUI_COMPONENTS_VTVIEWSWITCHER_HPP
#define SHARED_GUI_COMPONENTS_VTVIEWSWITCHER_HPP

// A frame that shows exactly one replaceable view. A view it stops showing is
// hidden, not deleted: it stays a child of the switcher until its owner
// deletes it, or until the switcher goes and takes it along.

#include <QWidget>

class QStackedWidget;

namespace vantora {

class VTViewSwitcher : public QWidget
{
  Q_OBJECT

 public:
  explicit VTViewSwitcher(QWidget* parent = nullptr);
  ~VTViewSwitcher() override = default;

  // Shows `view` instead of the view shown so far.
  void setView(QWidget* view);

  // The view shown now, or null.
  QWidget* view() const;

  // The parent to build the next view under. A view built there is styled
  // once, as it is built; one built elsewhere is styled again, widget by
  // widget, when setView moves it in.
  QWidget* viewParent() const;

 protected:
  // Paints through the style, so that style sheets can give it a background.
  void paintEvent(QPaintEvent* event) override;

 private:
  QStackedWidget* m_stack;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTVIEWSWITCHER_HPP
