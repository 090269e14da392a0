#ifndef VANTORA_LIB_HVAC_LOOPLIBRARYDIALOG_HPP
#define VANTORA_LIB_HVAC_LOOPLIBRARYDIALOG_HPP

// The "Add HVAC System" dialog: one entry per system template, each with a
// picture and an "Add to Model" button. It creates nothing; the first button
// pressed accepts the dialog with that entry's template.

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <boost/optional.hpp>

class QScrollArea;

namespace vantora {

enum AddToModelEnum
{
  EmptyAirLoop = 1,
  DualDuctAirLoop = 2,
  SystemType1 = 3,
  SystemType2 = 4,
  SystemType3 = 5,
  SystemType4 = 6,
  SystemType5 = 7,
  SystemType6 = 8,
  SystemType7 = 9,
  SystemType8 = 10,
  SystemType9 = 11,
  SystemType10 = 12,
  EmptyPlantLoop = 13,
  ServiceHotWaterLoop = 14
};

class LoopItemView : public QWidget
{
  Q_OBJECT

 public:
  LoopItemView(AddToModelEnum addToModelEnum, const QString& detailedText, const QPixmap& pixmap,
               QWidget* parent = nullptr);

 signals:
  void addToModelClicked(vantora::AddToModelEnum addToModelEnum);

 private slots:
  void emitAddToModelClicked();

 private:
  AddToModelEnum m_addToModelEnum;
  QString m_detailedText;
  QPixmap m_pixmap;
};

class LoopLibraryDialog : public QDialog
{
  Q_OBJECT

 public:
  explicit LoopLibraryDialog(QWidget* parent = nullptr);

  // Empty until an entry's button was pressed.
  boost::optional<AddToModelEnum> addToModelEnum() const { return m_addToModelEnum; }

 protected:
  // Lets the style sheet paint the background.
  void paintEvent(QPaintEvent* event) override;

 private slots:
  void onAddToModelClicked(vantora::AddToModelEnum addToModelEnum);

 private:
  void newItem(AddToModelEnum addToModelEnum, const QString& detailedText, const QPixmap& pixmap);

  QScrollArea* m_scrollArea;
  boost::optional<AddToModelEnum> m_addToModelEnum;
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_LOOPLIBRARYDIALOG_HPP
