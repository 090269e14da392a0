#include "VTWidgetHolder.hpp"

#include "shared_gui_components/editors/VTCheckBox3.hpp"
#include "shared_gui_components/editors/VTComboBox2.hpp"
#include "shared_gui_components/editors/VTDoubleEdit2.hpp"
#include "shared_gui_components/dropzones/VTDropZone2.hpp"
#include "shared_gui_components/editors/VTIntegerEdit2.hpp"
#include "shared_gui_components/editors/VTLineEdit2.hpp"
#include "VTObjectSelector.hpp"
#include "shared_gui_components/editors/VTQuantityEdit2.hpp"
#include "shared_gui_components/editors/VTUnsignedEdit2.hpp"

#include <boost/assert.hpp>

#include <QCheckBox>
#include <QLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QVariant>

namespace vantora {

namespace {

  template <typename Editor>
  bool lockIfEditor(QWidget* widget, bool locked) {
    auto* editor = qobject_cast<Editor*>(widget);
    if (!editor) {
      return false;
    }
    editor->setLocked(locked);
    return true;
  }

  // The editors that take a lock, tested in this order; the first match wins.
  constexpr bool (*lockers[])(QWidget*, bool) = {
    &lockIfEditor<VTComboBox2>, &lockIfEditor<VTDoubleEdit2>,   &lockIfEditor<VTIntegerEdit2>,
    &lockIfEditor<VTQuantityEdit2>, &lockIfEditor<VTLineEdit2>, &lockIfEditor<VTUnsignedEdit2>,
    &lockIfEditor<VTDropZone2>, &lockIfEditor<VTLoadNamePixmapLineEdit>, &lockIfEditor<VTCheckBox3>,
  };

  void tick(QCheckBox* checkBox, bool checked) {
    const QSignalBlocker blocker(checkBox);
    checkBox->setChecked(checked);
  }

  // Writes a dynamic property when it is unset or differs; whether it did.
  bool updateProperty(QWidget* widget, const char* name, bool value) {
    const QVariant current = widget->property(name);
    if (current.isValid() && current.toBool() == value) {
      return false;
    }
    widget->setProperty(name, value);
    return true;
  }

}  // namespace

VTWidgetHolder::VTWidgetHolder(QWidget* cellWrapper, QWidget* widget, bool even) : VTWidgetHolder(cellWrapper, even) {
  setWidget(widget);
}

VTWidgetHolder::VTWidgetHolder(QWidget* cellWrapper, bool even) : QWidget(cellWrapper), m_even(even) {
  setObjectName("VTWidgetHolder");
  setMinimumHeight(40);
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignCenter);
  layout->setSpacing(5);
  layout->setContentsMargins(5, 5, 5, 5);
  setProperty("selected", false);
  setProperty("even", m_even);
}

void VTWidgetHolder::setWidget(QWidget* widget) {
  BOOST_ASSERT(!m_widget);
  if (m_widget) {
    return;
  }
  m_widget = widget ? widget : new QWidget(this);
  layout()->addWidget(m_widget);
}

void VTWidgetHolder::setCellProperties(const GridCellLocation& location, const GridCellInfo& info) {
  auto* checkBox = info.isSelector() ? qobject_cast<QCheckBox*>(m_widget) : nullptr;
  if (checkBox) {
    tick(checkBox, info.isSelected());
  }

  for (const auto locker : lockers) {
    if (locker(m_widget, info.isLocked())) {
      break;
    }
  }
  // Locking restyles the check box, which may read its binding again.
  if (checkBox && qobject_cast<VTCheckBox3*>(m_widget)) {
    tick(checkBox, info.isSelected());
  }

  setVisible(info.isVisible());

  const bool selectedChanged = updateProperty(this, "selected", info.isSelected());
  const bool evenChanged = updateProperty(this, "even", location.gridRow() % 2 == 0);
  if (selectedChanged || evenChanged) {
    // The cell continues the colour below a holder shorter than the row.
    QWidget* cell = parentWidget();
    (cell ? cell : this)->update();
  }
}

// Painted here rather than through a style sheet of each holder's own: a
// grid has thousands, and each sheet is parsed per holder, again whenever
// the holder moves or its selection changes.
QColor VTWidgetHolder::background() const {
  static const QColor selectedColor(0x94, 0xb3, 0xde);
  static const QColor evenColor(0xed, 0xed, 0xed);
  static const QColor oddColor(0xce, 0xce, 0xce);
  return property("selected").toBool() ? selectedColor : (property("even").toBool() ? evenColor : oddColor);
}

void VTWidgetHolder::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), background());
}

}  // namespace vantora
