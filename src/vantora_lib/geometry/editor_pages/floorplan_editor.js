// The floor-plan editor page: a 2-D canvas with the current story's spaces
// on a grid, a toolbar for stories and the grid, and a panel for the
// selected space. The application drives it through window.api and polls
// window.versionNumber; the page itself makes no request.
(function () {
  'use strict';

  const L = window.FloorplanLogic;
  let session = new L.Session({});
  let started = false;
  const state = {
    storyId: null,
    spaceId: null,
    mode: 'select',
    drawing: [],
    hover: null,
    view: { scale: 20, origin: { x: -2, y: 20 } },
    pan: null,
    confirmRemoveStory: null,
  };
  let canvas = null;
  let ui = {};

  window.versionNumber = 0;

  function byId(id) {
    return document.getElementById(id);
  }

  function element(tag, props, children) {
    const e = document.createElement(tag);
    Object.assign(e, props || {});
    for (const child of children || []) e.appendChild(typeof child === 'string' ? document.createTextNode(child) : child);
    return e;
  }

  function status(text, isError) {
    if (!ui.status) return;
    ui.status.textContent = text || '';
    ui.status.className = isError ? 'error' : '';
  }

  // Numbers in the form's fields, without the noise of binary fractions.
  function formatNumber(value) {
    return typeof value === 'number' && Number.isFinite(value) ? String(Math.round(value * 1e4) / 1e4) : '';
  }

  function unitLabel() {
    return session.units === 'ip' ? 'ft' : 'm';
  }

  // Every change of the plan by the modeller goes through here, so that the
  // application sees it in window.versionNumber.
  function edit(change) {
    try {
      const result = session.edit(change);
      window.versionNumber = session.version;
      status('');
      refresh();
      return result;
    } catch (e) {
      status(e.message, true);
      refresh();
      return null;
    }
  }

  function currentStory() {
    return L.storyById(session.plan, state.storyId);
  }

  function currentSpace() {
    return L.spaceById(currentStory(), state.spaceId);
  }

  function ensureSelection() {
    if (!currentStory()) state.storyId = session.plan.stories.length ? session.plan.stories[0].id : null;
    if (!currentSpace()) state.spaceId = null;
  }

  // ---- Building the page ------------------------------------------------------

  function build() {
    const root = byId('editor');
    root.textContent = '';
    ui = {};

    ui.importButton = element('button', { id: 'importFloorplan', type: 'button', textContent: 'Import' });
    ui.importFile = element('input', { type: 'file', accept: '.json,application/json', hidden: true });
    ui.exportButton = element('button', { id: 'exportFloorplan', type: 'button', textContent: 'Export' });
    ui.storySelect = element('select', { id: 'storySelect', title: 'Story' });
    ui.addStory = element('button', { id: 'addStory', type: 'button', textContent: 'Add Story' });
    ui.removeStory = element('button', { id: 'removeStory', type: 'button', textContent: 'Delete Story' });
    ui.storyName = element('input', { id: 'storyName', type: 'text', title: 'Story name' });
    ui.storyHeight = element('input', { id: 'storyHeight', type: 'number', min: '0', step: 'any',
      title: 'Floor-to-ceiling height' });
    ui.heightUnit = element('span', { className: 'unit' });
    ui.gridSize = element('input', { id: 'gridSize', type: 'number', min: '0', step: 'any', title: 'Grid size' });
    ui.gridUnit = element('span', { className: 'unit' });
    ui.selectMode = element('button', { id: 'selectMode', type: 'button', textContent: 'Select' });
    ui.drawMode = element('button', { id: 'drawMode', type: 'button', textContent: 'Draw Space' });
    ui.fit = element('button', { id: 'fitView', type: 'button', textContent: 'Fit' });
    ui.location = element('button', { id: 'locationButton', type: 'button', textContent: 'Location' });

    const importExport = element('span', { className: 'group' }, [ui.importButton, ui.exportButton, ui.importFile]);
    importExport.hidden = !session.config.showImportExport;
    const toolbar = element('div', { id: 'toolbar' }, [
      importExport,
      element('span', { className: 'group' }, [element('label', { textContent: 'Story ' }), ui.storySelect, ui.addStory,
        ui.removeStory]),
      element('span', { className: 'group' }, [element('label', { textContent: 'Name ' }), ui.storyName,
        element('label', { textContent: ' Height ' }), ui.storyHeight, ui.heightUnit]),
      element('span', { className: 'group' }, [element('label', { textContent: 'Grid ' }), ui.gridSize, ui.gridUnit]),
      element('span', { className: 'group' }, [ui.selectMode, ui.drawMode, ui.fit, ui.location]),
    ]);

    canvas = element('canvas', { id: 'plan', tabIndex: 0 });
    const canvasBox = element('div', { id: 'canvasBox' }, [canvas]);

    ui.spaceList = element('ul', { id: 'spaceList' });
    ui.spaceName = element('input', { id: 'spaceName', type: 'text' });
    ui.assignments = {};
    const rows = [element('label', { textContent: 'Name' }), ui.spaceName];
    for (const a of L.ASSIGNMENTS) {
      const select = element('select', { id: a.key });
      ui.assignments[a.key] = select;
      rows.push(element('label', { textContent: a.label }), select);
    }
    ui.removeSpace = element('button', { id: 'removeSpace', type: 'button', textContent: 'Delete Space' });
    ui.spaceForm = element('div', { id: 'spaceForm' }, rows.concat([ui.removeSpace]));
    const panel = element('div', { id: 'panel' }, [element('h3', { textContent: 'Spaces' }), ui.spaceList,
      ui.spaceForm]);

    ui.status = element('div', { id: 'status' });
    root.appendChild(toolbar);
    root.appendChild(element('div', { id: 'main' }, [canvasBox, panel]));
    root.appendChild(ui.status);
    buildLocationDialog(root);
    connect();
  }

  function buildLocationDialog(root) {
    ui.latitude = element('input', { id: 'latitude', type: 'number', step: 'any', min: '-90', max: '90' });
    ui.longitude = element('input', { id: 'longitude', type: 'number', step: 'any', min: '-180', max: '180' });
    ui.northAxis = element('input', { id: 'northAxis', type: 'number', step: 'any' });
    ui.locationOk = element('button', { id: 'locationOk', type: 'button', textContent: 'OK' });
    ui.locationCancel = element('button', { id: 'locationCancel', type: 'button', textContent: 'Cancel' });
    ui.locationError = element('div', { className: 'error' });
    ui.locationDialog = element('div', { id: 'locationDialog', hidden: true }, [
      element('div', { className: 'dialog' }, [
        element('h3', { textContent: 'Building Location' }),
        element('label', { textContent: 'Latitude' }), ui.latitude,
        element('label', { textContent: 'Longitude' }), ui.longitude,
        element('label', { textContent: 'North Axis (degrees)' }), ui.northAxis,
        ui.locationError,
        element('div', { className: 'buttons' }, [ui.locationOk, ui.locationCancel]),
      ]),
    ]);
    root.appendChild(ui.locationDialog);
  }

  function showLocationDialog() {
    const plan = session.plan;
    ui.latitude.value = formatNumber(plan.project.map.latitude || 0);
    ui.longitude.value = formatNumber(plan.project.map.longitude || 0);
    ui.northAxis.value = formatNumber(plan.project.config.north_axis || 0);
    ui.locationError.textContent = '';
    ui.locationDialog.hidden = false;
  }

  function fillSelect(select, entries, current, emptyText) {
    select.textContent = '';
    if (emptyText !== null) select.appendChild(element('option', { value: '', textContent: emptyText }));
    for (const entry of entries) {
      select.appendChild(element('option', { value: entry.id, textContent: entry.name || '(unnamed)' }));
    }
    select.value = current || '';
  }

  // Brings the controls in line with the plan and the selection, and redraws.
  function refresh() {
    if (!started) return;
    ensureSelection();
    const plan = session.plan;
    const story = currentStory();
    fillSelect(ui.storySelect, plan.stories, state.storyId, null);
    ui.storySelect.disabled = !story;
    ui.removeStory.disabled = !story;
    ui.storyName.disabled = !story;
    ui.storyHeight.disabled = !story;
    ui.drawMode.disabled = !story;
    if (document.activeElement !== ui.storyName) ui.storyName.value = story ? story.name || '' : '';
    if (document.activeElement !== ui.storyHeight) {
      ui.storyHeight.value = story ? formatNumber(story.floor_to_ceiling_height) : '';
    }
    if (document.activeElement !== ui.gridSize) ui.gridSize.value = formatNumber(session.gridSize);
    ui.heightUnit.textContent = unitLabel();
    ui.gridUnit.textContent = unitLabel();
    ui.selectMode.className = state.mode === 'select' ? 'active' : '';
    ui.drawMode.className = state.mode === 'draw' ? 'active' : '';

    ui.spaceList.textContent = '';
    for (const space of story ? story.spaces : []) {
      const drawn = L.spacePolygon(story, space) !== null;
      const item = element('li', { textContent: (space.name || '(unnamed)') + (drawn ? '' : ' (not drawn)') });
      item.dataset.spaceId = space.id;
      if (space.id === state.spaceId) item.className = 'selected';
      ui.spaceList.appendChild(item);
    }
    const space = currentSpace();
    ui.spaceForm.hidden = !space;
    if (space) {
      if (document.activeElement !== ui.spaceName) ui.spaceName.value = space.name || '';
      for (const a of L.ASSIGNMENTS) fillSelect(ui.assignments[a.key], plan[a.list], space[a.key], '(none)');
    }
    draw();
  }

  // ---- Drawing ---------------------------------------------------------------

  function resizeCanvas() {
    const box = canvas.parentElement;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(box.clientWidth, 1), height = Math.max(box.clientHeight, 1);
    if (canvas.width !== Math.round(width * ratio) || canvas.height !== Math.round(height * ratio)) {
      canvas.width = Math.round(width * ratio);
      canvas.height = Math.round(height * ratio);
      canvas.style.width = width + 'px';
      canvas.style.height = height + 'px';
    }
    return { width: width, height: height, ratio: ratio };
  }

  function colorOf(space) {
    const zone = L.ASSIGNMENTS[0];
    const entry = (session.plan[zone.list] || []).find((e) => e.id === space[zone.key]);
    const color = space.color || (entry && entry.color);
    return /^#[0-9a-fA-F]{6}$/.test(color || '') ? color : '#cccccc';
  }

  function draw() {
    if (!canvas) return;
    const size = resizeCanvas();
    const ctx = canvas.getContext('2d');
    if (!ctx) return;
    ctx.setTransform(size.ratio, 0, 0, size.ratio, 0, 0);
    ctx.clearRect(0, 0, size.width, size.height);
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, size.width, size.height);

    const view = state.view;
    const topLeft = L.toPlan(view, { x: 0, y: 0 });
    const bottomRight = L.toPlan(view, { x: size.width, y: size.height });
    ctx.lineWidth = 1;
    ctx.strokeStyle = '#e4e4e4';
    ctx.beginPath();
    for (const x of L.gridLines(topLeft.x, bottomRight.x, session.gridSize)) {
      const sx = Math.round(L.toScreen(view, { x: x, y: 0 }).x) + 0.5;
      ctx.moveTo(sx, 0); ctx.lineTo(sx, size.height);
    }
    for (const y of L.gridLines(bottomRight.y, topLeft.y, session.gridSize)) {
      const sy = Math.round(L.toScreen(view, { x: 0, y: y }).y) + 0.5;
      ctx.moveTo(0, sy); ctx.lineTo(size.width, sy);
    }
    ctx.stroke();
    const origin = L.toScreen(view, { x: 0, y: 0 });
    ctx.strokeStyle = '#b0b0b0';
    ctx.beginPath();
    ctx.moveTo(origin.x, 0); ctx.lineTo(origin.x, size.height);
    ctx.moveTo(0, origin.y); ctx.lineTo(size.width, origin.y);
    ctx.stroke();

    const story = currentStory();
    // The story below shows through as dashed outlines to draw against.
    const below = session.plan.stories[session.plan.stories.indexOf(story) - 1];
    if (below) {
      ctx.save();
      ctx.setLineDash([6, 4]);
      ctx.lineWidth = 1;
      ctx.strokeStyle = '#909090';
      for (const space of below.spaces) {
        const outline = L.spacePolygon(below, space);
        if (!outline) continue;
        ctx.beginPath();
        outline.map((p) => L.toScreen(view, p)).forEach((p, i) => (i ? ctx.lineTo(p.x, p.y) : ctx.moveTo(p.x, p.y)));
        ctx.closePath();
        ctx.stroke();
      }
      ctx.restore();
    }
    ctx.font = '12px sans-serif';
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    for (const space of story ? story.spaces : []) {
      const outline = L.spacePolygon(story, space);
      if (!outline) continue;
      const points = outline.map((p) => L.toScreen(view, p));
      ctx.beginPath();
      points.forEach((p, i) => (i ? ctx.lineTo(p.x, p.y) : ctx.moveTo(p.x, p.y)));
      ctx.closePath();
      ctx.globalAlpha = 0.6;
      ctx.fillStyle = colorOf(space);
      ctx.fill();
      ctx.globalAlpha = 1;
      const selected = space.id === state.spaceId;
      ctx.lineWidth = selected ? 3 : 1;
      ctx.strokeStyle = selected ? '#1c7bbf' : '#333333';
      ctx.stroke();
      const cx = points.reduce((s, p) => s + p.x, 0) / points.length;
      const cy = points.reduce((s, p) => s + p.y, 0) / points.length;
      ctx.fillStyle = '#000000';
      ctx.fillText(space.name || '', cx, cy);
    }

    if (state.mode === 'draw' && (state.drawing.length || state.hover)) {
      const points = state.drawing.concat(state.hover ? [state.hover] : []).map((p) => L.toScreen(view, p));
      ctx.lineWidth = 2;
      ctx.strokeStyle = '#d08770';
      ctx.beginPath();
      points.forEach((p, i) => (i ? ctx.lineTo(p.x, p.y) : ctx.moveTo(p.x, p.y)));
      ctx.stroke();
      ctx.fillStyle = '#d08770';
      for (const p of points) {
        ctx.beginPath();
        ctx.arc(p.x, p.y, 3, 0, 2 * Math.PI);
        ctx.fill();
      }
    }
  }

  // ---- Input -----------------------------------------------------------------

  function canvasPoint(event) {
    const rect = canvas.getBoundingClientRect();
    return { x: event.clientX - rect.left, y: event.clientY - rect.top };
  }

  function setMode(mode) {
    state.mode = mode;
    state.drawing = [];
    state.hover = null;
    status(mode === 'draw' ? 'Click to place the corners of a space; click the first corner again to close it. ' +
      'Esc cancels.' : '');
    refresh();
  }

  function closeDrawing() {
    const points = state.drawing;
    state.drawing = [];
    const space = edit((plan) => L.addSpace(plan, state.storyId, points));
    if (space) state.spaceId = space.id;
    refresh();
  }

  function onCanvasDown(event) {
    canvas.focus();
    state.confirmRemoveStory = null;
    const s = canvasPoint(event);
    if (event.button !== 0 || (state.mode === 'select' && !L.spaceAt(currentStory(), L.toPlan(state.view, s)))) {
      state.pan = { start: s, origin: Object.assign({}, state.view.origin) };
    }
    if (event.button !== 0) return;
    const p = L.toPlan(state.view, s);
    if (state.mode === 'draw') {
      const snapped = L.snapPoint(p, session.gridSize);
      const first = state.drawing[0];
      if (first && state.drawing.length >= 3 && first.x === snapped.x && first.y === snapped.y) {
        closeDrawing();
      } else if (!state.drawing.some((q) => q.x === snapped.x && q.y === snapped.y)) {
        state.drawing.push(snapped);
        draw();
      }
    } else {
      const space = L.spaceAt(currentStory(), p);
      state.spaceId = space ? space.id : null;
      refresh();
    }
  }

  function onCanvasMove(event) {
    const s = canvasPoint(event);
    if (state.pan) {
      const dx = (s.x - state.pan.start.x) / state.view.scale, dy = (s.y - state.pan.start.y) / state.view.scale;
      state.view = { scale: state.view.scale, origin: { x: state.pan.origin.x - dx, y: state.pan.origin.y + dy } };
      draw();
      return;
    }
    if (state.mode === 'draw') {
      state.hover = L.snapPoint(L.toPlan(state.view, s), session.gridSize);
      draw();
    }
  }

  function fit() {
    const story = currentStory();
    const points = [];
    for (const space of story ? story.spaces : []) points.push(...(L.spacePolygon(story, space) || []));
    const size = resizeCanvas();
    state.view = L.fitView(points, size.width, size.height, session.gridSize);
    draw();
  }

  function parseNumber(input) {
    const value = input.value.trim() === '' ? NaN : Number(input.value);
    return value;
  }

  function connect() {
    canvas.addEventListener('mousedown', onCanvasDown);
    window.addEventListener('mousemove', (event) => {
      if (canvas && (state.pan || event.target === canvas)) onCanvasMove(event);
    });
    window.addEventListener('mouseup', () => { state.pan = null; });
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    canvas.addEventListener('wheel', (event) => {
      event.preventDefault();
      state.view = L.zoomAt(state.view, canvasPoint(event), event.deltaY < 0 ? 1.15 : 1 / 1.15);
      draw();
    }, { passive: false });
    canvas.addEventListener('dblclick', () => {
      if (state.mode === 'draw' && state.drawing.length >= 3) closeDrawing();
    });
    window.addEventListener('keydown', (event) => {
      const typing = event.target && /^(INPUT|SELECT|TEXTAREA)$/.test(event.target.tagName);
      if (event.key === 'Escape') {
        state.drawing = [];
        draw();
      } else if (event.key === 'Enter' && state.mode === 'draw' && state.drawing.length >= 3 && !typing) {
        closeDrawing();
      } else if (event.key === 'Delete' && !typing && currentSpace()) {
        removeSelectedSpace();
      }
    });
    window.addEventListener('resize', draw);

    ui.selectMode.addEventListener('click', () => setMode('select'));
    ui.drawMode.addEventListener('click', () => setMode('draw'));
    ui.fit.addEventListener('click', fit);
    ui.location.addEventListener('click', showLocationDialog);
    ui.storySelect.addEventListener('change', () => {
      state.storyId = ui.storySelect.value;
      state.spaceId = null;
      state.drawing = [];
      refresh();
    });
    ui.addStory.addEventListener('click', () => {
      const story = edit((plan) => L.addStory(plan));
      if (story) {
        state.storyId = story.id;
        state.spaceId = null;
        refresh();
      }
    });
    // A story with spaces goes on a second click, without a modal box that
    // would stop the page.
    ui.removeStory.addEventListener('click', () => {
      const story = currentStory();
      if (!story) return;
      if (story.spaces.length && state.confirmRemoveStory !== story.id) {
        state.confirmRemoveStory = story.id;
        status('Click "Delete Story" again to delete "' + story.name + '" with its ' + story.spaces.length +
          ' space(s).', true);
        return;
      }
      state.confirmRemoveStory = null;
      edit((plan) => L.removeStory(plan, story.id));
    });
    ui.storyName.addEventListener('change', () => edit((plan) => L.renameStory(plan, state.storyId, ui.storyName.value)));
    ui.storyHeight.addEventListener('change', () =>
      edit((plan) => L.setStoryHeight(plan, state.storyId, parseNumber(ui.storyHeight))));
    ui.gridSize.addEventListener('change', () => {
      try {
        session.setGridSize(parseNumber(ui.gridSize));
        status('');
      } catch (e) {
        status(e.message, true);
      }
      refresh();
    });
    ui.spaceList.addEventListener('click', (event) => {
      const item = event.target.closest('li');
      if (item) {
        state.spaceId = item.dataset.spaceId;
        refresh();
      }
    });
    ui.spaceName.addEventListener('change', () =>
      edit((plan) => L.renameSpace(plan, state.storyId, state.spaceId, ui.spaceName.value)));
    for (const a of L.ASSIGNMENTS) {
      ui.assignments[a.key].addEventListener('change', () =>
        edit((plan) => L.assign(plan, state.storyId, state.spaceId, a.key, ui.assignments[a.key].value)));
    }
    ui.removeSpace.addEventListener('click', removeSelectedSpace);

    ui.locationOk.addEventListener('click', () => {
      try {
        session.edit((plan) => L.setLocation(plan, parseNumber(ui.latitude), parseNumber(ui.longitude),
          parseNumber(ui.northAxis)));
        window.versionNumber = session.version;
        ui.locationDialog.hidden = true;
      } catch (e) {
        ui.locationError.textContent = e.message;
      }
    });
    ui.locationCancel.addEventListener('click', () => { ui.locationDialog.hidden = true; });

    ui.exportButton.addEventListener('click', exportToFile);
    ui.importButton.addEventListener('click', () => ui.importFile.click());
    ui.importFile.addEventListener('change', importFromFile);
  }

  function removeSelectedSpace() {
    const space = currentSpace();
    if (space) {
      edit((plan) => L.removeSpace(plan, state.storyId, space.id));
      state.spaceId = null;
      refresh();
    }
  }

  // Import and export of files stay within the browser: a file the user
  // picks, and a download of the plan's text.
  function exportToFile() {
    const blob = new Blob([JSON.stringify(session.exportPlan(), null, 2)], { type: 'application/json' });
    const link = element('a', { href: URL.createObjectURL(blob), download: 'floorplan.json' });
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  function importFromFile() {
    const file = ui.importFile.files && ui.importFile.files[0];
    ui.importFile.value = '';
    if (!file) return;
    const reader = new FileReader();
    reader.onload = () => {
      try {
        const plan = L.parsePlan(String(reader.result));
        edit(() => { session.plan = plan; });
        state.storyId = null;
        state.spaceId = null;
        refresh();
        fit();
      } catch (e) {
        status('Failed to import the floor plan: ' + e.message, true);
      }
    };
    reader.readAsText(file);
  }

  // ---- What the application calls ------------------------------------------

  window.api = {
    setConfig: function (config) {
      session = new L.Session(config);
      window.versionNumber = 0;
      return true;
    },

    init: function () {
      started = true;
      session.version = 0;
      window.versionNumber = 0;
      build();
      state.storyId = null;
      state.spaceId = null;
      refresh();
      fit();
      if (session.config.showMapDialogOnStart) showLocationDialog();
      return true;
    },

    // Opening is not an edit: the application compares the counter with the
    // value it had after opening.
    openFloorplan: function (text, options) {
      try {
        const keepView = !!(options && options.noReloadGrid);
        const storyId = state.storyId, spaceId = state.spaceId;
        session.open(text);
        state.storyId = keepView ? storyId : null;
        state.spaceId = keepView ? spaceId : null;
        state.drawing = [];
        refresh();
        if (!keepView) fit();
        return true;
      } catch (e) {
        status('Failed to open the floor plan: ' + e.message, true);
        return false;
      }
    },

    importLibrary: function (text) {
      try {
        session.importLibrary(text);
        refresh();
        return true;
      } catch (e) {
        status('Failed to import the library: ' + e.message, true);
        return false;
      }
    },

    exportFloorplan: function () {
      return session.exportPlan();
    },
  };
})();
