// The floor-plan editor's rules that need no browser: the configuration the
// application hands over, the floor-plan document (stories, their vertices,
// edges and faces, the spaces that name the faces), the edits a modeller
// makes and the grid and view arithmetic. The page and node's test runner
// load this same file.
(function (root, factory) {
  'use strict';
  if (typeof module === 'object' && module.exports) {
    module.exports = factory();
  } else {
    root.FloorplanLogic = factory();
  }
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  const FEET = 0.3048;
  const DEFAULT_GRID = { si: 5, ip: 15 };
  const DEFAULT_STORY_HEIGHT = { si: 3, ip: 10 };
  // The named lists of a plan, each entry with id, handle, name and colour.
  const LIBRARY_KEYS = ['thermal_zones', 'space_types', 'construction_sets', 'window_definitions'];
  const LIST_KEYS = ['stories'].concat(LIBRARY_KEYS);
  // What a space may be assigned, by the space's key and the plan's list.
  const ASSIGNMENTS = [
    { key: 'thermal_zone_id', list: 'thermal_zones', label: 'Thermal Zone' },
    { key: 'space_type_id', list: 'space_types', label: 'Space Type' },
    { key: 'construction_set_id', list: 'construction_sets', label: 'Construction Set' },
  ];
  const PALETTE = ['#88c0d0', '#a3be8c', '#ebcb8b', '#d08770', '#b48ead', '#8fbcbb', '#e5a0a0', '#9fb4e0',
    '#c2d68f', '#f0c27b'];
  const EPSILON = 1e-6;

  // ---- Configuration --------------------------------------------------------

  function finiteNumber(value) {
    return typeof value === 'number' && Number.isFinite(value);
  }

  // The configuration with every key present and sound; unknown or malformed
  // values fall back to the defaults of a new SI plan.
  function normalizeConfig(config) {
    const c = config && typeof config === 'object' ? config : {};
    const units = c.units === 'ip' ? 'ip' : 'si';
    const grid = finiteNumber(c.initialGridSize) && c.initialGridSize > 0 ? c.initialGridSize : DEFAULT_GRID[units];
    const location = c.defaultLocation && typeof c.defaultLocation === 'object' &&
      finiteNumber(c.defaultLocation.latitude) && finiteNumber(c.defaultLocation.longitude)
      ? { latitude: c.defaultLocation.latitude, longitude: c.defaultLocation.longitude } : null;
    return {
      showImportExport: c.showImportExport === true,
      showMapDialogOnStart: c.showMapDialogOnStart === true,
      online: c.online === true,
      units: units,
      initialGridSize: grid,
      defaultLocation: location,
      initialNorthAxis: finiteNumber(c.initialNorthAxis) ? c.initialNorthAxis : 0,
    };
  }

  // ---- The document ---------------------------------------------------------

  function emptyPlan(units, northAxis, location) {
    const plan = {
      version: '1.0',
      application: { name: 'Vantora' },
      project: {
        config: { units: units === 'ip' ? 'ip' : 'si', north_axis: finiteNumber(northAxis) ? northAxis : 0 },
        map: { latitude: location ? location.latitude : 0, longitude: location ? location.longitude : 0 },
      },
    };
    for (const key of LIST_KEYS) plan[key] = [];
    return plan;
  }

  function isListOfObjects(value) {
    return value === undefined || value === null ||
      (Array.isArray(value) && value.every((item) => item !== null && typeof item === 'object' && !Array.isArray(item)));
  }

  // The plan a JSON text holds, with its lists present; throws an Error that
  // says what is wrong when the text is no plan.
  function parsePlan(text) {
    let plan;
    try {
      plan = JSON.parse(text);
    } catch (e) {
      throw new Error('The floor plan is not JSON: ' + e.message);
    }
    if (plan === null || typeof plan !== 'object' || Array.isArray(plan)) {
      throw new Error('The floor plan is not a JSON object.');
    }
    for (const key of LIST_KEYS) {
      if (!isListOfObjects(plan[key])) throw new Error('The floor plan\'s "' + key + '" is not a list of objects.');
      if (!Array.isArray(plan[key])) plan[key] = [];
    }
    if (plan.project !== undefined && (plan.project === null || typeof plan.project !== 'object')) {
      throw new Error('The floor plan\'s "project" is not an object.');
    }
    plan.project = plan.project || {};
    plan.project.config = plan.project.config && typeof plan.project.config === 'object' ? plan.project.config : {};
    plan.project.map = plan.project.map && typeof plan.project.map === 'object' ? plan.project.map : {};
    const units = plan.project.config.units;
    if (units !== undefined && units !== 'si' && units !== 'ip') {
      throw new Error('The floor plan\'s units "' + String(units) + '" are neither "si" nor "ip".');
    }
    plan.project.config.units = units || 'si';
    if (!plan.version) plan.version = '1.0';
    for (const story of plan.stories) {
      if (story.geometry !== undefined && (story.geometry === null || typeof story.geometry !== 'object')) {
        throw new Error('A story\'s "geometry" is not an object.');
      }
      story.geometry = story.geometry || {};
      for (const key of ['vertices', 'edges', 'faces']) {
        if (!isListOfObjects(story.geometry[key])) throw new Error('A story\'s "' + key + '" is not a list of objects.');
        if (!Array.isArray(story.geometry[key])) story.geometry[key] = [];
      }
      for (const key of ['spaces', 'windows']) {
        if (!isListOfObjects(story[key])) throw new Error('A story\'s "' + key + '" is not a list of objects.');
        if (!Array.isArray(story[key])) story[key] = [];
      }
    }
    return plan;
  }

  function clone(value) {
    return JSON.parse(JSON.stringify(value));
  }

  // Ids are unique within the plan; new ones continue after the highest
  // number, as the SDK's translator counts them.
  function highestId(value) {
    let highest = 0;
    const visit = (v) => {
      if (Array.isArray(v)) {
        v.forEach(visit);
      } else if (v !== null && typeof v === 'object') {
        if (typeof v.id === 'string' && /^[0-9]{1,9}$/.test(v.id)) highest = Math.max(highest, Number(v.id));
        Object.keys(v).forEach((k) => visit(v[k]));
      }
    };
    visit(value);
    return highest;
  }

  function makeIdSource(plan) {
    let highest = highestId(plan);
    return () => String(++highest);
  }

  function entryById(list, id) {
    if (id === undefined || id === null || id === '') return null;
    return (list || []).find((entry) => entry.id === id) || null;
  }

  // "Base 1", "Base 2", ...: the first not taken in `entries`.
  function uniqueName(entries, base) {
    const taken = new Set(entries.map((e) => e.name));
    for (let n = 1; ; ++n) {
      const name = base + ' ' + n;
      if (!taken.has(name)) return name;
    }
  }

  function unitsOf(plan) {
    return plan.project && plan.project.config && plan.project.config.units === 'ip' ? 'ip' : 'si';
  }

  // Factor that turns a length in `from` units into `to` units.
  function lengthFactor(from, to) {
    if (from === to) return 1;
    return from === 'si' ? 1 / FEET : FEET;
  }

  // A converted length to a micrometre or a thousandth of an inch, so that
  // 3.048 m becomes 10 ft rather than 9.999999999999998.
  function roundLength(value) {
    return Math.round(value * 1e6) / 1e6;
  }

  // ---- Polygons --------------------------------------------------------------

  function signedArea(points) {
    let area = 0;
    for (let i = 0, j = points.length - 1; i < points.length; j = i++) {
      area += points[j].x * points[i].y - points[i].x * points[j].y;
    }
    return area / 2;
  }

  function samePoint(a, b) {
    return Math.abs(a.x - b.x) < EPSILON && Math.abs(a.y - b.y) < EPSILON;
  }

  function cross(o, a, b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  }

  function onSegment(p, a, b) {
    return Math.abs(cross(a, b, p)) < EPSILON &&
      Math.min(a.x, b.x) - EPSILON <= p.x && p.x <= Math.max(a.x, b.x) + EPSILON &&
      Math.min(a.y, b.y) - EPSILON <= p.y && p.y <= Math.max(a.y, b.y) + EPSILON;
  }

  // Whether the segments cross at a point inside both (touching excluded).
  function properlyCross(a, b, c, d) {
    const d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    return ((d1 > EPSILON && d2 < -EPSILON) || (d1 < -EPSILON && d2 > EPSILON)) &&
      ((d3 > EPSILON && d4 < -EPSILON) || (d3 < -EPSILON && d4 > EPSILON));
  }

  function segmentsTouch(a, b, c, d) {
    return properlyCross(a, b, c, d) || onSegment(a, c, d) || onSegment(b, c, d) || onSegment(c, a, b) ||
      onSegment(d, a, b);
  }

  // 1 inside, 0 on the outline, -1 outside.
  function pointInPolygon(p, points) {
    let inside = false;
    for (let i = 0, j = points.length - 1; i < points.length; j = i++) {
      const a = points[j], b = points[i];
      if (onSegment(p, a, b)) return 0;
      if ((a.y > p.y) !== (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? 1 : -1;
  }

  // Why the corners cannot make a space, or null when they can: at least
  // three distinct corners, an area, and no side that crosses or touches
  // another one that is not its neighbour.
  function polygonProblem(points) {
    if (!Array.isArray(points) || points.length < 3) return 'A space needs at least three corners.';
    if (!points.every((p) => p && finiteNumber(p.x) && finiteNumber(p.y))) return 'A corner has no position.';
    for (let i = 0; i < points.length; ++i) {
      for (let j = i + 1; j < points.length; ++j) {
        if (samePoint(points[i], points[j])) return 'Two corners of the space lie on the same point.';
      }
    }
    if (points.every((p) => Math.abs(cross(points[0], points[1], p)) < EPSILON)) return 'The space has no area.';
    const n = points.length;
    for (let i = 0; i < n; ++i) {
      for (let j = i + 1; j < n; ++j) {
        const neighbours = j === i + 1 || (i === 0 && j === n - 1);
        const a = points[i], b = points[(i + 1) % n], c = points[j], d = points[(j + 1) % n];
        if (neighbours) {
          // Neighbours share one corner; they must not fold back onto each other.
          const shared = j === i + 1 ? b : a;
          const other1 = j === i + 1 ? a : b, other2 = j === i + 1 ? d : c;
          if (Math.abs(cross(shared, other1, other2)) < EPSILON &&
            (other1.x - shared.x) * (other2.x - shared.x) + (other1.y - shared.y) * (other2.y - shared.y) > 0) {
            return 'The outline of the space crosses itself.';
          }
        } else if (segmentsTouch(a, b, c, d)) {
          return 'The outline of the space crosses itself.';
        }
      }
    }
    if (Math.abs(signedArea(points)) < EPSILON) return 'The space has no area.';
    return null;
  }

  // Points that lie inside a simple polygon: its corners pushed a little
  // inwards along the bisector, and the middles of its sides likewise.
  function interiorSamples(points) {
    const samples = [];
    const n = points.length;
    const candidates = [];
    for (let i = 0; i < n; ++i) {
      const a = points[i], b = points[(i + 1) % n];
      candidates.push(a, { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 });
    }
    let minX = Infinity, maxX = -Infinity, minY = Infinity, maxY = -Infinity;
    for (const p of points) {
      minX = Math.min(minX, p.x); maxX = Math.max(maxX, p.x); minY = Math.min(minY, p.y); maxY = Math.max(maxY, p.y);
    }
    const nudge = Math.max(maxX - minX, maxY - minY) * 1e-4;
    for (const c of candidates) {
      for (const [dx, dy] of [[1, 1], [1, -1], [-1, 1], [-1, -1]]) {
        const p = { x: c.x + dx * nudge, y: c.y + dy * nudge };
        if (pointInPolygon(p, points) === 1) {
          samples.push(p);
          break;
        }
      }
    }
    return samples;
  }

  // Whether two simple polygons share area (sharing sides or corners does not count).
  function polygonsOverlap(a, b) {
    for (let i = 0; i < a.length; ++i) {
      for (let j = 0; j < b.length; ++j) {
        if (properlyCross(a[i], a[(i + 1) % a.length], b[j], b[(j + 1) % b.length])) return true;
      }
    }
    return interiorSamples(a).some((p) => pointInPolygon(p, b) === 1) ||
      interiorSamples(b).some((p) => pointInPolygon(p, a) === 1);
  }

  // ---- Stories and spaces ----------------------------------------------------

  function storyById(plan, storyId) {
    return entryById(plan.stories, storyId);
  }

  function spaceById(story, spaceId) {
    return story ? entryById(story.spaces, spaceId) : null;
  }

  // The corners of a space's face in walking order, as the SDK reads them;
  // null when the space has no complete face.
  function spacePolygon(story, space) {
    if (!story || !space) return null;
    const geometry = story.geometry || {};
    const face = entryById(geometry.faces, space.face_id);
    if (!face || !Array.isArray(face.edge_ids)) return null;
    const points = [];
    for (let i = 0; i < face.edge_ids.length; ++i) {
      const edge = entryById(geometry.edges, face.edge_ids[i]);
      if (!edge || !Array.isArray(edge.vertex_ids) || edge.vertex_ids.length !== 2) return null;
      const forward = !Array.isArray(face.edge_order) || i >= face.edge_order.length || face.edge_order[i] !== 0;
      const vertex = entryById(geometry.vertices, forward ? edge.vertex_ids[0] : edge.vertex_ids[1]);
      if (!vertex || !finiteNumber(vertex.x) || !finiteNumber(vertex.y)) return null;
      points.push({ x: vertex.x, y: vertex.y });
    }
    return points.length >= 3 ? points : null;
  }

  function addStory(plan, name) {
    const nextId = makeIdSource(plan);
    const units = unitsOf(plan);
    const story = {
      id: nextId(),
      handle: '',
      name: name && String(name).trim() ? String(name).trim() : uniqueName(plan.stories, 'Story'),
      color: PALETTE[plan.stories.length % PALETTE.length],
      below_floor_plenum_height: 0,
      floor_to_ceiling_height: DEFAULT_STORY_HEIGHT[units],
      above_ceiling_plenum_height: 0,
      geometry: { id: nextId(), vertices: [], edges: [], faces: [] },
      spaces: [],
      windows: [],
    };
    plan.stories.push(story);
    return story;
  }

  function removeStory(plan, storyId) {
    const index = plan.stories.findIndex((s) => s.id === storyId);
    if (index < 0) return false;
    plan.stories.splice(index, 1);
    return true;
  }

  function checkedName(name) {
    const text = typeof name === 'string' ? name.trim() : '';
    if (!text) throw new Error('A name cannot be empty.');
    return text;
  }

  function renameStory(plan, storyId, name) {
    const story = storyById(plan, storyId);
    if (!story) throw new Error('There is no such story.');
    const text = checkedName(name);
    if (plan.stories.some((s) => s !== story && s.name === text)) {
      throw new Error('Another story is named "' + text + '".');
    }
    story.name = text;
    return story;
  }

  function setStoryHeight(plan, storyId, height) {
    const story = storyById(plan, storyId);
    if (!story) throw new Error('There is no such story.');
    if (!finiteNumber(height) || height <= 0) throw new Error('The floor-to-ceiling height must be above 0.');
    story.floor_to_ceiling_height = height;
    return story;
  }

  function allSpaces(plan) {
    const result = [];
    for (const story of plan.stories) for (const space of story.spaces) result.push(space);
    return result;
  }

  // Adds a space drawn as `points` (plan units) to a story. Corners that meet
  // existing ones share their vertex and sides share their edge, so that
  // neighbouring spaces share walls. Throws an Error that says why a
  // polygon cannot be a space.
  function addSpace(plan, storyId, points, name) {
    const story = storyById(plan, storyId);
    if (!story) throw new Error('Add a story before drawing spaces.');
    const problem = polygonProblem(points);
    if (problem) throw new Error(problem);
    for (const other of story.spaces) {
      const outline = spacePolygon(story, other);
      if (outline && polygonsOverlap(points, outline)) {
        throw new Error('The space would overlap "' + other.name + '".');
      }
    }
    const nextId = makeIdSource(plan);
    const geometry = story.geometry;
    const vertexIds = points.map((p) => {
      const existing = geometry.vertices.find((v) => samePoint(v, p));
      if (existing) return existing.id;
      const vertex = { id: nextId(), x: p.x, y: p.y };
      geometry.vertices.push(vertex);
      return vertex.id;
    });
    const edgeIds = [];
    const edgeOrder = [];
    for (let i = 0; i < vertexIds.length; ++i) {
      const from = vertexIds[i], to = vertexIds[(i + 1) % vertexIds.length];
      let edge = geometry.edges.find((e) => Array.isArray(e.vertex_ids) &&
        ((e.vertex_ids[0] === from && e.vertex_ids[1] === to) || (e.vertex_ids[0] === to && e.vertex_ids[1] === from)));
      if (!edge) {
        edge = { id: nextId(), vertex_ids: [from, to] };
        geometry.edges.push(edge);
      }
      edgeIds.push(edge.id);
      edgeOrder.push(edge.vertex_ids[0] === from ? 1 : 0);
    }
    const face = { id: nextId(), edge_ids: edgeIds, edge_order: edgeOrder };
    geometry.faces.push(face);
    const spaces = allSpaces(plan);
    const space = {
      id: nextId(),
      handle: '',
      name: name && String(name).trim() ? String(name).trim() : uniqueName(spaces, 'Space'),
      color: PALETTE[spaces.length % PALETTE.length],
      face_id: face.id,
    };
    story.spaces.push(space);
    return space;
  }

  // Drops the face, edges and vertices of a story that nothing uses any more.
  function pruneGeometry(story) {
    const geometry = story.geometry;
    const usedFaces = new Set(story.spaces.map((s) => s.face_id));
    geometry.faces = geometry.faces.filter((f) => usedFaces.has(f.id));
    const usedEdges = new Set(story.windows.map((w) => w.edge_id));
    for (const face of geometry.faces) for (const id of face.edge_ids || []) usedEdges.add(id);
    geometry.edges = geometry.edges.filter((e) => usedEdges.has(e.id));
    const usedVertices = new Set();
    for (const edge of geometry.edges) for (const id of edge.vertex_ids || []) usedVertices.add(id);
    geometry.vertices = geometry.vertices.filter((v) => usedVertices.has(v.id));
  }

  function removeSpace(plan, storyId, spaceId) {
    const story = storyById(plan, storyId);
    const index = story ? story.spaces.findIndex((s) => s.id === spaceId) : -1;
    if (index < 0) return false;
    story.spaces.splice(index, 1);
    pruneGeometry(story);
    return true;
  }

  function renameSpace(plan, storyId, spaceId, name) {
    const space = spaceById(storyById(plan, storyId), spaceId);
    if (!space) throw new Error('There is no such space.');
    const text = checkedName(name);
    if (allSpaces(plan).some((s) => s !== space && s.name === text)) {
      throw new Error('Another space is named "' + text + '".');
    }
    space.name = text;
    return space;
  }

  // Assigns the entry `entryId` of the plan's list behind `key` to a space;
  // an empty id clears the assignment.
  function assign(plan, storyId, spaceId, key, entryId) {
    const space = spaceById(storyById(plan, storyId), spaceId);
    if (!space) throw new Error('There is no such space.');
    const assignment = ASSIGNMENTS.find((a) => a.key === key);
    if (!assignment) throw new Error('A space cannot be assigned "' + key + '".');
    if (entryId === undefined || entryId === null || entryId === '') {
      delete space[key];
      return space;
    }
    if (!entryById(plan[assignment.list], entryId)) throw new Error('There is no such ' + assignment.label + '.');
    space[key] = entryId;
    return space;
  }

  function setLocation(plan, latitude, longitude, northAxis) {
    if (!finiteNumber(latitude) || latitude < -90 || latitude > 90) throw new Error('The latitude lies between -90 and 90.');
    if (!finiteNumber(longitude) || longitude < -180 || longitude > 180) {
      throw new Error('The longitude lies between -180 and 180.');
    }
    if (!finiteNumber(northAxis)) throw new Error('The north axis is a number of degrees.');
    plan.project.map.latitude = latitude;
    plan.project.map.longitude = longitude;
    plan.project.config.north_axis = northAxis;
  }

  // ---- The library -----------------------------------------------------------

  // The entry of `list` that stands for `entry`: by handle, else by name
  // among entries without a handle.
  function matchingEntry(list, entry) {
    if (entry.handle) {
      const byHandle = list.find((e) => e.handle === entry.handle);
      if (byHandle) return byHandle;
    }
    return list.find((e) => !e.handle && e.name === entry.name) || null;
  }

  // Adds the library plan's stories, thermal zones, space types,
  // construction sets and window definitions to the plan, each once; the
  // library's ids are replaced by ids of this plan and its story heights
  // converted to the plan's units. Stories come without drawn geometry.
  function importLibrary(plan, library) {
    const nextId = makeIdSource(plan);
    const idMaps = {};
    for (const key of LIBRARY_KEYS) {
      idMaps[key] = new Map();
      for (const entry of library[key] || []) {
        let target = matchingEntry(plan[key], entry);
        if (!target) {
          target = clone(entry);
          target.id = nextId();
          plan[key].push(target);
        } else {
          if (entry.handle) target.handle = entry.handle;
          if (entry.color && !target.color) target.color = entry.color;
        }
        idMaps[key].set(entry.id, target.id);
      }
    }
    const factor = lengthFactor(unitsOf(library), unitsOf(plan));
    for (const libraryStory of library.stories || []) {
      let story = matchingEntry(plan.stories, libraryStory);
      if (!story) {
        story = {
          id: nextId(),
          handle: libraryStory.handle || '',
          name: libraryStory.name || uniqueName(plan.stories, 'Story'),
          color: libraryStory.color || PALETTE[plan.stories.length % PALETTE.length],
          geometry: { id: nextId(), vertices: [], edges: [], faces: [] },
          spaces: [],
          windows: [],
        };
        for (const key of ['below_floor_plenum_height', 'floor_to_ceiling_height', 'above_ceiling_plenum_height']) {
          if (finiteNumber(libraryStory[key])) story[key] = roundLength(libraryStory[key] * factor);
        }
        if (!finiteNumber(story.floor_to_ceiling_height) || story.floor_to_ceiling_height <= 0) {
          story.floor_to_ceiling_height = DEFAULT_STORY_HEIGHT[unitsOf(plan)];
        }
        plan.stories.push(story);
      }
      // Spaces of the model that have no outline yet come along, so that
      // their names and assignments survive the round trip.
      for (const librarySpace of libraryStory.spaces || []) {
        if (matchingEntry(allSpaces(plan), librarySpace)) continue;
        const space = { id: nextId(), handle: librarySpace.handle || '', name: librarySpace.name || '' };
        if (librarySpace.color) space.color = librarySpace.color;
        for (const assignment of ASSIGNMENTS) {
          const mapped = idMaps[assignment.list].get(librarySpace[assignment.key]);
          if (mapped) space[assignment.key] = mapped;
        }
        story.spaces.push(space);
      }
    }
    return plan;
  }

  // ---- Grid and view ---------------------------------------------------------

  function snap(value, grid) {
    return grid > 0 ? Math.round(value / grid) * grid : value;
  }

  function snapPoint(p, grid) {
    // Adding 0 turns -0 into 0, which JSON would otherwise write as 0 anyway
    // but comparisons in tests would trip over.
    return { x: snap(p.x, grid) + 0, y: snap(p.y, grid) + 0 };
  }

  // Screen pixels per plan unit `scale`, plan point shown at the canvas
  // origin `origin`; plan y grows northwards, screen y downwards.
  function toScreen(view, p) {
    return { x: (p.x - view.origin.x) * view.scale, y: (view.origin.y - p.y) * view.scale };
  }

  function toPlan(view, s) {
    return { x: s.x / view.scale + view.origin.x, y: view.origin.y - s.y / view.scale };
  }

  // The view after zooming by `factor` about the screen point `s`, which stays put.
  function zoomAt(view, s, factor) {
    const scale = Math.min(Math.max(view.scale * factor, 0.01), 10000);
    const anchor = toPlan(view, s);
    return { scale: scale, origin: { x: anchor.x - s.x / scale, y: anchor.y + s.y / scale } };
  }

  // A view that shows `points` inside a canvas of width by height pixels with
  // a margin; with nothing to show, a view of a few grid cells.
  function fitView(points, width, height, grid) {
    const g = grid > 0 ? grid : 1;
    let minX = 0, maxX = 4 * g, minY = 0, maxY = 4 * g;
    if (points.length) {
      minX = Math.min(...points.map((p) => p.x)); maxX = Math.max(...points.map((p) => p.x));
      minY = Math.min(...points.map((p) => p.y)); maxY = Math.max(...points.map((p) => p.y));
    }
    const margin = g;
    minX -= margin; maxX += margin; minY -= margin; maxY += margin;
    const scale = Math.min(width / (maxX - minX), height / (maxY - minY));
    const cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    return { scale: scale, origin: { x: cx - width / 2 / scale, y: cy + height / 2 / scale } };
  }

  // Grid line positions in plan units visible between lo and hi.
  function gridLines(lo, hi, grid) {
    const lines = [];
    if (!(grid > 0) || hi < lo || (hi - lo) / grid > 2000) return lines;
    for (let i = Math.ceil(lo / grid); i * grid <= hi + EPSILON; ++i) lines.push(i * grid + 0);
    return lines;
  }

  // The space of a story under plan point p, the last drawn winning.
  function spaceAt(story, p) {
    if (!story) return null;
    for (let i = story.spaces.length - 1; i >= 0; --i) {
      const outline = spacePolygon(story, story.spaces[i]);
      if (outline && pointInPolygon(p, outline) >= 0) return story.spaces[i];
    }
    return null;
  }

  // ---- The editing session -----------------------------------------------------

  // One editor page's state: the configuration, the plan and the edit counter
  // that the application polls. Only the modeller's edits count; opening a
  // plan or importing the library does not.
  class Session {
    constructor(config) {
      this.config = normalizeConfig(config);
      this.reset();
      this.version = 0;
    }

    reset() {
      this.plan = emptyPlan(this.config.units, this.config.initialNorthAxis, this.config.defaultLocation);
      this.gridSize = this.config.initialGridSize;
    }

    get units() {
      return unitsOf(this.plan);
    }

    // Runs an edit of the plan; counts it when it returns without throwing.
    edit(change) {
      const result = change(this.plan);
      ++this.version;
      return result;
    }

    // Replaces the plan by the one of `text`; throws on a text that is no
    // plan, keeping the current one.
    open(text) {
      const plan = parsePlan(text);
      this.plan = plan;
      this.gridSize = unitsOf(plan) === this.config.units ? this.config.initialGridSize : DEFAULT_GRID[unitsOf(plan)];
      return plan;
    }

    importLibrary(text) {
      return importLibrary(this.plan, parsePlan(text));
    }

    exportPlan() {
      return clone(this.plan);
    }

    setGridSize(size) {
      if (!finiteNumber(size) || size <= 0) throw new Error('The grid size must be above 0.');
      this.gridSize = size;
    }
  }

  return {
    FEET: FEET,
    DEFAULT_GRID: DEFAULT_GRID,
    ASSIGNMENTS: ASSIGNMENTS,
    normalizeConfig: normalizeConfig,
    emptyPlan: emptyPlan,
    parsePlan: parsePlan,
    highestId: highestId,
    signedArea: signedArea,
    pointInPolygon: pointInPolygon,
    polygonProblem: polygonProblem,
    polygonsOverlap: polygonsOverlap,
    spacePolygon: spacePolygon,
    storyById: storyById,
    spaceById: spaceById,
    addStory: addStory,
    removeStory: removeStory,
    renameStory: renameStory,
    setStoryHeight: setStoryHeight,
    addSpace: addSpace,
    removeSpace: removeSpace,
    renameSpace: renameSpace,
    assign: assign,
    setLocation: setLocation,
    importLibrary: importLibrary,
    snap: snap,
    snapPoint: snapPoint,
    toScreen: toScreen,
    toPlan: toPlan,
    zoomAt: zoomAt,
    fitView: fitView,
    gridLines: gridLines,
    spaceAt: spaceAt,
    Session: Session,
  };
});
