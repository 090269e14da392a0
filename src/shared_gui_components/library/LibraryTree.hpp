#ifndef SHARED_GUI_COMPONENTS_LIBRARY_LIBRARYTREE_HPP
#define SHARED_GUI_COMPONENTS_LIBRARY_LIBRARYTREE_HPP

// The local measure library's tree: "Measures", the taxonomy's first-level
// terms (groups), their second-level terms (sub-groups), and below each
// sub-group the measures whose taxonomy tag names that pair. The upper three
// levels are built once; a reset refills the leaf lists from one read of the
// measure manager's lists. All lists of one tree share one selection.

#include "shared_gui_components/measures/LibrarySource.hpp"
#include "VTDragPixmapData.hpp"

#include <shared_gui_components/lists/VTListController.hpp>

#include <roriruveru/core/Path.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <QHash>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <vector>

class QDomDocument;

namespace vantora {

class BaseApp;

// One read of the measure manager's list for a source: the measures of one
// type before the next type, each type in name byte order, grouped by their
// taxonomy tag without regard to letter case.
class LibraryShelves
{
 public:
  LibraryShelves(BaseApp* app, LibrarySource source, bool onlyShowModelMeasures);

  // In list order; empty for a tag no measure has.
  const std::vector<QMXMeasure>& measuresTagged(const QString& taxonomyTag) const;

  // Whether the measure lies directly in the user measures folder.
  bool isUserMeasure(const QMXMeasure& measure) const;

 private:
  QHash<QString, std::vector<QMXMeasure>> m_byTag;
  path m_userDir;
};

class LibraryItem : public VTListItem
{
  Q_OBJECT

 public:
  // `source` is QmxLibrary or User.
  LibraryItem(const QMXMeasure& measure, LibrarySource source, BaseApp* app);

  const QMXMeasure& measure() const { return m_measure; }
  UUID uuid() const { return m_measure.uuid(); }
  LibrarySource source() const { return m_source; }
  // False when the measure's script names a version range this SDK is outside of.
  bool isCompatible() const { return m_isCompatible; }

 public slots:
  // Starts the drag of the measure; returns when the drop ended.
  void dragItem(const vantora::VTDragPixmapData& pixmapData);

 private:
  QMXMeasure m_measure;
  LibrarySource m_source;
  bool m_isCompatible = true;
  BaseApp* m_app;
};

// The measures of one taxonomy tag.
class LibraryListController : public VTListController
{
  Q_OBJECT

 public:
  // Fills itself at once.
  LibraryListController(const QString& taxonomyTag, BaseApp* app, LibrarySource source, bool onlyShowModelMeasures);
  // Fills itself from lists read already.
  LibraryListController(const QString& taxonomyTag, BaseApp* app, LibrarySource source, bool onlyShowModelMeasures,
                        const LibraryShelves& shelves);

  QSharedPointer<VTListItem> itemAt(int i) override;
  int count() override;

  const QString& taxonomyTag() const { return m_taxonomyTag; }

  // Refills the list from the measure manager; emits nothing.
  void createItems();
  // The same from lists read already.
  void createItems(const LibraryShelves& shelves);

 signals:
  void countChanged(int count);

 private:
  BaseApp* m_app;
  QString m_taxonomyTag;
  LibrarySource m_source;
  std::vector<QSharedPointer<LibraryItem>> m_items;
  bool m_onlyShowModelMeasures;
};

class LibrarySubGroupItem : public VTListItem
{
  Q_OBJECT

 public:
  // Without `shelves`, its list reads the measure manager itself.
  LibrarySubGroupItem(const QString& name, const QString& taxonomyTag, LibrarySource source, BaseApp* app,
                      bool onlyShowModelMeasures, const LibraryShelves* shelves = nullptr);

  const QString& name() const { return m_name; }
  QSharedPointer<LibraryListController> libraryListController() const { return m_libraryListController; }

 private:
  QString m_name;
  QSharedPointer<LibraryListController> m_libraryListController;
};

// Shared by the three levels above the measures.
template <typename Item>
class LibraryBranchController : public VTListController
{
 public:
  QSharedPointer<VTListItem> itemAt(int i) override {
    return i >= 0 && i < count() ? m_items[static_cast<std::size_t>(i)] : nullptr;
  }
  int count() override { return static_cast<int>(m_items.size()); }

  // Anything but an Item is ignored.
  void addItem(const QSharedPointer<VTListItem>& item) {
    if (auto own = qSharedPointerObjectCast<Item>(item)) {
      own->setController(this);
      m_items.push_back(own);
      emit itemInserted(count() - 1);
    }
  }

  const std::vector<QSharedPointer<Item>>& items() const { return m_items; }

 private:
  std::vector<QSharedPointer<Item>> m_items;
};

class LibrarySubGroupListController : public LibraryBranchController<LibrarySubGroupItem>
{
  Q_OBJECT

 public:
  // Each measure list reads the manager itself, then the counts are emitted.
  void reset();
  // The same from lists read already.
  void reset(const LibraryShelves& shelves);

 signals:
  // The sum over the sub-groups, after each reset.
  void libraryItemCountChanged(int count);

 private:
  void refill(const std::function<void(LibraryListController&)>& fill);
};

class LibraryGroupItem : public VTListItem
{
  Q_OBJECT

 public:
  explicit LibraryGroupItem(const QString& name);

  const QString& name() const { return m_name; }
  QSharedPointer<LibrarySubGroupListController> librarySubGroupListController() const {
    return m_librarySubGroupListController;
  }

 private:
  QString m_name;
  QSharedPointer<LibrarySubGroupListController> m_librarySubGroupListController;
};

class LibraryGroupListController : public LibraryBranchController<LibraryGroupItem>
{
  Q_OBJECT
};

class LibraryTypeItem : public VTListItem
{
  Q_OBJECT

 public:
  explicit LibraryTypeItem(const QString& name);

  const QString& name() const { return m_name; }
  QSharedPointer<LibraryGroupListController> libraryGroupListController() const {
    return m_libraryGroupListController;
  }

 private:
  QString m_name;
  QSharedPointer<LibraryGroupListController> m_libraryGroupListController;
};

class LibraryTypeListController : public LibraryBranchController<LibraryTypeItem>
{
  Q_OBJECT

 public:
  LibraryTypeListController(BaseApp* app, LibrarySource source, bool onlyShowModelMeasures);

  // Refills every measure list below from one read of the manager's lists.
  void reset();

 private:
  BaseApp* m_app;
  LibrarySource m_source;
  bool m_onlyShowModelMeasures;
};

// The tree of `taxonomy`: every child of its root a group, every "term"
// below a group one of its sub-groups. An empty document gives "Measures" only.
QSharedPointer<LibraryTypeListController> createLibraryTree(const QDomDocument& taxonomy, LibrarySource source,
                                                            BaseApp* app, bool onlyShowModelMeasures);

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LIBRARY_LIBRARYTREE_HPP
