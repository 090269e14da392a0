// The gbXML viewer's rules that need no browser: reading the surfaces and
// their openings out of a parsed gbXML document, their units and colours,
// and the plane each polygon is triangulated in. The page hands in the
// document its XML parser made; node's tests hand in small element trees of
// the same shape (localName, children, getAttribute, textContent).
(function (root, factory) {
  'use strict';
  if (typeof module === 'object' && module.exports) {
    module.exports = factory();
  } else {
    root.GbXmlLogic = factory();
  }
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  // Metres per gbXML length unit.
  const LENGTH_UNITS = {
    Kilometers: 1000, Centimeters: 0.01, Millimeters: 0.001, Meters: 1, Miles: 1609.344, Yards: 0.9144,
    Feet: 0.3048, Inches: 0.0254,
  };

  const SURFACE_COLORS = {
    ExteriorWall: 0xa3a3a3, InteriorWall: 0x006400, Roof: 0x800000, InteriorFloor: 0x80ff80, SlabOnGrade: 0x804000,
    UndergroundWall: 0xa55200, UndergroundSlab: 0x804000, UndergroundCeiling: 0x408080, Ceiling: 0xff8080,
    RaisedFloor: 0x4b417d, ExposedFloor: 0x40b4ff, Shade: 0xffce9d, FreestandingColumn: 0x808080,
    EmbeddedColumn: 0x80806e, Air: 0xffff00,
  };
  const OPENING_COLORS = {
    FixedWindow: 0x66ccff, OperableWindow: 0x66ccff, FixedSkylight: 0x99ccff, OperableSkylight: 0x99ccff,
    SlidingDoor: 0x996633, NonSlidingDoor: 0x996633, Air: 0xffff00,
  };
  const UNKNOWN_COLOR = 0xcccccc;

  function localName(node) {
    return node.localName || String(node.nodeName || '').replace(/^.*:/, '');
  }

  function childElements(node, name) {
    const children = node.children ? Array.from(node.children) : [];
    return name ? children.filter((c) => localName(c) === name) : children;
  }

  // Elements of a name anywhere below `node`, in document order.
  function descendants(node, name, result) {
    const found = result || [];
    for (const child of childElements(node)) {
      if (localName(child) === name) found.push(child);
      descendants(child, name, found);
    }
    return found;
  }

  function metresPerUnit(gbXml) {
    const unit = gbXml && gbXml.getAttribute ? gbXml.getAttribute('lengthUnit') : null;
    return LENGTH_UNITS[unit] || 1;
  }

  // The first PolyLoop of an element's PlanarGeometry, in metres; null when
  // it has fewer than three complete points.
  function polyLoop(element, scale) {
    const geometry = childElements(element, 'PlanarGeometry')[0];
    const loop = geometry && childElements(geometry, 'PolyLoop')[0];
    if (!loop) return null;
    const points = [];
    for (const point of childElements(loop, 'CartesianPoint')) {
      const values = childElements(point, 'Coordinate').map((c) => Number(String(c.textContent).trim()));
      if (values.length < 3 || values.some((v) => !Number.isFinite(v))) return null;
      points.push({ x: values[0] * scale, y: values[1] * scale, z: values[2] * scale });
    }
    return points.length >= 3 ? points : null;
  }

  function attribute(element, name) {
    const value = element.getAttribute ? element.getAttribute(name) : null;
    return value === null || value === undefined ? '' : String(value);
  }

  function nameOf(element) {
    const name = childElements(element, 'Name')[0];
    return name ? String(name.textContent).trim() : '';
  }

  // The surfaces of a gbXML document with their openings, in metres; what
  // has no usable polygon is counted in `skipped`.
  function readSurfaces(documentElement) {
    const root = documentElement;
    if (!root || localName(root) !== 'gbXML') throw new Error('The file is not gbXML: its root element is not gbXML.');
    const scale = metresPerUnit(root);
    const surfaces = [];
    let skipped = 0;
    for (const surface of descendants(root, 'Surface')) {
      const points = polyLoop(surface, scale);
      if (!points) {
        ++skipped;
        continue;
      }
      const type = attribute(surface, 'surfaceType');
      const openings = [];
      for (const opening of childElements(surface, 'Opening')) {
        const openingPoints = polyLoop(opening, scale);
        if (!openingPoints) {
          ++skipped;
          continue;
        }
        const openingType = attribute(opening, 'openingType');
        openings.push({ id: attribute(opening, 'id'), name: nameOf(opening), type: openingType, points: openingPoints,
          color: OPENING_COLORS[openingType] || UNKNOWN_COLOR });
      }
      surfaces.push({ id: attribute(surface, 'id'), name: nameOf(surface), type: type, points: points,
        openings: openings, color: SURFACE_COLORS[type] || UNKNOWN_COLOR });
    }
    return { surfaces: surfaces, skipped: skipped };
  }

  // Newell's normal of a polygon, not normalised.
  function newellNormal(points) {
    const n = { x: 0, y: 0, z: 0 };
    for (let i = 0; i < points.length; ++i) {
      const a = points[i], b = points[(i + 1) % points.length];
      n.x += (a.y - b.y) * (a.z + b.z);
      n.y += (a.z - b.z) * (a.x + b.x);
      n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
  }

  // The polygon in 2-D, dropping the axis its normal leans on most, so that
  // the page can triangulate it in that plane.
  function projectTo2d(points, normal) {
    const n = normal || newellNormal(points);
    const ax = Math.abs(n.x), ay = Math.abs(n.y), az = Math.abs(n.z);
    if (az >= ax && az >= ay) return points.map((p) => ({ x: p.x, y: p.y }));
    if (ay >= ax) return points.map((p) => ({ x: p.x, y: p.z }));
    return points.map((p) => ({ x: p.y, y: p.z }));
  }

  // The triangles of a polygon with holes as flat x, y, z positions, cut by
  // three.js's ShapeUtils in the polygon's own plane (`three` is the
  // THREE namespace).
  function triangulate(points, holes, three) {
    const normal = newellNormal(points);
    const toVector = (p) => new three.Vector2(p.x, p.y);
    const contour = projectTo2d(points, normal).map(toVector);
    const holes2d = holes.map((h) => projectTo2d(h, normal).map(toVector));
    const faces = three.ShapeUtils.triangulateShape(contour, holes2d);
    const all = points.concat(...holes);
    const positions = [];
    for (const face of faces) {
      for (const index of face) positions.push(all[index].x, all[index].y, all[index].z);
    }
    return positions;
  }

  // Centre and radius of what the surfaces span; a unit sphere at the
  // origin when there is nothing.
  function bounds(surfaces) {
    let min = null, max = null;
    for (const s of surfaces) {
      for (const p of s.points) {
        if (!min) {
          min = Object.assign({}, p);
          max = Object.assign({}, p);
        }
        for (const k of ['x', 'y', 'z']) {
          min[k] = Math.min(min[k], p[k]);
          max[k] = Math.max(max[k], p[k]);
        }
      }
    }
    if (!min) return { center: { x: 0, y: 0, z: 0 }, radius: 1 };
    const center = { x: (min.x + max.x) / 2, y: (min.y + max.y) / 2, z: (min.z + max.z) / 2 };
    const radius = Math.max(Math.hypot(max.x - min.x, max.y - min.y, max.z - min.z) / 2, 1);
    return { center: center, radius: radius };
  }

  // Counts of surfaces and openings by type, sorted by type.
  function typeCounts(surfaces) {
    const counts = new Map();
    const add = (type) => counts.set(type || '(no type)', (counts.get(type || '(no type)') || 0) + 1);
    for (const s of surfaces) {
      add(s.type);
      for (const o of s.openings) add(o.type);
    }
    return Array.from(counts.entries()).sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));
  }

  return {
    LENGTH_UNITS: LENGTH_UNITS,
    SURFACE_COLORS: SURFACE_COLORS,
    OPENING_COLORS: OPENING_COLORS,
    UNKNOWN_COLOR: UNKNOWN_COLOR,
    readSurfaces: readSurfaces,
    newellNormal: newellNormal,
    projectTo2d: projectTo2d,
    triangulate: triangulate,
    bounds: bounds,
    typeCounts: typeCounts,
  };
});
