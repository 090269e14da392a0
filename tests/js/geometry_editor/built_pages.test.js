// The geometry editor's pages as the build writes them into the resources:
// every script inline, nothing to load at run time, and the entry points
// the application calls. Run by ctest, which names the folder.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');

const dir = process.env.VANTORA_GEOMETRY_EDITOR_PAGES;
const skip = !dir && 'no built pages named';
const read = (name) => fs.readFileSync(path.join(dir, name), 'utf8');

const CSP = /<meta http-equiv="Content-Security-Policy" content="default-src 'none';[^"]*">/;

const pages = [
  ['embeddable_geometry_editor.html', 2, ['FloorplanLogic', 'window.api = {', 'setConfig:', 'init:', 'openFloorplan:',
    'importLibrary:', 'exportFloorplan:', 'window.versionNumber = 0']],
  ['embeddable_gbxml_editor.html', 4, ['REVISION="111"', 'OrbitControls', 'GbXmlLogic', 'window.init =',
    'window.animate =', 'window.setGbXml =']],
  ['embeddable_idf_editor.html', 2, ['EpJsonLogic', 'window.setJdf =', 'window.setMessage =']],
];

test('the built pages carry their scripts and may load nothing', { skip }, () => {
  for (const [name, scripts, marks] of pages) {
    const page = read(name);
    assert.match(page, CSP, name + ' forbids every load');
    assert.doesNotMatch(page, /<script[^>]*\bsrc\s*=/i, name);
    assert.doesNotMatch(page, /<link\b|<iframe\b|<img\b/i, name);
    assert.doesNotMatch(page, /@INLINE/, name);
    for (const mark of marks) assert.ok(page.includes(mark), name + ' carries ' + mark);
    assert.strictEqual(page.match(/<script>/g).length, scripts, name);
    assert.strictEqual(page.match(/<\/script>/g).length, scripts, name);
  }
});

test('the epJSON viewer says that only geometry is imported', { skip }, () => {
  assert.match(read('embeddable_idf_editor.html'), /<div id="note">Only the geometry[^<]*imported and merged/);
});

test('the start page is text only', { skip }, () => {
  const page = read('geometry_editor_start.html');
  assert.doesNotMatch(page, /<script|<link|<img|<iframe/i);
  for (const mention of ['PlandraftJS', 'gbXML', 'IDF', 'VTM', 'Preview VTM', 'Merge with Current VTM']) {
    assert.ok(page.includes(mention), mention);
  }
});

test('the style sheet hides exactly the four parts of the floor-plan page', { skip }, () => {
  const rules = read('geometry_editor.css').match(/[^{}]+\{[^}]*\}/g).map((r) => r.trim());
  const parsed = rules.map((r) => {
    const [, selector, body] = r.match(/^([^{]+)\{([^}]*)\}$/);
    return [selector.trim(), body.trim()];
  });
  assert.deepStrictEqual(parsed, [
    ['[data-column="multiplier"]', 'display: none;'],
    ['.ground-props-drawer', 'display: none;'],
    ['.editable-select-list option[value="pitched_roofs"]', 'display: none;'],
    ['[data-column="pitched_roof_id"]', 'display: none;'],
  ]);
  // The adapter puts the sheet into a template literal.
  assert.doesNotMatch(read('geometry_editor.css'), /[`\\]|\$\{/);
});

test('the bundle lists the five resources under /library', { skip }, () => {
  const qrc = read('editor_pages.qrc');
  assert.match(qrc, /<qresource prefix="\/library">/);
  const files = [...qrc.matchAll(/<file>([^<]+)<\/file>/g)].map((m) => m[1]).sort();
  assert.deepStrictEqual(files, ['embeddable_gbxml_editor.html', 'embeddable_geometry_editor.html',
    'embeddable_idf_editor.html', 'geometry_editor.css', 'geometry_editor_start.html']);
  for (const file of files) assert.ok(fs.existsSync(path.join(dir, file)), file);
});
