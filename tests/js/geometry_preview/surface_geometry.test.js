// Surfaces as the preview page draws them: triangles with flat normals and
// the outline three.js's own edge geometry would give.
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
  const g = L.surfaceGeometry(quad, null, null);
  assert.deepStrictEqual(Array.from(g.positions), quad);
  for (let i = 0; i < g.normals.length; i += 3) {
    assert.deepStrictEqual(Array.from(g.normals.slice(i, i + 3)), [0, 0, 1]);
  }
  assert.deepStrictEqual(g.vertices, [o, a, b, c]);
});

test('the outline is the edges no two triangles share, holes included', () => {
  assert.deepStrictEqual(segments(L.surfaceGeometry(quad, null, null).edges),
    ['0,0,0 0,3,0', '0,0,0 10,0,0', '0,3,0 10,3,0', '10,0,0 10,3,0']);
  const hole = segments(L.surfaceGeometry(wallWithHole, null, null).edges);
  assert.strictEqual(hole.length, 8);
  assert.ok(hole.includes('2,1,0 4,1,0') && hole.includes('2,1,0 2,2,0'));
  assert.ok(!hole.includes('0,0,0 4,1,0'), 'an inner edge is not in the outline');
});

test('indexed geometries and placement matrices are honoured', () => {
  const positions = [o, a, b, c].flat();
  const index = [0, 1, 2, 0, 2, 3];
  const moved = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1];
  const g = L.surfaceGeometry(positions, index, moved);
  assert.deepStrictEqual(Array.from(g.positions), quad.map((v, i) => v + [5, 6, 7][i % 3]));
  assert.strictEqual(segments(g.edges).length, 4);
  assert.deepStrictEqual(L.multiplyMatrices(null, moved), moved);
  assert.strictEqual(L.multiplyMatrices(null, [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]), null);
  const twice = L.multiplyMatrices(moved, moved);
  assert.deepStrictEqual(twice.slice(12), [10, 12, 14, 1]);
});

test('degenerate input gives an empty surface, not an error', () => {
  for (const array of [[], [1, 2], [0, 0, 0, 0, 0, 0, 0, 0, 0]]) {
    const g = L.surfaceGeometry(array, null, null);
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
    assert.deepStrictEqual(segments(L.surfaceGeometry(array, null, null).edges), segments(theirs), what);
  }
});
