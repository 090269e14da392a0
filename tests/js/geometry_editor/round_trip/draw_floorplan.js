// Draws a small building with the floor-plan editor's own rules, as a
// modeller would in the page: node draw_floorplan.js <library.json> <out.json>.
// The library is what the application hands the page for a new floor plan;
// the output is what the page exports.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const L = require(path.join(__dirname, '../../../../src/vantora_lib/geometry/editor_pages/floorplan_logic.js'));

const [libraryPath, outPath] = process.argv.slice(2);
const square = (x, y, size) => [{ x: x, y: y }, { x: x + size, y: y }, { x: x + size, y: y + size },
  { x: x, y: y + size }];
const byName = (list, name) => {
  const found = list.find((entry) => entry.name === name);
  if (!found) throw new Error('The library has no "' + name + '"');
  return found;
};

const session = new L.Session({ units: 'ip', initialGridSize: 15, showMapDialogOnStart: true, online: true });
session.importLibrary(fs.readFileSync(libraryPath, 'utf8'));
const plan = session.plan;
const ground = byName(plan.stories, 'Level 1');
const zone = byName(plan.thermal_zones, 'Core').id;

session.edit((p) => L.setLocation(p, 40, -105, 30));
const office = session.edit((p) => L.addSpace(p, ground.id, square(0, 0, 30)));
const store = session.edit((p) => L.addSpace(p, ground.id, square(30, 0, 30)));
session.edit((p) => L.renameSpace(p, ground.id, office.id, 'Office </script> "A"'));
session.edit((p) => L.assign(p, ground.id, office.id, 'thermal_zone_id', zone));
session.edit((p) => L.assign(p, ground.id, office.id, 'space_type_id', byName(p.space_types, 'Office').id));
session.edit((p) => L.assign(p, ground.id, office.id, 'construction_set_id', byName(p.construction_sets, 'Set').id));
session.edit((p) => L.assign(p, ground.id, store.id, 'thermal_zone_id', zone));
session.edit((p) => L.renameSpace(p, ground.id, store.id, 'Store'));
const upper = session.edit((p) => L.addStory(p, 'Level 2'));
const attic = session.edit((p) => L.addSpace(p, upper.id, square(0, 0, 30)));
session.edit((p) => L.renameSpace(p, upper.id, attic.id, 'Upper'));

// What the page's exportFloorplan hands the application, through JSON.stringify.
fs.writeFileSync(outPath, JSON.stringify(session.exportPlan()));
