#ifndef SHARED_GUI_COMPONENTS_RENDERINGCOLORWIDGET_HPP
#define SHARED_GUI_COMPONENTS_RENDERINGCOLORWIDGET_HPP

// The rendering colour of stories, constructions, lighting zones, space types
// and thermal zones, shown as a swatch that opens the colour dialog. The grid
// form (RenderingColorWidget2) is bound to the object that has the colour and
// gives it one when it has none; the inspector form (RenderingColorWidget) is
// attached to a colour. Both write the chosen colour into the colour object
// and follow its changes.

#include "FieldBinding.hpp"

#include <roriruveru/model/geometry/RenderingColor.hpp>
#include <roriruveru/core/nano/Observer.hpp>

#include <QWidget>

#include <functional>
#include <optional>

class QColor;
class QPushButton;

namespace vantora {

// The swatch text of a push button for the colour, or white without one.
QString renderingColorSwatchStyle(const std::optional<model::RenderingColor>& color);

class RenderingColorWidget2
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  using Getter = std::function<std::optional<model::ModelObject>()>;
  using Setter = std::function<bool(const model::ModelObject&)>;

  explicit RenderingColorWidget2(QWidget* parent = nullptr);
  ~RenderingColorWidget2() override;

  // Shows the object's colour, or gives the object a new one on the next
  // turn of the event loop. Ends a previous binding first.
  virtual void bind(const model::ModelObject& modelObject, Getter get, Setter set);
  // Stops following the object and the colour; the swatch keeps the colour.
  virtual void unbind();

  bool locked() const { return !isEnabled(); }

  const std::optional<model::RenderingColor>& renderingColor() const { return m_renderingColor; }
  QPushButton* button() const { return m_renderingColorButton; }

 private slots:
  void clear();
  void refresh();
  void renderColorButtonClicked();
  void getRenderingColor();

 private:
  // Reads the bound object's colour; creation is left for later when it has none.
  void setRenderingColor();
  // Shows the bound object's colour as it is now; false for an object of no
  // coloured kind.
  bool readRenderingColor();
  void showColor(const std::optional<model::RenderingColor>& color);

  std::optional<Getter> m_get;
  std::optional<Setter> m_set;
  FieldBinding m_binding;
  // The colour shown, followed while bound.
  FieldBinding m_colorBinding;
  QPushButton* m_renderingColorButton;
  std::optional<model::RenderingColor> m_renderingColor;
};

class RenderingColorWidget
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  explicit RenderingColorWidget(QWidget* parent = nullptr);
  ~RenderingColorWidget() override;

  virtual void attach(const model::RenderingColor& renderingColor);
  virtual void detach();

  QWidget* swatch() const { return m_renderingColorWidget; }
  QPushButton* button() const { return m_renderingColorButton; }

 private slots:
  void clear();
  void refresh();
  void renderColorButtonClicked();

 private:
  FieldBinding m_binding;
  QWidget* m_renderingColorWidget;
  QPushButton* m_renderingColorButton;
  std::optional<model::RenderingColor> m_renderingColor;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_RENDERINGCOLORWIDGET_HPP
