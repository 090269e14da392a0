// The floor-plan editor's rules, run by node's test runner on the very file
// the page inlines.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');

const L = require(path.join(__dirname, '../../../src/vantora_lib/geometry/editor_pages/floorplan_logic.js'));

const square = (x, y, size) => [{ x: x, y: y }, { x: x + size, y: y }, { x: x + size, y: y + size },
  { x: x, y: y + size }];

// A plan with one story and the given spaces drawn on it.
function planWith(...outlines) {
  const plan = L.emptyPlan('si');
  const story = L.addStory(plan);
  const spaces = outlines.map((points) => L.addSpace(plan, story.id, points));
  return { plan: plan, story: story, spaces: spaces };
}

function allIds(plan) {
  const ids = [];
  const visit = (v) => {
    if (Array.isArray(v)) v.forEach(visit);
    else if (v && typeof v === 'object') {
      if (typeof v.id === 'string') ids.push(v.id);
      Object.values(v).forEach(visit);
    }
  };
  visit(plan);
  return ids;
}

test('the configuration falls back to the defaults of its units', () => {
  const cases = [
    [{}, { units: 'si', initialGridSize: 5, defaultLocation: null, initialNorthAxis: 0, online: false }],
    [{ units: 'ip', initialGridSize: 15 }, { units: 'ip', initialGridSize: 15 }],
    [{ units: 'ip' }, { units: 'ip', initialGridSize: 15 }],
    [{ units: 'metric', initialGridSize: -2 }, { units: 'si', initialGridSize: 5 }],
    [{ initialGridSize: '3' }, { initialGridSize: 5 }],
    [{ defaultLocation: { latitude: 40.1, longitude: -105.2 } },
      { defaultLocation: { latitude: 40.1, longitude: -105.2 } }],
    [{ defaultLocation: { latitude: 40.1 } }, { defaultLocation: null }],
    [{ defaultLocation: { latitude: NaN, longitude: 3 } }, { defaultLocation: null }],
    [{ initialNorthAxis: -30, online: true, showImportExport: 1 },
      { initialNorthAxis: -30, online: true, showImportExport: false }],
    [null, { units: 'si' }],
  ];
  for (const [given, expected] of cases) {
    const config = L.normalizeConfig(given);
    for (const key of Object.keys(expected)) {
      assert.deepStrictEqual(config[key], expected[key], JSON.stringify(given) + ' ' + key);
    }
  }
});

test('a new session starts an empty plan from the configuration', () => {
  const session = new L.Session({ units: 'ip', initialGridSize: 15, initialNorthAxis: 12,
    defaultLocation: { latitude: 47.6, longitude: -122.3 } });
  const plan = session.exportPlan();
  assert.strictEqual(plan.version, '1.0');
  assert.deepStrictEqual(plan.project, { config: { units: 'ip', north_axis: 12 },
    map: { latitude: 47.6, longitude: -122.3 } });
  for (const key of ['stories', 'thermal_zones', 'space_types', 'construction_sets', 'window_definitions']) {
    assert.deepStrictEqual(plan[key], [], key);
  }
  assert.strictEqual(session.gridSize, 15);
  assert.strictEqual(session.version, 0);
});

test('texts that are no floor plan are refused with a reason', () => {
  const cases = [
    ['{"stories": [', /not JSON/],
    ['[]', /not a JSON object/],
    ['"text"', /not a JSON object/],
    ['{"stories": {}}', /"stories" is not a list/],
    ['{"stories": [3]}', /"stories" is not a list/],
    ['{"thermal_zones": [null]}', /"thermal_zones" is not a list/],
    ['{"project": 3, "stories": []}', /"project" is not an object/],
    ['{"project": {"config": {"units": "metric"}}}', /units "metric"/],
    ['{"stories": [{"geometry": 1}]}', /"geometry" is not an object/],
    ['{"stories": [{"geometry": {"faces": 1}}]}', /"faces" is not a list/],
    ['{"stories": [{"spaces": "none"}]}', /"spaces" is not a list/],
  ];
  for (const [text, reason] of cases) {
    assert.throws(() => L.parsePlan(text), reason, text);
  }
});

test('a floor plan missing optional parts is completed when read', () => {
  const plan = L.parsePlan('{"stories": [{"id": "1", "name": "Ground"}], "extra": {"kept": true}}');
  assert.strictEqual(plan.project.config.units, 'si');
  assert.deepStrictEqual(plan.stories[0].geometry, { vertices: [], edges: [], faces: [] });
  assert.deepStrictEqual(plan.stories[0].spaces, []);
  assert.deepStrictEqual(plan.thermal_zones, []);
  assert.deepStrictEqual(plan.extra, { kept: true });
});

test('only simple polygons with an area make a space', () => {
  const cases = [
    ['two corners', [{ x: 0, y: 0 }, { x: 1, y: 0 }], /at least three/],
    ['a corner twice', [{ x: 0, y: 0 }, { x: 1, y: 0 }, { x: 1, y: 1 }, { x: 0, y: 0 }], /same point/],
    ['on one line', [{ x: 0, y: 0 }, { x: 1, y: 0 }, { x: 2, y: 0 }], /no area/],
    ['a bow tie', [{ x: 0, y: 0 }, { x: 2, y: 2 }, { x: 2, y: 0 }, { x: 0, y: 2 }], /crosses itself/],
    ['folding back', [{ x: 0, y: 0 }, { x: 4, y: 0 }, { x: 2, y: 0 }, { x: 2, y: 3 }], /crosses itself/],
    ['touching itself', [{ x: 0, y: 0 }, { x: 4, y: 0 }, { x: 4, y: 4 }, { x: 2, y: 0 }, { x: 0, y: 4 }],
      /crosses itself/],
    ['no position', [{ x: 0, y: 0 }, { x: 1 }, { x: 1, y: 1 }], /no position/],
    ['a square', square(0, 0, 5), null],
    ['an L', [{ x: 0, y: 0 }, { x: 10, y: 0 }, { x: 10, y: 5 }, { x: 5, y: 5 }, { x: 5, y: 10 }, { x: 0, y: 10 }],
      null],
    ['clockwise', square(0, 0, 5).reverse(), null],
  ];
  for (const [what, points, problem] of cases) {
    const found = L.polygonProblem(points);
    if (problem) assert.match(found || '', problem, what);
    else assert.strictEqual(found, null, what);
  }
});

test('polygons overlap only when they share area', () => {
  const cases = [
    ['side by side', square(0, 0, 10), square(10, 0, 10), false],
    ['corner to corner', square(0, 0, 10), square(10, 10, 10), false],
    ['apart', square(0, 0, 10), square(20, 0, 10), false],
    ['half a side shared', square(0, 0, 10), square(10, 5, 10), false],
    ['crossing', square(0, 0, 10), square(5, 5, 10), true],
    ['inside', square(0, 0, 10), square(2, 2, 3), true],
    ['the same', square(0, 0, 10), square(0, 0, 10), true],
    ['inside touching a side', square(0, 0, 10), square(0, 0, 5), true],
    ['into a notch of an L', [{ x: 0, y: 0 }, { x: 10, y: 0 }, { x: 10, y: 5 }, { x: 5, y: 5 }, { x: 5, y: 10 },
      { x: 0, y: 10 }], square(5, 5, 5), false],
  ];
  for (const [what, a, b, overlap] of cases) {
    assert.strictEqual(L.polygonsOverlap(a, b), overlap, what);
    assert.strictEqual(L.polygonsOverlap(b, a), overlap, what + ', the other way');
  }
});

test('neighbouring spaces share their corners and the wall between them', () => {
  const { plan, story, spaces } = planWith(square(0, 0, 10), square(10, 0, 10));
  const geometry = story.geometry;
  assert.strictEqual(geometry.vertices.length, 6);
  assert.strictEqual(geometry.edges.length, 7);
  assert.strictEqual(geometry.faces.length, 2);
  // The second face walks the shared edge backwards.
  const [first, second] = geometry.faces;
  const shared = first.edge_ids.filter((id) => second.edge_ids.includes(id));
  assert.strictEqual(shared.length, 1);
  assert.strictEqual(first.edge_order[first.edge_ids.indexOf(shared[0])], 1);
  assert.strictEqual(second.edge_order[second.edge_ids.indexOf(shared[0])], 0);
  // The outlines read back as drawn.
  assert.deepStrictEqual(L.spacePolygon(story, spaces[0]), square(0, 0, 10));
  assert.deepStrictEqual(L.spacePolygon(story, spaces[1]), square(10, 0, 10));
  assert.deepStrictEqual(spaces.map((s) => s.name), ['Space 1', 'Space 2']);
  // Every id of the plan is unique.
  const ids = allIds(plan);
  assert.strictEqual(new Set(ids).size, ids.length);
});

test('a space that would overlap another is refused and changes nothing', () => {
  const { plan, story } = planWith(square(0, 0, 10));
  const before = JSON.stringify(plan);
  assert.throws(() => L.addSpace(plan, story.id, square(5, 5, 10)), /overlap "Space 1"/);
  assert.throws(() => L.addSpace(plan, story.id, square(0, 0, 10)), /overlap/);
  assert.throws(() => L.addSpace(plan, 'no such story', square(50, 50, 10)), /Add a story/);
  assert.strictEqual(JSON.stringify(plan), before);
});

test('removing a space drops only the geometry no one else uses', () => {
  const { plan, story, spaces } = planWith(square(0, 0, 10), square(10, 0, 10));
  // A window on the outer south edge of the first space keeps that edge.
  const south = story.geometry.edges.find((e) => e.vertex_ids.every((id) =>
    story.geometry.vertices.find((v) => v.id === id).y === 0 &&
    story.geometry.vertices.find((v) => v.id === id).x <= 10));
  story.windows.push({ window_definition_id: 'w', edge_id: south.id, alpha: 0.5 });

  assert.ok(L.removeSpace(plan, story.id, spaces[0].id));
  assert.deepStrictEqual(story.spaces.map((s) => s.name), ['Space 2']);
  assert.strictEqual(story.geometry.faces.length, 1);
  assert.deepStrictEqual(L.spacePolygon(story, story.spaces[0]), square(10, 0, 10));
  const edgeIds = story.geometry.edges.map((e) => e.id);
  assert.ok(edgeIds.includes(south.id), 'the window keeps its edge');
  assert.strictEqual(edgeIds.length, 5);
  assert.strictEqual(story.geometry.vertices.length, 5);

  assert.ok(L.removeSpace(plan, story.id, spaces[1].id));
  assert.strictEqual(story.geometry.edges.length, 1);
  assert.strictEqual(story.geometry.vertices.length, 2);
  assert.strictEqual(L.removeSpace(plan, story.id, spaces[1].id), false);
});

test('names must be given and unique among their kind', () => {
  const { plan, story, spaces } = planWith(square(0, 0, 10), square(10, 0, 10));
  const other = L.addStory(plan);
  const cases = [
    [() => L.renameSpace(plan, story.id, spaces[0].id, '   '), /cannot be empty/],
    [() => L.renameSpace(plan, story.id, spaces[0].id, 'Space 2'), /Another space/],
    [() => L.renameSpace(plan, story.id, 'none', 'X'), /no such space/],
    [() => L.renameStory(plan, other.id, story.name), /Another story/],
    [() => L.renameStory(plan, other.id, ''), /cannot be empty/],
    [() => L.setStoryHeight(plan, story.id, 0), /above 0/],
    [() => L.setStoryHeight(plan, story.id, NaN), /above 0/],
  ];
  for (const [change, reason] of cases) assert.throws(change, reason);
  L.renameSpace(plan, story.id, spaces[0].id, '  Office </script> "1"  ');
  assert.strictEqual(spaces[0].name, 'Office </script> "1"');
  L.renameSpace(plan, story.id, spaces[0].id, 'Office </script> "1"');
  L.renameStory(plan, other.id, 'Level 2');
  assert.strictEqual(other.name, 'Level 2');
  assert.notStrictEqual(other.id, story.id);
});

test('spaces are assigned entries of the plan\'s own lists', () => {
  const { plan, story, spaces } = planWith(square(0, 0, 10));
  plan.thermal_zones.push({ id: 'z', name: 'Core' });
  plan.space_types.push({ id: 't', name: 'Office' });
  plan.construction_sets.push({ id: 'c', name: 'Default' });
  const space = spaces[0];
  L.assign(plan, story.id, space.id, 'thermal_zone_id', 'z');
  L.assign(plan, story.id, space.id, 'space_type_id', 't');
  L.assign(plan, story.id, space.id, 'construction_set_id', 'c');
  assert.deepStrictEqual([space.thermal_zone_id, space.space_type_id, space.construction_set_id], ['z', 't', 'c']);
  // An entry of another list, or none of the plan's, is refused.
  assert.throws(() => L.assign(plan, story.id, space.id, 'thermal_zone_id', 't'), /no such Thermal Zone/);
  assert.throws(() => L.assign(plan, story.id, space.id, 'face_id', 'z'), /cannot be assigned/);
  assert.strictEqual(space.thermal_zone_id, 'z');
  L.assign(plan, story.id, space.id, 'space_type_id', '');
  assert.ok(!('space_type_id' in space));
});

test('the location takes latitude, longitude and north axis within their ranges', () => {
  const plan = L.emptyPlan('si');
  for (const [lat, lon, north] of [[91, 0, 0], [0, -181, 0], [NaN, 0, 0], [0, 0, Infinity]]) {
    assert.throws(() => L.setLocation(plan, lat, lon, north), undefined, `${lat} ${lon} ${north}`);
  }
  L.setLocation(plan, -33.9, 151.2, 15);
  assert.deepStrictEqual(plan.project, { config: { units: 'si', north_axis: 15 },
    map: { latitude: -33.9, longitude: 151.2 } });
});

// What the application hands over for a new floor plan: the model's objects
// in SI units, with ids of their own that may clash with the page's.
const library = {
  version: '1.0',
  project: { config: { units: 'si' } },
  stories: [{ id: '1', handle: '{story-1}', name: 'Level 1', color: '#112233', floor_to_ceiling_height: 3.048,
    below_floor_plenum_height: 0.6096, geometry: { id: '2', vertices: [], edges: [], faces: [] },
    spaces: [{ id: '3', handle: '{space-1}', name: 'Existing', thermal_zone_id: '4', space_type_id: '5' }],
    windows: [] }],
  thermal_zones: [{ id: '4', handle: '{zone-1}', name: 'Core', color: '#445566' }],
  space_types: [{ id: '5', handle: '{type-1}', name: 'Office' }],
  construction_sets: [{ id: '6', handle: '{set-1}', name: 'Set' }],
};

test('the library brings the model\'s stories, zones, types and sets with ids of the plan', () => {
  const session = new L.Session({ units: 'ip' });
  session.edit((plan) => L.addStory(plan, 'Drawn'));
  session.importLibrary(JSON.stringify(library));
  const plan = session.exportPlan();
  const ids = allIds(plan);
  assert.strictEqual(new Set(ids).size, ids.length, 'ids are unique');
  assert.deepStrictEqual(plan.stories.map((s) => s.name), ['Drawn', 'Level 1']);
  const level = plan.stories[1];
  assert.strictEqual(level.handle, '{story-1}');
  assert.strictEqual(level.floor_to_ceiling_height, 10, 'height in feet');
  assert.strictEqual(level.below_floor_plenum_height, 2, 'plenum in feet');
  assert.strictEqual(plan.thermal_zones[0].handle, '{zone-1}');
  // The model's space keeps its links, now to the plan's ids.
  const existing = level.spaces[0];
  assert.strictEqual(existing.handle, '{space-1}');
  assert.strictEqual(existing.thermal_zone_id, plan.thermal_zones[0].id);
  assert.strictEqual(existing.space_type_id, plan.space_types[0].id);
  assert.ok(!('face_id' in existing));
  // Importing again adds nothing; a renamed entry is found by its handle.
  const again = JSON.parse(JSON.stringify(library));
  again.thermal_zones[0].name = 'Core Renamed';
  session.importLibrary(JSON.stringify(again));
  const twice = session.exportPlan();
  for (const key of ['stories', 'thermal_zones', 'space_types', 'construction_sets']) {
    assert.strictEqual(twice[key].length, plan[key].length, key);
  }
  assert.strictEqual(twice.stories[1].spaces.length, 1);
  // Neither import counts as an edit.
  assert.strictEqual(session.version, 1);
});

test('the edit counter rises with every edit and with nothing else', () => {
  const session = new L.Session({});
  const story = session.edit((plan) => L.addStory(plan));
  assert.strictEqual(session.version, 1);
  assert.throws(() => session.edit((plan) => L.addSpace(plan, story.id, square(0, 0, 0))));
  assert.strictEqual(session.version, 1, 'a refused edit does not count');
  session.edit((plan) => L.addSpace(plan, story.id, square(0, 0, 5)));
  session.importLibrary(JSON.stringify(library));
  session.exportPlan().stories.length = 0;
  session.setGridSize(2);
  assert.strictEqual(session.version, 2);
  assert.strictEqual(session.exportPlan().stories.length, 2, 'an export is a copy');

  // Opening replaces the plan without counting; a bad text keeps the old one.
  const text = JSON.stringify(session.exportPlan());
  assert.throws(() => session.open('{"stories": 1}'), /not a list/);
  assert.strictEqual(JSON.stringify(session.exportPlan()), text);
  session.open(JSON.stringify(L.emptyPlan('ip')));
  assert.strictEqual(session.exportPlan().stories.length, 0);
  assert.strictEqual(session.version, 2);
  assert.throws(() => session.setGridSize(0), /above 0/);
});

test('an opened plan keeps its units and gets a grid of them', () => {
  const cases = [
    ['si', 'si', 5, 2],
    ['ip', 'ip', 15, 3],
    ['si', 'ip', 15, 15],
    ['ip', 'si', 5, 5],
  ];
  for (const [configUnits, planUnits, expectedGrid, configGrid] of cases) {
    const session = new L.Session({ units: configUnits, initialGridSize: configGrid });
    session.open(JSON.stringify(L.emptyPlan(planUnits)));
    assert.strictEqual(session.units, planUnits);
    assert.strictEqual(session.gridSize, configUnits === planUnits ? configGrid : expectedGrid,
      `${configUnits} config, ${planUnits} plan`);
  }
});

test('new ids continue after the highest number anywhere in the plan', () => {
  const plan = L.parsePlan(JSON.stringify({ stories: [{ id: '7', geometry: { id: 'g', vertices: [{ id: '41', x: 0,
    y: 0 }] } }], thermal_zones: [{ id: 'zone-99' }, { id: '12345678901' }] }));
  assert.strictEqual(L.highestId(plan), 41);
  const story = L.addStory(plan);
  assert.strictEqual(story.id, '42');
  assert.strictEqual(story.geometry.id, '43');
});

test('the view maps plan and screen both ways and zooms about the pointer', () => {
  const view = { scale: 20, origin: { x: -5, y: 30 } };
  for (const p of [{ x: 0, y: 0 }, { x: 12.5, y: -3 }, { x: -5, y: 30 }]) {
    const back = L.toPlan(view, L.toScreen(view, p));
    assert.ok(Math.abs(back.x - p.x) < 1e-9 && Math.abs(back.y - p.y) < 1e-9);
  }
  // North is up: a larger y is higher on the screen.
  assert.ok(L.toScreen(view, { x: 0, y: 10 }).y < L.toScreen(view, { x: 0, y: 0 }).y);
  const pointer = { x: 130, y: 70 };
  const zoomed = L.zoomAt(view, pointer, 2);
  assert.strictEqual(zoomed.scale, 40);
  const before = L.toPlan(view, pointer), after = L.toPlan(zoomed, pointer);
  assert.ok(Math.abs(before.x - after.x) < 1e-9 && Math.abs(before.y - after.y) < 1e-9);

  const fitted = L.fitView(square(0, 0, 10), 400, 200, 5);
  for (const corner of square(0, 0, 10)) {
    const s = L.toScreen(fitted, corner);
    assert.ok(s.x >= 0 && s.x <= 400 && s.y >= 0 && s.y <= 200, JSON.stringify(s));
  }
});

test('points snap to the nearest grid crossing', () => {
  const cases = [
    [{ x: 7.4, y: -2.6 }, 5, { x: 5, y: -5 }],
    [{ x: 7.6, y: 2.4 }, 5, { x: 10, y: 0 }],
    [{ x: -0.4, y: 0.4 }, 1, { x: 0, y: 0 }],
    [{ x: 22, y: 8 }, 15, { x: 15, y: 15 }],
  ];
  for (const [p, grid, expected] of cases) {
    assert.deepStrictEqual(L.snapPoint(p, grid), expected, JSON.stringify(p));
  }
  assert.deepStrictEqual(L.gridLines(-1, 11, 5), [0, 5, 10]);
  assert.deepStrictEqual(L.gridLines(0, 1e9, 1), [], 'too many lines are not drawn');
});

test('the space under a point is found, the last drawn on top', () => {
  const { story, spaces } = planWith(square(0, 0, 10), square(10, 0, 10));
  assert.strictEqual(L.spaceAt(story, { x: 5, y: 5 }), spaces[0]);
  assert.strictEqual(L.spaceAt(story, { x: 15, y: 5 }), spaces[1]);
  assert.strictEqual(L.spaceAt(story, { x: 10, y: 5 }), spaces[1], 'on the shared wall');
  assert.strictEqual(L.spaceAt(story, { x: 25, y: 5 }), null);
});
