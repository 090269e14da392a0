/*
 * Checks how formatUnitString writes a unit string as plain text, LaTeX or XHTML. Each table row
 * holds an input with its three expected outputs, and one loop runs the rows through the three
 * formats. Plain text comes back unchanged, while the other two mark up exponents and subscripts
 * and escape reserved characters.
 */
#include <roriruveru/core/units/UnitFormatting.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vantora::DocumentFormat;
using vantora::formatUnitString;

struct FormatCase
{
  std::string units;
  std::string text;
  std::string latex;
  std::string xhtml;
};

TEST(UnitFormatting, writesEachDocumentFormat) {
  const std::vector<FormatCase> cases = {
    {"", "", "", ""},
    {"W", "W", "W", "W"},
    {"m^2", "m^2", "m^{2}", "m<sup>2</sup>"},
    {"W/m^2*K", "W/m^2*K", "W/m^{2}*K", "W/m<sup>2</sup>*K"},
    {"ft^3*hr/min*Btu", "ft^3*hr/min*Btu", "ft^{3}*hr/min*Btu", "ft<sup>3</sup>*hr/min*Btu"},
    {"m^-1", "m^-1", "m^{-1}", "m<sup>-1</sup>"},
    {"m^{12}", "m^{12}", "m^{12}", "m<sup>12</sup>"},
    {"m(min^2*ton/ft^3*R)", "m(min^2*ton/ft^3*R)", "m(min^{2}*ton/ft^{3}*R)",
     "m(min<sup>2</sup>*ton/ft<sup>3</sup>*R)"},
    {"inH_{2}O", "inH_{2}O", "inH_{2}O", "inH<sub>2</sub>O"},
    {"lb_m", "lb_m", "lb_{m}", "lb<sub>m</sub>"},
    {"%", "%", "\\%", "%"},
    {"a<b>&c", "a<b>&c", "a<b>\\&c", "a&lt;b&gt;&amp;c"},
    {"m^", "m^", "m\\^{}", "m^"},
    {"m^<script>", "m^<script>", "m\\^{}<script>", "m^&lt;script&gt;"},
    {"m^{<b>}", "m^{<b>}", "m^{<b>}", "m<sup>&lt;b&gt;</sup>"},
  };
  // A caret with no usable exponent stays a literal character, so m^ becomes m\^{} in LaTeX. XHTML
  // escapes exponent content before wrapping it in its tag.
  for (const auto& c : cases) {
    EXPECT_EQ(formatUnitString(c.units, DocumentFormat(DocumentFormat::COUT)), c.text) << c.units;
    EXPECT_EQ(formatUnitString(c.units, DocumentFormat(DocumentFormat::LaTeX)), c.latex) << c.units;
    EXPECT_EQ(formatUnitString(c.units, DocumentFormat(DocumentFormat::XHTML)), c.xhtml) << c.units;
  }
}

TEST(UnitFormatting, acceptsTheFormatBuiltFromItsInteger) {
  EXPECT_EQ(formatUnitString("W/ft^2", DocumentFormat(2)), "W/ft<sup>2</sup>");
}

}  // namespace
