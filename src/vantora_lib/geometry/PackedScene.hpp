#ifndef VANTORA_LIB_GEOMETRY_PACKEDSCENE_HPP
#define VANTORA_LIB_GEOMETRY_PACKEDSCENE_HPP

// The 3-D preview's scene as the page takes it fastest: a large model's scene
// as JSON text is mostly numbers and repeated names, which the page would read
// and parse for many seconds. Packed, the surfaces' triangles are an array of
// 32-bit floats, their outlines (made as the page would make them) pairs of
// corner numbers, and each shown or filtered text of a surface is a number
// into one table of distinct texts. The page works out the flat normals,
// which cost it less than their bytes cost to pass.
//
// Layout, in the machine's byte order (the page runs on the same machine):
//   "VTPS", uint32 header length, header (UTF-8 JSON), zeros to a multiple of 4,
//   then the arrays the header's "arrays" member places as [byte offset, count]:
//     positions        float32, x y z of each triangle corner, surface after surface
//     edgeCorners      int32, the surfaces' outlines as segments between two corners
//     triangleStart    int32, surface i owns triangles [triangleStart[i], triangleStart[i + 1])
//     edgeStart        int32, and the segments [edgeStart[i], edgeStart[i + 1])
//     coincident       int32, the surface an adjacent one lies on, or -1
//     airLoopStart     int32, surface i's air loops are airLoops[airLoopStart[i] ... [i + 1])
//     airLoops         int32, numbers into the texts
//     one int32 array per name of the header's "fields", numbers into the texts.
// Header: "scene" (the scene's metadata and materials in the SDK's scene format,
// without surfaces), "surfaceCount", "fields", "strings" (the texts) and
// "surfaceVariables" ([surface, result entries] of the surfaces that have any).
// Surfaces whose geometry the scene lacks are left out, as the page leaves them
// out of a scene given as JSON.

#include <QByteArray>
#include <QStringList>

namespace vantora {

class ThreeScene;

namespace packedscene {

  inline constexpr char kMagic[] = "VTPS";
  // The surfaces' texts that are packed, under their names in the scene's user data.
  QStringList fieldNames();

}  // namespace packedscene

QByteArray packScene(const ThreeScene& scene);

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_PACKEDSCENE_HPP
