#ifndef SHARED_GUI_COMPONENTS_LIBRARY_TIDITEMMODEL_HPP
#define SHARED_GUI_COMPONENTS_LIBRARY_TIDITEMMODEL_HPP

// A read-only tree over a taxonomy document: column 0 the name of each term,
// column 1 its id, the number the online library knows the category by.

#include <QAbstractItemModel>
#include <QDomDocument>
#include <QList>
#include <QVariant>

namespace vantora {

class TIDItem
{
 public:
  TIDItem(const QDomElement& element, TIDItem* parent);
  ~TIDItem();
  TIDItem(const TIDItem&) = delete;
  TIDItem& operator=(const TIDItem&) = delete;

  QList<TIDItem*> m_childItems;
  QList<QVariant> m_itemData;
  TIDItem* m_parentItem;
};

class TIDItemModel : public QAbstractItemModel
{
  Q_OBJECT

 public:
  TIDItemModel(const QDomDocument& document, QObject* parent);
  ~TIDItemModel() override;

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  TIDItem* itemOf(const QModelIndex& index) const;

  QDomDocument m_domDocument;
  TIDItem* m_rootItem;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LIBRARY_TIDITEMMODEL_HPP
