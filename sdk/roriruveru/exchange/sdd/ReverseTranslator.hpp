#ifndef RORIRUVERU_SDD_REVERSETRANSLATOR_HPP
#define RORIRUVERU_SDD_REVERSETRANSLATOR_HPP

// Reads an SDD file into a new model. The layout, lengths in metres:
//
//   <SDDXml version="1">
//     <Proj>
//       <Name/> <Location><Name/><Lat/><Long/><Elevation/></Location>
//       <Bldg><Name/><NorthAngle/>
//         <Story id=""><Name/><Z/></Story>
//         <ThrmlZn id=""><Name/></ThrmlZn>
//         <Spc id="" storyRef="" zoneRef=""><Name/>
//           <Srf id="" type="Floor|Wall|RoofCeiling" boundary="Outdoors|Surface|Ground|..."
//                adjacentSpaceRef="" consRef=""><Name/>
//             <PolyLp><Pt x="" y="" z=""/>...</PolyLp>
//             <Opening id="" type="FixedWindow|..." consRef=""><Name/><PolyLp>...</PolyLp></Opening>
//           </Srf>
//         </Spc>
//         <ShdgSrf id="" consRef=""><Name/><PolyLp>...</PolyLp></ShdgSrf>
//       </Bldg>
//       <Cons id=""><Name/><MatRef ref=""/>... outside first</Cons>
//       <Mat id=""><Name/><Thkns/><Conductivity/><Density/><SpecHt/></Mat>
//       <FenCons id=""><Name/><UFac/><SHGC/><VT/></FenCons>
//     </Proj>
//   </SDDXml>
//
// A surface between two spaces sits in the first and names the second.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/Path.hpp>

#include <optional>
#include <vector>

namespace vantora {
class ProgressBar;
}

namespace vantora::sdd {

class ReverseTranslator
{
 public:
  // The flag is accepted for callers that pass it and changes nothing.
  explicit ReverseTranslator(bool unused = false);

  std::optional<model::Model> loadModel(const path& filePath, ProgressBar* progress = nullptr);

  std::vector<LogMessage> errors() const { return m_errors; }
  std::vector<LogMessage> warnings() const { return m_warnings; }

 private:
  std::vector<LogMessage> m_errors;
  std::vector<LogMessage> m_warnings;
};

}  // namespace vantora::sdd

#endif  // RORIRUVERU_SDD_REVERSETRANSLATOR_HPP
