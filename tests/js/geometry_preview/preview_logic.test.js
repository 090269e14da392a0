// The 3-D preview page's rules, run by node's test runner on the very file
// the page inlines.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');

const L = require(path.join(__dirname, '../../../src/vantora_lib/geometry/preview_page/preview_logic.js'));

function near(actual, expected, tolerance, what) {
  assert.ok(Math.abs(actual - expected) <= tolerance, `${what}: ${actual} is not ${expected} within ${tolerance}`);
}

function nearColor(actual, expected, tolerance, what) {
  near(actual.r, expected[0], tolerance, what + ' r');
  near(actual.g, expected[1], tolerance, what + ' g');
  near(actual.b, expected[2], tolerance, what + ' b');
}

test('erf follows the error function within the approximation error', () => {
  const cases = [[0, 0], [0.1, 0.1124629160], [0.5, 0.5204998778], [1, 0.8427007929], [2, 0.9953222650],
    [3.5, 0.9999992569], [-0.5, -0.5204998778], [-2, -0.9953222650]];
  for (const [x, expected] of cases) near(L.erf(x), expected, 2e-7, `erf(${x})`);
});

test('colour schemes give their colours along the range', () => {
  const cases = [
    ['grayscale', 0, [1, 1, 1]], ['grayscale', 0.25, [0.75, 0.75, 0.75]], ['grayscale', 1, [0, 0, 0]],
    ['sequential', 0, [0.999999, 0.999357, 0.894903]], ['sequential', 0.25, [0.999766, 0.885349, 0.54654]],
    ['sequential', 0.5, [0.984041, 0.601885, 0.160282]], ['sequential', 1, [0.399268, 0.143306, 0.014425]],
    ['diverging', 0, [0.237, 0.327184, 0.633312]], ['diverging', 0.25, [0.589773, 0.803164, 0.947502]],
    ['diverging', 0.5, [0.9845, 0.972006, 0.849979]], ['diverging', 1, [0.667, 0.108206, 0.232072]],
    ['rainbow', 0, [0.472, 0.108932, 0.507614]], ['rainbow', 0.25, [0.264907, 0.486824, 0.750447]],
    ['rainbow', 0.5, [0.515451, 0.729695, 0.428495]], ['rainbow', 1, [0.850538, 0.128582, 0.124844]],
  ];
  // Values on a range of 10 to 30, so that the position is computed, not given.
  for (const [scheme, p, expected] of cases) {
    nearColor(L.colorOf(scheme, 10 + 20 * p, 10, 30), expected, 1e-5, `${scheme} at ${p}`);
  }
});

test('values outside the range take the end colours, and a range of one value its middle', () => {
  for (const scheme of ['grayscale', 'sequential', 'diverging', 'rainbow']) {
    assert.deepStrictEqual(L.colorOf(scheme, -100, 0, 10), L.colorOf(scheme, 0, 0, 10), scheme + ' below');
    assert.deepStrictEqual(L.colorOf(scheme, 100, 0, 10), L.colorOf(scheme, 10, 0, 10), scheme + ' above');
    const middle = L.colorOf(scheme, 5, 0, 10);
    for (const value of [7, 0, -3]) {
      const c = L.colorOf(scheme, value, 7, 7);
      assert.deepStrictEqual(c, middle, `${scheme} with equal bounds`);
      for (const k of ['r', 'g', 'b']) assert.ok(Number.isFinite(c[k]));
    }
  }
});

test('no value, or a value that is not a number, has no colour', () => {
  for (const value of [null, undefined, NaN, Infinity, '3']) {
    assert.strictEqual(L.colorOf('diverging', value, 0, 1), null, String(value));
  }
  // An unknown scheme name falls back to the default scheme.
  assert.deepStrictEqual(L.colorOf('plaid', 0.3, 0, 1), L.colorOf('diverging', 0.3, 0, 1));
});

const hourly = { name: 'Surface Inside Temperature', units: 'C', numDays: 2, hoursPerInterval: 1, intervalsPerDay: 24,
  intervalsPerHour: 1, timeIndex: 0, valueMin: 10, valueMax: 30 };
const quarterHourly = Object.assign({}, hourly, { intervalsPerDay: 96, intervalsPerHour: 4 });

test('the time step index follows the day and hour', () => {
  const cases = [
    [hourly, 0, 1, 0], [hourly, 0, 24, 23], [hourly, 1, 1, 24], [hourly, 1, 24, 47], [hourly, 0.9, 2.7, 1],
    [quarterHourly, 0, 1, 3], [quarterHourly, 1, 1, 99],
  ];
  for (const [variable, day, hour, index] of cases) {
    assert.strictEqual(L.timeStepIndex(variable, day, hour), index, `day ${day} hour ${hour}`);
  }
});

test('the date and time of a step are written in UTC; a step outside the times has none', () => {
  // 2009-01-01 01:00 and 2009-07-04 13:05, UTC.
  const times = [[Date.UTC(2009, 0, 1, 1) / 1000, Date.UTC(2009, 6, 4, 13, 5) / 1000]];
  const cases = [
    [0, { date: '01/01', time: '01:00' }], [1, { date: '07/04', time: '13:05' }],
    [2, { date: '', time: '' }], [-1, { date: '', time: '' }],
  ];
  for (const [index, expected] of cases) assert.deepStrictEqual(L.timeText(times, hourly, index), expected);
  assert.deepStrictEqual(L.timeText([], hourly, 0), { date: '', time: '' });
  assert.deepStrictEqual(L.timeText(undefined, hourly, 0), { date: '', time: '' });
  assert.strictEqual(L.dateTimeText(L.timeText(times, hourly, 1)), '07/04 - 13:05');
  assert.strictEqual(L.unitsText('C'), '(C)');
  assert.strictEqual(L.unitsText(''), '');
});

test('an object\'s value is read through its entry; anything missing gives no value, never an error', () => {
  const variable = Object.assign({}, hourly, { values: [[11, 12, 13], [21, 22, null]] });
  const times = [[1230771600, 1230775200, 1230778800]];
  const withEntry = { variables: [{ name: 'Other', valueIndex: 0, keyName: 'X' },
    { name: hourly.name, valueIndex: 1, keyName: 'WALL 1' }] };
  const cases = [
    ['entry, hour 2', withEntry, 0, 2, { value: 22, keyName: 'WALL 1', date: '01/01', time: '02:00' }],
    ['null in the values', withEntry, 0, 3, { value: '', keyName: 'WALL 1', date: '01/01', time: '03:00' }],
    ['hour past the values', withEntry, 0, 12, { value: '', keyName: 'WALL 1', date: '', time: '' }],
    ['day past the values', withEntry, 5, 1, { value: '', keyName: 'WALL 1', date: '', time: '' }],
    ['no entry', { variables: [{ name: 'Other', valueIndex: 0, keyName: 'X' }] }, 0, 1,
      { value: '', keyName: '', date: '01/01', time: '01:00' }],
    ['no value index', { variables: [{ name: hourly.name, valueIndex: null, keyName: null }] }, 0, 1,
      { value: '', keyName: '', date: '01/01', time: '01:00' }],
    ['value index past the values', { variables: [{ name: hourly.name, valueIndex: 7, keyName: 'K' }] }, 0, 1,
      { value: '', keyName: 'K', date: '01/01', time: '01:00' }],
    ['no variables at all', {}, 0, 1, { value: '', keyName: '', date: '01/01', time: '01:00' }],
  ];
  for (const [what, userData, day, hour, expected] of cases) {
    const fields = L.dataFields(userData, variable, times, day, hour);
    assert.deepStrictEqual(fields, Object.assign({ variableName: hourly.name, units: 'C' }, expected), what);
  }
});

test('cycling runs the hour 1, 2, ..., 24 and back to 1', () => {
  let hour = 1;
  const seen = [hour];
  for (let i = 0; i < 25; ++i) {
    hour = L.nextCycleHour(hour);
    seen.push(hour);
  }
  assert.deepStrictEqual(seen, Array.from({ length: 24 }, (_, i) => i + 1).concat([1, 2]));
});

function wall(id, spaceName, vertices, surfaceType) {
  return { id: id, surfaceType: surfaceType || 'Wall', spaceName: spaceName, vertices: vertices };
}

test('adjacency: vertices that nearly meet are issues, vertices that meet are not', () => {
  const west = wall('w', 'West', [[0, 0, 0], [10, 0, 0], [10, 0, 3], [0, 0, 3]]);
  const nearly = wall('n', 'East', [[10.005, 0, 0], [20, 0, 0], [20, 0, 3], [10.005, 0, 3]]);
  const exact = wall('e', 'East', [[10, 0, 0], [20, 0, 0], [20, 0, 3], [10, 0, 3]]);

  let issues = L.findAdjacencyIssues([west, nearly], 1);
  assert.deepStrictEqual([...issues.surfaces].sort(), ['n', 'w']);
  assert.deepStrictEqual(issues.vertices.map(String).sort(),
    ['10,0,0', '10,0,3', '10.005,0,0', '10.005,0,3']);

  issues = L.findAdjacencyIssues([west, exact], 1);
  assert.strictEqual(issues.surfaces.size, 0);
  assert.strictEqual(issues.vertices.length, 0);

  // 0.005 apart is 0.5 hundredths: a threshold below that lets it pass.
  issues = L.findAdjacencyIssues([west, nearly], 0.1);
  assert.strictEqual(issues.surfaces.size, 0);
});

test('adjacency: a surface whose own vertices nearly meet is an issue', () => {
  const sliver = wall('s', 'Room', [[0, 0, 0], [5, 0, 0], [5, 0.004, 0], [5, 0, 3], [0, 0, 3]]);
  const issues = L.findAdjacencyIssues([sliver], 1);
  assert.deepStrictEqual([...issues.surfaces], ['s']);
  assert.deepStrictEqual(issues.vertices.map(String).sort(), ['5,0,0', '5,0.004,0']);
});

test('adjacency: only walls, roofs and floors take part, within a space and between neighbouring spaces', () => {
  const base = [[0, 0, 0], [1, 0, 0], [1, 1, 0]];
  const shifted = [[0.003, 0, 0], [1.003, 0, 0], [1.003, 1, 0]];
  const cases = [
    ['two floors of one space', [wall('a', 'S', base, 'Floor'), wall('b', 'S', shifted, 'Floor')], ['a', 'b']],
    ['roof and floor of neighbours', [wall('a', 'S', base, 'RoofCeiling'), wall('b', 'T', shifted, 'Floor')], ['a', 'b']],
    ['a window does not count', [wall('a', 'S', base, 'FixedWindow'), wall('b', 'T', shifted, 'Wall')], []],
    ['shading does not count', [wall('a', 'S', base, 'SiteShading'), wall('b', 'S', shifted, 'Wall')], []],
    ['spaces far apart', [wall('a', 'S', base), wall('b', 'T', base.map((v) => [v[0] + 50, v[1], v[2]]))], []],
  ];
  for (const [what, surfaces, expected] of cases) {
    assert.deepStrictEqual([...L.findAdjacencyIssues(surfaces, 1).surfaces].sort(), expected, what);
  }
});

test('adjacency: spaces are compared whatever their order along the sweep', () => {
  // Many spaces in a row; the last pair nearly meets.
  const surfaces = [];
  for (let i = 0; i < 40; ++i) {
    surfaces.push(wall('s' + i, 'Space ' + i, [[i * 2, 0, 0], [i * 2 + 1, 0, 0], [i * 2 + 1, 0, 1]]));
  }
  surfaces.push(wall('x', 'Space X', [[79.004, 0, 0], [79.5, 0, 0.5], [79.5, 0, 1]]));
  surfaces.reverse();
  assert.deepStrictEqual([...L.findAdjacencyIssues(surfaces, 1).surfaces].sort(), ['s39', 'x']);
});

const defaults = L.defaultSettings();

function settings(changes) {
  return Object.assign({}, defaults, changes);
}

test('the surface-type filters hide their types', () => {
  const cases = [
    ['GlassDoor', {}, false],
    ['GlassDoor', { showWindows: false }, false],
    ['GlassDoor', { showDoors: false }, true],
    ['GlassDoor', { showWindows: false, showDoors: false }, true],
    ['Door', { showDoors: false }, true],
    ['OverheadDoor', { showDoors: false }, true],
    ['FixedWindow', { showWindows: false }, true],
    ['OperableWindow', { showWindows: false }, true],
    ['Skylight', { showWindows: false }, true],
    ['TubularDaylightDome', { showWindows: false }, true],
    ['TubularDaylightDiffuser', { showWindows: false }, true],
    ['Floor', { showFloors: false }, true],
    ['Floor', { showWalls: false }, false],
    ['Wall', { showWalls: false }, true],
    ['RoofCeiling', { showRoofCeilings: false }, true],
    ['SiteShading', { showShading: false }, true],
    ['BuildingShading', { showShading: false }, true],
    ['SpaceShading', { showShading: false }, true],
    ['InteriorPartitionSurface', { showPartitions: false }, true],
    ['InteriorPartitionSurface', { showShading: false }, false],
  ];
  for (const [type, changes, hidden] of cases) {
    assert.strictEqual(L.hiddenByTypeFilter(type, settings(changes)), hidden, `${type} ${JSON.stringify(changes)}`);
  }
});

test('story, air-loop, search and adjacency decide what is shown', () => {
  const object = { name: 'Office East Wall', spaceName: 'Office 2', surfaceType: 'Wall', buildingStoryName: 'Level 1',
    airLoopHVACNames: ['VAV North'] };
  const loopless = Object.assign({}, object, { airLoopHVACNames: [] });
  const issues = new Set([7]);
  const cases = [
    ['defaults', object, {}, 3, true],
    ['other story', object, { showStory: 'Level 2' }, 3, false],
    ['own story', object, { showStory: 'Level 1' }, 3, true],
    ['no loop, object on a loop', object, { showAirLoop: 'No Loop' }, 3, false],
    ['no loop, object on none', loopless, { showAirLoop: 'No Loop' }, 3, true],
    ['its loop', object, { showAirLoop: 'VAV North' }, 3, true],
    ['another loop', object, { showAirLoop: 'VAV South' }, 3, false],
    ['adjacency, not an issue', object, { adjacencyEnabled: true }, 3, false],
    ['adjacency, an issue', object, { adjacencyEnabled: true }, 7, true],
    ['search by surface name, any case', object, { searchName: 'EAST' }, 3, true],
    ['search misses', object, { searchName: 'north' }, 3, false],
    ['search replaces the story filter', object, { showStory: 'Level 2', searchName: 'east' }, 3, true],
    ['search replaces adjacency', object, { adjacencyEnabled: true, searchName: 'office' }, 3, true],
    ['search by space', object, { searchType: 'Spaces and Groups', searchName: 'office 2' }, 3, true],
    ['search by space ignores the surface name', object, { searchType: 'Spaces and Groups', searchName: 'wall' }, 3, false],
    ['type filter after search', object, { searchName: 'east', showWalls: false }, 3, false],
  ];
  for (const [what, userData, changes, id, visible] of cases) {
    assert.strictEqual(L.isVisible(userData, settings(changes), issues, id), visible, what);
  }
});

test('each render mode names its materials', () => {
  const userData = { surfaceTypeMaterialName: 'Wall', boundaryMaterialName: 'Boundary_Outdoors_SunExposed_WindExposed',
    constructionMaterialName: 'Construction_Ext Wall', thermalZoneMaterialName: 'ThermalZone_Zone 1',
    spaceTypeMaterialName: 'SpaceType_Office', buildingStoryMaterialName: 'BuildingStory_Level 1' };
  const cases = [
    ['Surface Type', false, { front: 'Wall', back: 'Wall_Int', doubleSided: 'Wall' }],
    ['Surface Type', true, { front: 'Wall_Int', back: 'Wall_Int', doubleSided: 'Wall' }],
    ['Normal', false, { front: 'NormalMaterial', back: 'NormalMaterial_Int', doubleSided: 'NormalMaterial' }],
    ['Normal', true, { front: 'NormalMaterial_Int', back: 'NormalMaterial_Int', doubleSided: 'NormalMaterial' }],
    ['Boundary', true, { front: userData.boundaryMaterialName, back: null, doubleSided: userData.boundaryMaterialName }],
    ['Construction', false, { front: 'Construction_Ext Wall', back: null, doubleSided: 'Construction_Ext Wall' }],
    ['Thermal Zone', false, { front: 'ThermalZone_Zone 1', back: null, doubleSided: 'ThermalZone_Zone 1' }],
    ['Space Type', false, { front: 'SpaceType_Office', back: null, doubleSided: 'SpaceType_Office' }],
    ['Building Story', false, { front: 'BuildingStory_Level 1', back: null, doubleSided: 'BuildingStory_Level 1' }],
  ];
  for (const [mode, coincident, expected] of cases) {
    assert.deepStrictEqual(L.materialNames(mode, userData, coincident), expected, `${mode} ${coincident}`);
  }
  // A scene without the mode's names leaves no name to find: the page draws such objects white.
  assert.deepStrictEqual(L.materialNames('Thermal Zone', {}, false), { front: '', back: null, doubleSided: '' });
});

test('the details box lines follow the render mode', () => {
  const userData = { surfaceType: 'Wall', spaceName: 'Office', outsideBoundaryCondition: 'Outdoors',
    sunExposure: 'SunExposed', windExposure: 'WindExposed', constructionName: '', thermalZoneName: 'Zone 1',
    spaceTypeName: 'Open Office', buildingStoryName: 'Level 1' };
  const data = { variableName: 'Temperature', keyName: 'WALL 1', date: '01/01', time: '01:00', value: 21.5, units: 'C' };
  const cases = [
    ['Surface Type', userData, null, ['Surface Type: Wall', 'Space Name: Office']],
    ['Normal', Object.assign({}, userData, { spaceName: '' }), null, ['Surface Type: Wall']],
    ['Boundary', userData, null, ['Outside Boundary Condition: Outdoors', 'Sun Exposure: SunExposed',
      'Wind Exposure: WindExposed']],
    ['Construction', userData, null, []],
    ['Thermal Zone', userData, null, ['Thermal Zone: Zone 1']],
    ['Space Type', userData, null, ['Space Type: Open Office']],
    ['Building Story', userData, null, ['Story Name: Level 1']],
    ['Data', userData, data, ['Variable: Temperature', 'Key: WALL 1', 'Date: 01/01', 'Time: 01:00', 'Value: 21.5 C']],
    ['Data', userData, Object.assign({}, data, { value: '' }), []],
    ['Data', userData, null, []],
  ];
  for (const [mode, u, d, expected] of cases) assert.deepStrictEqual(L.detailLines(mode, u, d), expected, mode);
});

test('render modes and air-loop choices come from the scene', () => {
  assert.strictEqual(L.renderModesFor(false).length, 7);
  assert.deepStrictEqual(L.renderModesFor(true), L.renderModesFor(false).concat(['Data']));
  const metadata = { modelObjectMetadata: [
    { iddObjectType: 'VT:AirLoopHVAC', name: 'VAV South' }, { iddObjectType: 'VT:ThermalZone', name: 'Zone 1' },
    { iddObjectType: 'VT:AirLoopHVAC', name: 'DOAS' }] };
  assert.deepStrictEqual(L.airLoopChoices(metadata), ['No Loop', 'All Loops', 'DOAS', 'VAV South']);
  assert.deepStrictEqual(L.airLoopChoices({ modelObjectMetadata: [] }), []);
  assert.deepStrictEqual(L.airLoopChoices(undefined), []);
});

function memoryStorage(entries) {
  const map = new Map(Object.entries(entries || {}));
  return {
    getItem: (key) => (map.has(key) ? map.get(key) : null),
    setItem: (key, value) => map.set(key, String(value)),
    map: map,
  };
}

test('stored settings replace the defaults when they read well', () => {
  const stored = L.loadSettings(memoryStorage({ showWalls: 'false', orthographic: 'true', cycleSpeed: '2.5',
    colorScheme: 'rainbow', searchType: 'Spaces and Groups', searchName: 'Office', colorBarTop: '40',
    colorBarLeft: '12.5', rotateColorBar: 'true' }));
  assert.deepStrictEqual(stored, Object.assign({}, defaults, { showWalls: false, orthographic: true, cycleSpeed: 2.5,
    colorScheme: 'rainbow', searchType: 'Spaces and Groups', searchName: 'Office', colorBarTop: 40, colorBarLeft: 12.5,
    rotateColorBar: true }));
  // What is not stored starts from its default each time.
  assert.strictEqual(stored.renderBy, 'Surface Type');
  assert.strictEqual(stored.showStory, 'All Stories');
  assert.strictEqual(stored.adjacencyThreshold, 1);
  assert.strictEqual(stored.hour, 1);
});

test('garbage, non-finite numbers and storage errors fall back to the defaults', () => {
  const garbage = memoryStorage({ showWalls: 'yes', orthographic: '', cycleSpeed: 'fast', colorBarTop: 'NaN',
    colorBarLeft: 'Infinity', colorScheme: 'plaid', searchType: 'Everything', rotateColorBar: '1' });
  assert.deepStrictEqual(L.loadSettings(garbage), defaults);
  const outOfRange = memoryStorage({ cycleSpeed: '0' });
  assert.strictEqual(L.loadSettings(outOfRange).cycleSpeed, 1);
  const failing = {
    getItem() {
      throw new Error('SecurityError');
    },
    setItem() {
      throw new Error('QuotaExceededError');
    },
  };
  assert.deepStrictEqual(L.loadSettings(failing), defaults);
  assert.deepStrictEqual(L.loadSettings(null), defaults);
  assert.strictEqual(L.storeSetting(failing, 'showWalls', false), false);
});

test('settings are stored under their keys and read back', () => {
  const storage = memoryStorage();
  const values = { searchType: 'Spaces and Groups', searchName: 'Lobby', showFloors: false, showWalls: false,
    showRoofCeilings: false, showWindows: false, showDoors: false, showShading: false, showPartitions: false,
    showWireframe: false, orthographic: true, colorScheme: 'grayscale', cycleSpeed: 7, rotateColorBar: true,
    colorBarTop: 100, colorBarLeft: 200 };
  for (const [setting, value] of Object.entries(values)) assert.ok(L.storeSetting(storage, setting, value), setting);
  assert.strictEqual(storage.map.get('showRoofCeilings'), 'false');
  assert.strictEqual(storage.map.get('orthographic'), 'true');
  assert.deepStrictEqual(L.loadSettings(storage), Object.assign({}, defaults, values));
  // Settings without a key are not stored.
  assert.strictEqual(L.storeSetting(storage, 'renderBy', 'Normal'), false);
  assert.strictEqual(storage.map.has('renderBy'), false);
});

test('camera views look from where their names say', () => {
  const target = L.lookAtPoint({ lookAtX: 10, lookAtY: 5, lookAtZ: 1.5 });
  assert.deepStrictEqual(target, { x: 10, y: 1.5, z: -5 });
  const r = 2;
  const d = 4 * r;
  const s = Math.sqrt(3) / 2;
  const cases = [
    // X View: from model +X.
    ['X View', [10 + d, 1.5, -5], [0, 1, 0]],
    // Y View: from the south (model -Y, drawing +z) towards model +Y.
    ['Y View', [10, 1.5, -5 + d], [0, 1, 0]],
    // Z View: straight down, the up vector tilted.
    ['Z View', [10, 1.5 + d, -5], [0, 1, -0.01]],
    ['Reset', [10 + d * s * s, 1.5 + d / 2, -5 + d * 0.5 * s], [0, 1, 0]],
  ];
  for (const [view, position, up] of cases) {
    const [theta, phi] = L.cameraViews[view];
    const goal = L.cameraGoal(target, r, theta, phi);
    near(goal.position.x, position[0], 1e-9, view + ' x');
    near(goal.position.y, position[1], 1e-9, view + ' y');
    near(goal.position.z, position[2], 1e-9, view + ' z');
    assert.deepStrictEqual(goal.up, { x: up[0], y: up[1], z: up[2] }, view + ' up');
    assert.deepStrictEqual(goal.target, target, view + ' target');
  }
  assert.deepStrictEqual(L.lookAtPoint(undefined), { x: 0, y: 0, z: 0 });
});

test('the colour bar stays inside the window', () => {
  const cases = [
    [[0, 0], [0, 0]], [[50, 60], [50, 60]], [[-20, -5], [0, 0]], [[900, 900], [600 - 152, 800 - 298]],
    [[NaN, 10], [0, 10]],
  ];
  for (const [[top, left], [eTop, eLeft]] of cases) {
    assert.deepStrictEqual(L.clampBox(top, left, 298, 152, 800, 600), { top: eTop, left: eLeft });
  }
  // A window smaller than the box pins it to the corner.
  assert.deepStrictEqual(L.clampBox(30, 30, 298, 152, 200, 100), { top: 0, left: 0 });
});

test('materials are made when a render mode first asks for them, once each', () => {
  const made = [];
  const docs = [{ name: 'Wall', uuid: 'a' }, { name: 'Floor', uuid: 'b' }, { name: 'Wall', uuid: 'c' },
    { name: 'Broken', uuid: 'd' }, { uuid: 'e' }, null];
  const table = L.lazyTable(docs, (doc) => {
    made.push(doc.uuid);
    if (doc.name === 'Broken') throw new Error('unreadable');
    return { from: doc.uuid };
  });
  assert.deepStrictEqual(made, [], 'nothing is made before it is asked for');
  assert.deepStrictEqual(table.get('Wall'), { from: 'c' }, 'the last of a name wins');
  assert.strictEqual(table.get('Wall'), table.get('Wall'));
  assert.strictEqual(table.get('Broken'), null, 'a material that cannot be made is missing');
  assert.strictEqual(table.get('Nothing'), null);
  assert.strictEqual(table.get(''), null);
  table.get('Broken');
  assert.deepStrictEqual(made, ['c', 'd']);
});
