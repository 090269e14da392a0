// The engine's surfaces, openings and shading given by position and size
// (Wall:Exterior, Window, Shading:Overhang, …) read into the model's surfaces,
// sub-surfaces and shading surfaces with the corners the engine makes of them
// (InputGeometry); and what any surface or opening of the input faces beyond
// it, where the model's boundary differs from the input's.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/InputGeometry.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idd/VT_ShadingSurface_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_SubSurface_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Surface_FieldEnums.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <algorithm>

namespace vantora::energyplus {

using vantora::detail::formatDouble;

namespace {

  using T = IddObjectType;

  // The other side of a surface the engine makes is of the kind that faces it.
  std::string facingKind(const std::string& surfaceType) {
    if (istringEqual(surfaceType, "Floor")) {
      return "RoofCeiling";
    }
    return istringEqual(surfaceType, "RoofCeiling") ? "Floor" : surfaceType;
  }

  // Gives one group of three texts per corner, x then y then z, in the order received. That order
  // decides which way the surface faces, so a reversal has to be done on the corners before they
  // come here, as addOtherSide does.
  std::vector<std::vector<std::string>> groupsOf(const std::vector<Point3d>& corners) {
    std::vector<std::vector<std::string>> groups;
    for (const auto& p : corners) {
      groups.push_back({formatDouble(p.x), formatDouble(p.y), formatDouble(p.z)});
    }
    return groups;
  }

  // The numbers that place an object given by position and size reach the
  // model as its corners.
  void readPlacement(ReverseContext& context, const WorkspaceObject& object) {
    // Only types placed by position and size have their numbers marked as read. Marking another
    // type's numbers would keep warnOfValuesNotRead from naming a value that no copy took.
    if (!InputGeometry::isRectangular(object.iddObjectType())) {
      return;
    }
    const IddObject idd = object.iddObject();
    for (unsigned i = 0; i < idd.numFields(); ++i) {
      const auto field = idd.getField(i);
      // A field the definition does not return counts as text, so the block below, which
      // dereferences it, is not entered without one.
      const auto type = field ? field->type() : IddFieldType(IddFieldType::AlphaType);
      if (type == IddFieldType(IddFieldType::RealType) || type == IddFieldType(IddFieldType::IntegerType)) {
        // Multiplier says nothing about place and has no part in the corners, so it stays unmarked
        // and is still reported if no copy takes it.
        if (field->name() != "Multiplier") {
          context.readField(object, field->name());
        }
      }
    }
  }

  std::string quoted(const std::string& name) { return "'" + name + "'"; }

}  // namespace

// Gathers the surface values that follow from the input object's type, then replaces the boundary
// among them where geometry.beyond finds something else on the far side. It also marks fields as
// read and gives warnings, so a second call for the same surface would warn twice.
GivenValues givenSurfaceFields(ReverseContext& context, const WorkspaceObject& surface) {
  using F = VT_SurfaceFields;
  const InputGeometry& geometry = context.inputGeometry();
  GivenValues values;
  const auto type = surface.iddObjectType();
  if (const char* surfaceType = InputGeometry::surfaceTypeOf(type)) {
    values.emplace_back(F::SurfaceType, surfaceType);
  }
  if (const char* boundary = InputGeometry::boundaryOf(type)) {
    // A boundary of Outdoors gives SunExposed and WindExposed, and any other word gives NoSun and
    // NoWind. A type for which boundaryOf returns null gets none of these three values from here.
    const bool faces = std::string(boundary) != "Outdoors";
    values.emplace_back(F::OutsideBoundaryCondition, boundary);
    values.emplace_back(F::SunExposure, faces ? "NoSun" : "SunExposed");
    values.emplace_back(F::WindExposure, faces ? "NoWind" : "WindExposed");
  }
  readPlacement(context, surface);
  const auto facesAnother = [&](const std::string& other) {
    // The boundary values set from the type go first, so each of the four fields stands in the
    // list once and no reader of it meets two answers.
    std::erase_if(values, [](const auto& value) {
      return value.first == F::OutsideBoundaryCondition || value.first == F::OutsideBoundaryConditionObject
             || value.first == F::SunExposure || value.first == F::WindExposure;
    });
    // An empty name stands for no object on the far side: the condition becomes Adiabatic and the
    // object field is given empty. Any other name gives Surface together with that name.
    values.emplace_back(F::OutsideBoundaryCondition, other.empty() ? "Adiabatic" : "Surface");
    values.emplace_back(F::OutsideBoundaryConditionObject, other);
    values.emplace_back(F::SunExposure, "NoSun");
    values.emplace_back(F::WindExposure, "NoWind");
  };
  const auto* beyond = geometry.beyond(surface);
  // With nothing special beyond the surface, the values that follow from its type stand as they
  // are.
  if (beyond == nullptr) {
    return values;
  }
  // In these two cases the warning below tells what became of the zone the surface faces. Marking
  // the field as read by hand keeps warnOfValuesNotRead from reporting the same value again.
  if (beyond->counterpart || beyond->missingZone) {
    context.readField(surface, "Outside Boundary Condition Object");
  }
  // The three cases exclude each other in this order: a side made to match, a zone that cannot be
  // faced, and a surface of the input that already faces this one. If none of them is set, the
  // values from the type remain.
  if (const auto& other = beyond->counterpart) {
    context.warn(describe(surface) + " faces the air of zone " + quoted(other->zone)
                 + ", where the input has no surface of its own: it faces " + quoted(other->name)
                 + ", made there to match it, as the engine does");
    facesAnother(other->name);
  } else if (beyond->missingZone) {
    context.warn(describe(surface) + " faces the air of zone " + quoted(*beyond->missingZone)
                 + ", which is no other zone of the input: it is read as adiabatic");
    facesAnother("");
  } else if (beyond->facedBy) {
    context.warn(describe(surface) + " is adiabatic, and " + describe(*beyond->facedBy)
                 + " faces it: the two are read facing each other");
    // This partner comes from the input under its own name. No mirror is made for it, since
    // addOtherSide works from the counterpart alone.
    facesAnother(beyond->facedBy->nameString());
  }
  return values;
}

// The counterpart of givenSurfaceFields for windows and doors: the kind follows from the type, and
// the object faced comes from geometry.beyond. An opening carries no sun, wind or boundary
// condition values here, only the name of the opening it faces.
GivenValues givenOpeningFields(ReverseContext& context, const WorkspaceObject& opening) {
  using F = VT_SubSurfaceFields;
  const InputGeometry& geometry = context.inputGeometry();
  GivenValues values;
  if (const char* subSurfaceType = InputGeometry::subSurfaceTypeOf(opening.iddObjectType())) {
    values.emplace_back(F::SubSurfaceType, subSurfaceType);
  }
  readPlacement(context, opening);
  const auto* beyond = geometry.beyond(opening);
  if (beyond == nullptr) {
    return values;
  }
  // Whatever lies beyond, the field is settled by the branches below, so it is marked as read
  // before they are told apart.
  context.readField(opening, "Outside Boundary Condition Object");
  if (const auto& other = beyond->counterpart) {
    context.warn(describe(opening) + " faces the air of zone " + quoted(other->zone) + ": it faces "
                 + quoted(other->name) + ", made on " + quoted(other->base) + " to match it, as the engine does");
    values.emplace_back(F::OutsideBoundaryConditionObject, other->name);
  } else if (beyond->unmatched) {
    context.warn(describe(opening) + " faces " + quoted(*beyond->unmatched)
                 + ", while its surface faces no other zone: it is read facing nothing");
    // Giving the field as empty, rather than leaving it out of the list, states that the opening
    // faces nothing.
    values.emplace_back(F::OutsideBoundaryConditionObject, "");
  }
  return values;
}

// Puts the corners on the model object: those of the input where it lists vertices, computed ones
// where it is given by position and size. False means the object has no usable corners; on the
// path below the warning and the untranslated mark are then already made.
bool readVertices(ReverseContext& context, IdfObject& modelObject, const WorkspaceObject& source) {
  if (!InputGeometry::isRectangular(source.iddObjectType())) {
    return context.setVertices(modelObject, source);
  }
  const auto corners = context.inputGeometry().corners(source);
  // The corners are tested first, so they are not dereferenced when there are none. Groups that
  // the model object refuses end in the same way as corners that could not be found.
  if (!corners || !modelObject.setExtensibleGroups(groupsOf(*corners))) {
    context.warn(describe(source) + " is left out: it lies on no surface of the input");
    context.untranslated(source);
    return false;
  }
  return true;
}

// The engine makes the other side reversed, in the zone it faces: it is the
// model object's mirror, there.
void addOtherSide(ReverseContext& context, const WorkspaceObject& source, const IdfObject& modelObject) {
  const InputGeometry& geometry = context.inputGeometry();
  const auto* beyond = geometry.beyond(source);
  // The conditional yields an optional of its own, not a view of the one in geometry. Binding it
  // to a const reference keeps it alive to the end of the method.
  const auto& other = beyond != nullptr ? beyond->counterpart : std::nullopt;
  // A counterpart whose zone has no space has nowhere to stand, so nothing is made. The same exit
  // serves a source that has no counterpart at all.
  const auto space = other ? context.spaceOfZone(other->zone) : std::nullopt;
  if (!space) {
    return;
  }
  // The corners are read back from the finished model object, so this has to run after
  // readVertices. They are carried from the frame of the source's zone to that of the zone faced.
  auto corners = geometry.moved(inputPoints(modelObject), geometry.zoneOf(source), other->zone);
  // Running the outline backwards turns its normal round: corners A, B, C, D become D, C, B, A,
  // and the made side looks back at the first.
  std::reverse(corners.begin(), corners.end());
  IdfObject made(modelObject.iddObjectType());
  made.setName(other->name);
  setField(made, "Construction Name", getField(modelObject, "Construction Name").value_or(""));
  // This is the second half of the link. The given fields already name the counterpart on the
  // model object, and here the counterpart names the model object.
  setField(made, "Outside Boundary Condition Object", modelObject.nameString());
  // An empty base marks a whole surface, which needs a space and a boundary of its own. An opening
  // names the surface it lies on instead and needs neither.
  if (other->base.empty()) {
    setField(made, "Surface Type", facingKind(getField(modelObject, "Surface Type").value_or("")));
    setField(made, "Space Name", *space);
    setField(made, "Outside Boundary Condition", "Surface");
    setField(made, "Sun Exposure", "NoSun");
    setField(made, "Wind Exposure", "NoWind");
  } else {
    setField(made, "Sub Surface Type", getField(modelObject, "Sub Surface Type").value_or(""));
    setField(made, "Surface Name", other->base);
    setField(made, "Multiplier", getField(modelObject, "Multiplier").value_or(""));
  }
  made.setExtensibleGroups(groupsOf(corners));
  context.add(made);
}

// Site and building shading stand where their corner says, in the site's and
// the building's frames; an overhang or fin with its window, in the window's space.
void reverseRectangularShading(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  using F = VT_ShadingSurfaceFields;
  const InputGeometry& geometry = context.inputGeometry();
  readPlacement(context, object);
  std::string group;
  if (object.iddObjectType() == T::Shading_Site || object.iddObjectType() == T::Shading_Building) {
    // shadingGroup answers repeated calls with the same name, so all site shading shares one group
    // and all building shading another.
    group = context.shadingGroup(object.iddObjectType() == T::Shading_Site ? "Site" : "Building", std::nullopt);
  } else {
    context.readField(object, "Window or Door Name");
    // The space is reached step by step: the shade's window, the surface that window lies on, then
    // the place of that surface. A gap at any step leaves the space empty and the shade out.
    const auto window = geometry.windowOf(object);
    const auto base = window ? geometry.baseOf(*window) : std::nullopt;
    const auto space = base ? context.placeOf(*base) : std::nullopt;
    if (!space) {
      context.warn(describe(object) + " is left out: it is attached to no window or door of a zone of the input");
      context.untranslated(object);
      return;
    }
    group = context.shadingGroup("Space", space);
  }
  const auto shades = geometry.shadesOf(object);
  if (shades.empty()) {
    context.warn(describe(object) + " is left out: it has no area");
    context.untranslated(object);
    return;
  }
  // One input object can give several shades. Each is a full copy of the object's fields, told
  // apart by the suffix on its name and by its own corners.
  for (const auto& shade : shades) {
    const std::string name = object.nameString() + shade.suffix;
    IdfObject shading = context.copied(object, row, row.modelType, {{F::Name, name}, {F::ShadingSurfaceGroupName, group}});
    shading.setExtensibleGroups(groupsOf(shade.corners));
    context.add(shading);
  }
}

}  // namespace vantora::energyplus
