/*
 * Builds an editable form for one workspace object: a header, a row for each field that may be
 * shown, a toolbar for extensible groups and nested inspectors for child objects. layoutObject is
 * the entry point; it clears the old rows, has layoutItems create new ones and connects to the
 * object's change and removal signals. Editors carry their field index as a property, and the
 * slots read it from sender() to write back to the object. The inspector with the scroll area also
 * drives two delayed passes, one building children that come near the viewport and one fitting
 * wrapped labels. Changes made elsewhere lead to a queued rebuild, while the inspector's own
 * writes are held back from triggering one.
 */
#include "FieldsGadget.hpp"

#include "ComboHighlightBridge.hpp"
#include "Conversions.hpp"
#include "IGLineEdit.hpp"
#include "IGWidgets.hpp"
#include "ModelEditorResources.hpp"

#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/core/units/UnitConversion.hpp>
#include <roriruveru/core/units/UnitFormatting.hpp>

#include <boost/assert.hpp>

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using vantora::IddField;
using vantora::IddFieldType;
using vantora::toQString;
using vantora::toString;
using vantora::model::AccessPolicy;
using vantora::model::AccessPolicyStore;

namespace {

// Name of the dynamic property that ties an editor to its field. indexOf reads it, so an editor
// must have it set before it is connected to a slot that writes.
const char* kIndexSlot = "indexSlot";

// Child inspectors of about this many pixels are built at once; the others
// when they come near the visible part of the scroll area.
constexpr int kEagerChildrenHeight = 1200;
constexpr int kRowHeightEstimate = 40;
constexpr int kHeaderHeightEstimate = 30;
// These words are stored as the field's value by writeAutomatic and compared without regard to
// case in layoutText, so they are data and must not be translated.
const char* kAutosize = "Autosize";
const char* kAutocalculate = "Autocalculate";

// Editor input for reals: sign, digits, one point, an exponent.
const char* kRealPattern = "-?[0-9]*\\.?[0-9]*([eE][-+]?[0-9]*)?";

// Everything up to and including the first '!' is the comment marker.
QString commentText(const std::string& comment) {
  // Without a marker the whole text is kept. "! Zone name" gives " Zone name" with its leading
  // space, and "a!b!c" gives "b!c".
  QString text = toQString(comment);
  const auto marker = text.indexOf(QLatin1Char('!'));
  return marker < 0 ? text : text.mid(marker + 1);
}

// SI and IP unit texts of a real field whose units do not depend on another
// field; empty otherwise.
struct FieldUnits
{
  std::string si;
  std::string ip;
};

// A field that has no units at all still gives a value, with two empty strings. nullopt is kept
// for units that follow another field, and displayValue and writeValue then leave the text
// unconverted.
std::optional<FieldUnits> fixedUnits(const IddField& field) {
  if (field.unitsBasedOnOtherField()) {
    return std::nullopt;
  }
  return FieldUnits{field.unitsText(false).value_or(std::string()), field.unitsText(true).value_or(std::string())};
}

// Rounds toward zero into the int range.
int toInt(double value) {
  // Converting a double outside the int range is undefined, so the clamp comes before the cast.
  // 2.9 gives 2, -2.9 gives -2 and 1e12 gives 2147483647.
  const double clamped = std::clamp(std::trunc(value), static_cast<double>(std::numeric_limits<int>::min()),
                                    static_cast<double>(std::numeric_limits<int>::max()));
  return static_cast<int>(clamped);
}

// Falls back to 0 when the property is missing, and 0 is also the index of the first field. The
// value -1 marks the header comment, which belongs to no field.
int indexOf(const QObject* editor) {
  bool ok = false;
  const int index = editor ? editor->property(kIndexSlot).toInt(&ok) : 0;
  return ok ? index : 0;
}

}  // namespace

// The top inspector: it owns a scroll area and shows nothing until layoutObject is called. The
// other constructors leave m_scroll unset, and the code tests that pointer to tell a top inspector
// from a nested one.
InspectorGadget::InspectorGadget(QWidget* parent, int indent, ComboHighlightBridge* bridge)
  : QWidget(parent), m_indent(indent), m_bridge(bridge) {
  registerModelEditorResources();
  setContentsMargins(0, 0, 0, 0);
  m_layout = new QVBoxLayout(this);
  m_layout->setSpacing(0);
  m_layout->setContentsMargins(0, 0, 0, 0);

  m_scroll = new QScrollArea(this);
  m_scroll->setWidgetResizable(true);
  m_scroll->setFrameStyle(0);
  m_layout->addWidget(m_scroll);
  // Resize and Show of the viewport arrive in eventFilter. Show matters because
  // buildVisibleChildren gives up while the inspector is not visible.
  m_scroll->viewport()->installEventFilter(this);
  connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
          &InspectorGadget::scheduleVisibleChildren);

  connect(this, &InspectorGadget::toggleUnitsClicked, this, &InspectorGadget::toggleUnits);
  connect(this, &InspectorGadget::workspaceObjectRemoved, this, &InspectorGadget::onWorkspaceObjectRemoved);
}

// Passes no budget, so this inspector and the children below it are built at once, without
// placeholders.
InspectorGadget::InspectorGadget(const vantora::WorkspaceObject& object, int indent, ComboHighlightBridge* bridge,
                                 bool showComments, bool showAllFields, bool recursive, bool locked, int unitSystem)
  : InspectorGadget(object, indent, bridge, showComments, showAllFields, recursive, locked, unitSystem, nullptr) {}

// Used by layoutItems for child inspectors. The widget starts without a parent and gets one when
// it is added to the rows; clear and the destructor look at that parent to decide who deletes it.
InspectorGadget::InspectorGadget(const vantora::WorkspaceObject& object, int indent, ComboHighlightBridge* bridge,
                                 bool showComments, bool showAllFields, bool recursive, bool locked, int unitSystem,
                                 std::shared_ptr<int> eagerBudget)
  : QWidget(nullptr),
    m_indent(indent),
    m_bridge(bridge),
    m_showComments(showComments),
    m_showAllFields(showAllFields),
    m_recursive(recursive),
    m_unitSystem(unitSystem),
    m_eagerBudget(std::move(eagerBudget)) {
  registerModelEditorResources();
  setContentsMargins(0, 0, 0, 0);
  m_layout = new QVBoxLayout(this);
  m_layout->setSpacing(0);
  m_layout->setContentsMargins(0, 0, 0, 0);

  connect(this, &InspectorGadget::toggleUnitsClicked, this, &InspectorGadget::toggleUnits);
  connect(this, &InspectorGadget::workspaceObjectRemoved, this, &InspectorGadget::onWorkspaceObjectRemoved);

  // The budget is a pixel count shared through the pointer with the other children under the same
  // top inspector, so its value depends on what was built before this one.
  if (m_eagerBudget && *m_eagerBudget <= 0) {
    // Out of sight for now: a placeholder of about the size it will have,
    // built when it scrolls into view.
    m_deferred = DeferredLayout{object, recursive, locked};
    setMinimumHeight(estimatedHeight(object));
    return;
  }
  // Charged before layoutObject runs, because nested children are created in there and draw on the
  // same count. With children of 10 fields (430 pixels each), 1200 falls to 770, 340 and -90, so
  // three are built and the fourth becomes a placeholder.
  if (m_eagerBudget) {
    *m_eagerBudget -= estimatedHeight(object);
  }
  layoutObject(object, false, recursive, locked, false);
}

InspectorGadget::~InspectorGadget() {
  // No object signal may reach a half-destroyed inspector.
  disconnectAllSignals();
  // Children set aside by a non-recursive clear have no parent to delete them.
  for (auto& [object, child] : m_childGadgets) {
    if (!child->parent()) {
      delete child;
    }
  }
  m_childGadgets.clear();
}

// The removal signal is forwarded to this class's own workspaceObjectRemoved signal, which the
// constructors connect to onWorkspaceObjectRemoved. A signal added here must be added to
// disconnectSignalsAndSlots as well.
void InspectorGadget::connectSignalsAndSlots() {
  if (!m_workspaceObj) {
    return;
  }
  auto impl = m_workspaceObj->getImpl();
  impl->onChange.connect<&InspectorGadget::onWorkspaceObjectChanged>(this);
  impl->onRemoveFromWorkspace.connect<&InspectorGadget::workspaceObjectRemoved>(this);
}

void InspectorGadget::disconnectSignalsAndSlots() {
  if (!m_workspaceObj) {
    return;
  }
  auto impl = m_workspaceObj->getImpl();
  impl->onChange.disconnect<&InspectorGadget::onWorkspaceObjectChanged>(this);
  impl->onRemoveFromWorkspace.disconnect<&InspectorGadget::workspaceObjectRemoved>(this);
}

// Shows the object, rebuilding the rows only if needed. With force false, the same object and
// unchanged lock and child settings, the present rows stay. The recursive flag says whether child
// inspectors are thrown away or reused.
void InspectorGadget::layoutObject(const vantora::WorkspaceObject& object, bool force, bool recursive, bool locked,
                                   bool hideChildren) {
  disconnectSignalsAndSlots();
  // Lock state and child visibility are worked into the widgets when they are created, so a change
  // in either can only be shown by building the rows again.
  if (locked != m_lastLocked || hideChildren != m_lastHideChildren) {
    m_lastLocked = locked;
    m_lastHideChildren = hideChildren;
    force = true;
  }
  if (m_workspaceObj) {
    // The cached children belong to the previous object, so they must go even if the caller asked
    // to keep them.
    if (object.handle() != m_workspaceObj->handle()) {
      recursive = true;
    } else if (!force) {
      // The connections were dropped at the top of the method and have to be restored before
      // leaving early.
      connectSignalsAndSlots();
      return;
    }
    // rebuild passes *m_workspaceObj itself as the argument, so clear must leave m_workspaceObj
    // alone; resetting it there would leave object dangling.
    clear(recursive);
  }
  m_workspaceObj = object;

  // Remembered so that IGvalueChanged can tell an edit of the name field and emit nameChanged.
  m_hasName = object.name(false).has_value();
  m_nameIndex = m_hasName ? object.iddObject().nameFieldIndex() : std::nullopt;

  m_rows = new IGWidget(this);
  m_rows->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
  m_rows->setContentsMargins(0, 0, 0, 0);
  m_rows->setObjectName("IG");
  auto* rowsLayout = new QVBoxLayout(m_rows);
  rowsLayout->setSpacing(0);
  rowsLayout->setContentsMargins(0, 0, 0, 0);
  // Must be set before layoutItems, which uses it for access levels, for the toolbar and for the
  // lock state handed to children.
  m_locked = locked;

  layoutItems(rowsLayout, m_rows, hideChildren);

  if (m_scroll) {
    m_scroll->setWidget(m_rows);
  } else {
    m_layout->addWidget(m_rows);
  }
  // Rows handed to a scroll area that is already on screen stay hidden until they are shown
  // explicitly.
  m_rows->show();
  connectSignalsAndSlots();
  // Returns at once in a nested inspector, which has no scroll area. The label fit below instead
  // looks upward for the top inspector.
  scheduleVisibleChildren();
  scheduleLabelFit();
}

// A rough height from the number of fields the object holds, leaving out its children and ignoring
// hidden fields. 10 fields give 30 + 40 * 10 = 430 pixels.
int InspectorGadget::estimatedHeight(const vantora::WorkspaceObject& object) {
  return kHeaderHeightEstimate + kRowHeightEstimate * static_cast<int>(object.numFields());
}

bool InspectorGadget::hasDeferredLayout() const {
  return m_deferred.has_value();
}

// Turns a placeholder into a real inspector. Its shared budget is normally used up by then, so its
// own children become placeholders too and are built by later passes.
void InspectorGadget::buildDeferred() {
  if (!m_deferred) {
    return;
  }
  // Copied because the reset destroys the stored object, which layoutObject still needs by
  // reference.
  const DeferredLayout deferred = *m_deferred;
  m_deferred.reset();
  // Drops the height reserved for the placeholder, so the real rows decide the size.
  setMinimumHeight(0);
  // A null handle means there is no longer an object to show, and the inspector stays empty.
  if (!deferred.object.handle().isNull()) {
    layoutObject(deferred.object, false, deferred.recursive, deferred.locked, false);
  }
}

// Scrolling and resizing call this many times in a row; the flag folds the calls into one pass,
// run once control returns to the event loop.
void InspectorGadget::scheduleVisibleChildren() {
  if (!m_scroll || m_visibleChildrenScheduled) {
    return;
  }
  m_visibleChildrenScheduled = true;
  QTimer::singleShot(0, this, &InspectorGadget::buildVisibleChildren);
}

void InspectorGadget::buildVisibleChildren() {
  // Cleared first, so that the call at the end of this method can schedule another pass.
  m_visibleChildrenScheduled = false;
  if (!m_scroll || !m_rows || !isVisible()) {
    return;
  }
  // Positions are known once the pending layouts have run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QWidget* viewport = m_scroll->viewport();
  // Children are built half a viewport ahead in both directions, so a viewport 600 pixels high
  // covers a band of 1200.
  const int margin = viewport->height() / 2;
  const QRect near = viewport->rect().adjusted(0, -margin, 0, margin);
  bool built = false;
  // Walks down the tree of inspectors with an explicit stack. Only children that are already built
  // and touch the band are searched further.
  std::vector<InspectorGadget*> pending{this};
  while (!pending.empty()) {
    InspectorGadget* gadget = pending.back();
    pending.pop_back();
    for (auto& [object, child] : gadget->m_childGadgets) {
      // Children set aside by a non-recursive clear are still in the map but not under the
      // viewport, and mapTo needs a real ancestor.
      if (!viewport->isAncestorOf(child) || child->isHidden()) {
        continue;
      }
      // Nested inspectors lie inside their parent's rows, so a child outside the band is skipped
      // with everything below it.
      if (!QRect(child->mapTo(viewport, QPoint(0, 0)), child->size()).intersects(near)) {
        continue;
      }
      if (child->hasDeferredLayout()) {
        // Adds entries to the child's own map, not to the one being iterated. The new nested
        // children are left for the next pass, since they have no positions yet.
        child->buildDeferred();
        built = true;
      } else {
        pending.push_back(child);
      }
    }
  }
  // What was built moves the others; look again once it is laid out.
  if (built) {
    // The passes come to an end because each one either builds at least one placeholder or
    // schedules nothing.
    scheduleVisibleChildren();
  }
}

// Starts with this inspector itself, then climbs the parent widgets. It returns null for a nested
// inspector that has not been added to any rows yet.
InspectorGadget* InspectorGadget::scrollingGadget() {
  for (QWidget* widget = this; widget; widget = widget->parentWidget()) {
    auto* gadget = qobject_cast<InspectorGadget*>(widget);
    if (gadget && gadget->m_scroll) {
      return gadget;
    }
  }
  return nullptr;
}

void InspectorGadget::scheduleLabelFit() {
  // A child not yet in its parent's rows is fitted when the parent lays out.
  InspectorGadget* top = scrollingGadget();
  if (!top || top->m_labelFitScheduled) {
    return;
  }
  // The flag lives on the top inspector, so a whole tree of nested layouts leads to a single fit.
  top->m_labelFitScheduled = true;
  QTimer::singleShot(0, top, &InspectorGadget::fitLabels);
}

// Gives wrapped labels a width limit taken from the viewport and then the height that width needs.
// It covers nested inspectors as well, because findChildren searches the whole tree under m_rows.
void InspectorGadget::fitLabels() {
  m_labelFitScheduled = false;
  if (!m_scroll || !m_rows) {
    return;
  }
  // Positions are known once the pending layouts have run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const int visibleWidth = m_scroll->viewport()->width();
  for (QLabel* label : m_rows->findChildren<QLabel*>()) {
    if (!label->wordWrap()) {
      continue;
    }
    // Measured from the left edge of the rows, so indentation counts. In a 300 pixel viewport with
    // left 10 and right margin 10 the label gets 280 pixels, or 320 if its minimum hint asks for
    // that.
    const int left = label->mapTo(m_rows, QPoint(0, 0)).x();
    const QLayout* rowLayout = label->parentWidget() ? label->parentWidget()->layout() : nullptr;
    const int rightMargin = rowLayout ? rowLayout->contentsMargins().right() : 0;
    // A word longer than the view still shows whole; the view scrolls to it.
    const int width = std::max(visibleWidth - left - rightMargin, label->minimumSizeHint().width());
    label->setMaximumWidth(width);
    // The row asks for the label's height at the row's width, which may be
    // wider than the label now is.
    label->setMinimumHeight(label->heightForWidth(width));
  }
}

// Only watches: the event goes on to the base class and still reaches the viewport.
bool InspectorGadget::eventFilter(QObject* watched, QEvent* event) {
  if (m_scroll && watched == m_scroll->viewport()
      && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
    scheduleVisibleChildren();
    scheduleLabelFit();
  }
  return QWidget::eventFilter(watched, event);
}

void InspectorGadget::setUnitSystem(int unitSystem) {
  // A copy, so the object handed to layoutObject does not depend on the member that layoutObject
  // assigns.
  const auto object = m_workspaceObj;
  m_unitSystem = unitSystem;
  if (object) {
    // Child inspectors hold their own unit system from construction, so they are dropped here and
    // created again in the new one.
    clear(true);
    layoutObject(*object, true, true, m_lastLocked, m_lastHideChildren);
  }
}

// The unit system is compared with 1 throughout: 1 shows IP units and other values show SI.
void InspectorGadget::toggleUnits(bool displayIP) {
  setUnitSystem(displayIP ? 1 : 0);
}

// Lays out the same object again with the last lock and child settings. With recursive false the
// child inspectors survive and move to the new rows.
void InspectorGadget::rebuild(bool recursive) {
  if (m_workspaceObj) {
    layoutObject(*m_workspaceObj, true, recursive, m_lastLocked, m_lastHideChildren);
  }
}

// Takes the rows down but keeps m_workspaceObj. With recursive true the child inspectors go too;
// otherwise they stay in the map without a parent, so that layoutItems can put them back.
void InspectorGadget::clear(bool recursive) {
  disconnectSignalsAndSlots();
  // No rows means there is nothing to take down, so a second call in a row only disconnects.
  if (!m_rows) {
    return;
  }
  for (auto it = m_childGadgets.begin(); it != m_childGadgets.end();) {
    InspectorGadget* child = it->second;
    if (recursive) {
      // Children in the rows go with them; children set aside earlier go now.
      if (!child->parent()) {
        delete child;
      }
      // A child still in the rows is deleted later along with them, so its pointer is dropped now,
      // before it can dangle.
      it = m_childGadgets.erase(it);
    } else {
      // Kept for the next layout, which adds it to the new rows.
      child->setParent(nullptr);
      ++it;
    }
  }

  // The rows may go while one of their own signals is being delivered (the
  // extensible toolbar's buttons rebuild the inspector), so they are deleted
  // later; until then nothing they send reaches this inspector.
  for (QObject* editor : m_rows->findChildren<QObject*>()) {
    QObject::disconnect(editor, nullptr, this, nullptr);
  }
  // Takes ownership back from the scroll area, which would otherwise delete the rows itself when
  // given the next widget.
  if (m_scroll) {
    m_scroll->takeWidget();
  }
  m_rows->hide();
  m_rows->setParent(nullptr);
  m_rows->deleteLater();
  // buildVisibleChildren and fitLabels may still be queued; they test this pointer and do nothing.
  m_rows = nullptr;
}

// Fills the rows from top to bottom: header, the fields the object holds, the toolbar, the defined
// fields it does not hold yet if those are wanted, and last the child inspectors.
void InspectorGadget::layoutItems(QVBoxLayout* layout, QWidget* parent, bool hideChildren) {
  const vantora::WorkspaceObject& object = *m_workspaceObj;
  const vantora::IddObject iddObject = object.iddObject();

  auto* outer = new QHBoxLayout();
  outer->setSpacing(0);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* rows = new QVBoxLayout();
  rows->setSpacing(0);
  rows->setContentsMargins(0, 0, 0, 0);
  outer->addLayout(rows);
  layout->addLayout(outer);

  layoutHeader(rows, parent, commentText(object.comment()));

  const AccessPolicy* policy = AccessPolicyStore::instance().getPolicy(object.iddObjectType());
  // Locking the inspector turns FREE into LOCKED and leaves the other levels alone, so a hidden
  // field stays hidden. Without a policy for the type, fields count as FREE.
  const auto levelOf = [this, policy](unsigned index) {
    const AccessPolicy::ACCESS_LEVEL level = policy ? policy->getAccess(index) : AccessPolicy::FREE;
    return (level == AccessPolicy::FREE && m_locked) ? AccessPolicy::LOCKED : level;
  };

  for (unsigned i = 0; i < object.numFields(); ++i) {
    const auto field = iddObject.getField(i);
    if (!field) {
      continue;
    }
    const QString comment = commentText(object.fieldComment(i, true).value_or(std::string()));
    const QString value = toQString(object.getString(i, true, false).value_or(std::string()));
    parseItem(rows, parent, *field, toQString(field->name()), value, levelOf(i), static_cast<int>(i), comment, true);
  }

  bool showToolBar = true;
  // With a policy, the toolbar appears only if some field of the first extensible group may be
  // seen. With 5 defined fields and groups of 3 it looks at indexes 5, 6 and 7.
  if (policy) {
    const unsigned first = iddObject.numFields();
    const auto groupSize = iddObject.extensibleGroupSize();
    showToolBar = false;
    for (unsigned i = first; i < first + groupSize; ++i) {
      if (policy->getAccess(i) != AccessPolicy::HIDDEN) {
        showToolBar = true;
        break;
      }
    }
  }
  if (showToolBar) {
    createExtensibleToolBar(rows, parent);
  }

  if (m_showAllFields) {
    // If the object holds 4 of 6 defined fields, indexes 4 and 5 get empty rows marked as not
    // existing. Writing to one makes the object longer, and IGvalueChanged then queues a rebuild.
    for (unsigned i = object.numNonextensibleFields(); i < iddObject.numFields(); ++i) {
      const auto field = iddObject.getField(i);
      if (field) {
        parseItem(rows, parent, *field, toQString(field->name()), QString(), levelOf(i), static_cast<int>(i), QString(),
                  false);
      }
    }
  }

  if (!hideChildren) {
    // A top inspector in a scroll area starts a screenful of eager children;
    // nested ones share their top's budget.
    std::shared_ptr<int> childBudget = m_eagerBudget;
    // Each layout of the top inspector starts a fresh budget. Below an inspector made without one
    // the pointer stays null and nothing is put off.
    if (m_scroll) {
      childBudget = std::make_shared<int>(kEagerChildrenHeight);
    }
    if (const auto parentObject = object.optionalCast<vantora::model::ParentObject>()) {
      for (const vantora::model::ModelObject& child : parentObject->children()) {
        // Kept by a non-recursive clear. Reusing it keeps its state, such as rows that were
        // already built, instead of starting from a placeholder.
        const auto cached = m_childGadgets.find(child);
        if (cached != m_childGadgets.end()) {
          rows->addWidget(cached->second);
          continue;
        }
        // Built once, in this inspector's units; in a scroll area only what
        // fills a screen at once, the rest when it scrolls into view.
        auto* gadget =
          new InspectorGadget(child, m_indent, m_bridge, m_recursive ? m_showComments : false,
                              m_recursive ? m_showAllFields : true, m_recursive, m_locked, m_unitSystem, childBudget);
        // Adding the child gives it the rows as parent, which from then on decides its lifetime.
        // When m_recursive is off, the child was created with comments hidden and all fields
        // shown, whatever this inspector's own settings are.
        rows->addWidget(gadget);
        m_childGadgets.emplace(child, gadget);
      }
    }
  }

  if (m_addStretch) {
    layout->addStretch();
  }
}

void InspectorGadget::layoutHeader(QVBoxLayout* layout, QWidget* parent, const QString& comment) {
  auto* frame = new QFrame(parent);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->setObjectName("IGHeader");
  auto* line = new QHBoxLayout(frame);
  line->setSpacing(0);
  line->setContentsMargins(0, 0, 0, 0);

  auto* label = new QLabel(toQString(m_workspaceObj->iddObject().displayName()), frame);
  label->setObjectName("IGHeader");
  label->setStyleSheet("font: bold");
  // A type name longer than the column wraps; the label takes the row's
  // width, so a shorter one stays on one line.
  label->setWordWrap(true);
  line->addWidget(label, 1);
  line->addStretch();
  layout->addWidget(frame);

  auto* commentEdit = new QLineEdit(comment, parent);
  // -1 makes IGcommentChanged write the object's comment instead of a field's.
  commentEdit->setProperty(kIndexSlot, -1);
  commentEdit->setObjectName("IDFHeaderComment");
  connect(commentEdit, &QLineEdit::textEdited, this, &InspectorGadget::IGcommentChanged);
  layout->addWidget(commentEdit);
  commentEdit->setHidden(!m_showComments);
}

// Chooses the kind of editor by field type. The exists flag is false for a field that is defined
// but not yet held by the object, and hidden fields get no row.
void InspectorGadget::parseItem(QVBoxLayout* layout, QWidget* parent, const IddField& field, const QString& name,
                                const QString& value, AccessPolicy::ACCESS_LEVEL level, int index,
                                const QString& comment, bool exists) {
  // Ports belong to the loop editing: the model refuses them here anyway.
  if (level == AccessPolicy::HIDDEN || field.isPort()) {
    return;
  }
  switch (field.type().value()) {
    case IddFieldType::UnknownType:
    case IddFieldType::AlphaType:
    case IddFieldType::ExternalListType:
      layoutText(layout, parent, field, level, name, value, index, comment, exists, false, false);
      break;
    case IddFieldType::IntegerType:
      layoutText(layout, parent, field, level, name, value, index, comment, exists, true, false);
      break;
    case IddFieldType::RealType:
      // Real values are shown in the chosen unit system. A field that does not exist yet has
      // nothing to convert and keeps the empty text.
      layoutText(layout, parent, field, level, name, exists ? displayValue(static_cast<unsigned>(index)) : value,
                 index, comment, exists, true, true);
      break;
    case IddFieldType::ChoiceType:
    case IddFieldType::ObjectListType:
      // A locked choice becomes a disabled line edit, so layoutComboBox only ever builds editable
      // rows and can ignore the level.
      if (level == AccessPolicy::LOCKED) {
        layoutText(layout, parent, field, level, name, value, index, comment, exists, false, false);
      } else {
        layoutComboBox(layout, parent, field, level, name, value, index, comment, exists);
      }
      break;
    // These types get no row at all.
    case IddFieldType::NodeType:
    case IddFieldType::URLType:
    case IddFieldType::HandleType:
      break;
    default:
      // The enumeration cannot name a value outside its table, so report the number.
      vantora::logFree(vantora::Error, "InspectorGadget",
                       "InspectorGadget::parseItem has failed, unknown IddFieldType "
                         + std::to_string(static_cast<int>(field.type().value())));
      break;
  }
}

// The text an editor should show for a field. The stored text is returned unchanged in SI, for
// fields other than reals, for units that follow another field, for text that gives no number and
// when no conversion is found.
QString InspectorGadget::displayValue(unsigned index) const {
  const QString stored = toQString(m_workspaceObj->getString(index, true, false).value_or(std::string()));
  const auto field = m_workspaceObj->iddObject().getField(index);
  if (m_unitSystem != 1 || !field || field->type() != IddFieldType::RealType) {
    return stored;
  }
  const auto units = fixedUnits(*field);
  const auto value = m_workspaceObj->getDouble(index, true);
  if (!units || !value) {
    return stored;
  }
  // A stored 10 in m with ft as the IP unit shows as about 32.8084.
  const auto ip = vantora::convert(*value, units->si, units->ip);
  // 15 digits: what a double holds exactly, without the noise of the last two.
  return ip ? QString::asprintf("%.*g", 15, *ip) : stored;
}

// Builds a row with a line edit. The number flag adds a validator and a units label, and real,
// looked at only together with number, picks decimal input with units over whole numbers.
void InspectorGadget::layoutText(QVBoxLayout* layout, QWidget* parent, const IddField& field,
                                 AccessPolicy::ACCESS_LEVEL level, const QString& name, const QString& value, int index,
                                 const QString& comment, bool exists, bool number, bool real) {
  auto* frame = new QFrame(parent);
  auto* rowLayout = new QVBoxLayout(frame);
  auto* label = new QLabel(name, frame);
  label->setWordWrap(true);
  rowLayout->addWidget(label);

  const bool locked = level == AccessPolicy::LOCKED;
  auto* edit = new IGLineEdit(value, this, parent);
  edit->setProperty(kIndexSlot, index);
  auto* commentEdit = new QLineEdit(comment, parent);
  commentEdit->setProperty(kIndexSlot, index);
  // A locked row is both disabled and left unconnected, so nothing from it can reach the object.
  if (!locked) {
    connect(edit, &QLineEdit::editingFinished, edit, &IGLineEdit::editDone);
    connect(edit, &IGLineEdit::newValue, this, &InspectorGadget::IGvalueChanged);
    connect(commentEdit, &QLineEdit::textEdited, this, &InspectorGadget::IGcommentChanged);
  } else {
    edit->setEnabled(false);
    commentEdit->setEnabled(false);
  }

  if (!number) {
    rowLayout->addWidget(edit);
  } else {
    auto* unitsLabel = new QLabel(parent);
    if (real) {
      const auto units = fixedUnits(field);
      const std::string siUnits = units ? units->si : std::string();
      const std::string displayUnits = units ? (m_unitSystem == 1 ? units->ip : units->si) : std::string();
      edit->setValidator(new QRegularExpressionValidator(QRegularExpression(kRealPattern), edit));

      // Bounds and default are SI; the editor holds display units.
      const auto toDisplay = [&](double si) -> std::optional<double> {
        // In SI the bounds are used as they are. In IP a bound without a conversion gives no value
        // and is then left off, instead of being compared in the wrong unit.
        if (m_unitSystem != 1) {
          return si;
        }
        return vantora::convert(si, siUnits, displayUnits);
      };
      const double nudge = std::ldexp(1.0, -52);
      if (const auto min = field.minBoundValue()) {
        if (const auto shown = toDisplay(*min)) {
          edit->setMin(field.isMinBoundExclusive() ? *shown + nudge : *shown);
        }
      }
      if (const auto max = field.maxBoundValue()) {
        if (const auto shown = toDisplay(*max)) {
          edit->setMax(field.isMaxBoundExclusive() ? *shown - nudge : *shown);
        }
      }
      if (const auto defaultValue = field.defaultDoubleValue()) {
        if (const auto shown = toDisplay(*defaultValue)) {
          edit->setDefault(*shown);
        }
      }

      QString unitsText = toQString(vantora::formatUnitString(displayUnits, vantora::DocumentFormat::XHTML));
      if (unitsText == QLatin1String("m(m<sup>2</sup>)")) {
        unitsText = QStringLiteral("cm<sup>2</sup>");
      }
      unitsLabel->setTextFormat(Qt::RichText);
      unitsLabel->setText(unitsText);
    } else {
      auto* validator = new QIntValidator(edit);
      // QIntValidator works on ints while the field's bounds are doubles, so toInt also cuts off
      // bounds beyond the int range.
      if (const auto min = field.minBoundValue()) {
        validator->setBottom(toInt(*min));
      }
      if (const auto max = field.maxBoundValue()) {
        validator->setTop(toInt(*max));
      }
      edit->setValidator(validator);
    }

    const bool autosizable = field.isAutosizable();
    if (autosizable || field.isAutocalculatable()) {
      const char* word = autosizable ? kAutosize : kAutocalculate;
      auto* hardSized = new QRadioButton(tr("Hard Sized"), parent);
      auto* automatic = new QRadioButton(autosizable ? tr("Autosized") : tr("Autocalculate"), parent);
      // writeAutomatic finds the field through this property. The hard sized button needs none, as
      // it only talks to the line edit.
      automatic->setProperty(kIndexSlot, index);
      if (locked) {
        hardSized->setEnabled(false);
        automatic->setEnabled(false);
      }
      const auto defaultText = field.defaultValue();
      // An empty field whose default is the word behaves as automatic, so it is shown that way
      // too. The comparison ignores case, so a stored "autosize" matches.
      const bool isAutomatic = value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0
                               || (value.isEmpty() && defaultText && vantora::istringEqual(*defaultText, word));
      if (isAutomatic) {
        // The starting state is set before the toggled signals are connected below, so building
        // the row writes nothing to the object.
        automatic->setChecked(true);
        edit->setText(QString());
        edit->setEnabled(false);
      } else {
        hardSized->setChecked(true);
        // A locked field stays read-only whatever its sizing.
        edit->setEnabled(!locked);
      }
      auto* automaticLabel = new QLabel(QString::fromLatin1(word), parent);
      automaticLabel->setEnabled(false);

      auto* first = new QHBoxLayout();
      first->addWidget(hardSized);
      first->addWidget(edit);
      first->addWidget(unitsLabel);
      auto* second = new QHBoxLayout();
      second->addWidget(automatic);
      second->addWidget(automaticLabel);
      // The layouts move both buttons into this row's frame. Radio buttons exclude each other
      // among siblings, so each row has its own pair.
      rowLayout->addLayout(first);
      rowLayout->addLayout(second);

      // Switching between the two buttons enables or disables the edit from here on. This comes
      // after the state set above.
      connect(hardSized, &QRadioButton::toggled, edit, &QWidget::setEnabled);
      connect(hardSized, &QRadioButton::clicked, edit, &IGLineEdit::hardsizeClicked);
      connect(automatic, &QRadioButton::toggled, this,
              autosizable ? &InspectorGadget::IGautosize : &InspectorGadget::IGautocalculate);
    } else {
      auto* line = new QHBoxLayout();
      line->addWidget(edit);
      line->addWidget(unitsLabel);
      rowLayout->addLayout(line);
    }
  }

  commentEdit->setObjectName("IDFcomment");
  rowLayout->addWidget(commentEdit);
  commentEdit->setHidden(!m_showComments);

  if (exists) {
    frame->setObjectName("IGRow");
  } else {
    frame->setObjectName("IGRowDisabled");
    // A field the object does not hold yet can still be filled in unless it is locked; the object
    // name lets a style sheet tell such a row apart.
    frame->setEnabled(!locked);
  }
  layout->addWidget(frame);
}

// Builds a row with a drop-down. The choices are the field's keys or, for a field that refers to
// other objects, the names of the objects in the workspace that belong to its reference lists.
void InspectorGadget::layoutComboBox(QVBoxLayout* layout, QWidget* parent, const IddField& field,
                                     AccessPolicy::ACCESS_LEVEL /*level*/, const QString& name, const QString& value,
                                     int index, const QString& comment, bool exists) {
  auto* frame = new QFrame(parent);
  auto* rowLayout = new QVBoxLayout(frame);
  auto* label = new QLabel(name, frame);
  label->setWordWrap(true);

  auto* combo = new IGComboBox(parent);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);

  QStringList items;
  if (field.objectLists().empty() || !m_workspaceObj || m_workspaceObj->handle().isNull()) {
    for (const vantora::IddKey& key : field.keys()) {
      items << toQString(key.name());
    }
  } else {
    std::vector<std::string> names;
    const vantora::Workspace workspace = m_workspaceObj->workspace();
    for (const std::string& list : field.objectLists()) {
      for (const vantora::WorkspaceObject& candidate : workspace.getObjectsByReference(list)) {
        names.push_back(candidate.nameString());
      }
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return vantora::istringLess(a, b); });
    for (const std::string& candidate : names) {
      items << toQString(candidate);
    }
  }
  // The blank entry lets the user clear an optional field: picking it sends an empty text, which
  // writeValue stores as "". It also matches a field that is empty now.
  if (!field.isRequired()) {
    items.prepend(QString());
  }
  combo->addItems(items);

  // The first match without regard to case wins, so a stored "yes" selects "Yes".
  int current = -1;
  for (int i = 0; i < items.size(); ++i) {
    if (items[i].compare(value, Qt::CaseInsensitive) == 0) {
      current = i;
      break;
    }
  }
  if (current < 0) {
    // The stored value is none of the choices: the first one stands in
    // until the user picks one.
    current = 0;
    connect(combo, &QComboBox::currentTextChanged, this, &InspectorGadget::IGdefaultRemoved);
  }
  // Set before the connection to IGvalueChanged, which needs it to know the field.
  combo->setProperty(kIndexSlot, index);
  if (m_bridge) {
    connect(combo, &QComboBox::textHighlighted, m_bridge, &ComboHighlightBridge::highlighted);
    connect(combo, &QComboBox::textActivated, m_bridge, &ComboHighlightBridge::activated);
  }
  // The selection comes before the connection below, so showing the current value is not taken for
  // an edit and written back.
  combo->setCurrentIndex(current);
  connect(combo, &QComboBox::currentTextChanged, this, &InspectorGadget::IGvalueChanged);

  rowLayout->addWidget(label);
  rowLayout->addWidget(combo);

  auto* commentEdit = new QLineEdit(comment, parent);
  commentEdit->setProperty(kIndexSlot, index);
  commentEdit->setObjectName("IDFcomment");
  connect(commentEdit, &QLineEdit::textEdited, this, &InspectorGadget::IGcommentChanged);
  rowLayout->addWidget(commentEdit);
  commentEdit->setHidden(!m_showComments);

  frame->setObjectName(exists ? "IGRow" : "IGRowDisabled");
  frame->setEnabled(true);
  layout->addWidget(frame);
}

// Does nothing for an object without extensible groups or for a locked inspector, so the caller
// need not check.
void InspectorGadget::createExtensibleToolBar(QVBoxLayout* layout, QWidget* parent) {
  if (!m_workspaceObj->iddObject().isExtensible() || m_locked) {
    return;
  }
  auto* frame = new QFrame(parent);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->setObjectName("IGRow");
  auto* line = new QHBoxLayout(frame);
  line->setSpacing(0);
  line->setContentsMargins(0, 0, 0, 0);
  line->addSpacing(10);
  // Wrapped rather than widening a narrow inspector.
  auto* label = new QLabel(tr("Add/Remove Extensible Groups"), frame);
  label->setWordWrap(true);
  line->addWidget(label, 1);

  auto* add = new QPushButton(QIcon(":/images/edit_add.png"), QString(), frame);
  add->setStyleSheet(" margin: 0px; border: 0px;");
  auto* remove = new QPushButton(QIcon(":/images/edit_remove.png"), QString(), frame);
  remove->setStyleSheet(" margin: 0px; border: 0px;");
  // With 5 non-extensible fields and 8 held there is something to remove; with 5 held there is
  // not. The slots rebuild the rows after each click, which refreshes this state.
  remove->setEnabled(m_workspaceObj->numFields() > m_workspaceObj->numNonextensibleFields());
  line->addWidget(add);
  line->addWidget(remove);
  connect(add, &QPushButton::clicked, this, &InspectorGadget::addExtensible);
  connect(remove, &QPushButton::clicked, this, &InspectorGadget::removeExtensible);
  layout->addWidget(frame);
}

// Works once per combo: the first change sets the text colour and ends the connection.
void InspectorGadget::IGdefaultRemoved(const QString& /*text*/) {
  if (auto* combo = qobject_cast<QComboBox*>(sender())) {
    combo->setStyleSheet("color:black");
    disconnect(combo, &QComboBox::currentTextChanged, this, &InspectorGadget::IGdefaultRemoved);
  }
}

// Stores an editor's text and returns false if it was refused. Real values typed in IP units are
// converted to SI first, since the object holds SI.
bool InspectorGadget::writeValue(unsigned index, const QString& text) {
  // An empty text clears the field in both unit systems and must not reach the number parsing
  // below, which would refuse it.
  if (text.isEmpty()) {
    return m_workspaceObj->setString(index, "");
  }
  const auto field = m_workspaceObj->iddObject().getField(index);
  if (m_unitSystem != 1 || !field || field->type() != IddFieldType::RealType) {
    return m_workspaceObj->setString(index, toString(text));
  }
  const auto units = fixedUnits(*field);
  // Units that follow another field are shown as stored, so they are written so.
  if (!units) {
    return m_workspaceObj->setString(index, toString(text));
  }
  bool parsed = false;
  // The editor's pattern lets half-typed input such as "-" or "1e" through, so the text is parsed
  // again here before it is converted.
  const double number = text.toDouble(&parsed);
  if (!parsed || !std::isfinite(number)) {
    return false;
  }
  // A plain number reads the same in either system.
  if (units->ip.empty() && units->si.empty()) {
    return m_workspaceObj->setString(index, toString(text));
  }
  // The reverse of displayValue: 10 typed in ft is stored as about 3.048 m. If no conversion is
  // found, nothing is written.
  const auto si = vantora::convert(number, units->ip, units->si);
  return si && m_workspaceObj->setDouble(index, *si);
}

// Slot for both line edits and combos; sender() tells them apart. It writes the value, then either
// announces the change or puts the stored value back into the editor.
void InspectorGadget::IGvalueChanged(const QString& text) {
  BOOST_ASSERT(m_workspaceObj);
  if (!m_workspaceObj) {
    return;
  }
  QString value = text;
  auto* edit = qobject_cast<IGLineEdit*>(sender());
  if (edit && !edit->checkValue(value)) {
    return;
  }
  const int index = indexOf(sender());
  // A negative index stands for the header comment and would turn into a huge field number when
  // cast to unsigned.
  if (index < 0) {
    return;
  }
  // Compared again after the write, because writing a field past the end makes the object longer.
  const unsigned fieldsBefore = m_workspaceObj->numFields();

  bool written = false;
  {
    // The braces end the guard before onWorkspaceObjectChanged is called further down; that method
    // returns at once while m_ownWrites is above zero.
    const OwnWrite guard(*this);
    written = writeValue(static_cast<unsigned>(index), value);
  }

  if (written) {
    if (m_hasName && m_nameIndex && static_cast<unsigned>(index) == *m_nameIndex) {
      // The object may have numbered a name that was taken.
      emit nameChanged(toQString(m_workspaceObj->nameString()));
    }
    emit dirty();
    // The rows were built for the shorter object, so those of the new fields are still marked as
    // not existing. The rebuild is queued, because the editor that sent this signal is in the rows
    // to be replaced.
    if (m_workspaceObj->numFields() > fieldsBefore) {
      onWorkspaceObjectChanged();
    }
    return;
  }

  // Refused: show what the object holds again.
  if (auto* combo = qobject_cast<QComboBox*>(sender())) {
    const QString stored = toQString(m_workspaceObj->getString(index, true, false).value_or(std::string()));
    const int found = combo->findText(stored, Qt::MatchFixedString);
    if (found >= 0) {
      // Without the blocker, putting the old choice back would fire currentTextChanged and come
      // straight back here.
      const QSignalBlocker blocker(combo);
      combo->setCurrentIndex(found);
    }
  } else if (edit && static_cast<unsigned>(index) < m_workspaceObj->numFields()) {
    // Goes through displayValue so that a real value comes back in the units of the row.
    const QString shown = displayValue(static_cast<unsigned>(index));
    edit->setText(shown);
    edit->setToolTip(shown);
  }
}

void InspectorGadget::IGcommentChanged(const QString& text) {
  if (!m_workspaceObj) {
    return;
  }
  const int index = indexOf(sender());
  const unsigned fieldsBefore = m_workspaceObj->numFields();
  {
    const OwnWrite guard(*this);
    // -1 was set by layoutHeader; other comment edits carry the index of their field.
    if (index < 0) {
      m_workspaceObj->setComment(toString(text));
    } else {
      m_workspaceObj->setFieldComment(static_cast<unsigned>(index), toString(text));
    }
  }
  emit dirty();
  // Commenting on a field the object did not hold may have made it longer, so this needs the same
  // queued rebuild as a value does.
  if (m_workspaceObj->numFields() > fieldsBefore) {
    onWorkspaceObjectChanged();
  }
}

// Shared by the two radio button slots. It reads the field from sender(), which still gives the
// button because the slots call it directly.
void InspectorGadget::writeAutomatic(const char* word) {
  if (!m_workspaceObj) {
    return;
  }
  const int index = indexOf(sender());
  const unsigned fieldsBefore = m_workspaceObj->numFields();
  {
    const OwnWrite guard(*this);
    m_workspaceObj->setString(static_cast<unsigned>(std::max(index, 0)), word);
  }
  if (m_workspaceObj->numFields() > fieldsBefore) {
    onWorkspaceObjectChanged();
  }
}

void InspectorGadget::IGautosize(bool toggled) {
  // toggled also fires when the button is switched off. Nothing is written then; a new value comes
  // from the line edit.
  if (toggled) {
    writeAutomatic(kAutosize);
  }
}

void InspectorGadget::IGautocalculate(bool toggled) {
  if (toggled) {
    writeAutomatic(kAutocalculate);
  }
}

void InspectorGadget::commentConfig(bool showComments) {
  const bool changed = showComments != m_showComments;
  m_showComments = showComments;
  if (changed && m_workspaceObj) {
    // Passing m_recursive means that child inspectors are created again with the new setting in
    // recursive mode and are kept as they are otherwise.
    layoutObject(*m_workspaceObj, true, m_recursive, m_lastLocked, m_lastHideChildren);
  }
}

void InspectorGadget::addExtensible() {
  if (!m_workspaceObj) {
    return;
  }
  {
    // Holds back the rebuild that the object's change signal would queue, since this method
    // rebuilds by itself below.
    const OwnWrite guard(*this);
    m_workspaceObj->pushExtensibleGroup();
  }
  auto* source = qobject_cast<QPushButton*>(sender());
  // The method is meant to run as a slot of the toolbar button; called in any other way, sender()
  // is not a QPushButton and the assertion fails.
  BOOST_ASSERT(source);
  emit dirty();
  // Child inspectors are kept, because only this object's own rows have changed.
  rebuild(false);
}

void InspectorGadget::removeExtensible() {
  if (!m_workspaceObj) {
    return;
  }
  {
    const OwnWrite guard(*this);
    m_workspaceObj->popExtensibleGroup();
  }
  auto* source = qobject_cast<QPushButton*>(sender());
  BOOST_ASSERT(source);
  emit dirty();
  rebuild(false);
}

// Makes the object hold every defined field, then lays it out again and, in recursive mode, does
// the same for the children.
void InspectorGadget::createAllFields() {
  if (m_workspaceObj) {
    const unsigned iddFields = m_workspaceObj->iddObject().numFields();
    if (m_workspaceObj->numNonextensibleFields() < iddFields) {
      bool result = false;
      {
        const OwnWrite guard(*this);
        // Writing the last field relies on the object growing up to that index. With 6 defined
        // fields, index 5 is written.
        result = m_workspaceObj->setString(iddFields - 1, "");
      }
      BOOST_ASSERT(result);
      // The children are kept here because the loop below asks each of them to do the same for its
      // own object.
      layoutObject(*m_workspaceObj, true, false, m_lastLocked, m_lastHideChildren);
    }
  }
  if (m_recursive) {
    for (auto& [object, child] : m_childGadgets) {
      child->createAllFields();
    }
  }
}

void InspectorGadget::showAllFields(bool state) {
  if (state == m_showAllFields) {
    return;
  }
  // Set before the layout, which reads it. Without an object the state is just recorded for the
  // next layout.
  m_showAllFields = state;
  if (m_workspaceObj) {
    layoutObject(*m_workspaceObj, true, false, m_lastLocked, m_lastHideChildren);
  }
  if (m_recursive) {
    for (auto& [object, child] : m_childGadgets) {
      // A child that is still a placeholder has no object yet, so it records the state and uses it
      // when buildDeferred lays it out.
      child->showAllFields(state);
    }
  }
}

// Changes no rows by itself. It affects later layouts and whether the methods above pass their
// work on to children.
void InspectorGadget::setRecursive(bool recursive) {
  m_recursive = recursive;
  for (auto& [object, child] : m_childGadgets) {
    child->setRecursive(recursive);
  }
}

void InspectorGadget::onWorkspaceObjectChanged() {
  if (m_ownWrites > 0) {
    return;  // this inspector's own edit, shown already
  }
  // Several changes in one go start several timers, but the first onTimeout clears the flag, so
  // the rest do nothing and there is one rebuild.
  m_rebuildPending = true;
  QTimer::singleShot(0, this, &InspectorGadget::onTimeout);
}

void InspectorGadget::onTimeout() {
  // The handle is checked again because the object may have left the workspace since the timer was
  // started.
  if (m_rebuildPending && m_workspaceObj && !m_workspaceObj->handle().isNull()) {
    rebuild(false);
    m_rebuildPending = false;
  }
}

void InspectorGadget::onWorkspaceObjectRemoved(const vantora::Handle& /*handle*/) {
  m_rebuildPending = true;
  // The rows and child inspectors go at once, so no editor is left that could write to the removed
  // object. The timer then rebuilds only if the handle is not null.
  clear(true);
  QTimer::singleShot(0, this, &InspectorGadget::onTimeout);
}
