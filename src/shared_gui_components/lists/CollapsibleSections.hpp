#ifndef SHARED_GUI_COMPONENTS_COLLAPSIBLESECTIONS_HPP
#define SHARED_GUI_COMPONENTS_COLLAPSIBLESECTIONS_HPP

// One section of a long form under a header bar: a click on the header opens
// or closes it and shows or hides the panel. A new section has a closed
// header over a visible panel; the first click opens the header, and from
// the second on header and panel agree.

#include <QAbstractButton>
#include <QString>
#include <QWidget>

class QLabel;

namespace vantora {

class CollapsibleInspectorHeader : public QAbstractButton
{
  Q_OBJECT

 public:
  explicit CollapsibleInspectorHeader(const QString& text, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  // Sets the checked state and the look that goes with it.
  void setChecked(bool checked);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private slots:
  void on_toggled(bool checked);

 private:
  QString m_text;
  QLabel* m_arrowLabel;
};

class CollapsibleInspector : public QWidget
{
  Q_OBJECT

 public:
  // The layout makes the panel a child.
  CollapsibleInspector(const QString& text, QWidget* inspector, QWidget* parent = nullptr);

  CollapsibleInspectorHeader* header() const { return m_header; }
  QWidget* inspector() const { return m_inspector; }

 public slots:
  void on_headerToggled(bool checked);

 private:
  CollapsibleInspectorHeader* m_header;
  QWidget* m_inspector;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_COLLAPSIBLESECTIONS_HPP
