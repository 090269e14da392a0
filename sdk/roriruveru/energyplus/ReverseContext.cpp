/*
 * Gathers the model objects made from an engine input, with an account of what was read, what was
 * left out and what to warn of. A translation gets its object from copied, which fills it by field
 * name, warns of refused values and records the source as read, and hands it to add, which puts it
 * in the list or merges it. Places and vertices are worked out through helpers that share the
 * input's geometry. What leaveOut notes serves absence later, so that messages about missing names
 * can give the cause. The closing reports compare the record with the finished model and so come
 * last.
 */
#include <roriruveru/energyplus/ReverseContext.hpp>

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/InputGeometry.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/ReadReports.hpp>
#include <roriruveru/model/core/LoadedModelChecks.hpp>
#include <roriruveru/model/geometry/PlanarSurface.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace vantora::energyplus {

using vantora::detail::formatDouble;

namespace {
  constexpr const char* channel = "vantora.energyplus.ReverseTranslator";
}  // namespace

// Members are built in the order the class declares them, not the order written here: m_geometry
// must be declared before m_places, which is given what it points to. The callback holds this
// context's address, so it is good only as long as the context stays where it is.
ReverseContext::ReverseContext(const Workspace& workspace, const IdfFile* file)
  : m_workspace(workspace),
    m_refusals(file),
    m_geometry(std::make_shared<InputGeometry>(workspace)),
    m_places(workspace, *m_geometry, m_names, [this](const std::string& message) { warn(message); }),
    m_record(workspace) {
  // About one model object per input object.
  m_objects.reserve(workspace.numObjects());
}

const InputGeometry& ReverseContext::inputGeometry() const { return *m_geometry; }

bool ReverseContext::worldCoordinates() const { return m_geometry->worldVertices(); }

void ReverseContext::add(const IdfObject& modelObject) {
  // A type the model may hold once is merged, not added twice: the later object's filled fields
  // win, its blank ones erase nothing. With A=1, B=2 first and then A blank, B=3, the result is
  // A=1, B=3.
  if (modelObject.iddObject().isUnique()) {
    const auto first = std::find_if(m_objects.begin(), m_objects.end(), [&](const IdfObject& object) {
      return object.iddObjectType() == modelObject.iddObjectType();
    });
    if (first != m_objects.end()) {
      // Starts behind the handle, where the type has one, so that the first object keeps its own.
      for (unsigned i = modelObject.iddObject().hasHandleField() ? 1 : 0; i < modelObject.numFields(); ++i) {
        if (const auto text = modelObject.getString(i); text && !text->empty()) {
          first->setString(i, *text);
        }
      }
      // What the second was read from is read into the first.
      m_record.readAlsoInto(modelObject, *first);
      return;
    }
  }
  m_objects.push_back(modelObject);
}

std::vector<ReverseContext::LoadPlace> ReverseContext::loadPlaces(const WorkspaceObject& load) {
  auto reach = m_places.loadPlaces(load);
  // A load may reach its places through a list; the list is then recorded as read together with
  // the load.
  if (reach.list) {
    m_record.readWith(*reach.list, load);
  }
  return std::move(reach.places);
}

// The space an object belongs to, or nothing. In that case the object is noted as untranslated and
// one warning is given, so callers need not add their own.
std::optional<std::string> ReverseContext::spaceOf(const WorkspaceObject& object) {
  if (auto space = placeOf(object)) {
    return space;
  }
  untranslated(object);
  // A place the reader refused is no place the input lacks.
  for (const auto& [index, kind] : m_places.placeFields(object)) {
    // The workspace field is of no use here, as it could not point at an object the reader
    // refused; the name is still in the file's text.
    const std::string name = m_refusals.fileText(object, index);
    if (name.empty()) {
      continue;
    }
    for (const char* type : {"Space", "SpaceList", "Zone", "ZoneList"}) {
      // The first letter tells the kinds of type apart: a field for spaces is tried against Space
      // and SpaceList, one for zones against Zone and ZoneList, and one that takes both against
      // all four.
      const bool ofSpaces = type[0] == 'S';
      if ((kind == InputPlaces::PlaceKind::Space && !ofSpaces) || (kind == InputPlaces::PlaceKind::Zone && ofSpaces)) {
        continue;
      }
      if (const std::string refused = absence(type, name, ""); !refused.empty()) {
        warn(describe(object) + " names " + type + " '" + name + "', which " + refused);
        return std::nullopt;
      }
    }
    // Only the first place field that has a text is looked into; the fields after it do not count.
    break;
  }
  warn(describe(object) + " names no zone or space of the input");
  return std::nullopt;
}

IdfObject ReverseContext::copied(const WorkspaceObject& source, const TranslationRow& row, IddObjectType modelType,
                                 const std::vector<GivenField>& given) {
  const auto modelIdd = IddFactory::instance().getObject(modelType);
  if (!modelIdd) {
    // What a new object of the type would throw.
    IdfObject modelObject(modelType);
    copyInto(source, modelObject, row);
    return modelObject;
  }
  return copied(source, row, *modelIdd, given);
}

// A value the model's schema refuses costs a warning and that field, not the object. The record is
// told afterwards, when the new object exists to be named as the reader of the source's fields.
IdfObject ReverseContext::copied(const WorkspaceObject& source, const TranslationRow& row, const IddObject& modelIdd,
                                 const std::vector<GivenField>& given) {
  std::vector<std::string> refused;
  IdfObject modelObject = copiedByName(source, modelIdd, row, false, refused, given, {}, true, &m_copyMemo);
  for (const auto& value : refused) {
    warn(describe(source) + ": left out " + value);
  }
  readFieldsInto(source, modelObject, row);
  return modelObject;
}

// The same as copied, but for an object that stands already, so one model object can be filled
// from several sources.
void ReverseContext::copyInto(const WorkspaceObject& source, IdfObject& modelObject, const TranslationRow& row) {
  for (const auto& refused : copyFieldsByName(source, modelObject, row, false)) {
    warn(describe(source) + ": left out " + refused);
  }
  readFieldsInto(source, modelObject, row);
}

void ReverseContext::mendHVAC(const model::Model& model) {
  std::vector<std::string> mended;
  model::detail::mendHVACCompanions(model, mended,
                                    [this](const model::ModelObject& object) { return describeRead(object); });
  for (const auto& warning : mended) {
    warn(warning);
  }
}

// The warnings given so far tell the report what it need not repeat, so this belongs after the
// other steps that warn. The callback adds to the very list passed as `told`, and an iterator into
// it may not hold after a warning.
void ReverseContext::warnOfValuesNotRead(const model::Model& model) {
  energyplus::warnOfValuesNotRead(m_record, model, m_warnings, [this](const std::string& message) { warn(message); });
}

std::vector<IdfObject> ReverseContext::notRead(const model::Model& model) {
  return energyplus::notRead(m_record, model);
}

namespace {

  // Whether the type's groups begin with three fields that store only numbers.
  bool takesOnlyCoordinates(const IddObject& idd) {
    // The fixed fields come first, so their number is the index of the first group's first field.
    const unsigned first = idd.numFields();
    if (idd.extensibleGroupSize() < 3) {
      return false;
    }
    for (unsigned k = 0; k < 3; ++k) {
      const auto field = idd.getField(first + k);
      // A field that can be autosized or autocalculated may hold a word in place of a number, so
      // it does not count as a plain coordinate.
      if (!field || field->properties().type != IddFieldType::RealType || field->properties().autosizable
          || field->properties().autocalculatable) {
        return false;
      }
    }
    return true;
  }

  // Whether each of the object's groups holds three coordinates that its
  // schema could only have stored as finite numbers. The schema's answer is
  // kept by type for the translation: every surface asks it.
  bool holdsFiniteCoordinates(const IdfObject& modelObject, std::unordered_map<const void*, bool>& coordinateTypes) {
    const IddObject idd = modelObject.iddObject();
    auto known = coordinateTypes.find(&idd.impl());
    if (known == coordinateTypes.end()) {
      known = coordinateTypes.emplace(&idd.impl(), takesOnlyCoordinates(idd)).first;
    }
    if (!known->second) {
      return false;
    }
    const unsigned first = idd.numFields();
    const unsigned size = idd.extensibleGroupSize();
    const unsigned count = modelObject.numExtensibleGroups();
    for (unsigned g = 0; g < count; ++g) {
      for (unsigned k = 0; k < 3; ++k) {
        // Blank is the one case the schema does not rule out. The index skips the fixed fields and
        // whole groups: with 4 fixed fields and groups of 3, the second coordinate of the third
        // group is 4 + 2 * 3 + 1 = 11.
        if (modelObject.isEmpty(first + g * size + k)) {
          return false;
        }
      }
    }
    return true;
  }

}  // namespace

// Gives the model object its vertices in the model's order. False where the source has fewer than
// three or a coordinate that is missing or not finite; the source is then warned of and noted as
// untranslated.
bool ReverseContext::setVertices(IdfObject& modelObject, const WorkspaceObject& source) {
  const IddObject idd = source.iddObject();
  const unsigned first = idd.numFields();
  const unsigned size = idd.extensibleGroupSize();
  const unsigned count = source.numExtensibleGroups();
  // The field copy brought the vertices over, and the model's schema checked
  // each: reading them again would cost a large input a parse per coordinate.
  if (!m_geometry->clockwise() && count >= 3 && size >= 3 && modelObject.numExtensibleGroups() == count
      && holdsFiniteCoordinates(modelObject, m_coordinateTypes)) {
    return true;
  }
  // Read by field index, without a handle per group.
  const auto coordinate = [&](unsigned group, unsigned k) {
    return k < size ? source.getDouble(first + group * size + k) : std::nullopt;
  };
  std::vector<model::PlanarSurface::Vertex> vertices;
  vertices.reserve(count);
  bool finite = true;
  for (unsigned g = 0; g < count; ++g) {
    const auto x = coordinate(g, 0);
    const auto y = coordinate(g, 1);
    const auto z = coordinate(g, 2);
    finite = finite && x && y && z && std::isfinite(*x) && std::isfinite(*y) && std::isfinite(*z);
    // The zeros only fill the place of a missing coordinate; `finite` is false by then, and the
    // object is refused below.
    vertices.push_back({x.value_or(0.0), y.value_or(0.0), z.value_or(0.0)});
  }
  if (vertices.size() < 3 || !finite) {
    warn(describe(source) + " is left out: it needs at least three vertices with finite coordinates");
    untranslated(source);
    return false;
  }
  // Reached where the schema alone could not vouch for the numbers but reading them has shown them
  // finite.
  if (!m_geometry->clockwise() && modelObject.numExtensibleGroups() == vertices.size()) {
    return true;  // the field copy brought them over already
  }
  if (m_geometry->clockwise()) {
    // Reversing turns the walk round the surface: A, B, C, D becomes D, C, B, A.
    std::reverse(vertices.begin(), vertices.end());
  }
  std::vector<std::vector<std::string>> groups;
  for (const auto& v : vertices) {
    groups.push_back({formatDouble(v.x), formatDouble(v.y), formatDouble(v.z)});
  }
  return modelObject.setExtensibleGroups(groups);
}

// One group for each pair of type and space, made on first asking; later calls answer the same
// name. The type 'Building' without a space gives 'Building Shading', with the space 'Hall' 'Hall
// Building Shading', unless uniqueName has to change it.
std::string ReverseContext::shadingGroup(const std::string& type, const std::optional<std::string>& space) {
  const std::string key = type + "\n" + space.value_or("");
  if (const auto it = m_shadingGroups.find(key); it != m_shadingGroups.end()) {
    return it->second;
  }
  IdfObject group(IddObjectType::VT_ShadingSurfaceGroup);
  const std::string name = uniqueName((space ? *space + " " : std::string()) + type + " Shading");
  group.setName(name);
  setField(group, "Shading Surface Type", type);
  if (space) {
    setField(group, "Space Name", *space);
  }
  add(group);
  m_shadingGroups.emplace(key, name);
  return name;
}

// Words that differ only in letter case share one space type, named as first spelt: 'Office' and
// then 'OFFICE' both give 'Office', if that name was free.
std::string ReverseContext::spaceType(const std::string& word) {
  const std::string key = asciiUpper(word);
  if (const auto it = m_spaceTypes.find(key); it != m_spaceTypes.end()) {
    return it->second;
  }
  IdfObject type(IddObjectType::VT_SpaceType);
  const std::string name = uniqueName(word);
  type.setName(name);
  add(type);
  m_spaceTypes.emplace(key, name);
  return name;
}

void ReverseContext::warn(const std::string& message) {
  m_warnings.emplace_back(LogLevel::Warn, channel, message);
}

namespace {
  std::string leftOutKey(const std::string& type, const std::string& name) {
    return asciiUpper(type) + "\n" + asciiUpper(name);
  }
}  // namespace

// Besides the warning, the type and name are kept, so that a later object naming this one can be
// told why it is gone.
void ReverseContext::leaveOut(const WorkspaceObject& object, const std::string& reason) {
  warn(describe(object) + " is left out: " + reason);
  untranslated(object);
  m_leftOut.insert(leftOutKey(object.iddObject().name(), object.nameString()));
}

std::string ReverseContext::absence(const std::string& type, const std::string& name,
                                    const std::string& otherwise) const {
  // What the import itself left out is asked before the reader's refusals; `otherwise` comes back
  // only if neither knows the name.
  if (m_leftOut.count(leftOutKey(type, name)) != 0) {
    return "was left out";
  }
  return m_refusals.absence(type, name, otherwise);
}


}  // namespace vantora::energyplus
