#ifndef SHARED_GUI_COMPONENTS_VTDIALOG_HPP
#define SHARED_GUI_COMPONENTS_VTDIALOG_HPP

// The base of the application's own-look dialogs: no platform title bar, a
// painted 50-pixel blue header by which the dialog is dragged, a content
// area (upperLayout) above a right-aligned row of Back (hidden), OK (the
// default button) and Cancel. OK and Cancel hide the dialog and set its
// result; the owner decides when to delete it.

#include "HeaderDrag.hpp"

#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QSize>

class QPushButton;
class QVBoxLayout;

namespace vantora {

class VTDialog : public QDialog
{
  Q_OBJECT

 public:
  explicit VTDialog(bool isIP = false, QWidget* parent = nullptr);
  ~VTDialog() override = default;

  QPushButton* backButton() const { return m_backButton; }
  QPushButton* cancelButton() const { return m_cancelButton; }
  QPushButton* okButton() const { return m_okButton; }
  // Subclasses put their content here.
  QVBoxLayout* upperLayout() const { return m_upperLayout; }

  QSize sizeHint() const override;
  void setSizeHint(const QSize& sizeHint);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  // Builds the frame: the upper layout, the button row and the outer layout.
  // The constructor calls the base version directly; subclasses override it
  // with builders of their own.
  virtual void createLayout();

  // No title, menu, minimise, maximise or close hints, so the platform draws
  // no title bar. The dialog type keeps a dialog with a parent a window.
  static constexpr Qt::WindowFlags kOwnLookFlags = Qt::Dialog | Qt::CustomizeWindowHint;

  // True while the dialog shows IP units.
  bool m_isIP;

 public slots:
  virtual void on_backButton(bool checked);
  // Hides the dialog with the result Rejected (0).
  virtual void on_cancelButton(bool checked);
  // Hides the dialog with the result Accepted (1); overrides call it last.
  virtual void on_okButton(bool checked);
  virtual void toggleUnits(bool displayIP);

 signals:
  // Each fires after the button's virtual slot has run.
  void backButtonClicked(bool checked);
  void cancelButtonClicked(bool checked);
  void okButtonClicked(bool checked);
  // Never fired here: for subclasses and the owners that relay a unit switch.
  void toggleUnitsClicked(bool displayIP);

 private:
  QPushButton* m_backButton = nullptr;
  QPushButton* m_cancelButton = nullptr;
  QPushButton* m_okButton = nullptr;
  QVBoxLayout* m_upperLayout = nullptr;
  QSize m_sizeHint;
  QMargins m_layoutMargins;
  // The painted header's band.
  HeaderDrag m_headerDrag;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTDIALOG_HPP
