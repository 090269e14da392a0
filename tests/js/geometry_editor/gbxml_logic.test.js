// The gbXML viewer's rules, run by node's test runner on the very file the
// page inlines, with Debian's three.js for the triangles.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');

const G = require(path.join(__dirname, '../../../src/vantora_lib/geometry/editor_pages/gbxml_logic.js'));

const threePath = process.env.VANTORA_THREE_JS || '/usr/share/javascript/three/three.min.js';
const THREE = fs.existsSync(threePath) ? require(threePath) : null;

// Just enough of a parsed XML element for the viewer's reader.
function el(name, attributes, ...children) {
  const kids = children.filter((c) => typeof c === 'object');
  const text = children.filter((c) => typeof c !== 'object').join('');
  return {
    localName: name,
    children: kids,
    getAttribute: (key) => (attributes && key in attributes ? attributes[key] : null),
    get textContent() {
      return text + kids.map((k) => k.textContent).join('');
    },
  };
}

function loop(...points) {
  return el('PlanarGeometry', null, el('PolyLoop', null, ...points.map((p) =>
    el('CartesianPoint', null, ...p.map((v) => el('Coordinate', null, String(v)))))));
}

function gbXml(attributes, ...surfaces) {
  return el('gbXML', attributes, el('Campus', null, el('Building', null), ...surfaces));
}

const wall = (id, extra) => el('Surface', { id: id, surfaceType: 'ExteriorWall' }, el('Name', null, ' South "Wall" '),
  loop([0, 0, 0], [10, 0, 0], [10, 0, 10], [0, 0, 10]), ...(extra || []));

test('surfaces and their openings are read in metres with their types and colours', () => {
  const window = el('Opening', { id: 'o1', openingType: 'FixedWindow' }, loop([2, 0, 2], [5, 0, 2], [5, 0, 5], [2, 0, 5]));
  const doc = gbXml({ lengthUnit: 'Feet' }, wall('s1', [window]),
    el('Surface', { id: 's2', surfaceType: 'Mystery' }, loop([0, 0, 10], [10, 0, 10], [10, 10, 10])));
  const { surfaces, skipped } = G.readSurfaces(doc);
  assert.strictEqual(skipped, 0);
  assert.deepStrictEqual(surfaces.map((s) => [s.id, s.type, s.name]), [['s1', 'ExteriorWall', 'South "Wall"'],
    ['s2', 'Mystery', '']]);
  assert.deepStrictEqual(surfaces[0].points[2], { x: 3.048, y: 0, z: 3.048 });
  assert.strictEqual(surfaces[0].color, G.SURFACE_COLORS.ExteriorWall);
  assert.strictEqual(surfaces[1].color, G.UNKNOWN_COLOR);
  assert.strictEqual(surfaces[0].openings.length, 1);
  assert.strictEqual(surfaces[0].openings[0].color, G.OPENING_COLORS.FixedWindow);
  assert.ok(Math.abs(surfaces[0].openings[0].points[1].x - 5 * 0.3048) < 1e-12);
  assert.deepStrictEqual(G.typeCounts(surfaces), [['ExteriorWall', 1], ['FixedWindow', 1], ['Mystery', 1]]);
});

test('length units scale coordinates, unknown ones count as metres', () => {
  const cases = [['Meters', 1], ['Millimeters', 0.001], ['Inches', 0.0254], ['Furlongs', 1], [undefined, 1]];
  for (const [unit, factor] of cases) {
    const { surfaces } = G.readSurfaces(gbXml(unit ? { lengthUnit: unit } : {}, wall('s')));
    assert.ok(Math.abs(surfaces[0].points[1].x - 10 * factor) < 1e-12, String(unit));
  }
});

test('surfaces without a usable outline are counted, not drawn', () => {
  const cases = [
    ['no geometry', el('Surface', { id: 'a' })],
    ['two points', el('Surface', { id: 'b' }, loop([0, 0, 0], [1, 0, 0]))],
    ['a coordinate missing', el('Surface', { id: 'c' }, loop([0, 0, 0], [1, 0], [1, 1, 0]))],
    ['not a number', el('Surface', { id: 'd' }, loop([0, 0, 0], [1, 'x', 0], [1, 1, 0]))],
  ];
  for (const [what, surface] of cases) {
    const result = G.readSurfaces(gbXml({}, surface, wall('ok')));
    assert.deepStrictEqual([result.skipped, result.surfaces.length], [1, 1], what);
  }
  const brokenOpening = el('Opening', { id: 'o' }, loop([0, 0, 0]));
  const result = G.readSurfaces(gbXml({}, wall('s', [brokenOpening])));
  assert.deepStrictEqual([result.skipped, result.surfaces[0].openings.length], [1, 0]);
});

test('a document that is not gbXML is refused', () => {
  assert.throws(() => G.readSurfaces(el('html', null)), /not gbXML/);
  assert.throws(() => G.readSurfaces(null), /not gbXML/);
  // Prefixed names count by their local part.
  const prefixed = { nodeName: 'gb:gbXML', children: [], getAttribute: () => null };
  assert.deepStrictEqual(G.readSurfaces(prefixed).surfaces, []);
});

test('polygons are projected onto the plane they lean on most', () => {
  const cases = [
    ['floor', [{ x: 0, y: 0, z: 3 }, { x: 1, y: 0, z: 3 }, { x: 1, y: 2, z: 3 }], [[0, 0], [1, 0], [1, 2]]],
    ['south wall', [{ x: 0, y: 0, z: 0 }, { x: 4, y: 0, z: 0 }, { x: 4, y: 0, z: 3 }], [[0, 0], [4, 0], [4, 3]]],
    ['east wall', [{ x: 5, y: 0, z: 0 }, { x: 5, y: 4, z: 0 }, { x: 5, y: 4, z: 3 }], [[0, 0], [4, 0], [4, 3]]],
  ];
  for (const [what, points, expected] of cases) {
    assert.deepStrictEqual(G.projectTo2d(points).map((p) => [p.x, p.y]), expected, what);
  }
});

function triangleArea(positions) {
  let area = 0;
  for (let i = 0; i < positions.length; i += 9) {
    const [ax, ay, az, bx, by, bz, cx, cy, cz] = positions.slice(i, i + 9);
    const ux = bx - ax, uy = by - ay, uz = bz - az, vx = cx - ax, vy = cy - ay, vz = cz - az;
    area += Math.hypot(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx) / 2;
  }
  return area;
}

test('walls are cut into triangles around their windows', { skip: !THREE && 'no three.js' }, () => {
  const outline = [{ x: 0, y: 0, z: 0 }, { x: 10, y: 0, z: 0 }, { x: 10, y: 0, z: 3 }, { x: 0, y: 0, z: 3 }];
  const hole = [{ x: 2, y: 0, z: 1 }, { x: 4, y: 0, z: 1 }, { x: 4, y: 0, z: 2 }, { x: 2, y: 0, z: 2 }];
  const whole = G.triangulate(outline, [], THREE);
  assert.strictEqual(whole.length, 2 * 9);
  assert.ok(Math.abs(triangleArea(whole) - 30) < 1e-9);
  const cut = G.triangulate(outline, [hole], THREE);
  assert.ok(Math.abs(triangleArea(cut) - 28) < 1e-9);
  for (let i = 1; i < cut.length; i += 3) assert.strictEqual(cut[i], 0, 'the triangles stay in the wall');
});

test('the view frames what the surfaces span', () => {
  const { surfaces } = G.readSurfaces(gbXml({}, wall('s')));
  const b = G.bounds(surfaces);
  assert.deepStrictEqual(b.center, { x: 5, y: 0, z: 5 });
  assert.ok(Math.abs(b.radius - Math.hypot(10, 10) / 2) < 1e-12);
  assert.deepStrictEqual(G.bounds([]), { center: { x: 0, y: 0, z: 0 }, radius: 1 });
});
