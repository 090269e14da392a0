// The epJSON viewer's rules that need no browser: reading the text the
// application hands over and describing each node of the tree. The page and
// node's test runner load this same file.
(function (root, factory) {
  'use strict';
  if (typeof module === 'object' && module.exports) {
    module.exports = factory();
  } else {
    root.EpJsonLogic = factory();
  }
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  // { value } for JSON text, { error: "Error: " and the parser's message }
  // otherwise. A value that is not text was parsed by the caller already.
  function readJdf(text) {
    if (typeof text !== 'string') return { value: text === undefined ? null : text };
    try {
      return { value: JSON.parse(text) };
    } catch (e) {
      return { error: 'Error: ' + e.message };
    }
  }

  function isContainer(value) {
    return value !== null && typeof value === 'object';
  }

  // The children of a node as [label, value] pairs, in the document's order.
  function childrenOf(value) {
    if (Array.isArray(value)) return value.map((v, i) => ['[' + i + ']', v]);
    if (isContainer(value)) return Object.keys(value).map((k) => [k, value[k]]);
    return [];
  }

  // The one-line text of a node: a container says how much it holds, a
  // value shows itself as JSON.
  function summaryOf(value) {
    if (Array.isArray(value)) return value.length === 1 ? '1 item' : value.length + ' items';
    if (isContainer(value)) {
      const n = Object.keys(value).length;
      return n === 1 ? '1 entry' : n + ' entries';
    }
    return JSON.stringify(value);
  }

  return { readJdf: readJdf, isContainer: isContainer, childrenOf: childrenOf, summaryOf: summaryOf };
});
