// Surfaces as the preview page draws them: triangles with flat normals and
// the outline three.js's own edge geometry would give, all surfaces in shared
// buffers with indexes that lead from a drawn triangle back to its surface.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');

const L = require(path.join(__dirname, '../../../src/vantora_lib/geometry/preview_page/preview_logic.js'));

const threePath = ['/usr/share/nodejs/three/build/three.js', '/usr/share/javascript/three/three.js']
  .find((p) => fs.existsSync(p));

function triangles(...list) {
  return list.flat(2);
}

// A 10 by 3 wall (drawing coordinates, y up) with a 2 by 1 hole, triangulated
// around the hole as the SDK does: eight triangles.
const o = [0, 0, 0], a = [10, 0, 0], b = [10, 3, 0], c = [0, 3, 0];
const h1 = [2, 1, 0], h2 = [4, 1, 0], h3 = [4, 2, 0], h4 = [2, 2, 0];
const wallWithHole = triangles(
  [o, a, h2], [o, h2, h1], [a, b, h3], [a, h3, h2], [b, c, h4], [b, h4, h3], [c, o, h1], [c, h1, h4]);
const quad = triangles([o, a, b], [o, b, c]);

// One surface read alone, as the page reads each of the scene's surfaces.
function one(array, index, matrix) {
  const b = L.surfaceBuffers([{ array: array, index: index, matrix: matrix }]);
  return { positions: b.positions, normals: b.normals, edges: b.edges, vertices: L.surfaceVertices(b, 0) };
}

function segments(edges) {
  const out = [];
  for (let i = 0; i < edges.length; i += 6) {
    const p = Array.from(edges.slice(i, i + 3)).join(',');
    const q = Array.from(edges.slice(i + 3, i + 6)).join(',');
    out.push(p < q ? p + ' ' + q : q + ' ' + p);
  }
  return out.sort();
}

test('a surface keeps its triangles, with unit normals facing its winding', () => {
  const g = one(quad, null, null);
  assert.deepStrictEqual(Array.from(g.positions), quad);
  for (let i = 0; i < g.normals.length; i += 3) {
    assert.deepStrictEqual(Array.from(g.normals.slice(i, i + 3)), [0, 0, 1]);
  }
  assert.deepStrictEqual(g.vertices, [o, a, b, c]);
});

test('the outline is the edges no two triangles share, holes included', () => {
  assert.deepStrictEqual(segments(one(quad, null, null).edges),
    ['0,0,0 0,3,0', '0,0,0 10,0,0', '0,3,0 10,3,0', '10,0,0 10,3,0']);
  const hole = segments(one(wallWithHole, null, null).edges);
  assert.strictEqual(hole.length, 8);
  assert.ok(hole.includes('2,1,0 4,1,0') && hole.includes('2,1,0 2,2,0'));
  assert.ok(!hole.includes('0,0,0 4,1,0'), 'an inner edge is not in the outline');
});

test('indexed geometries and placement matrices are honoured', () => {
  const positions = [o, a, b, c].flat();
  const index = [0, 1, 2, 0, 2, 3];
  const moved = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1];
  const g = one(positions, index, moved);
  assert.deepStrictEqual(Array.from(g.positions), quad.map((v, i) => v + [5, 6, 7][i % 3]));
  assert.strictEqual(segments(g.edges).length, 4);
  assert.deepStrictEqual(L.multiplyMatrices(null, moved), moved);
  assert.strictEqual(L.multiplyMatrices(null, [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]), null);
  const twice = L.multiplyMatrices(moved, moved);
  assert.deepStrictEqual(twice.slice(12), [10, 12, 14, 1]);
});

test('degenerate input gives an empty surface, not an error', () => {
  for (const array of [[], [1, 2], [0, 0, 0, 0, 0, 0, 0, 0, 0]]) {
    const g = one(array, null, null);
    assert.strictEqual(g.edges.length, 0);
    for (const v of g.normals) assert.ok(Number.isFinite(v));
  }
});

test('the outline matches three.js\'s edge geometry', { skip: !threePath && 'libjs-three is not installed' }, () => {
  const THREE = require(threePath);
  for (const [what, array] of [['quad', quad], ['wall with a hole', wallWithHole]]) {
    const geometry = new THREE.BufferGeometry();
    geometry.setAttribute('position', new THREE.Float32BufferAttribute(array, 3));
    const theirs = new THREE.EdgesGeometry(geometry).getAttribute('position').array;
    assert.deepStrictEqual(segments(one(array, null, null).edges), segments(theirs), what);
  }
});

// Three surfaces in one set of buffers: a quad, the wall with its hole, and
// a quad moved by a matrix.
function threeSurfaces() {
  const moved = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 5, 1];
  return L.surfaceBuffers([
    { array: quad, index: null, matrix: null },
    { array: wallWithHole, index: null, matrix: null },
    { array: [o, a, b, c].flat(), index: [0, 1, 2, 0, 2, 3], matrix: moved },
  ]);
}

test('surfaces share buffers, each owning a range of triangles and of outline segments', () => {
  const b = threeSurfaces();
  assert.strictEqual(b.count, 3);
  assert.deepStrictEqual(Array.from(b.triangleStart), [0, 2, 10, 12]);
  assert.deepStrictEqual(Array.from(b.edgeStart), [0, 4, 12, 16]);
  assert.strictEqual(b.positions.length, 12 * 9);
  assert.strictEqual(b.edges.length, 16 * 6);
  assert.deepStrictEqual(Array.from(b.triangleSurface), [0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2]);
  // The third surface is placed by its matrix, in the shared buffer too.
  assert.deepStrictEqual(Array.from(b.positions.slice(10 * 9, 10 * 9 + 3)), [0, 0, 5]);
  assert.deepStrictEqual(L.surfaceVertices(b, 2), [[0, 0, 5], [10, 0, 5], [10, 3, 5], [0, 3, 5]]);
  assert.deepStrictEqual(segments(b.edges.slice(b.edgeStart[1] * 6, b.edgeStart[2] * 6)),
    segments(one(wallWithHole, null, null).edges));
});

test('a drawn triangle leads back to its surface through the index the drawing takes', () => {
  const b = threeSurfaces();
  const index = new Uint32Array(b.positions.length / 3);
  // Groups as the page makes them per material: the third surface, then the first and second.
  const ranges = L.triangleIndex(b, [[2], [0, 1]], index);
  assert.deepStrictEqual(ranges, [{ start: 0, count: 6 }, { start: 6, count: 30 }]);
  // Face f of the index has its corners at index[3f] ...; the picked corner names the surface.
  const surfaceOfFace = (f) => L.surfaceOfVertex(b, index[f * 3]);
  assert.deepStrictEqual([0, 1, 2, 3, 11].map(surfaceOfFace), [2, 2, 0, 0, 1]);
  // Every corner of a face belongs to the same surface.
  for (let f = 0; f < 12; ++f) {
    for (let k = 1; k < 3; ++k) assert.strictEqual(L.surfaceOfVertex(b, index[f * 3 + k]), surfaceOfFace(f));
  }
  // A surface's triangles are one run of the index within its group.
  assert.deepStrictEqual(Array.from(index.slice(6, 12)), [0, 1, 2, 3, 4, 5]);
  assert.deepStrictEqual(L.triangleIndex(b, [[], [1]], index), [{ start: 0, count: 0 }, { start: 0, count: 24 }]);
});

test('outlines are drawn from an index of the shown surfaces; the highlight copies the selected ones', () => {
  const b = threeSurfaces();
  const index = new Uint32Array(b.edges.length / 3);
  assert.strictEqual(L.edgeIndex(b, [0, 2], index), 16);
  assert.deepStrictEqual(Array.from(index.slice(0, 16)), [0, 1, 2, 3, 4, 5, 6, 7, 24, 25, 26, 27, 28, 29, 30, 31]);
  assert.strictEqual(L.edgeIndex(b, [], index), 0);
  const selected = L.edgePositions(b, [2]);
  assert.deepStrictEqual(segments(selected), segments(b.edges.slice(12 * 6, 16 * 6)));
  assert.strictEqual(L.edgePositions(b, []).length, 0);
});

test('a surface takes its colour on its own vertices only', () => {
  const b = threeSurfaces();
  const colors = new Float32Array(b.positions.length).fill(1);
  L.fillSurfaceColor(b, colors, 0, { r: 0.5, g: 0.25, b: 0 });
  for (let v = 0; v < colors.length / 3; ++v) {
    const expected = v < 6 ? [0.5, 0.25, 0] : [1, 1, 1];
    assert.deepStrictEqual(Array.from(colors.slice(v * 3, v * 3 + 3)), expected, 'vertex ' + v);
  }
});

test('a large surface is outlined like a small one', () => {
  // A strip of 60 quads, 240 vertices: past the linear search.
  const strip = [];
  for (let i = 0; i < 60; ++i) strip.push([i, 0, 0], [i + 1, 0, 0], [i + 1, 1, 0], [i, 0, 0], [i + 1, 1, 0], [i, 1, 0]);
  const g = one(strip.flat(), null, null);
  const s = segments(g.edges);
  assert.strictEqual(s.length, 122);
  assert.ok(s.includes('0,0,0 0,1,0') && s.includes('60,0,0 60,1,0'));
  assert.ok(!s.includes('1,0,0 1,1,0'), 'the edge between two quads is inner');
  assert.strictEqual(g.vertices.length, 122);
});

test('no surfaces give empty buffers', () => {
  const b = L.surfaceBuffers([]);
  assert.strictEqual(b.positions.length, 0);
  assert.deepStrictEqual(Array.from(b.triangleStart), [0]);
  assert.deepStrictEqual(L.triangleIndex(b, [], new Uint32Array(0)), []);
});
