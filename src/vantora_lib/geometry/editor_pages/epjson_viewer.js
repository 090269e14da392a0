// The epJSON viewer page: the IDF file converted to epJSON as a collapsible
// tree whose branches are built when first opened, so that a large file
// shows at once. The application calls setJdf(text) or setMessage(text).
(function () {
  'use strict';

  const E = window.EpJsonLogic;

  function byId(id) {
    return document.getElementById(id);
  }

  function leaf(label, value) {
    const row = document.createElement('div');
    row.className = 'leaf';
    const key = document.createElement('span');
    key.className = 'key';
    key.textContent = label + ': ';
    const text = document.createElement('span');
    text.className = 'value';
    text.textContent = E.summaryOf(value);
    row.appendChild(key);
    row.appendChild(text);
    return row;
  }

  function branch(label, value, open) {
    const details = document.createElement('details');
    const summary = document.createElement('summary');
    const key = document.createElement('span');
    key.className = 'key';
    key.textContent = label;
    const count = document.createElement('span');
    count.className = 'count';
    count.textContent = ' (' + E.summaryOf(value) + ')';
    summary.appendChild(key);
    summary.appendChild(count);
    details.appendChild(summary);
    let filled = false;
    const fill = () => {
      if (filled || !details.open) return;
      filled = true;
      for (const [childLabel, child] of E.childrenOf(value)) details.appendChild(node(childLabel, child, false));
    };
    details.addEventListener('toggle', fill);
    details.open = !!open;
    fill();
    return details;
  }

  function node(label, value, open) {
    return E.isContainer(value) ? branch(label, value, open) : leaf(label, value);
  }

  function clear() {
    byId('tree').textContent = '';
    const message = byId('message');
    message.textContent = '';
    message.className = '';
  }

  window.setMessage = function (text) {
    clear();
    byId('message').textContent = String(text);
    return true;
  };

  window.setJdf = function (text) {
    clear();
    const result = E.readJdf(text);
    if (result.error) {
      byId('message').textContent = result.error;
      byId('message').className = 'error';
      return false;
    }
    const tree = byId('tree');
    if (E.isContainer(result.value)) {
      for (const [label, child] of E.childrenOf(result.value)) tree.appendChild(node(label, child, false));
    } else {
      tree.appendChild(leaf('value', result.value));
    }
    return true;
  };
})();
