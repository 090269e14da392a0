#include <roriruveru/model/geometry/RenderingColor.hpp>

#include <roriruveru/model/core/Model.hpp>

namespace vantora::model {

namespace {

  struct Rgb
  {
    int red;
    int green;
    int blue;
  };

  // Distinct, mid-light colours that keep labels readable on top of them.
  constexpr Rgb palette[] = {{230, 157, 120}, {120, 180, 230}, {170, 210, 120}, {230, 205, 110},
                             {190, 150, 220}, {120, 205, 190}, {235, 140, 160}, {160, 160, 230},
                             {200, 190, 150}, {140, 200, 140}, {225, 175, 205}, {150, 195, 215}};

}  // namespace

RenderingColor::RenderingColor(const Model& model) : ResourceObject(iddObjectType(), model) {
  // The new colour is already counted.
  const std::size_t count = model.numObjectsOfType(iddObjectType());
  const Rgb& rgb = palette[(count + std::size(palette) - 1) % std::size(palette)];
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  setRenderingRedValue(rgb.red);
  setRenderingGreenValue(rgb.green);
  setRenderingBlueValue(rgb.blue);
  setRenderingAlphaValue(255);
}

}  // namespace vantora::model
