// The preview page as the build writes it into the resources: every script
// inline, nothing to load at run time. Run by ctest, which names the page.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');

const pagePath = process.env.VANTORA_GEOMETRY_PREVIEW_PAGE;

test('the built page carries its scripts and loads nothing', { skip: !pagePath && 'no built page named' }, () => {
  const page = fs.readFileSync(pagePath, 'utf8');
  assert.doesNotMatch(page, /<script[^>]*\bsrc\s*=/i);
  assert.doesNotMatch(page, /<link\b/i);
  assert.doesNotMatch(page, /<iframe\b|<img\b/i);
  assert.doesNotMatch(page, /@INLINE/);
  for (const [what, mark] of [['three.js r111', 'REVISION="111"'], ['orbit controls', 'OrbitControls'],
    ['dat.gui', 'GUI$1'], ['TweenLite', 'TweenLite'], ['Power3', 'Power3'], ['page logic', 'PreviewLogic'],
    ['page entry points', 'window.initDatGui']]) {
    assert.ok(page.includes(mark), what + ' is inlined');
  }
  // The inlined scripts end where they should: as many closing tags as opening ones.
  assert.strictEqual(page.match(/<script>/g).length, 6);
  assert.strictEqual(page.match(/<\/script>/g).length, 6);
});
