/*
 * Builds an empty graphics scene, owned by the parent if given.
 */
#include "GridScene.hpp"

namespace vantora {

GridScene::GridScene(QObject* parent) : QGraphicsScene(parent) {}

}  // namespace vantora
