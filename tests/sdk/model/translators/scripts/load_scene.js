// Loads a scene file with three.js's ObjectLoader, as the preview page does,
// and prints what it found: "meshes <n> triangles <n> materials <n>".
// Usage: node load_scene.js <three.js> <scene.json>
'use strict';
const fs = require('fs');
const THREE = require(process.argv[2]);
const json = JSON.parse(fs.readFileSync(process.argv[3], 'utf8'));
const scene = new THREE.ObjectLoader().parse(json);
const surfaces = scene.children[0];
let triangles = 0;
for (const mesh of surfaces.children) {
  if (!mesh.isMesh || typeof mesh.userData.handle !== 'string') {
    throw new Error('not a surface mesh: ' + mesh.name);
  }
  triangles += mesh.geometry.getAttribute('position').count / 3;
}
const materials = THREE.ObjectLoader.prototype.parseMaterials.call(new THREE.ObjectLoader(), json.materials, {});
console.log('meshes ' + surfaces.children.length + ' triangles ' + triangles + ' materials ' + Object.keys(materials).length);
