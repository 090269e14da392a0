/*
 * Merges the model's stories, thermal zones, space types, construction sets and spaces into a
 * floor plan's JSON. Objects are matched to existing entries by handle or name, so an entry keeps
 * its id and its other members, such as a story's geometry, while its name, handle and links are
 * refreshed. The order is fixed: the four top-level lists come first, because spaces are placed
 * inside story entries and link to the other lists through the ids gathered in idByHandle.
 */
#include <roriruveru/model/translators/FloorplanJSForwardTranslator.hpp>

#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/RenderingColor.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/Json.hpp>

#include <set>

namespace vantora::model {

namespace {

  constexpr const char* channel = "vantora.model.FloorplanJSForwardTranslator";

  // Numbers are turned into text too, so an id written as 12 and one written as "12" compare
  // equal. Other kinds of value give empty text.
  std::string textOf(const Json::Value& v, const char* key) {
    const Json::Value& member = jsonMember(v, key);
    return member.isString() ? member.asString() : member.isNumeric() ? member.asString() : std::string();
  }

  std::string colorText(const std::optional<RenderingColor>& color) {
    if (!color) {
      return {};
    }
    // Packs the channels as 0xRRGGBB: red 255, green 128 and blue 0 give 0xFF8000.
    return toHexColor((static_cast<unsigned>(color->renderingRedValue()) << 16)
                      | (static_cast<unsigned>(color->renderingGreenValue()) << 8)
                      | static_cast<unsigned>(color->renderingBlueValue()));
  }

  // Ids the plan's entries go by; new ones continue after the highest number.
  class Ids
  {
   public:
    explicit Ids(const Json::Value& root) { scan(root); }
    std::string next() { return std::to_string(++m_highest); }

   private:
    // Walks the whole tree, since geometry and spaces carry ids as well as the top-level lists.
    // With 17 as the highest number found, next gives "18".
    void scan(const Json::Value& v) {
      if (v.isObject()) {
        const std::string id = textOf(v, "id");
        // Only ids made purely of digits count. At most nine digits keep the value below
        // 1,000,000,000, which stoul can hold even where unsigned long has 32 bits.
        if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos && id.size() < 10) {
          m_highest = std::max(m_highest, std::stoul(id));
        }
        for (const auto& name : v.getMemberNames()) {
          scan(v[name]);
        }
      } else if (v.isArray()) {
        for (const auto& item : v) {
          scan(item);
        }
      }
    }
    unsigned long m_highest = 0;
  };

  // The entry of `list` for an object: by handle, else by name among those
  // without a handle of the model.
  Json::Value* findEntry(Json::Value& list, const std::string& handle, const std::string& name,
                         const std::set<std::string>& modelHandles) {
    for (auto& entry : list) {
      if (textOf(entry, "handle") == handle) {
        return &entry;
      }
    }
    // Skipping entries that already carry a handle of the model keeps two objects of the same name
    // apart: once the first has claimed the entry, the second gets one of its own.
    for (auto& entry : list) {
      if (textOf(entry, "name") == name && modelHandles.count(textOf(entry, "handle")) == 0) {
        return &entry;
      }
    }
    return nullptr;
  }

  void removeMissing(Json::Value& list, const std::set<std::string>& modelHandles) {
    Json::Value kept(Json::arrayValue);
    for (const auto& entry : list) {
      const std::string handle = textOf(entry, "handle");
      // Entries without a handle stay, since they may still be matched by name.
      if (handle.empty() || modelHandles.count(handle)) {
        kept.append(entry);
      }
    }
    list = kept;
  }

  template <typename T>
  std::set<std::string> handlesOf(const std::vector<T>& objects) {
    std::set<std::string> result;
    for (const auto& object : objects) {
      result.insert(toString(object.handle()));
    }
    return result;
  }

}  // namespace

FloorplanJS FloorplanJSForwardTranslator::updateFloorplanJS(const FloorplanJS& floorplan, const Model& model,
                                                           bool removeMissingObjects) {
  // Messages describe the latest call only.
  m_errors.clear();
  m_warnings.clear();
  FloorplanJS result = floorplan;
  Json::Value& root = result.value();
  // Scans before anything is added; from here on this one counter numbers all new entries,
  // whatever their list.
  Ids ids(root);
  // Handle text -> the entry id, per list, for the spaces' links.
  std::map<std::string, std::string> idByHandle;

  const auto update = [&](const char* listKey, const auto& objects, const auto& colorOf) {
    Json::Value& list = root[listKey];
    if (!list.isArray()) {
      list = Json::Value(Json::arrayValue);
    }
    const auto handles = handlesOf(objects);
    // Removal comes before matching, so with it switched on an entry with a handle unknown to the
    // model cannot be taken over by name. With it off, such an entry can be, and then receives the
    // new handle.
    if (removeMissingObjects) {
      removeMissing(list, handles);
    }
    for (const auto& object : objects) {
      const std::string handle = toString(object.handle());
      Json::Value* entry = findEntry(list, handle, object.nameString(), handles);
      if (!entry) {
        Json::Value added(Json::objectValue);
        added["id"] = ids.next();
        entry = &list.append(added);
      }
      (*entry)["handle"] = handle;
      (*entry)["name"] = object.nameString();
      // An object without a color leaves the entry's present color untouched.
      if (const std::string color = colorOf(object); !color.empty()) {
        (*entry)["color"] = color;
      }
      // Recorded for matched and new entries alike, because a space may link to either.
      idByHandle[handle] = textOf(*entry, "id");
    }
  };

  update("stories", model.getConcreteModelObjects<BuildingStory>(),
         [](const BuildingStory& story) { return colorText(story.renderingColor()); });
  update("thermal_zones", model.getConcreteModelObjects<ThermalZone>(),
         [](const ThermalZone& zone) { return colorText(zone.renderingColor()); });
  update("space_types", model.getConcreteModelObjects<SpaceType>(),
         [](const SpaceType& spaceType) { return colorText(spaceType.renderingColor()); });
  update("construction_sets", model.getConcreteModelObjects<DefaultConstructionSet>(),
         [](const DefaultConstructionSet&) { return std::string(); });

  Json::Value& stories = root["stories"];
  // Gives every story the members a plan entry needs, including stories just added with only an
  // id, handle, name and perhaps color. Later code relies on "spaces" being an array. Existing
  // geometry is left as it is.
  for (auto& story : stories) {
    for (const char* key : {"spaces", "windows"}) {
      if (!story[key].isArray()) {
        story[key] = Json::Value(Json::arrayValue);
      }
    }
    if (!story["geometry"].isObject()) {
      for (const char* key : {"vertices", "edges", "faces"}) {
        story["geometry"][key] = Json::Value(Json::arrayValue);
      }
      story["geometry"]["id"] = ids.next();
    }
  }

  const auto spaces = model.getConcreteModelObjects<Space>();
  const auto spaceHandles = handlesOf(spaces);
  if (removeMissingObjects) {
    for (auto& story : stories) {
      removeMissing(story["spaces"], spaceHandles);
    }
  }
  for (const auto& space : spaces) {
    const std::string handle = toString(space.handle());
    // All stories are searched for an entry; the model's own story for the space is consulted only
    // when none is found.
    Json::Value* entry = nullptr;
    for (auto& story : stories) {
      if (!entry) {
        entry = findEntry(story["spaces"], handle, space.nameString(), spaceHandles);
      }
    }
    if (!entry) {
      const auto story = space.buildingStory();
      Json::Value* home = nullptr;
      for (auto& candidate : stories) {
        // This comparison works because the update of the stories has already written the model's
        // handles into their entries.
        if (story && textOf(candidate, "handle") == toString(story->handle())) {
          home = &candidate;
        }
      }
      if (!home) {
        m_warnings.emplace_back(LogLevel::Warn, channel,
                                "Space '" + space.nameString() + "' has no story, so the floor plan cannot show it");
        // Only this space is left out; the rest are still written.
        continue;
      }
      Json::Value added(Json::objectValue);
      added["id"] = ids.next();
      entry = &(*home)["spaces"].append(added);
    }
    (*entry)["handle"] = handle;
    (*entry)["name"] = space.nameString();
    // Sets the link or removes it, so a space that has lost its zone does not keep the old id. The
    // lists must have been updated before this, as idByHandle yields empty text for a handle it
    // has not recorded.
    const auto link = [&](const char* key, const auto& object) {
      if (object) {
        (*entry)[key] = idByHandle[toString(object->handle())];
      } else {
        entry->removeMember(key);
      }
    };
    link("thermal_zone_id", space.thermalZone());
    link("space_type_id", space.spaceType());
    link("construction_set_id", space.defaultConstructionSet());
  }
  return result;
}

}  // namespace vantora::model
