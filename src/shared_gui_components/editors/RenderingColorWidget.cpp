/*
 * Paints a model's rendering colour as a swatch and writes the colour picked in the dialog into
 * the colour object. RenderingColorWidget2 follows two objects: a change of the owner reads its
 * colour again, and a change of the colour repaints. showColor keeps m_renderingColor and
 * m_colorBinding in step, and an owner without a colour gets one from getRenderingColor, queued by
 * bind for the next turn of the event loop. RenderingColorWidget follows just the colour it is
 * attached to.
 */
#include "RenderingColorWidget.hpp"

#include "shared_gui_components/UnmarkedChanges.hpp"

#include <model_editor/DialogService.hpp>

#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/geometry/LightingSimulationZone.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <boost/assert.hpp>

namespace vantora {

namespace {

  const char* const channel = "vantora.RenderingColorWidget";

  // Calls `f` with the object as the first of the kinds that carry a
  // rendering colour; false when it is none of them.
  template <typename F>
  bool withColoredKind(const model::ModelObject& object, F&& f) {
    // The call is compiled for each of the five kinds, so `f` has to be generic and may use only
    // what they have in common, here renderingColor and setRenderingColor. A new coloured kind
    // needs a branch here.
    if (auto story = object.optionalCast<model::BuildingStory>()) {
      f(*story);
    } else if (auto construction = object.optionalCast<model::ConstructionBase>()) {
      f(*construction);
    } else if (auto lightingZone = object.optionalCast<model::LightingSimulationZone>()) {
      f(*lightingZone);
    } else if (auto spaceType = object.optionalCast<model::SpaceType>()) {
      f(*spaceType);
    } else if (auto zone = object.optionalCast<model::ThermalZone>()) {
      f(*zone);
    } else {
      return false;
    }
    return true;
  }

  // "r,g, b, a": the channels as the swatches write them.
  QString channels(const std::optional<model::RenderingColor>& color) {
    if (!color) {
      // Opaque white stands for no colour in both widgets.
      return QStringLiteral("255,255,255,255");
    }
    return QStringLiteral("%1,%2, %3, %4")
        .arg(color->renderingRedValue())
        .arg(color->renderingGreenValue())
        .arg(color->renderingBlueValue())
        .arg(color->renderingAlphaValue());
  }

  QColor qColorOf(const model::RenderingColor& color) {
    return QColor(color.renderingRedValue(), color.renderingGreenValue(), color.renderingBlueValue(),
                  color.renderingAlphaValue());
  }

  // Asks for a colour; invalid when cancelled.
  QColor chooseColor(const QColor& initial, QWidget* parent) {
    return DialogService::instance().getColor(initial, parent, QStringLiteral("Choose Rendering Color"),
                                              QColorDialog::ShowAlphaChannel);
  }

  void writeColor(model::RenderingColor& color, const QColor& chosen) {
    // The channels are written one by one, so a reader between two calls can find the new red
    // beside the old blue. Callers repaint after the last one.
    color.setRenderingRedValue(chosen.red());
    color.setRenderingGreenValue(chosen.green());
    color.setRenderingBlueValue(chosen.blue());
    color.setRenderingAlphaValue(chosen.alpha());
  }

  // A style sheet is parsed and the widget polished again at every set, even
  // of the same text: a grid's swatches refresh often and mostly to no change.
  void setStyleSheetIfChanged(QWidget* widget, const QString& sheet) {
    if (widget->styleSheet() != sheet) {
      widget->setStyleSheet(sheet);
    }
  }

}  // namespace

QString renderingColorSwatchStyle(const std::optional<model::RenderingColor>& color) {
  // The channels 255, 0, 0 and 255 give "rgba(255,0, 0, 255)". Equal colours must give equal text,
  // because setStyleSheetIfChanged compares the strings.
  return QStringLiteral("QPushButton { ") + QStringLiteral("              border-radius: 0px; ")
         + QStringLiteral("              border: 1px solid #949393; ")
         + QStringLiteral("              background : rgba(") + channels(color) + QStringLiteral("); ")
         + QStringLiteral("              margin: 0; ") + QStringLiteral("              padding-left: 0px; ")
         + QStringLiteral("              padding-right: 0px; ") + QStringLiteral("              padding-top: 0px; ")
         + QStringLiteral("              padding-bottom: 0px; ") + QStringLiteral("            } ");
}

// A change of the owner reads its colour again, and its removal ends both bindings. Removal of the
// colour ends just m_colorBinding and leaves m_renderingColor set, so code that uses the colour
// also tests its handle for null. The callbacks reach the button, which is initialised after the
// bindings, so they must not run before the constructor body.
RenderingColorWidget2::RenderingColorWidget2(QWidget* parent)
  : QWidget(parent),
    m_binding(
        channel, [this] { readRenderingColor(); }, [this](const Handle&) { unbind(); }, [this] { refresh(); }),
    m_colorBinding(
        channel, [this] { refresh(); }, [this](const Handle&) { m_colorBinding.unbind(); }, [this] { refresh(); }),
    m_renderingColorButton(new QPushButton()) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_renderingColorButton->setFixedSize(20, 20);
  // Adding the button to this widget's layout makes it a child of the widget, which then deletes
  // it.
  layout->addWidget(m_renderingColorButton);
  connect(m_renderingColorButton, &QPushButton::clicked, this, &RenderingColorWidget2::renderColorButtonClicked);
}

RenderingColorWidget2::~RenderingColorWidget2() = default;

void RenderingColorWidget2::clear() {
  // Just paints: the bindings and m_renderingColor stay as they are.
  setStyleSheetIfChanged(m_renderingColorButton, renderingColorSwatchStyle(std::nullopt));
}

void RenderingColorWidget2::refresh() {
  // A colour whose handle is null no longer counts, and the swatch turns white.
  const bool shown = m_renderingColor && !m_renderingColor->handle().isNull();
  const QSignalBlocker blocker(this);
  setStyleSheetIfChanged(m_renderingColorButton, renderingColorSwatchStyle(shown ? m_renderingColor : std::nullopt));
}

void RenderingColorWidget2::bind(const model::ModelObject& modelObject, Getter get, Setter set) {
  m_get = std::move(get);
  m_set = std::move(set);
  m_binding.bind(modelObject);
  setRenderingColor();
}

void RenderingColorWidget2::setRenderingColor() {
  // readRenderingColor has filled m_renderingColor by the time it is tested. Creation goes on only
  // for a bound object of a coloured kind that has no colour.
  if (!readRenderingColor() || m_renderingColor) {
    return;
  }
  // Created once the binding code has returned; checked again then.
  const Handle handle = m_binding.modelObject()->handle();
  // The handle is captured by value: if the widget is bound to another object before the timer
  // fires, the handles differ and the late call does nothing. With `this` as context, the call is
  // dropped when the widget is destroyed first.
  QTimer::singleShot(0, this, [this, handle] {
    if (m_binding.isBound() && m_binding.modelObject()->handle() == handle) {
      getRenderingColor();
    }
  });
}

bool RenderingColorWidget2::readRenderingColor() {
  if (!m_binding.isBound()) {
    return false;
  }
  std::optional<model::RenderingColor> color;
  // True with an empty `color` is a normal result: the object can have a colour but has none yet,
  // and the swatch shows white.
  const bool known =
      withColoredKind(*m_binding.modelObject(), [&](const auto& colored) { color = colored.renderingColor(); });
  BOOST_ASSERT(known);
  if (known) {
    showColor(color);
  }
  return known;
}

void RenderingColorWidget2::showColor(const std::optional<model::RenderingColor>& color) {
  m_renderingColor = color;
  if (color) {
    // Each change of the owner comes through here, mostly with the colour already followed; the
    // binding is renewed just for a different one.
    if (!(m_colorBinding.modelObject() && *m_colorBinding.modelObject() == *color)) {
      m_colorBinding.bind(*color);
    }
  } else {
    m_colorBinding.unbind();
  }
  refresh();
}

void RenderingColorWidget2::getRenderingColor() {
  if (!m_binding.isBound()) {
    return;
  }
  // A copy, so that the object stays at hand even if signals sent while it gets its colour end or
  // change the binding.
  const model::ModelObject object = *m_binding.modelObject();
  const bool known = withColoredKind(object, [&](auto colored) {
    // Another widget, or another binding, may have given it one meanwhile.
    std::optional<model::RenderingColor> color = colored.renderingColor();
    // Two binds to the same object before the event loop turns queue two calls; the second finds
    // the colour made by the first and keeps it.
    if (!color) {
      // Shown, not chosen: the user has changed nothing yet.
      const UnmarkedChanges upkeep;
      // `upkeep` lives to the end of this block and so covers both the creation of the colour and
      // its assignment to the object.
      color = model::RenderingColor(object.model());
      colored.setRenderingColor(*color);
    }
    showColor(color);
  });
  BOOST_ASSERT(known);
  refresh();
}

void RenderingColorWidget2::renderColorButtonClicked() {
  if (!m_renderingColor || m_renderingColor->handle().isNull()) {
    return;
  }
  const QColor initial = qColorOf(*m_renderingColor);
  const QColor chosen = chooseColor(initial, this);
  // Confirming the colour already shown writes nothing, so the model sees no change.
  if (!chosen.isValid() || chosen == initial) {
    return;
  }
  writeColor(*m_renderingColor, chosen);
  refresh();
}

void RenderingColorWidget2::unbind() {
  {
    const QSignalBlocker blocker(this);
    clear();
  }
  m_binding.unbind();
  m_colorBinding.unbind();
  m_get.reset();
  m_set.reset();
  // m_renderingColor is not reset, so this paints the last colour over the white of clear(). The
  // swatch stays white if there was no colour or its handle is null.
  refresh();
}

// One binding is enough, because the widget is attached to the colour itself: a change repaints
// and a removal detaches. The swatch is a plain widget that just shows the colour; the button
// beside it opens the dialog.
RenderingColorWidget::RenderingColorWidget(QWidget* parent)
  : QWidget(parent),
    m_binding(
        channel, [this] { refresh(); }, [this](const Handle&) { detach(); }, [this] { refresh(); }),
    m_renderingColorWidget(new QWidget()),
    m_renderingColorButton(new QPushButton()) {
  setObjectName(QStringLiteral("GrayWidget"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(10);
  auto* label = new QLabel(QStringLiteral("Rendering Color: "));
  label->setStyleSheet(QStringLiteral("QLabel { font: bold; }"));
  layout->addWidget(label);
  m_renderingColorWidget->setFixedSize(30, 30);
  layout->addWidget(m_renderingColorWidget);
  m_renderingColorButton->setFlat(true);
  m_renderingColorButton->setText(QStringLiteral("Select Color"));
  m_renderingColorButton->setObjectName(QStringLiteral("StandardGrayButton"));
  layout->addWidget(m_renderingColorButton);
  layout->addStretch();
  connect(m_renderingColorButton, &QPushButton::clicked, this, &RenderingColorWidget::renderColorButtonClicked);
  // Detached: a white swatch and nothing to choose.
  clear();
}

RenderingColorWidget::~RenderingColorWidget() = default;

void RenderingColorWidget::clear() {
  // The same text that refresh() builds without a colour, so a refresh after a clear sets no style
  // sheet again.
  setStyleSheetIfChanged(m_renderingColorWidget,
                         QStringLiteral("QWidget { background-color : rgba(255,255,255,255);}"));
  m_renderingColorButton->setEnabled(false);
}

void RenderingColorWidget::refresh() {
  setStyleSheetIfChanged(m_renderingColorWidget, QStringLiteral("QWidget { background-color : rgba(")
                                                   + channels(m_renderingColor) + QStringLiteral(");}"));
  m_renderingColorButton->setEnabled(m_renderingColor.has_value());
}

void RenderingColorWidget::attach(const model::RenderingColor& renderingColor) {
  detach();
  // Set before the binding starts, so that a refresh called from it finds the new colour.
  m_renderingColor = renderingColor;
  m_binding.bind(renderingColor);
  refresh();
}

void RenderingColorWidget::detach() {
  // Leaves a white swatch and a disabled button, unlike RenderingColorWidget2::unbind, which keeps
  // the colour on show.
  clear();
  m_binding.unbind();
  m_renderingColor.reset();
}

void RenderingColorWidget::renderColorButtonClicked() {
  // The button is disabled without a colour, but the slot can also be called directly.
  if (!m_renderingColor) {
    return;
  }
  const QColor chosen = chooseColor(qColorOf(*m_renderingColor), this);
  if (!chosen.isValid()) {
    return;
  }
  writeColor(*m_renderingColor, chosen);
  refresh();
}

}  // namespace vantora
