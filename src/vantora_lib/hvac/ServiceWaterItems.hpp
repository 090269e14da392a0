#ifndef VANTORA_LIB_HVAC_SERVICEWATERITEMS_HPP
#define VANTORA_LIB_HVAC_SERVICEWATERITEMS_HPP

// The cells of the service water diagrams: the whole-model diagram of the
// water use connections objects between sewer and mains, and the diagram of
// one connections object with its equipment, fed by a cold and a hot pipe
// side by side. The double pipes are rows of the loop pipe table.

#include "HorizontalBranchGroupItem.hpp"
#include "LoopItemKinds.hpp"

namespace vantora {

class ButtonItem;
class ServiceWaterScene;
class WaterUseConnectionsDetailScene;

// The diagram of every water use connections object of the model.
class ServiceWaterItem : public GridItem
{
  Q_OBJECT

 public:
  // Adds itself to the scene before building its cells.
  explicit ServiceWaterItem(ServiceWaterScene* scene);
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
};

// The diagram of one water use connections object.
class WaterUseConnectionsDetailItem : public GridItem
{
  Q_OBJECT

 public:
  explicit WaterUseConnectionsDetailItem(WaterUseConnectionsDetailScene* scene);
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
};

// A picture button at one end of a water line, with the line and its arrow.
class WaterEndItem : public GridItem
{
  Q_OBJECT

 public:
  ButtonItem* button() const { return m_button; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

 public slots:
  // Leads to the loop of the shown connections object; nothing elsewhere.
  void onHotWaterSupplyButtonClicked();

 protected:
  struct Look
  {
    QString image;
    QString pressed;
    QString hover;
    QPointF buttonPos;
    QLineF line;
    QRectF arrow;
  };
  WaterEndItem(const Look& look, QGraphicsItem* parent);

 private:
  ButtonItem* m_button;
  QLineF m_line;
  QRectF m_arrow;
};

class MainsSupplyItem : public WaterEndItem
{
  Q_OBJECT

 public:
  explicit MainsSupplyItem(QGraphicsItem* parent);
};

class SewerItem : public WaterEndItem
{
  Q_OBJECT

 public:
  explicit SewerItem(QGraphicsItem* parent);
};

class HotWaterSupplyItem : public WaterEndItem
{
  Q_OBJECT

 public:
  explicit HotWaterSupplyItem(QGraphicsItem* parent);
};

// The makeup water feed in the detail diagram's corner: a mains button and
// a button to the hot water loop.
class MakeupWaterItem : public GridItem
{
  Q_OBJECT

 public:
  explicit MakeupWaterItem(QGraphicsItem* parent);

  ButtonItem* mainsButton() const { return m_mainsButton; }
  ButtonItem* hotWaterSupplyButton() const { return m_hotWaterSupplyButton; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

 public slots:
  void onHotWaterSupplyButtonClicked();

 private:
  ButtonItem* m_mainsButton;
  ButtonItem* m_hotWaterSupplyButton;
};

// A two-cell picture of its object.
class WaterUsePictureItem : public GridItem
{
  Q_OBJECT

 public:
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

 protected:
  WaterUsePictureItem(QString picture, QGraphicsItem* parent);

 private:
  QString m_picture;
};

class WaterUseConnectionsItem : public WaterUsePictureItem
{
  Q_OBJECT

 public:
  explicit WaterUseConnectionsItem(QGraphicsItem* parent);
};

class WaterUseEquipmentItem : public WaterUsePictureItem
{
  Q_OBJECT

 public:
  explicit WaterUseEquipmentItem(QGraphicsItem* parent);
  // The remove button comes and goes with the object.
  void setModelObject(std::optional<model::ModelObject> modelObject) override;
};

class WaterUseConnectionsDropZoneItem : public HorizontalBranchItem
{
  Q_OBJECT

 public:
  explicit WaterUseConnectionsDropZoneItem(QGraphicsItem* parent);
};

// Carries the shown connections object, so a drop names it as context.
class WaterUseEquipmentDropZoneItem : public HorizontalBranchItem
{
  Q_OBJECT

 public:
  explicit WaterUseEquipmentDropZoneItem(QGraphicsItem* parent);
};

#define VANTORA_DOUBLE_PIPE_KIND(Name)              \
  class Name : public PipeItem                      \
  {                                                 \
   public:                                          \
    explicit Name(QGraphicsItem* parent = nullptr); \
  };

VANTORA_DOUBLE_PIPE_KIND(DoubleOneThreeStraightItem)
VANTORA_DOUBLE_PIPE_KIND(DoubleThreeFourStraightItem)
VANTORA_DOUBLE_PIPE_KIND(DoubleTwoThreeStraightItem)
VANTORA_DOUBLE_PIPE_KIND(DoubleTwoThreeFourStraightItem)

#undef VANTORA_DOUBLE_PIPE_KIND

class DoubleTwoFourStraightItem : public PipeItem
{
 public:
  explicit DoubleTwoFourStraightItem(QGraphicsItem* parent = nullptr);

 protected:
  DoubleTwoFourStraightItem(PipeKind kind, QGraphicsItem* parent);
};

// Where the hot pipe leaves the pair to the right, hopping over the cold one.
class HotWaterJunctionItem : public DoubleTwoFourStraightItem
{
 public:
  explicit HotWaterJunctionItem(QGraphicsItem* parent = nullptr);
};

// Where the cold pipe joins from the mains; the last one closes the hot
// pipe's drop with a plug.
class ColdWaterJunctionItem : public PipeItem
{
 public:
  ColdWaterJunctionItem(bool isLastJunction, QGraphicsItem* parent = nullptr);
  bool isLastJunction() const { return m_isLastJunction; }

 private:
  bool m_isLastJunction;
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_SERVICEWATERITEMS_HPP
