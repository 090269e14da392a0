/*
 * Copies the terms of an XML taxonomy into a tree of nodes once, at construction, and serves that
 * tree to Qt views. Each valid index carries the pointer of its node, which itemOf() turns back
 * into the node; an invalid index stands for the root, which has no row of its own. Nothing here
 * alters the tree afterwards, so the pointers stay good until the model is destroyed.
 */
#include "TIDItemModel.hpp"

namespace vantora {

namespace {

  bool isTag(const QDomElement& element, const char* tag) {
    return element.tagName().compare(QLatin1String(tag), Qt::CaseInsensitive) == 0;
  }

}  // namespace

TIDItem::TIDItem(const QDomElement& element, TIDItem* parent) : m_parentItem(parent) {
  if (isTag(element, "term")) {
    const QString name = element.firstChildElement(QStringLiteral("name")).text();
    bool ok = false;
    // Surrounding blanks are dropped, and a missing or non-numeric id gives 0: " 42 " becomes 42,
    // "4x" becomes 0.
    const int tid = element.firstChildElement(QStringLiteral("tid")).text().trimmed().toInt(&ok, 10);
    m_itemData << name << (ok ? tid : 0);
  } else if (isTag(element, "taxonomy")) {
    m_itemData << QStringLiteral("Taxonomy") << 0;
  }
  for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
    const QDomElement child = node.toElement();
    if (!child.isNull() && isTag(child, "term")) {
      m_childItems.append(new TIDItem(child, this));
    }
  }
}

TIDItem::~TIDItem() {
  qDeleteAll(m_childItems);
}

// Copies of a QDomDocument share their nodes, so the deep clone keeps the caller's later edits out
// of this model. m_domDocument is declared before m_rootItem and so is ready when the root is
// built from it.
TIDItemModel::TIDItemModel(const QDomDocument& document, QObject* parent)
  : QAbstractItemModel(parent), m_domDocument(document.cloneNode(true).toDocument()),
    m_rootItem(new TIDItem(m_domDocument.documentElement(), nullptr)) {}

TIDItemModel::~TIDItemModel() {
  delete m_rootItem;
}

TIDItem* TIDItemModel::itemOf(const QModelIndex& index) const {
  return index.isValid() ? static_cast<TIDItem*>(index.internalPointer()) : m_rootItem;
}

QModelIndex TIDItemModel::index(int row, int column, const QModelIndex& parent) const {
  if (!hasIndex(row, column, parent)) {
    return {};
  }
  TIDItem* parentItem = itemOf(parent);
  if (row < parentItem->m_childItems.size()) {
    return createIndex(row, column, parentItem->m_childItems.at(row));
  }
  return {};
}

QModelIndex TIDItemModel::parent(const QModelIndex& index) const {
  if (!index.isValid()) {
    return {};
  }
  TIDItem* parentItem = itemOf(index)->m_parentItem;
  if (parentItem == nullptr || parentItem == m_rootItem) {
    return {};
  }
  // The parent's row is its place among its own siblings. The column is 0 because rowCount() gives
  // children to column 0 only.
  const int row = parentItem->m_parentItem ? static_cast<int>(parentItem->m_parentItem->m_childItems.indexOf(parentItem)) : 0;
  return createIndex(row, 0, parentItem);
}

int TIDItemModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0) {
    return 0;
  }
  return static_cast<int>(itemOf(parent)->m_childItems.size());
}

int TIDItemModel::columnCount(const QModelIndex& parent) const {
  return static_cast<int>(itemOf(parent)->m_itemData.size());
}

QVariant TIDItemModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) {
    return {};
  }
  return itemOf(index)->m_itemData.value(index.column());
}

Qt::ItemFlags TIDItemModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) {
    return Qt::NoItemFlags;
  }
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

}  // namespace vantora
