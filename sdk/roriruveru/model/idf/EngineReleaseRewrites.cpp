#include <roriruveru/model/idf/EngineReleaseRewrites.hpp>

#include <roriruveru/model/idf/FieldValue.hpp>

#include <algorithm>
#include <array>
#include <string_view>

namespace vantora::releaserewrites {

namespace {

  // Field `number` (from 1) of the object, empty where it leaves it off.
  const std::string& field(const EngineObject& object, unsigned number) {
    static const std::string none;
    return number >= 1 && number <= object.fields.size() ? object.fields[number - 1] : none;
  }

  // A rewritten object keeps no empty fields at its end, as a file leaves them off.
  std::vector<std::string> withoutTrailingBlanks(std::vector<std::string> fields) {
    while (!fields.empty() && fields.back().empty()) {
      fields.pop_back();
    }
    return fields;
  }

  // `value` in its newer key where `keys` renames it, else as it is.
  std::string renamed(const std::string& value,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> keys) {
    for (const auto& [old, ours] : keys) {
      if (istringEqual(value, old)) {
        return std::string(ours);
      }
    }
    return value;
  }

  // The last year a repeated run period may end in: four digits, as the calendar's dates are written.
  constexpr int lastRunYear = 9999;

  std::string note(const std::string& name, const std::string& value, const std::string& what) {
    return quotedField(name, value) + " " + what;
  }

}  // namespace

// 9.2: calculation method, frequency, figures, clipping, sky diffuse, external
// method, output, two self-shading flags, zone groups. 9.3: method (from the
// external one), frequency method, frequency, figures, clipping, pixel
// resolution, sky diffuse, output, the flags, the groups.
Outcome shadowCalculation93(EngineObject& object, EngineChangeContext& /*context*/) {
  const EngineObject old = object;
  const std::string method = renamed(
    field(old, 6),
    {{"ScheduledShading", "Scheduled"}, {"ImportedShading", "Imported"}, {"InternalCalculation", "PolygonClipping"}});
  const std::string frequencyMethod =
    renamed(field(old, 1), {{"AverageOverDaysInFrequency", "Periodic"}, {"TimestepFrequency", "Timestep"}});
  std::vector<std::string> fields = {method, frequencyMethod, field(old, 2), field(old, 3), field(old, 4),
                                     "",     field(old, 5),   field(old, 7), field(old, 8), field(old, 9)};
  if (old.fields.size() > 9) {
    fields.insert(fields.end(), old.fields.begin() + 9, old.fields.end());
  }
  object.fields = withoutTrailingBlanks(std::move(fields));
  return Outcome::Read;
}

// 8.9: name, begin month and day, end month and day, start weekday, five
// weather options, repetitions, weekday increment, start year. 9.0: name,
// begin month, day and year, end month, day and year, start weekday, the five
// options. The years come from the start year, else from the weekday.
Outcome runPeriodYears90(EngineObject& object, EngineChangeContext& context) {
  const EngineObject old = object;
  const std::string& startYear = field(old, 14);
  const std::string& repetitions = field(old, 12);
  std::string weekday = field(old, 6);
  if (istringEqual(weekday, "UseWeatherFile")) {
    context.notes.push_back(
      note("Day of Week for Start Day", weekday, "is dropped: release 9.0 takes the start day from the begin year"));
    weekday.clear();
  }
  std::string beginYear;
  if (!startYear.empty()) {
    beginYear = startYear;
  } else if (!repetitions.empty()) {
    const auto year = engineYearBeginningOn(detail::parseInt(field(old, 2)).value_or(1),
                                            detail::parseInt(field(old, 3)).value_or(1),
                                            weekday.empty() ? std::string("Sunday") : weekday);
    if (year) {
      beginYear = std::to_string(*year);
    }
  } else if (weekday.empty()) {
    // A year that starts on a Sunday.
    beginYear = "2017";
  }
  std::string endYear;
  if (!repetitions.empty() && !beginYear.empty()) {
    const auto repeats = detail::parseInt(repetitions);
    const auto begin = detail::parseInt(beginYear);
    if (repeats && begin && *repeats >= 0 && *begin <= lastRunYear && *repeats <= lastRunYear - *begin) {
      endYear = std::to_string(*begin + *repeats);
    } else {
      context.notes.push_back(note("Number of Times Runperiod to be Repeated", repetitions,
                                   "is dropped: it is no whole number of years that ends the run by the year "
                                     + std::to_string(lastRunYear)));
    }
  }
  object.fields = withoutTrailingBlanks({field(old, 1), field(old, 2), field(old, 3), beginYear, field(old, 4),
                                         field(old, 5), endYear, startYear.empty() ? weekday : std::string(),
                                         field(old, 7), field(old, 8), field(old, 9), field(old, 10), field(old, 11)});
  return Outcome::Read;
}

void learnRunPeriodName(const EngineObject& object, EngineFileFacts& facts) {
  if (!field(object, 1).empty()) {
    facts.runPeriodNames.insert(field(object, 1));
  }
}

// 9.2 made the name required: one without gets one of its own.
Outcome runPeriodName92(EngineObject& object, EngineChangeContext& context) {
  if (object.fields.empty() || !object.fields.front().empty()) {
    return Outcome::Read;
  }
  std::string name;
  do {
    name = "Run Period " + std::to_string(++context.facts.namedRunPeriods);
  } while (context.facts.runPeriodNames.contains(name));
  context.facts.runPeriodNames.insert(name);
  object.fields.front() = name;
  return Outcome::Read;
}

// 8.8: name, inlet, outlet, design flow, boreholes, length, radius, ground
// conductivity and heat capacity, ground temperature, grout and pipe
// conductivity, pipe diameter, U-tube distance, pipe thickness, simulation
// length, g-function reference ratio, number of pairs, the pairs.
Outcome groundHeatExchangerVertical89(EngineObject& object, EngineChangeContext& context) {
  const EngineObject old = object;
  const std::string& name = field(old, 1);
  const auto times = [](const std::string& text, double factor) {
    const auto value = detail::parseDouble(text);
    return value ? detail::formatDouble(*value * factor) : text;
  };
  object.type = "GroundHeatExchanger:System";
  object.fields = withoutTrailingBlanks({name, field(old, 2), field(old, 3), field(old, 4),
                                         "Site:GroundTemperature:Undisturbed:KusudaAchenbach", name + " Ground Temps",
                                         field(old, 8), field(old, 9), name + " Response Factors"});
  context.madeObjects.push_back(
    {"GroundHeatExchanger:Vertical:Properties",
     withoutTrailingBlanks({name + " Properties", "1", field(old, 6), times(field(old, 7), 2.0), field(old, 11),
                            "3.90E+06", field(old, 12), "1.77E+06", field(old, 13), field(old, 15), field(old, 14)})});
  context.madeObjects.push_back(
    {"Site:GroundTemperature:Undisturbed:KusudaAchenbach",
     withoutTrailingBlanks(
       {name + " Ground Temps", field(old, 8), "920", times(field(old, 9), 1.0 / 920.0), field(old, 10), "3.2", "8"})});
  std::vector<std::string> factors = {name + " Response Factors", name + " Properties", field(old, 5), field(old, 17)};
  if (old.fields.size() > 18) {
    factors.insert(factors.end(), old.fields.begin() + 18, old.fields.end());
  }
  context.madeObjects.push_back({"GroundHeatExchanger:ResponseFactors", withoutTrailingBlanks(std::move(factors))});
  return Outcome::Read;
}

// Groups of six from the third field: type, name, two sequences, then the two
// fractions, numbers before 9.2 and schedule names since.
Outcome equipmentFractionSchedules92(EngineObject& object, EngineChangeContext& context) {
  const std::string listName = field(object, 1);
  for (std::size_t at = 2, equipment = 1; at < object.fields.size(); at += 6, ++equipment) {
    for (std::size_t offset : {4u, 5u}) {
      if (at + offset >= object.fields.size()) {
        break;
      }
      std::string& value = object.fields[at + offset];
      if (value.empty() || !detail::parseDouble(value)) {
        continue;
      }
      const std::string name = listName + " Equipment " + std::to_string(equipment) + " Sequential "
                               + (offset == 4 ? "Cooling" : "Heating") + " Fraction";
      context.madeObjects.push_back({"Schedule:Constant", {name, "", value}});
      value = name;
    }
  }
  return Outcome::Read;
}

void learnUncontrolledTerminal(const EngineObject& object, EngineFileFacts& facts) {
  if (!field(object, 3).empty()) {
    facts.uncontrolledTerminalNodes.insert(field(object, 3));
  }
}

namespace {

  constexpr const char* noReheatTerminal = "AirTerminal:SingleDuct:ConstantVolume:NoReheat";

  std::string terminalInletNode(const std::string& zoneSupplyNode) {
    return zoneSupplyNode + " ATInlet";
  }

}  // namespace

// 9.2: name, availability, zone supply node, maximum flow, outdoor air,
// per-person mode, terminal sizing. 9.3: the terminal without reheat takes an
// inlet node of its own before its outlet, and an air distribution unit of
// the terminal's name and " ADU" holds it.
Outcome uncontrolledTerminal93(EngineObject& object, EngineChangeContext& context) {
  const EngineObject old = object;
  const std::string& name = field(old, 1);
  const std::string& node = field(old, 3);
  object.type = noReheatTerminal;
  object.fields = withoutTrailingBlanks({name, field(old, 2), node.empty() ? std::string() : terminalInletNode(node),
                                         node, field(old, 4), field(old, 5), field(old, 6)});
  context.madeObjects.push_back(
    {"ZoneHVAC:AirDistributionUnit",
     withoutTrailingBlanks({name + " ADU", node, noReheatTerminal, name, "", "", field(old, 7)})});
  return Outcome::Read;
}

Outcome equipmentListTerminals93(EngineObject& object, EngineChangeContext& /*context*/) {
  for (std::size_t at = 2; at + 1 < object.fields.size(); at += 6) {
    if (istringEqual(object.fields[at], "AirTerminal:SingleDuct:Uncontrolled")) {
      object.fields[at] = "ZoneHVAC:AirDistributionUnit";
      object.fields[at + 1] += " ADU";
    }
  }
  return Outcome::Read;
}

EngineReleaseChange::Rewriter terminalInletNodes93(unsigned firstField, unsigned lastField) {
  return [firstField, lastField](EngineObject& object, EngineChangeContext& context) {
    const auto& nodes = context.facts.uncontrolledTerminalNodes;
    const std::size_t end =
      lastField == 0 ? object.fields.size() : std::min<std::size_t>(lastField, object.fields.size());
    for (std::size_t at = firstField - 1; at < end; ++at) {
      if (nodes.contains(object.fields[at])) {
        object.fields[at] = terminalInletNode(object.fields[at]);
      }
    }
    return Outcome::Read;
  };
}

void learnDiagnostics(const EngineObject& object, EngineFileFacts& facts) {
  for (const std::string& key : object.fields) {
    const auto known = std::find_if(facts.diagnosticsKeys.begin(), facts.diagnosticsKeys.end(),
                                    [&](const std::string& k) { return istringEqual(k, key); });
    if (!key.empty() && known == facts.diagnosticsKeys.end()) {
      facts.diagnosticsKeys.push_back(key);
    }
  }
}

// 9.4 made the diagnostics one object: the first takes every object's keys.
Outcome diagnostics94(EngineObject& object, EngineChangeContext& context) {
  if (context.facts.diagnosticsRead) {
    context.notes.push_back("its keys are read into the first Output:Diagnostics: release 9.4 made it one object");
    return Outcome::Merged;
  }
  context.facts.diagnosticsRead = true;
  if (!context.facts.diagnosticsKeys.empty()) {
    object.fields = context.facts.diagnosticsKeys;
  }
  return Outcome::Read;
}

// 9.4: name, source layer, temperature layer, dimensions, tube spacing,
// two-dimensional position, the layers. 9.5: a Construction of the name and
// the layers, which surfaces go on naming, and a heat source property
// naming it, "<name> Heat Source", with the second to sixth fields.
Outcome internalSource95(EngineObject& object, EngineChangeContext& context) {
  const EngineObject old = object;
  const std::string& name = field(old, 1);
  std::vector<std::string> construction = {name};
  if (old.fields.size() > 6) {
    construction.insert(construction.end(), old.fields.begin() + 6, old.fields.end());
  }
  object.type = "Construction";
  object.fields = withoutTrailingBlanks(std::move(construction));
  context.madeObjects.push_back({"ConstructionProperty:InternalHeatSource",
                                 withoutTrailingBlanks({name + " Heat Source", name, field(old, 2), field(old, 3),
                                                        field(old, 4), field(old, 5), field(old, 6)})});
  return Outcome::Read;
}

EngineReleaseChange::Rewriter splitDesign95(std::string designType, std::vector<unsigned> kept,
                                            std::vector<unsigned> design, unsigned restFrom) {
  return [designType = std::move(designType), kept = std::move(kept), design = std::move(design), restFrom](
           EngineObject& object, EngineChangeContext& context) {
    const EngineObject old = object;
    const std::string designName = field(old, 1) + " Design";
    const auto take = [&](const std::vector<unsigned>& numbers) {
      std::vector<std::string> fields;
      for (const unsigned number : numbers) {
        fields.push_back(number == 0 ? designName : field(old, number));
      }
      return fields;
    };
    std::vector<std::string> fields = take(kept);
    if (restFrom > 0 && old.fields.size() >= restFrom) {
      fields.insert(fields.end(), old.fields.begin() + restFrom - 1, old.fields.end());
    }
    object.fields = withoutTrailingBlanks(std::move(fields));
    context.madeObjects.push_back({designType, withoutTrailingBlanks(take(design))});
    return Outcome::Read;
  };
}

// 24.1: name, availability, flow, the sensible and latent effectiveness at
// 100% heating and cooling flow, four nodes, power, six controls, four
// effectiveness curves. 22.2 has the effectiveness at 75% flow after each
// pair at 100% and no curves: without a curve the effectiveness is the same
// at 75% as at 100%, and 22.2 reads it so either way.
Outcome heatExchangerEffectiveness241Back(EngineObject& object, EngineChangeContext& context) {
  static constexpr std::array<const char*, 4> curves = {
    "Sensible Effectiveness of Heating Air Flow Curve Name", "Latent Effectiveness of Heating Air Flow Curve Name",
    "Sensible Effectiveness of Cooling Air Flow Curve Name", "Latent Effectiveness of Cooling Air Flow Curve Name"};
  std::vector<std::string>& fields = object.fields;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const std::string& curve = field(object, 20 + static_cast<unsigned>(i));
    if (!curve.empty()) {
      context.notes.push_back(note(curves[i], curve,
                                   "is dropped: release 22.2 reads the effectiveness at 75% air flow, taken as "
                                   "at 100%, in place of a curve"));
    }
  }
  if (fields.size() > 19) {
    fields.resize(19);
  }
  for (const unsigned at : {4u, 8u}) {
    // The pair at 100% heating flow from the fourth field, at 100% cooling
    // from the eighth once the first copy is in.
    if (fields.size() >= at) {
      fields.resize(std::max<std::size_t>(fields.size(), at + 1));
      const std::array<std::string, 2> pair = {fields[at - 1], fields[at]};
      fields.insert(fields.begin() + at + 1, pair.begin(), pair.end());
    }
  }
  return Outcome::Read;
}

}  // namespace vantora::releaserewrites
