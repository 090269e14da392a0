// The 3-D preview page: draws the model's surfaces from the scene the
// application hands to init(), and offers the control panel built by
// initDatGui(). Frames are drawn only on request.
(function () {
  'use strict';

  const L = window.PreviewLogic;
  const EDGE_COLOR = 0x000000;
  const WHITE = { r: 1, g: 1, b: 1 };

  let page = null;

  function storage() {
    try {
      return window.localStorage;
    } catch (e) {
      return null;
    }
  }

  function showMessage(text) {
    const box = document.getElementById('message');
    box.textContent = text;
    box.style.display = 'block';
  }

  function webGLContextOf(canvas) {
    try {
      if (!window.WebGLRenderingContext) return null;
      return canvas.getContext('webgl', { antialias: true, alpha: true }) ||
        canvas.getContext('experimental-webgl', { antialias: true, alpha: true });
    } catch (e) {
      return null;
    }
  }

  // Notes how long a step of building the page took, for the log line
  // written when the panel is up.
  function mark(step) {
    const now = performance.now();
    page.timings.push(step + ' ' + Math.round(now - page.startedAt) + ' ms');
    page.startedAt = now;
  }

  // The renderer and its canvas outlive the scenes: making a WebGL context
  // is slow, so it is made while the page waits for its first scene. Null
  // where WebGL is missing.
  let renderer;

  function drawingRenderer() {
    if (renderer !== undefined) return renderer;
    renderer = null;
    const canvas = document.createElement('canvas');
    const context = webGLContextOf(canvas);
    if (!context) return null;
    try {
      renderer = new THREE.WebGLRenderer({ canvas: canvas, context: context, antialias: true, alpha: true });
    } catch (e) {
      console.error('No renderer: ' + (e && e.message));
      return null;
    }
    renderer.setClearColor(0xffffff);
    renderer.shadowMap.enabled = true;
    renderer.shadowMap.type = THREE.PCFSoftShadowMap;
    installMouseHandlers(canvas);
    window.addEventListener('resize', onResize);
    return renderer;
  }

  // ---- Drawing requests ------------------------------------------------------

  function render() {
    page.frameRequested = false;
    page.renderer.render(page.scene, page.settings.orthographic ? page.orthoCamera : page.perspectiveCamera);
  }

  function requestRender() {
    if (!page || page.frameRequested) return;
    page.frameRequested = true;
    window.requestAnimationFrame(function () {
      if (page) {
        page.orthoControls.update();
        page.perspectiveControls.update();
        render();
      }
    });
  }

  // ---- Scene -----------------------------------------------------------------

  function line(points, color, width) {
    const geometry = new THREE.BufferGeometry().setFromPoints(points);
    return new THREE.Line(geometry, new THREE.LineBasicMaterial({ color: color, linewidth: width || 1 }));
  }

  function addAxes(scene, length, northAxis) {
    const o = new THREE.Vector3(0, 0, 0);
    scene.add(line([o, new THREE.Vector3(length, 0, 0)], 0xff0000));
    scene.add(line([o, new THREE.Vector3(0, 0, -length)], 0x00ff00));
    scene.add(line([o, new THREE.Vector3(0, length, 0)], 0x0000ff));
    if (northAxis) {
      const n = -northAxis * Math.PI / 180;
      scene.add(line([o, new THREE.Vector3(-Math.sin(n) * length, 0, -Math.cos(n) * length)], 0xff9933, 2));
    }
  }

  // The scene's materials by name, each made by three.js's own loader when
  // first asked for: a render mode shows few of a large model's materials.
  function sceneMaterials(json) {
    const loader = new THREE.ObjectLoader();
    return L.lazyTable(Array.isArray(json.materials) ? json.materials : [], function (doc) {
      return loader.parseMaterials([doc], {})[doc.uuid];
    });
  }

  // A surface's record: its user data and its look (front and back
  // material, visibility, edges) as the update step and the selection set it.
  function newRecord(id, name, userData) {
    return {
      id: id,
      name: name,
      userData: userData,
      vertices: null,
      coincident: null,
      visible: true,
      material: null,
      backVisible: false,
      backMaterial: null,
      edgeVisible: true,
      doubleSided: null,
      hasBack: false,
      color: null,
      data: null,
      savedLooks: null,
    };
  }

  // One record per surface, read straight from the scene document, and the
  // shared buffers of all their triangles and outlines.
  function buildRecords(json) {
    const geometries = new Map();
    for (const g of Array.isArray(json.geometries) ? json.geometries : []) {
      if (g && g.uuid) geometries.set(g.uuid, g);
    }
    const root = json.object || {};
    const group = Array.isArray(root.children) && root.children.length > 0 ? root.children[0] : {};
    const groupMatrix = L.multiplyMatrices(root.matrix, group.matrix);
    const records = [];
    const surfaces = [];
    const byHandle = new Map();
    for (const object of Array.isArray(group.children) ? group.children : []) {
      if (!object || object.type !== 'Mesh') continue;
      const g = geometries.get(object.geometry);
      const data = g && g.data ? g.data : null;
      const position = data && data.attributes ? data.attributes.position : null;
      if (!position || !Array.isArray(position.array) || position.itemSize !== 3) {
        console.warn('Surface without a drawable geometry: ' + object.name);
        continue;
      }
      const index = data.index && Array.isArray(data.index.array) ? data.index.array : null;
      surfaces.push({ array: position.array, index: index, matrix: L.multiplyMatrices(groupMatrix, object.matrix) });
      const userData = object.userData || {};
      const record = newRecord(records.length, typeof object.name === 'string' ? object.name : '', userData);
      records.push(record);
      if (typeof userData.handle === 'string') byHandle.set(userData.handle, record);
    }
    for (const r of records) {
      if (r.userData.coincidentWithOutsideObject === true) {
        r.coincident = byHandle.get(r.userData.outsideBoundaryConditionObjectHandle) || null;
      }
    }
    page.buffers = L.surfaceBuffers(surfaces);
    return records;
  }

  // The same records and buffers from a packed scene.
  function packedRecords(packed) {
    const records = packed.userData.map(function (userData, id) {
      return newRecord(id, userData.name, userData);
    });
    records.forEach(function (r, id) {
      const other = packed.coincident[id];
      r.coincident = other >= 0 ? records[other] : null;
    });
    page.buffers = packed.buffers;
    return records;
  }

  // The drawing keeps the buffers on the GPU for the page's life; a change of
  // looks only rewrites which triangles and segments each draw takes: fronts
  // and backs grouped by material, plain and highlighted outlines. The pick
  // mesh shares the fronts' triangles and is never drawn.
  function makeDrawing() {
    const b = page.buffers;
    const vertices = b.positions.length / 3;
    const position = new THREE.BufferAttribute(b.positions, 3);
    const normal = new THREE.BufferAttribute(b.normals, 3);
    const surfaces = function () {
      const geometry = new THREE.BufferGeometry();
      geometry.setAttribute('position', position);
      geometry.setAttribute('normal', normal);
      geometry.setIndex(new THREE.BufferAttribute(new Uint32Array(vertices), 1));
      return geometry;
    };
    const front = new THREE.Mesh(surfaces(), []);
    const back = new THREE.Mesh(surfaces(), []);
    const edgeGeometry = new THREE.BufferGeometry();
    edgeGeometry.setAttribute('position', new THREE.BufferAttribute(b.edges, 3));
    edgeGeometry.setIndex(new THREE.BufferAttribute(new Uint32Array(b.edges.length / 3), 1));
    const edges = new THREE.LineSegments(edgeGeometry, page.edgeMaterial);
    const highlight = new THREE.LineSegments(new THREE.BufferGeometry(), page.highlightMaterial);
    const pickGeometry = new THREE.BufferGeometry();
    pickGeometry.setAttribute('position', position);
    pickGeometry.setIndex(front.geometry.index);
    const group = new THREE.Group();
    group.name = 'Surfaces';
    group.add(front, back, edges, highlight);
    page.scene.add(group);
    page.drawing = { front: front, back: back, edges: edges, highlight: highlight, colors: null };
    page.pickMesh = new THREE.Mesh(pickGeometry, page.pickMaterial);
  }

  function idsByMaterial(records, visible, material) {
    const groups = new Map();
    for (const r of records) {
      if (!visible(r)) continue;
      const m = material(r);
      if (!m) continue;
      if (!groups.has(m)) groups.set(m, []);
      groups.get(m).push(r.id);
    }
    return groups;
  }

  // Answers how many vertex numbers the mesh now draws.
  function setGroups(mesh, groups) {
    const geometry = mesh.geometry;
    const ranges = L.triangleIndex(page.buffers, Array.from(groups.values()), geometry.index.array);
    geometry.index.needsUpdate = true;
    geometry.clearGroups();
    let count = 0;
    ranges.forEach(function (range, i) {
      geometry.addGroup(range.start, range.count, i);
      count += range.count;
    });
    geometry.setDrawRange(0, count);
    mesh.material = Array.from(groups.keys());
    return count;
  }

  // Applies the records' looks to the drawing.
  function draw() {
    if (!page.dirty) return;
    page.dirty = false;
    const d = page.drawing;
    const fronts = idsByMaterial(page.records, function (r) {
      return r.visible;
    }, function (r) {
      return r.material || page.unknownMaterial;
    });
    page.pickMesh.geometry.setDrawRange(0, setGroups(d.front, fronts));
    setGroups(d.back, idsByMaterial(page.records, function (r) {
      return r.backVisible;
    }, function (r) {
      return r.backMaterial;
    }));
    const selected = new Set(page.selection);
    const plain = [];
    for (const r of page.records) {
      if (r.edgeVisible && !selected.has(r)) plain.push(r.id);
    }
    const edgeGeometry = d.edges.geometry;
    edgeGeometry.setDrawRange(0, L.edgeIndex(page.buffers, plain, edgeGeometry.index.array));
    edgeGeometry.index.needsUpdate = true;
    d.highlight.geometry.dispose();
    d.highlight.geometry = new THREE.BufferGeometry();
    if (page.selection.length > 0) {
      d.highlight.geometry.setAttribute('position', new THREE.BufferAttribute(L.edgePositions(page.buffers,
        page.selection.map(function (r) {
          return r.id;
        })), 3));
    }
  }

  // The colour per vertex of the Data mode, made when the mode is first entered.
  function dataColors() {
    const d = page.drawing;
    if (!d.colors) {
      const colors = new Float32Array(page.buffers.positions.length).fill(1);
      d.colors = new THREE.BufferAttribute(colors, 3);
      d.front.geometry.setAttribute('color', d.colors);
      for (const r of page.records) r.color = null;
    }
    return d.colors;
  }

  function cameraFrustum(camera, aspect, radius) {
    camera.left = -2 * aspect * radius;
    camera.right = 2 * aspect * radius;
    camera.top = 2 * radius;
    camera.bottom = -2 * radius;
  }

  function makeControls(camera, target) {
    const controls = new THREE.OrbitControls(camera, page.renderer.domElement);
    controls.minDistance = 10;
    controls.maxDistance = 1000;
    controls.target.copy(target);
    controls.addEventListener('change', requestRender);
    return controls;
  }

  // ---- init ---------------------------------------------------------------------

  // A second scene replaces the first rather than drawing beside it.
  function tearDown() {
    if (!page) return;
    stopCycling();
    if (page.gui) page.gui.destroy();
    page.orthoControls.dispose();
    page.perspectiveControls.dispose();
    page.renderer.domElement.remove();
    // The renderer stays for the next scene; this one's buffers go.
    if (page.drawing) {
      for (const o of [page.drawing.front, page.drawing.back, page.drawing.edges, page.drawing.highlight]) {
        o.geometry.dispose();
      }
    }
    if (page.issuePoints) page.issuePoints.geometry.dispose();
    page.renderer.renderLists.dispose();
    colorBarBox().style.display = 'none';
    document.getElementById('hud').style.display = 'none';
    page = null;
  }

  // `packed`, when given, holds the surfaces that `json` then lacks.
  function buildPage(json, packed) {
    const metadata = json.metadata || {};
    const box = metadata.boundingBox || {};
    const radius = typeof box.lookAtR === 'number' && box.lookAtR > 0 ? box.lookAtR : 50;
    const width = window.innerWidth || 1;
    const height = window.innerHeight || 1;

    const renderer = drawingRenderer();
    if (!renderer) {
      showMessage('The 3-D preview needs WebGL, which this system does not offer.');
      return null;
    }
    page = {
      json: json,
      metadata: metadata,
      radius: radius,
      target: L.lookAtPoint(box),
      settings: L.loadSettings(storage()),
      frameRequested: false,
      selection: [],
      issues: { surfaces: new Set(), vertices: [] },
      issuePoints: null,
      drawing: null,
      dirty: true,
      pickMesh: null,
      buffers: null,
      startedAt: performance.now(),
      timings: [],
      gui: null,
      dataFolder: null,
      cycleTimer: null,
    };
    page.renderer = renderer;
    renderer.setPixelRatio(window.devicePixelRatio || 1);
    renderer.setSize(width, height);
    document.body.appendChild(renderer.domElement);

    page.edgeMaterial = new THREE.LineBasicMaterial({ color: EDGE_COLOR, linewidth: 1 });
    page.highlightMaterial = new THREE.LineBasicMaterial({ linewidth: 4 });
    page.highlightMaterial.color.setRGB(252 / 255, 219 / 255, 57 / 255);
    page.selectedMaterial = new THREE.MeshPhongMaterial({ color: 0xffff00, specular: 0xffff00, emissive: 0xffff00,
      shininess: 50, side: THREE.DoubleSide });
    page.unknownMaterial = new THREE.MeshPhongMaterial({ color: 0xffffff, specular: 0xffffff, emissive: 0xffffff,
      shininess: 50, side: THREE.DoubleSide });
    page.pointMaterial = new THREE.PointsMaterial({ color: 0xff0000, size: 10, sizeAttenuation: false });

    page.pickMaterial = new THREE.MeshBasicMaterial({ side: THREE.DoubleSide });
    page.dataMaterial = new THREE.MeshBasicMaterial({ vertexColors: THREE.VertexColors, side: THREE.DoubleSide });

    page.scene = new THREE.Scene();
    page.materials = sceneMaterials(json);
    page.records = packed ? packedRecords(packed) : buildRecords(json);
    // The records hold the surfaces now; only the results are read again.
    page.json = { variables: json.variables, times: json.times };
    mark('surfaces');
    makeDrawing();
    page.dirty = true;
    update();
    mark('drawing');

    page.scene.add(new THREE.AmbientLight(0xbbbbbb));
    addAxes(page.scene, 4 * radius, typeof metadata.northAxis === 'number' ? metadata.northAxis : 0);

    const target = new THREE.Vector3(page.target.x, page.target.y, page.target.z);
    page.orthoCamera = new THREE.OrthographicCamera(0, 0, 0, 0, 1, 5000);
    cameraFrustum(page.orthoCamera, width / height, radius);
    page.orthoCamera.updateProjectionMatrix();
    page.perspectiveCamera = new THREE.PerspectiveCamera(45, width / height, 1, 5000);
    page.orthoControls = makeControls(page.orthoCamera, target);
    page.perspectiveControls = makeControls(page.perspectiveCamera, target);
    moveCameras(-30, 30, false);

    return page;
  }

  // The scene comes packed (its bytes), as JSON text, as pieces of JSON text
  // (a large scene need not be one script literal) or as an object.
  window.init = function (scene) {
    try {
      tearDown();
      document.getElementById('message').style.display = 'none';
      const unpackStarted = performance.now();
      const packed = L.isPackedScene(scene) ? L.readPackedScene(scene) : null;
      const unpacked = performance.now();
      const text = Array.isArray(scene) ? scene.join('') : scene;
      const json = packed ? packed.scene : typeof text === 'string' ? JSON.parse(text) : text;
      if (!json || typeof json !== 'object') throw new Error('no scene');
      buildPage(json, packed);
      if (page && packed) page.timings.unshift('unpack ' + Math.round(unpacked - unpackStarted) + ' ms');
    } catch (e) {
      page = null;
      console.error('The scene could not be drawn: ' + (e && e.message));
      showMessage('The model\'s geometry could not be drawn.');
    }
    return page !== null;
  };

  window.animate = function () {
    if (!page) return false;
    page.orthoControls.update();
    page.perspectiveControls.update();
    page.startedAt = performance.now();
    render();
    if (page.timings) mark('first frame');
    return true;
  };

  function onResize() {
    if (!page) return;
    const width = window.innerWidth || 1;
    const height = window.innerHeight || 1;
    cameraFrustum(page.orthoCamera, width / height, page.radius);
    page.orthoCamera.updateProjectionMatrix();
    page.perspectiveCamera.aspect = width / height;
    page.perspectiveCamera.updateProjectionMatrix();
    page.renderer.setSize(width, height);
    placeColorBar(page.settings.colorBarTop, page.settings.colorBarLeft);
    requestRender();
  }

  // ---- Cameras --------------------------------------------------------------------

  function cameraInUse() {
    return page.settings.orthographic ? page.orthoCamera : page.perspectiveCamera;
  }

  function controlsOf(camera) {
    return camera === page.orthoCamera ? page.orthoControls : page.perspectiveControls;
  }

  function setCamera(camera, goal) {
    const controls = controlsOf(camera);
    camera.position.set(goal.position.x, goal.position.y, goal.position.z);
    camera.up.set(goal.up.x, goal.up.y, goal.up.z);
    camera.zoom = 1;
    controls.target.set(goal.target.x, goal.target.y, goal.target.z);
    camera.lookAt(controls.target);
    camera.updateProjectionMatrix();
    controls.update();
  }

  function tweenCamera(camera, goal) {
    const controls = controlsOf(camera);
    const offset = new THREE.Vector3().subVectors(camera.position, controls.target);
    const from = new THREE.Spherical().setFromVector3(offset);
    const to = new THREE.Spherical().setFromVector3(new THREE.Vector3(
      goal.position.x - goal.target.x, goal.position.y - goal.target.y, goal.position.z - goal.target.z));
    const s = {
      radius: from.radius, phi: from.phi, theta: from.theta, zoom: camera.zoom,
      ux: camera.up.x, uy: camera.up.y, uz: camera.up.z,
      tx: controls.target.x, ty: controls.target.y, tz: controls.target.z,
    };
    TweenLite.to(s, 1, {
      radius: to.radius, phi: to.phi, theta: to.theta, zoom: 1,
      ux: goal.up.x, uy: goal.up.y, uz: goal.up.z,
      tx: goal.target.x, ty: goal.target.y, tz: goal.target.z,
      ease: Power3.easeInOut,
      onUpdate: function () {
        if (!page) return;
        controls.target.set(s.tx, s.ty, s.tz);
        const p = new THREE.Vector3().setFromSphericalCoords(s.radius, s.phi, s.theta);
        camera.position.copy(controls.target).add(p);
        camera.up.set(s.ux, s.uy, s.uz);
        camera.zoom = s.zoom;
        camera.lookAt(controls.target);
        camera.updateProjectionMatrix();
        requestRender();
      },
      onComplete: function () {
        if (!page) return;
        setCamera(camera, goal);
        requestRender();
      },
    });
  }

  function moveCameras(theta, phi, tween) {
    const goal = L.cameraGoal(page.target, page.radius, theta, phi);
    const inUse = cameraInUse();
    for (const camera of [page.orthoCamera, page.perspectiveCamera]) {
      if (tween && camera === inUse && typeof TweenLite !== 'undefined') {
        tweenCamera(camera, goal);
      } else {
        setCamera(camera, goal);
      }
    }
    requestRender();
  }

  // ---- Picking and selection ---------------------------------------------------------

  function installMouseHandlers(element) {
    let down = null;
    element.addEventListener('mousedown', function (event) {
      down = { x: event.clientX, y: event.clientY };
    });
    element.addEventListener('mouseup', function (event) {
      if (!down || down.x !== event.clientX || down.y !== event.clientY) {
        down = null;
        return;
      }
      down = null;
      if (page) pick(event.clientX, event.clientY);
    });
  }

  function pick(x, y) {
    const rect = page.renderer.domElement.getBoundingClientRect();
    const pointer = new THREE.Vector2(((x - rect.left) / rect.width) * 2 - 1, -((y - rect.top) / rect.height) * 2 + 1);
    const raycaster = new THREE.Raycaster();
    raycaster.setFromCamera(pointer, cameraInUse());
    const hits = page.pickMesh ? raycaster.intersectObject(page.pickMesh, false) : [];
    page.clickPoint = { x: x, y: y };
    setSelection(hits.length > 0 ? [page.records[L.surfaceOfVertex(page.buffers, hits[0].face.a)]] : []);
    showDetails();
    draw();
    requestRender();
  }

  function clearSelection() {
    setSelection([]);
    showDetails();
  }

  function sameSelection(a, b) {
    if (a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) {
      if (a[i] !== b[i]) return false;
    }
    return true;
  }

  function saveLook(r) {
    return { record: r, material: r.material, visible: r.visible, backVisible: r.backVisible };
  }

  // The selection's edges are highlighted (drawn apart by draw()); outside
  // the Data mode it is drawn in the selected material and its coincident
  // surface and back faces are hidden, to be given back on deselection.
  function setSelection(records) {
    if (sameSelection(page.selection, records)) return;
    page.dirty = true;
    const dataMode = page.settings.renderBy === 'Data';
    for (let i = page.selection.length - 1; i >= 0; --i) {
      const r = page.selection[i];
      if (!dataMode && r.savedLooks) {
        for (let k = r.savedLooks.length - 1; k >= 0; --k) {
          const look = r.savedLooks[k];
          look.record.material = look.material;
          look.record.visible = look.visible;
          look.record.backVisible = look.backVisible;
        }
      }
      r.savedLooks = null;
    }
    page.selection = records;
    for (const r of records) {
      if (dataMode) continue;
      r.savedLooks = [saveLook(r)];
      r.material = page.selectedMaterial;
      r.visible = true;
      r.backVisible = false;
      if (r.coincident) {
        r.savedLooks.push(saveLook(r.coincident));
        r.coincident.visible = false;
        r.coincident.backVisible = false;
      }
    }
    if (dataMode && records.length > 0) update();
  }

  function showDetails() {
    const hud = document.getElementById('hud');
    if (page.selection.length === 0) {
      hud.style.display = 'none';
      page.renderer.domElement.style.cursor = 'auto';
      setColorBarMark(null);
      return;
    }
    const r = page.selection[0];
    const lines = ['Name: ' + (r.userData.name || '')].concat(
      L.detailLines(page.settings.renderBy, r.userData, r.data));
    if (page.selection.length > 1) lines.push('Not all matching objects details displayed (max: 1)');
    hud.textContent = '';
    for (const text of lines) {
      const p = document.createElement('p');
      p.textContent = text;
      hud.appendChild(p);
    }
    if (page.clickPoint) {
      hud.style.left = (page.clickPoint.x + 10) + 'px';
      hud.style.top = (page.clickPoint.y - 10) + 'px';
    }
    hud.style.display = 'block';
    page.renderer.domElement.style.cursor = 'pointer';
    setColorBarMark(page.settings.renderBy === 'Data' && r.data && r.data.value !== '' ? r.data.value : null);
  }

  // ---- Update step ----------------------------------------------------------------------

  function materialNamed(name) {
    return name ? page.materials.get(name) : null;
  }

  // Sets a field of a record's look; the surfaces are merged again only when one changed.
  function setLook(r, field, value) {
    if (r[field] !== value) {
      r[field] = value;
      page.dirty = true;
    }
  }

  function sameColor(a, b) {
    if (a === null || b === null) return a === b;
    return a.r === b.r && a.g === b.g && a.b === b.b;
  }

  function currentVariable() {
    const variables = Array.isArray(page.json.variables) ? page.json.variables : [];
    for (const v of variables) {
      if (v && v.name === page.settings.variable) return v;
    }
    return null;
  }

  function update() {
    const s = page.settings;
    const mode = s.renderBy;
    const variable = mode === 'Data' ? currentVariable() : null;
    const colors = mode === 'Data' ? dataColors() : null;
    const selected = new Set(page.selection);
    for (const r of page.records) {
      const visible = L.isVisible(r.userData, s, page.issues.surfaces, r.id);
      let front, back = null;
      if (mode === 'Data') {
        // One material with a colour per vertex: a colour per surface would
        // cost a draw call per surface.
        r.data = variable ? L.dataFields(r.userData, variable, page.json.times, s.day, s.hour) : null;
        const value = r.data && r.data.value !== '' ? r.data.value : null;
        const color = variable ? L.colorOf(s.colorScheme, value, variable.valueMin, variable.valueMax) : null;
        if (!sameColor(color, r.color)) {
          r.color = color;
          L.fillSurfaceColor(page.buffers, colors.array, r.id, color || WHITE);
          colors.needsUpdate = true;
        }
        front = page.dataMaterial;
        r.doubleSided = front;
      } else {
        const names = L.materialNames(mode, r.userData, r.coincident !== null);
        front = materialNamed(names.front) || page.unknownMaterial;
        back = names.back ? materialNamed(names.back) : null;
        r.doubleSided = materialNamed(names.doubleSided) || front;
      }
      setLook(r, 'edgeVisible', s.showWireframe || visible);
      setLook(r, 'backMaterial', back);
      r.hasBack = back !== null;
      if (selected.has(r) && mode !== 'Data' && r.savedLooks) {
        // The selection keeps its look; what it gives back follows the update.
        r.savedLooks[0].material = front;
        r.savedLooks[0].visible = visible;
        r.savedLooks[0].backVisible = visible && back !== null;
        continue;
      }
      setLook(r, 'visible', visible);
      setLook(r, 'material', front);
      setLook(r, 'backVisible', visible && back !== null);
    }
    for (const r of page.records) {
      if (!r.visible || !r.coincident || selected.has(r) || selected.has(r.coincident)) continue;
      if (r.coincident.visible) {
        setLook(r, 'backVisible', false);
      } else {
        setLook(r, 'backVisible', r.hasBack);
        setLook(r, 'material', r.doubleSided);
      }
    }
    showDetails();
    placeIssueMarks();
    draw();
    requestRender();
  }

  // ---- Adjacency issues ------------------------------------------------------------------

  function computeIssues() {
    const surfaces = [];
    for (const r of page.records) {
      const type = r.userData.surfaceTypeMaterialName;
      if (type !== 'Wall' && type !== 'RoofCeiling' && type !== 'Floor') continue;
      // Distinct vertices are made for the first search and kept.
      if (!r.vertices) r.vertices = L.surfaceVertices(page.buffers, r.id);
      surfaces.push({ id: r.id, surfaceType: type, spaceName: r.userData.spaceName, vertices: r.vertices });
    }
    page.issues = L.findAdjacencyIssues(surfaces, page.settings.adjacencyThreshold);
  }

  function placeIssueMarks() {
    if (page.issuePoints) {
      page.scene.remove(page.issuePoints);
      page.issuePoints.geometry.dispose();
      page.issuePoints = null;
    }
    if (!page.settings.adjacencyEnabled || page.issues.vertices.length === 0) return;
    const geometry = new THREE.BufferGeometry();
    const positions = new Float32Array(page.issues.vertices.length * 3);
    page.issues.vertices.forEach(function (v, i) {
      positions.set(v, i * 3);
    });
    geometry.setAttribute('position', new THREE.BufferAttribute(positions, 3));
    page.issuePoints = new THREE.Points(geometry, page.pointMaterial);
    page.scene.add(page.issuePoints);
  }

  // ---- Data mode and colour bar -------------------------------------------------------------

  function colorBarBox() {
    return document.getElementById('colorBar');
  }

  function placeColorBar(top, left) {
    const box = colorBarBox();
    const rotated = page.settings.rotateColorBar;
    const w = rotated ? 152 : 298;
    const h = rotated ? 298 : 152;
    const p = L.clampBox(top, left, w, h, window.innerWidth, window.innerHeight);
    page.settings.colorBarTop = p.top;
    page.settings.colorBarLeft = p.left;
    // A rotated box turns about its centre; shift it so its visible corner is at p.
    const dx = rotated ? (152 - 298) / 2 : 0;
    const dy = rotated ? (298 - 152) / 2 : 0;
    box.style.top = (p.top + dy) + 'px';
    box.style.left = (p.left + dx) + 'px';
    box.className = rotated ? 'rotated' : '';
  }

  function storeColorBarPosition() {
    L.storeSetting(storage(), 'colorBarTop', page.settings.colorBarTop);
    L.storeSetting(storage(), 'colorBarLeft', page.settings.colorBarLeft);
  }

  let colorBarDragInstalled = false;

  function installColorBarDrag() {
    if (colorBarDragInstalled) return;
    colorBarDragInstalled = true;
    const box = colorBarBox();
    let start = null;
    box.addEventListener('mousedown', function (event) {
      start = { x: event.clientX, y: event.clientY, top: page.settings.colorBarTop, left: page.settings.colorBarLeft };
      event.preventDefault();
    });
    window.addEventListener('mousemove', function (event) {
      if (!start || !page) return;
      placeColorBar(start.top + event.clientY - start.y, start.left + event.clientX - start.x);
    });
    window.addEventListener('mouseup', function () {
      if (!start || !page) return;
      start = null;
      storeColorBarPosition();
    });
  }

  function drawColorBar() {
    const variable = currentVariable();
    if (!variable) return;
    const canvas = document.getElementById('colorBarCanvas');
    const context = canvas.getContext('2d');
    for (let c = 0; c < 256; ++c) {
      const color = L.colorOf(page.settings.colorScheme, c, 0, 255);
      context.fillStyle = 'rgb(' + Math.round(color.r * 255) + ',' + Math.round(color.g * 255) + ',' +
        Math.round(color.b * 255) + ')';
      context.fillRect(c, 0, 1, 40);
    }
    document.getElementById('colorBarTitle').textContent = variable.name + ' ' + L.unitsText(variable.units);
    document.getElementById('colorBarMin').textContent = String(L.round2(Number(variable.valueMin)));
    document.getElementById('colorBarMax').textContent = String(L.round2(Number(variable.valueMax)));
  }

  function setColorBarMark(value) {
    const mark = document.getElementById('colorBarMark');
    const variable = page.settings.renderBy === 'Data' ? currentVariable() : null;
    if (value === null || !variable) {
      mark.style.display = 'none';
      return;
    }
    const p = L.rangePosition(value, variable.valueMin, variable.valueMax);
    mark.style.left = (20 + 256 * p) + 'px';
    document.getElementById('colorBarMarkText').textContent = String(L.round2(value));
    mark.style.display = 'block';
  }

  function refreshDateTime() {
    const variable = currentVariable();
    if (!variable) return;
    const when = L.timeText(page.json.times, variable, L.timeStepIndex(variable, page.settings.day, page.settings.hour));
    page.settings.dateTime = L.dateTimeText(when);
    if (page.dateTimeController) page.dateTimeController.updateDisplay();
  }

  function stopCycling() {
    if (page.cycleTimer !== null && page.cycleTimer !== undefined) {
      window.clearInterval(page.cycleTimer);
      page.cycleTimer = null;
    }
  }

  function startCycling() {
    stopCycling();
    if (!page.settings.cycleHour) return;
    page.cycleTimer = window.setInterval(function () {
      if (!page) return;
      page.settings.hour = L.nextCycleHour(page.settings.hour);
      if (page.hourController) page.hourController.updateDisplay();
      refreshDateTime();
      update();
    }, 1000 / Math.max(1, page.settings.cycleSpeed));
  }

  function enterDataMode() {
    const variables = Array.isArray(page.json.variables) ? page.json.variables : [];
    if (variables.length === 0 || page.dataFolder) return;
    const s = page.settings;
    const first = variables[0];
    s.variable = first.name;
    s.day = 0;
    s.hour = first.hoursPerInterval > 0 ? first.hoursPerInterval : 1;
    s.dateTime = '';
    const folder = page.gui.addFolder('Data Rendering');
    page.dataFolder = folder;
    folder.add(s, 'variable', variables.map(function (v) {
      return v.name;
    })).name('Variable').onChange(function () {
      drawColorBar();
      refreshDateTime();
      update();
    });
    folder.add(s, 'colorScheme', L.colorSchemeChoices).name('Color Scheme').onChange(function (value) {
      L.storeSetting(storage(), 'colorScheme', value);
      drawColorBar();
      update();
    });
    const days = Math.max(1, Math.floor(first.numDays) || 1);
    folder.add(s, 'day', 0, days - 1).step(1).name('Day').onChange(function () {
      refreshDateTime();
      update();
    });
    const step = first.hoursPerInterval > 0 ? first.hoursPerInterval : 1;
    page.hourController = folder.add(s, 'hour', step, 24).step(step).name('Hour').onChange(function () {
      refreshDateTime();
      update();
    });
    page.dateTimeController = folder.add(s, 'dateTime').name('Date Time');
    if (page.dateTimeController.domElement.querySelector('input')) {
      page.dateTimeController.domElement.querySelector('input').readOnly = true;
    }
    folder.add(s, 'rotateColorBar').name('Rotate Color Bar').onChange(function (value) {
      L.storeSetting(storage(), 'rotateColorBar', value);
      placeColorBar(s.colorBarTop, s.colorBarLeft);
      storeColorBarPosition();
    });
    folder.add(s, 'cycleHour').name('Cycle Hour').onChange(startCycling);
    folder.add(s, 'cycleSpeed', 1, 10).name('Cycle Speed').onChange(function (value) {
      L.storeSetting(storage(), 'cycleSpeed', value);
      startCycling();
    });
    folder.open();
    refreshDateTime();
    drawColorBar();
    colorBarBox().style.display = 'block';
    placeColorBar(s.colorBarTop, s.colorBarLeft);
    startCycling();
  }

  function leaveDataMode() {
    if (!page.dataFolder) return;
    stopCycling();
    page.settings.cycleHour = false;
    page.gui.removeFolder(page.dataFolder);
    page.dataFolder = null;
    page.hourController = null;
    page.dateTimeController = null;
    colorBarBox().style.display = 'none';
    for (const r of page.records) r.data = null;
  }

  // ---- Control panel -----------------------------------------------------------------------

  window.initDatGui = function () {
    if (!page) return false;
    const s = page.settings;
    const store = storage();
    // Writes back what was read, so unreadable entries become their defaults.
    for (const d of L.storedSettings) L.storeSetting(store, d.setting, s[d.setting]);

    const gui = new THREE.GUI({ width: 300 });
    page.gui = gui;
    // Changes of the filters drop the selection, store the value and update.
    const changed = function (setting) {
      return function (value) {
        clearSelection();
        L.storeSetting(storage(), setting, value);
        update();
      };
    };
    const hasVariables = Array.isArray(page.metadata.variables) && page.metadata.variables.length > 0 &&
      Array.isArray(page.json.variables) && page.json.variables.length > 0;
    gui.add(s, 'renderBy', L.renderModesFor(hasVariables)).name('Render By').onChange(function (value) {
      clearSelection();
      if (value === 'Data') enterDataMode();
      else leaveDataMode();
      update();
    });
    const stories = Array.isArray(page.metadata.buildingStoryNames) ? page.metadata.buildingStoryNames : [];
    gui.add(s, 'showStory', ['All Stories'].concat(stories)).name('Show Story').onChange(changed('showStory'));
    const loops = L.airLoopChoices(page.metadata);
    if (loops.length > 0) {
      gui.add(s, 'showAirLoop', loops).name('Show Air Loop').onChange(changed('showAirLoop'));
    }
    const search = gui.addFolder('Search');
    search.add(s, 'searchType', ['Surfaces', 'Spaces and Groups']).name('Search Type').onChange(changed('searchType'));
    search.add(s, 'searchName').name('Search Name').onChange(changed('searchName'));
    search.open();
    const filters = gui.addFolder('Surface Filters');
    const filterLabels = [['showFloors', 'Show Floors'], ['showWalls', 'Show Walls'], ['showRoofCeilings', 'Show Roofs'],
      ['showWindows', 'Show Windows'], ['showDoors', 'Show Doors'], ['showShading', 'Show Shading'],
      ['showPartitions', 'Show Partitions'], ['showWireframe', 'Show Wireframe']];
    for (const f of filterLabels) filters.add(s, f[0]).name(f[1]).onChange(changed(f[0]));
    filters.open();
    const adjacency = gui.addFolder('Potential Adjacency Issues');
    adjacency.add(s, 'adjacencyEnabled').name('Enable').onChange(function () {
      clearSelection();
      if (s.adjacencyEnabled) computeIssues();
      update();
    });
    adjacency.add(s, 'adjacencyThreshold', 0.1, 10).step(0.5).name('Threshold').onFinishChange(function () {
      if (!s.adjacencyEnabled) return;
      clearSelection();
      computeIssues();
      update();
    });
    adjacency.open();
    const camera = gui.addFolder('Camera');
    camera.add(s, 'orthographic').name('Orthographic').onChange(function (value) {
      L.storeSetting(storage(), 'orthographic', value);
      requestRender();
    });
    const views = {};
    for (const label of Object.keys(L.cameraViews)) {
      views[label] = function () {
        moveCameras(L.cameraViews[label][0], L.cameraViews[label][1], true);
      };
      camera.add(views, label);
    }
    camera.open();

    installColorBarDrag();
    if (s.renderBy === 'Data') enterDataMode();
    update();
    if (page.timings) {
      mark('panel');
      console.debug('The preview of ' + page.records.length + ' surfaces was built: ' + page.timings.join(', '));
      page.timings = null;
    }
    return true;
  };

  // Made now, while the application translates the model.
  drawingRenderer();
})();
