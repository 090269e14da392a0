#ifndef SHARED_GUI_COMPONENTS_VTITEMID_HPP
#define SHARED_GUI_COMPONENTS_VTITEMID_HPP

// What one entry of a list, drop zone or graphic stands for: a model object
// (its handle and its model's source id), a component of the online library's
// local cache (its uid and qmxSourceId), or a measure script on disk. During
// drag and drop it travels as drag text, which any receiver turns back into
// an id and asks the current document about.

#include <QMetaType>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMimeData;

namespace vantora {

// The source id of components of the online library's local cache.
extern const QString qmxSourceId;

class VTItemId
{
 public:
  // Empty texts, not defaulted, no position.
  VTItemId() = default;
  VTItemId(const QString& itemId, const QString& sourceId, bool isDefaulted, const QString& otherData);
  // An id whose other data `makeOtherData` makes when it is first asked for,
  // once for the id and all its copies: lists hold ids of many thousands of
  // objects and seldom need it.
  static VTItemId withOtherDataOnDemand(const QString& itemId, const QString& sourceId, bool isDefaulted,
                                        std::function<QString()> makeOtherData);

  // Reads the drag text of the MIME data; never fails: fields that are
  // missing keep their defaults, and a position that is no int reads as 0.
  // Null MIME data gives the default id.
  explicit VTItemId(const QMimeData* mimeData);

  QString itemId() const { return m_itemId; }
  QString sourceId() const { return m_sourceId; }
  QString otherData() const;
  bool isDefaulted() const { return m_isDefaulted; }
  std::optional<int> position() const { return m_position; }
  void setPosition(int position) { m_position = position; }

  // "itemId,sourceId,True|False,position|None,otherData". Commas and percent
  // signs in the item id and the source id are written as %2C and %25, so
  // that the first four commas always separate fields; the other data comes
  // last and is written as it is.
  QString toDragText() const;

  // All five fields take part, the position and the other data included:
  // equal exactly when the drag texts are.
  friend bool operator==(const VTItemId& a, const VTItemId& b);

 private:
  QString m_itemId;
  QString m_sourceId;
  struct LazyText
  {
    std::function<QString()> make;
    std::optional<QString> text;
  };

  QString m_otherData;
  // Set when the other data is made on demand; shared by copies.
  std::shared_ptr<LazyText> m_lazyOtherData;
  bool m_isDefaulted = false;
  std::optional<int> m_position;
};

}  // namespace vantora

// Lists and vector controllers pass ids, and whole lists of them, through
// signals; a vector of ids compares element by element.
Q_DECLARE_METATYPE(vantora::VTItemId)
Q_DECLARE_METATYPE(std::vector<vantora::VTItemId>)

#endif  // SHARED_GUI_COMPONENTS_VTITEMID_HPP
