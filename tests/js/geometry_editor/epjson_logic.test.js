// The epJSON viewer's rules, run by node's test runner on the very file the
// page inlines.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');

const E = require(path.join(__dirname, '../../../src/vantora_lib/geometry/editor_pages/epjson_logic.js'));

test('the text is parsed, or its error shown after "Error: "', () => {
  const cases = [
    ['{"Zone": {"Z1": {"x_origin": 0}}}', { value: { Zone: { Z1: { x_origin: 0 } } } }],
    ['"</script><script>alert(1)</script>"', { value: '</script><script>alert(1)</script>' }],
    ['null', { value: null }],
    [{ already: 'parsed' }, { value: { already: 'parsed' } }],
    [undefined, { value: null }],
  ];
  for (const [text, expected] of cases) assert.deepStrictEqual(E.readJdf(text), expected, String(text));
  for (const bad of ['{bad', '', '{"a": 1,}']) {
    const result = E.readJdf(bad);
    assert.ok(!('value' in result), bad);
    assert.match(result.error, /^Error: \S/, bad);
  }
});

test('nodes list their children in the document\'s order and say what they hold', () => {
  const value = { Version: { 'Version 1': { version_identifier: '9.4' } }, Zone: { B: {}, A: {} },
    Vertices: [{ x: 1 }, { x: 2 }] };
  assert.deepStrictEqual(E.childrenOf(value).map(([label]) => label), ['Version', 'Zone', 'Vertices']);
  assert.deepStrictEqual(E.childrenOf(value.Zone).map(([label]) => label), ['B', 'A']);
  assert.deepStrictEqual(E.childrenOf(value.Vertices), [['[0]', { x: 1 }], ['[1]', { x: 2 }]]);
  assert.deepStrictEqual(E.childrenOf(3), []);
  const summaries = [
    [{}, '0 entries'], [{ a: 1 }, '1 entry'], [{ a: 1, b: 2 }, '2 entries'], [[], '0 items'], [[1], '1 item'],
    ['text "quoted"', '"text \\"quoted\\""'], [2.5, '2.5'], [true, 'true'], [null, 'null'],
  ];
  for (const [v, text] of summaries) assert.strictEqual(E.summaryOf(v), text, JSON.stringify(v));
  assert.strictEqual(E.isContainer(null), false);
  assert.strictEqual(E.isContainer([]), true);
});
