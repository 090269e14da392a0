// A scene handed over packed: the page reads the header, the surfaces' texts
// and lists from their columns, and makes the buffers it makes of the
// surfaces given one by one: normals worked out, outline points taken from
// the corners the application names.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');

const L = require(path.join(__dirname, '../../../src/vantora_lib/geometry/preview_page/preview_logic.js'));

// Writes the packed layout as the application does, `lead` bytes into the
// buffer (the page must cope with bytes that do not start a buffer).
function pack(header, arrays, lead) {
  const names = Object.keys(arrays);
  let headerBytes;
  let start = 0;
  for (;;) {
    let at = start;
    header.arrays = {};
    for (const name of names) {
      header.arrays[name] = [at, arrays[name].length];
      at += arrays[name].length * 4;
    }
    headerBytes = new TextEncoder().encode(JSON.stringify(header));
    const needed = Math.ceil((8 + headerBytes.length) / 4) * 4;
    if (needed <= start) break;
    start = needed;
  }
  const size = names.reduce((s, n) => s + arrays[n].length * 4, start);
  const buffer = new ArrayBuffer(size + lead);
  const bytes = new Uint8Array(buffer, lead, size);
  bytes.set(new TextEncoder().encode('VTPS'), 0);
  new DataView(buffer, lead).setUint32(4, headerBytes.length, true);
  bytes.set(headerBytes, 8);
  for (const name of names) {
    bytes.set(new Uint8Array(arrays[name].buffer), header.arrays[name][0]);
  }
  return bytes;
}

const quad = [0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0];
const triangle = [2, 0, 0, 3, 0, 0, 3, 1, 0];

const expected = L.surfaceBuffers([{ array: quad, index: null, matrix: null },
  { array: triangle, index: null, matrix: null }]);

// The corner each outline point is first found at, as the application names them.
function cornersOf(buffers) {
  const corners = new Int32Array(buffers.edges.length / 3);
  for (let k = 0; k < corners.length; ++k) {
    const surface = buffers.edgeStart.findIndex((start, i) => k / 2 >= start && k / 2 < buffers.edgeStart[i + 1]);
    const p = buffers.edges.subarray(k * 3, k * 3 + 3);
    for (let c = buffers.triangleStart[surface] * 3; c < buffers.triangleStart[surface + 1] * 3; ++c) {
      if (buffers.positions[c * 3] === p[0] && buffers.positions[c * 3 + 1] === p[1] &&
          buffers.positions[c * 3 + 2] === p[2]) {
        corners[k] = c;
        break;
      }
    }
  }
  return corners;
}

function twoSurfaces(lead) {
  const strings = ['Wall 1', 'Wall', 'Space 1', 'Floor 1', 'Floor', 'Loop A', ''];
  return pack({
    scene: { metadata: { buildingStoryNames: ['Story 1'] }, materials: [{ name: 'Wall' }] },
    surfaceCount: 2,
    fields: ['name', 'surfaceType', 'spaceName', 'constructionName'],
    strings: strings,
    surfaceVariables: [[1, [{ name: 'Temperature', valueIndex: 4, keyName: 'Floor 1' }]]],
  }, {
    positions: expected.positions,
    edgeCorners: cornersOf(expected),
    triangleStart: expected.triangleStart,
    edgeStart: expected.edgeStart,
    coincident: new Int32Array([1, -1]),
    airLoopStart: new Int32Array([0, 0, 1]),
    airLoops: new Int32Array([5]),
    name: new Int32Array([0, 3]),
    surfaceType: new Int32Array([1, 4]),
    spaceName: new Int32Array([2, 2]),
    constructionName: new Int32Array([6, 6]),
  }, lead);
}

test('a packed scene gives its frame, each surface\'s data and the surface it lies on', () => {
  for (const lead of [0, 2]) {
    const bytes = twoSurfaces(lead);
    assert.ok(L.isPackedScene(bytes));
    const packed = L.readPackedScene(bytes);
    assert.deepStrictEqual(packed.scene.metadata.buildingStoryNames, ['Story 1']);
    assert.deepStrictEqual(Array.from(packed.coincident), [1, -1]);
    const [wall, floor] = packed.userData;
    assert.deepStrictEqual([wall.name, wall.surfaceType, wall.spaceName, wall.constructionName],
      ['Wall 1', 'Wall', 'Space 1', '']);
    assert.deepStrictEqual([floor.name, floor.surfaceType], ['Floor 1', 'Floor']);
    assert.deepStrictEqual(wall.airLoopHVACNames, []);
    assert.deepStrictEqual(floor.airLoopHVACNames, ['Loop A']);
    assert.deepStrictEqual(wall.variables, []);
    assert.deepStrictEqual(floor.variables, [{ name: 'Temperature', valueIndex: 4, keyName: 'Floor 1' }]);
    // The page's rules read the packed data like the scene's own user data.
    assert.strictEqual(L.variableEntry(floor, 'Temperature').valueIndex, 4);
    assert.ok(L.isVisible(floor, Object.assign(L.defaultSettings(), { showAirLoop: 'Loop A' }), null, 1));
    assert.ok(!L.isVisible(wall, Object.assign(L.defaultSettings(), { showAirLoop: 'Loop A' }), null, 0));

    const buffers = packed.buffers;
    assert.strictEqual(buffers.count, 2);
    for (const k of ['positions', 'normals', 'edges', 'triangleStart', 'edgeStart', 'triangleSurface']) {
      assert.deepStrictEqual(Array.from(buffers[k]), Array.from(expected[k]), k);
    }
  }
});

test('only the packed layout reads as a packed scene', () => {
  const json = new TextEncoder().encode('{"metadata":{}}');
  assert.ok(!L.isPackedScene(json));
  assert.ok(!L.isPackedScene(new TextEncoder().encode('VTPS')));
  assert.ok(!L.isPackedScene('VTPS and more'));
  assert.throws(() => L.readPackedScene(json));
  const bytes = twoSurfaces(0);
  // A header that places no positions.
  const broken = pack({ scene: {}, surfaceCount: 0, fields: [], strings: [] }, { triangleStart: new Int32Array([0]) }, 0);
  assert.throws(() => L.readPackedScene(broken), /lacks/);
  assert.ok(L.readPackedScene(bytes));
});
