/*
 * Builds the dialog frame, paints its header and hands mouse events to the header drag. A button
 * click runs the virtual slot first and then the public signal, so whoever listens to OK or Cancel
 * finds the dialog hidden and, unless a subclass changes it, the result set. Subclasses fill the
 * upper layout, which sits above the button row.
 */
#include "VTDialog.hpp"

#include "shared_gui_components/SharedGuiComponentsResources.hpp"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantora {

namespace {

  constexpr int kHeaderHeight = HeaderDrag::standardBandHeight;

}  // namespace

VTDialog::VTDialog(bool isIP, QWidget* parent)
  : QDialog(parent), m_isIP(isIP), m_sizeHint(800, 500), m_layoutMargins(20, 70, 20, 20) {
  // Qt style sheets write the "::" of a namespaced class as "--" in a type selector.
  setStyleSheet(QStringLiteral("vantora--VTDialog { background: #E6E6E6; }"));
  setWindowFlags(kOwnLookFlags);
  // Virtual dispatch does not reach a subclass from here, so a subclass has to call its own
  // builder from its own constructor.
  VTDialog::createLayout();
}

void VTDialog::createLayout() {
  m_upperLayout = new QVBoxLayout();

  auto* buttonLayout = new QHBoxLayout();
  buttonLayout->addStretch();

  m_backButton = new QPushButton(tr("Back"), this);
  // Qt runs connections in the order they were made; swapping these two lines would send the
  // signal before the slot has done its work.
  connect(m_backButton, &QPushButton::clicked, this, &VTDialog::on_backButton);
  connect(m_backButton, &QPushButton::clicked, this, &VTDialog::backButtonClicked);
  buttonLayout->addWidget(m_backButton);
  m_backButton->hide();

  m_okButton = new QPushButton(tr("OK"), this);
  m_okButton->setDefault(true);
  connect(m_okButton, &QPushButton::clicked, this, &VTDialog::on_okButton);
  connect(m_okButton, &QPushButton::clicked, this, &VTDialog::okButtonClicked);
  buttonLayout->addWidget(m_okButton);

  m_cancelButton = new QPushButton(tr("Cancel"), this);
  connect(m_cancelButton, &QPushButton::clicked, this, &VTDialog::on_cancelButton);
  connect(m_cancelButton, &QPushButton::clicked, this, &VTDialog::cancelButtonClicked);
  buttonLayout->addWidget(m_cancelButton);

  auto* mainLayout = new QVBoxLayout();
  // The top margin of 70 clears the 50-pixel header and leaves 20 pixels below it, the same as on
  // the other sides.
  mainLayout->setContentsMargins(m_layoutMargins);
  mainLayout->addLayout(m_upperLayout, 0);
  mainLayout->addLayout(buttonLayout, 0);
  setLayout(mainLayout);
}

QSize VTDialog::sizeHint() const {
  return m_sizeHint;
}

// Stores the size for the next time Qt asks for sizeHint; nothing here resizes a dialog already on
// screen.
void VTDialog::setSizeHint(const QSize& sizeHint) {
  m_sizeHint = sizeHint;
}

void VTDialog::on_backButton(bool /*checked*/) {}

void VTDialog::on_cancelButton(bool /*checked*/) {
  hide();
  setResult(QDialog::Rejected);
}

void VTDialog::on_okButton(bool /*checked*/) {
  // Hiding ends a running exec(), but exec() reads the result only after this slot has returned,
  // so setting it second is in time. Unlike accept(), this emits neither accepted() nor
  // finished(); okButtonClicked is the signal to go by.
  hide();
  setResult(QDialog::Accepted);
}

void VTDialog::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

void VTDialog::mousePressEvent(QMouseEvent* event) {
  m_headerDrag.press(*this, event);
}

void VTDialog::mouseMoveEvent(QMouseEvent* event) {
  m_headerDrag.move(*this, event);
}

void VTDialog::mouseReleaseEvent(QMouseEvent* /*event*/) {
  m_headerDrag.release();
}

void VTDialog::resizeEvent(QResizeEvent* /*event*/) {}

void VTDialog::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);

  // Over 50 pixels the stops up to 0.03 fall within the first 1.5 pixels: a thin grey edge, then
  // the fade from light to darker blue.
  QLinearGradient gradient(QPointF(0, 0), QPointF(0, kHeaderHeight));
  gradient.setColorAt(0.00, QColor(130, 130, 130, 0));
  gradient.setColorAt(0.01, QColor(130, 130, 130));
  gradient.setColorAt(0.02, QColor(130, 130, 130));
  gradient.setColorAt(0.03, QColor(149, 179, 222));
  gradient.setColorAt(1.00, QColor(71, 122, 174));
  painter.setBrush(gradient);
  painter.setPen(Qt::NoPen);
  painter.drawRect(0, 0, width(), kHeaderHeight - 1);

  painter.drawPixmap(1, 1, QPixmap(QStringLiteral(":/images/vt_48.png")));

  painter.setPen(Qt::white);
  QFont font = painter.font();
  const QString family = applicationFontFamily();
  // Without an application font the painter's own family stays, and only size, weight and slant
  // are set.
  if (!family.isEmpty()) {
    font = QFont(family);
  }
  font.setPointSize(22);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  painter.setFont(font);
  // Starting at 55 with a width of width() - 60 leaves 5 pixels free at the right edge.
  painter.drawText(QRect(55, 0, width() - 60, kHeaderHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Vantora Application"));
}

}  // namespace vantora
