/*
 * Turns a taxonomy document and the measure manager's lists into a tree of list controllers, and
 * refills the leaves later. One LibraryShelves reads, filters, sorts and groups the measures; each
 * leaf then takes the group filed under its tag and wraps the compatible ones in LibraryItem
 * objects. createLibraryTree hands a single LibraryShelves to all leaves, and
 * LibraryTypeListController::reset walks down the same levels with a fresh one. The branch
 * controllers survive a reset, so only leaf items are replaced. Each list takes over the selection
 * controller of the list above it, which has to happen from the top down.
 */
#include "LibraryTree.hpp"

#include "LocalLibraryView.hpp"
#include "shared_gui_components/measures/MeasureDragData.hpp"

#include <shared_gui_components/BaseApp.hpp>
#include <shared_gui_components/DragService.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/measures/MeasureSources.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/VersionString.hpp>

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QDrag>
#include <QMimeData>

#include <boost/assert.hpp>
#include <boost/optional.hpp>

#include <algorithm>
#include <exception>
#include <functional>

namespace vantora {

namespace {

  const char* const kChannel = "vantora.LocalLibraryController";

  // Tags are matched as QString::compare with Qt::CaseInsensitive matches them.
  QString tagKey(const QString& taxonomyTag) {
    // QHash compares keys exactly, so storing and looking up both have to go through here:
    // "HVAC.Heating" and "hvac.heating" meet on "hvac.heating".
    return taxonomyTag.toCaseFolded();
  }

  // "a/b/", "a/b/." and "a/./b" all name the folder "a/b".
  path normalisedFolder(const path& folder) {
    // Works on the text alone: links are not resolved and the folder need not exist.
    path result = folder.lexically_normal();
    // A bare root such as "/" and an empty path have no relative part, so the loop leaves them as
    // they are.
    while (result.has_relative_path() && (result.filename().empty() || result.filename() == ".")) {
      result = result.parent_path();
    }
    return result;
  }

  // The version range of the measure's first script for us; a measure that
  // names none works with every version.
  bool worksWithThisSdk(const QMXMeasure& measure) {
    const auto& files = measure.files();
    const auto script = std::find_if(files.begin(), files.end(), [](const QMXFileReference& file) {
      return file.usageType() == "script" && file.softwareProgram() == "Vantora";
    });
    if (script == files.end()) {
      return true;
    }
    boost::optional<VersionString> lower = script->minCompatibleVersion();
    const boost::optional<VersionString>& upper = script->maxCompatibleVersion();
    // Only the lower bound has a fallback: with no minimum given, a program version of "3.2.0"
    // makes 3.2.0 the minimum. A missing upper bound stays open.
    if (!lower) {
      try {
        lower = VersionString(script->softwareProgramVersion());
      } catch (const std::exception&) {
        // A version text that is no version sets no bound.
      }
    }
    const VersionString& current = sdkVersion();
    // Both bounds are inclusive: a range of 3.0.0 to 3.5.0 accepts 3.0.0 and 3.5.0 but not 3.5.1.
    return !(lower && *lower > current) && !(upper && *upper < current);
  }

  // Returns a list of its own, which the caller may filter and move from. Without an app it is
  // empty, so the tree still gets its terms, just no measures.
  std::vector<QMXMeasure> managerList(BaseApp* app, LibrarySource source) {
    if (app == nullptr) {
      return {};
    }
    MeasureManager& manager = app->measureManager();
    switch (source) {
      case LibrarySource::QmxLibrary:
        return manager.qmxMeasures();
      case LibrarySource::User:
        return manager.userMeasures();
      case LibrarySource::Combined:
        return manager.combinedMeasures();
    }
    // Reached only by a value outside the three cases; where assertions are off, it counts as an
    // empty list.
    BOOST_ASSERT(false);
    return {};
  }

}  // namespace

// ---------------------------------------------------------------- shelves

LibraryShelves::LibraryShelves(BaseApp* app, LibrarySource source, bool onlyShowModelMeasures)
  : m_userDir(normalisedFolder(userMeasuresDir())) {
  // The user folder is taken once, together with the lists, so one LibraryShelves judges all its
  // measures against the same folder.
  std::vector<QMXMeasure> measures = managerList(app, source);
  if (onlyShowModelMeasures) {
    std::erase_if(measures,
                  [](const QMXMeasure& measure) { return measure.measureType() != MeasureType::ModelMeasure; });
  }
  // std::string compares as unsigned bytes: "Zone" before "attic".
  std::stable_sort(measures.begin(), measures.end(), [](const QMXMeasure& a, const QMXMeasure& b) {
    // The type decides first and the name only within a type. Measures equal in both keep the
    // manager's order, because the sort is stable.
    const int typeA = a.measureType().value();
    const int typeB = b.measureType().value();
    return typeA != typeB ? typeA < typeB : a.name() < b.name();
  });
  // Filing in sorted order leaves each tag's vector sorted too, so the leaves need no sort of
  // their own. The tag is read before push_back moves the measure away.
  for (QMXMeasure& measure : measures) {
    m_byTag[tagKey(QString::fromStdString(measure.taxonomyTag()))].push_back(std::move(measure));
  }
}

const std::vector<QMXMeasure>& LibraryShelves::measuresTagged(const QString& taxonomyTag) const {
  // Gives an unknown tag something lasting to refer to. A found vector lives only as long as this
  // object, so callers must not keep the reference beyond it.
  static const std::vector<QMXMeasure> none;
  const auto it = m_byTag.constFind(tagKey(taxonomyTag));
  return it != m_byTag.constEnd() ? *it : none;
}

bool LibraryShelves::isUserMeasure(const QMXMeasure& measure) const {
  // Without normalising, the parent of "/u/lib/a/" would be "/u/lib/a". Only direct children
  // match: with "/u/lib" as the user folder, "/u/lib/a" is a user measure and "/u/lib/x/a" is not.
  return normalisedFolder(measure.directory()).parent_path() == m_userDir;
}

// ---------------------------------------------------------------- measures

LibraryItem::LibraryItem(const QMXMeasure& measure, LibrarySource source, BaseApp* app)
  : m_measure(measure), m_source(source), m_isCompatible(worksWithThisSdk(measure)), m_app(app) {}

void LibraryItem::dragItem(const VTDragPixmapData& pixmapData) {
  // A type the payload cannot name starts no drag; the exception must not
  // leave a slot.
  QString format;
  try {
    format = MeasureDragData::mimeType(m_measure.measureType());
  } catch (const std::exception& e) {
    logFree(Error, kChannel, "Cannot drag measure '" + m_measure.displayName() + "': " + e.what());
    return;
  }

  // The main widget is the first choice because the sender is a row, which can go when its list is
  // refilled. Called directly and not by a signal, sender() is null and the item itself becomes
  // the parent.
  QObject* parent = m_app != nullptr ? m_app->mainWidget() : nullptr;
  if (parent == nullptr) {
    parent = sender();
  }
  // Qt deletes a drag with a parent when the parent goes; one without is ours.
  auto* drag = new QDrag(parent != nullptr ? parent : this);
  auto* mimeData = new QMimeData();
  // The data holds only the UUID; the measure type travels in the format name, so a drop target
  // can tell it before reading the data.
  mimeData->setData(format, MeasureDragData(m_measure.uuid()).data());
  drag->setMimeData(mimeData);
  drag->setPixmap(pixmapData.pixmap);
  drag->setHotSpot(pixmapData.hotSpot);
  // Only copying is offered: a drop leaves the measure in the library.
  DragService::run(drag, Qt::CopyAction);
}

LibraryListController::LibraryListController(const QString& taxonomyTag, BaseApp* app, LibrarySource source,
                                             bool onlyShowModelMeasures)
  : m_app(app), m_taxonomyTag(taxonomyTag), m_source(source), m_onlyShowModelMeasures(onlyShowModelMeasures) {
  createItems();
}

LibraryListController::LibraryListController(const QString& taxonomyTag, BaseApp* app, LibrarySource source,
                                             bool onlyShowModelMeasures, const LibraryShelves& shelves)
  : m_app(app), m_taxonomyTag(taxonomyTag), m_source(source), m_onlyShowModelMeasures(onlyShowModelMeasures) {
  // The shelves are used during this call and not kept, so they may go once the constructor
  // returns.
  createItems(shelves);
}

QSharedPointer<VTListItem> LibraryListController::itemAt(int i) {
  return i >= 0 && i < count() ? m_items[static_cast<std::size_t>(i)] : nullptr;
}

int LibraryListController::count() {
  return static_cast<int>(m_items.size());
}

void LibraryListController::createItems() {
  // The temporary lives until the inner call returns. This costs one read of the manager per list,
  // which is why a whole tree is filled through the other overload.
  createItems(LibraryShelves(m_app, m_source, m_onlyShowModelMeasures));
}

void LibraryListController::createItems(const LibraryShelves& shelves) {
  // The selection must not outlive the rows it names: a replaced item may
  // live on a while (its row is deleted later) and would still count.
  for (const auto& item : m_items) {
    // This has to come before the clear, while the list still holds the items.
    if (item->isSelected()) {
      item->setSelected(false);
    }
  }
  m_items.clear();
  for (const QMXMeasure& measure : shelves.measuresTagged(m_taxonomyTag)) {
    // A combined list mixes both origins, so each item gets its own; the row's badge depends on
    // it.
    LibrarySource itemSource = m_source;
    if (m_source == LibrarySource::Combined) {
      itemSource = shelves.isUserMeasure(measure) ? LibrarySource::User : LibrarySource::QmxLibrary;
    }
    // The item copies the measure and so outlives the shelves. Its constructor works out the
    // compatibility; an incompatible measure is dropped here and appears neither as a row nor in
    // count().
    auto item = QSharedPointer<LibraryItem>::create(measure, itemSource, m_app);
    if (item->isCompatible()) {
      item->setController(this);
      m_items.push_back(item);
    }
  }
}

// ---------------------------------------------------------------- groups

LibrarySubGroupItem::LibrarySubGroupItem(const QString& name, const QString& taxonomyTag, LibrarySource source,
                                         BaseApp* app, bool onlyShowModelMeasures, const LibraryShelves* shelves)
  : m_name(name),
    m_libraryListController(
      shelves != nullptr
        ? QSharedPointer<LibraryListController>::create(taxonomyTag, app, source, onlyShowModelMeasures, *shelves)
        : QSharedPointer<LibraryListController>::create(taxonomyTag, app, source, onlyShowModelMeasures)) {}

void LibrarySubGroupListController::reset() {
  refill([](LibraryListController& list) { list.createItems(); });
}

void LibrarySubGroupListController::reset(const LibraryShelves& shelves) {
  refill([&shelves](LibraryListController& list) { list.createItems(shelves); });
}

// createItems emits nothing, so the signals are sent from here, after the new rows are in place:
// whoever answers modelReset already sees the new count() and items. Lists of 2, 0 and 3 measures
// report those numbers one by one, then the group reports 5.
void LibrarySubGroupListController::refill(const std::function<void(LibraryListController&)>& fill) {
  int total = 0;
  for (const auto& subGroup : items()) {
    const auto list = subGroup->libraryListController();
    fill(*list);
    emit list->modelReset();
    emit list->countChanged(list->count());
    total += list->count();
  }
  emit libraryItemCountChanged(total);
}

LibraryGroupItem::LibraryGroupItem(const QString& name)
  : m_name(name), m_librarySubGroupListController(QSharedPointer<LibrarySubGroupListController>::create()) {}

LibraryTypeItem::LibraryTypeItem(const QString& name)
  : m_name(name), m_libraryGroupListController(QSharedPointer<LibraryGroupListController>::create()) {}

LibraryTypeListController::LibraryTypeListController(BaseApp* app, LibrarySource source, bool onlyShowModelMeasures)
  : m_app(app), m_source(source), m_onlyShowModelMeasures(onlyShowModelMeasures) {}

void LibraryTypeListController::reset() {
  // Lives through the whole walk, so all leaves show the same state of the manager's lists.
  const LibraryShelves shelves(m_app, m_source, m_onlyShowModelMeasures);
  for (const auto& type : items()) {
    for (const auto& group : type->libraryGroupListController()->items()) {
      group->librarySubGroupListController()->reset(shelves);
    }
  }
}

// ---------------------------------------------------------------- building

QSharedPointer<LibraryTypeListController> createLibraryTree(const QDomDocument& taxonomy, LibrarySource source,
                                                            BaseApp* app, bool onlyShowModelMeasures) {
  auto typeList = QSharedPointer<LibraryTypeListController>::create(app, source, onlyShowModelMeasures);
  auto typeItem = QSharedPointer<LibraryTypeItem>::create(QStringLiteral("Measures"));
  typeList->addItem(typeItem);
  const auto groupList = typeItem->libraryGroupListController();
  // The order matters: a list passes on the controller it has at that moment, so it must have
  // received its own from above before the level below asks for it.
  groupList->setSelectionController(typeList->selectionController());

  // The lists are read once for every leaf.
  const LibraryShelves shelves(app, source, onlyShowModelMeasures);
  for (QDomNode node = taxonomy.documentElement().firstChild(); !node.isNull(); node = node.nextSibling()) {
    const QDomElement groupElement = node.toElement();
    // Looks at direct children only, so the name of a term inside the group is not mistaken for
    // the group's.
    const QString groupName = groupElement.firstChildElement(QStringLiteral("name")).text();
    auto group = QSharedPointer<LibraryGroupItem>::create(groupName);
    groupList->addItem(group);
    const auto subGroupList = group->librarySubGroupListController();
    subGroupList->setSelectionController(groupList->selectionController());

    // Searches all depths, so deeper terms become sub-groups beside the others.
    const QDomNodeList terms = groupElement.elementsByTagName(QStringLiteral("term"));
    for (int i = 0; i < terms.count(); ++i) {
      const QString subGroupName = terms.at(i).toElement().firstChildElement(QStringLiteral("name")).text();
      // Group "HVAC" and term "Heating" give "HVAC.Heating", the form a measure's taxonomy tag
      // must have to be listed here.
      const QString tag = groupName + QLatin1Char('.') + subGroupName;
      auto subGroup =
        QSharedPointer<LibrarySubGroupItem>::create(subGroupName, tag, source, app, onlyShowModelMeasures, &shelves);
      // A term without measures stays in the tree; a reset fills existing leaves only and could
      // not add it later.
      subGroupList->addItem(subGroup);
      // Because the leaf shares the top list's controller, asking the type list for the selection
      // finds a measure chosen under any term.
      subGroup->libraryListController()->setSelectionController(subGroupList->selectionController());
    }
  }
  return typeList;
}

}  // namespace vantora
