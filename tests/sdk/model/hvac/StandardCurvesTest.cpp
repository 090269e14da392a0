// The reference curve sets new equipment starts with: each reads what it
// should at its rating point (a mistyped coefficient shows there), each use
// names a set and a curve field its type has, and a new curve goes only
// where the object has none.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Curves.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/StandardCurves.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>

#include <gtest/gtest.h>

#include <set>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

TEST(StandardCurves, everySetReadsItsRatingValueAtItsRatingPointWithinItsLimits) {
  std::set<std::string> names;
  for (const auto& set : StandardCurves::sets()) {
    // insert reports false in second when the name is already there. Names must be unique because
    // sets are looked up by them.
    EXPECT_TRUE(names.insert(set.name).second) << set.name << " twice";
    // One coefficient per term: 3 for a quadratic, 4 for a cubic, and 6 for a biquadratic with its
    // constant, x, x², y, y² and xy.
    const std::size_t count = set.shape == StandardCurves::Shape::Quadratic ? 3
                              : set.shape == StandardCurves::Shape::Cubic   ? 4
                                                                            : 6;
    ASSERT_EQ(set.coefficients.size(), count) << set.name;
    EXPECT_NEAR(StandardCurves::valueAt(set, set.ratingX, set.ratingY), set.ratingValue, 0.03) << set.name;
    EXPECT_LE(set.minimumX, set.ratingX) << set.name;
    EXPECT_GE(set.maximumX, set.ratingX) << set.name;
    // Only the biquadratic takes a second input, so the y limits are checked for that shape alone.
    if (set.shape == StandardCurves::Shape::Biquadratic) {
      EXPECT_LE(set.minimumY, set.ratingY) << set.name;
      EXPECT_GE(set.maximumY, set.ratingY) << set.name;
    }
  }
}

// A table stands for a fit of more inputs than the curve shapes take; it
// reads its value at every corner of its inputs' box, so linear
// interpolation reads it at the rating point too.
TEST(StandardCurves, everyTableReadsItsValueAtEveryCornerAroundItsRatingPoint) {
  std::set<std::string> names;
  // The sets' names go in first so that a table cannot reuse one of them: a use gives just a name,
  // which may stand for either kind.
  for (const auto& set : StandardCurves::sets()) {
    names.insert(set.name);
  }
  Model model;
  for (const auto& table : StandardCurves::tables()) {
    EXPECT_TRUE(names.insert(table.name).second) << table.name << " twice";
    ASSERT_GE(table.inputs.size(), 1U) << table.name;
    ASSERT_LE(table.inputs.size(), 5U) << table.name;
    EXPECT_NEAR(table.value, 1.0, 0.03) << table.name;
    for (const auto& input : table.inputs) {
      // The minimum must be strictly below the maximum, or two corners would coincide and the
      // count of distinct corners below would fall short.
      EXPECT_LT(input.minimum, input.maximum) << table.name;
      EXPECT_LE(input.minimum, input.rating) << table.name;
      EXPECT_GE(input.maximum, input.rating) << table.name;
    }
    const auto lookup = StandardCurves::make(model, table).cast<TableMultiVariableLookup>();
    EXPECT_EQ(lookup.nameString(), table.name);
    EXPECT_EQ(lookup.numberofIndependentVariables(), static_cast<int>(table.inputs.size())) << table.name;
    const auto points = lookup.points();
    // Each input is either at its minimum or at its maximum, so n inputs have 2 to the power n
    // corners: 3 inputs give 8 points, and the limit of 5 gives 32.
    EXPECT_EQ(points.size(), std::size_t{1} << table.inputs.size()) << table.name;
    std::set<std::vector<double>> corners;
    for (const auto& point : points) {
      EXPECT_EQ(point.output, table.value) << table.name;
      for (std::size_t i = 0; i < table.inputs.size(); ++i) {
        EXPECT_TRUE(point.x[i] == table.inputs[i].minimum || point.x[i] == table.inputs[i].maximum) << table.name;
      }
      corners.insert(point.x);
    }
    // The number of points alone would accept a corner listed twice with another one missing. As
    // each coordinate is a minimum or a maximum and the points are all distinct, every corner is
    // there exactly once.
    EXPECT_EQ(corners.size(), points.size()) << table.name;
  }
}

TEST(StandardCurves, everyUseNamesASetAndACurveFieldOfItsType) {
  // Keyed by type and field together: many types may share a field name, but one field of one type
  // may have only one default.
  std::set<std::pair<int, std::string>> fields;
  for (const auto& use : StandardCurves::uses()) {
    const IddObjectType type(use.type);
    EXPECT_TRUE(StandardCurves::set(use.set) != nullptr || StandardCurves::table(use.set) != nullptr) << use.set;
    const auto idd = IddFactory::instance().getObject(type);
    ASSERT_TRUE(idd) << type.valueName();
    const auto index = idd->getFieldIndex(use.field);
    ASSERT_TRUE(index) << type.valueName() << ": " << use.field;
    // A curve is named by reference, so the field has to be an object list; a number or plain text
    // field could not hold the link.
    EXPECT_TRUE(idd->getField(*index)->isObjectListField()) << type.valueName() << ": " << use.field;
    EXPECT_TRUE(fields.insert({type.value(), use.field}).second) << type.valueName() << ": " << use.field << " twice";
  }
}

TEST(StandardCurves, aMadeCurveCarriesTheSetAndAFilledFieldIsKept) {
  Model model;
  const auto* set = StandardCurves::set("Chiller Capacity fT");
  ASSERT_NE(set, nullptr);
  const auto curve = StandardCurves::make(model, *set).cast<CurveBiquadratic>();
  EXPECT_EQ(curve.nameString(), set->name);
  // The coefficients are stored in the order of the curve's numbered fields, so index 5 is the
  // sixth one, the xy term. Checking the last shows that the whole list was carried over.
  EXPECT_EQ(curve.coefficient6xy(), set->coefficients[5]);
  EXPECT_EQ(curve.maximumValueofy(), set->maximumY);

  ChillerElectricEIR chiller(model);
  // Kept before the field is changed, so that the end of the test can show that the chosen curve
  // really was a different one.
  const auto own = chiller.coolingCapacityFunctionofTemperatureCurve().value();
  CurveBiquadratic chosen(model);
  EXPECT_TRUE(chiller.setCoolingCapacityFunctionofTemperatureCurve(chosen));
  // This leaves the chiller with one empty curve field, one holding the chosen curve and one with
  // its original default.
  chiller.resetElectricInputtoCoolingOutputRatioFunctionofPartLoadRatioCurve();
  auto object = chiller.cast<ModelObject>();
  // The return value counts the fields filled: just the one reset above, while the chosen curve
  // stays where it is. The second call below returns 0, so repeating it is harmless.
  EXPECT_EQ(StandardCurves::giveTo(object), 1U);
  EXPECT_EQ(chiller.coolingCapacityFunctionofTemperatureCurve()->handle(), chosen.handle());
  const auto partLoad = chiller.electricInputtoCoolingOutputRatioFunctionofPartLoadRatioCurve();
  ASSERT_TRUE(partLoad);
  EXPECT_EQ(partLoad->cast<CurveQuadratic>().coefficient3x2(), StandardCurves::set("Chiller EIR fPLR")->coefficients[2]);
  EXPECT_EQ(StandardCurves::giveTo(object), 0U);
  EXPECT_NE(own.handle(), chosen.handle());
}

}  // namespace vantora::test
