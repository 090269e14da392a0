// The 3-D preview page's rules that need no browser: colour schemes, the
// results' time index, the adjacency search, the filters of the update step,
// the stored settings and the camera goals. The page and node's test runner
// load this same file.
(function (root, factory) {
  'use strict';
  if (typeof module === 'object' && module.exports) {
    module.exports = factory();
  } else {
    root.PreviewLogic = factory();
  }
})(typeof self !== 'undefined' ? self : this, function () {
  'use strict';

  // ---- Colour schemes ----------------------------------------------------

  // Abramowitz and Stegun 7.1.26; absolute error below 1.5e-7.
  function erf(x) {
    const sign = x < 0 ? -1 : 1;
    const a = Math.abs(x);
    const t = 1 / (1 + 0.3275911 * a);
    const y = 1 - ((((1.061405429 * t - 1.453152027) * t + 1.421413741) * t - 0.284496736) * t + 0.254829592) * t *
      Math.exp(-a * a);
    return sign * y;
  }

  const colorSchemes = {
    grayscale: function (p) {
      return { r: 1 - p, g: 1 - p, b: 1 - p };
    },
    sequential: function (p) {
      return {
        r: 1 - 0.392 * (1 + erf((p - 0.869) / 0.255)),
        g: 1.021 - 0.456 * (1 + erf((p - 0.527) / 0.376)),
        b: 1 - 0.493 * (1 + erf((p - 0.272) / 0.309)),
      };
    },
    diverging: function (p) {
      const p2 = p * p, p3 = p2 * p, p4 = p3 * p, p5 = p4 * p;
      const g = (0.572 + 1.524 * p - 1.811 * p2) / (1 - 0.291 * p + 0.1574 * p2);
      return {
        r: 0.237 - 2.13 * p + 26.92 * p2 - 65.5 * p3 + 63.5 * p4 - 22.36 * p5,
        g: g * g,
        b: 1 / (1.579 - 4.03 * p + 12.92 * p2 - 31.4 * p3 + 48.6 * p4 - 23.36 * p5),
      };
    },
    rainbow: function (p) {
      const p2 = p * p, p3 = p2 * p, p4 = p3 * p, p5 = p4 * p, p6 = p5 * p;
      return {
        r: (0.472 - 0.567 * p + 4.05 * p2) / (1 + 8.72 * p - 19.17 * p2 + 14.1 * p3),
        g: 0.108932 - 1.22635 * p + 27.284 * p2 - 98.577 * p3 + 163.3 * p4 - 131.395 * p5 + 40.634 * p6,
        b: 1 / (1.97 + 3.54 * p - 68.5 * p2 + 243 * p3 - 297 * p4 + 125 * p5),
      };
    },
  };

  // Labels of the colour-scheme control, with the stored values.
  const colorSchemeChoices = { Grayscale: 'grayscale', Sequential: 'sequential', Diverging: 'diverging', Rainbow: 'rainbow' };

  // Where a value lies on [min, max], clamped; a range of one value is its middle.
  function rangePosition(value, min, max) {
    if (!(max > min)) {
      return 0.5;
    }
    const x = Math.min(Math.max(value, min), max);
    return (x - min) / (max - min);
  }

  // The colour of a value, as r, g, b from 0 to 1; null (drawn white) for no value.
  function colorOf(scheme, value, min, max) {
    if (typeof value !== 'number' || !Number.isFinite(value)) {
      return null;
    }
    const f = colorSchemes[scheme] || colorSchemes.diverging;
    const c = f(rangePosition(value, min, max));
    const clamp = function (v) {
      return Number.isFinite(v) ? Math.min(Math.max(v, 0), 1) : 0;
    };
    return { r: clamp(c.r), g: clamp(c.g), b: clamp(c.b) };
  }

  // ---- Results at a time step ------------------------------------------------

  function timeStepIndex(variable, day, hour) {
    return Math.floor(variable.intervalsPerDay * Math.floor(day) + variable.intervalsPerHour * Math.floor(hour)) - 1;
  }

  function twoDigits(n) {
    return (n < 10 ? '0' : '') + n;
  }

  // The time step's date and time in UTC; empty texts when the step is not in the results.
  function timeText(times, variable, index) {
    const steps = times && Array.isArray(times[variable.timeIndex]) ? times[variable.timeIndex] : null;
    const seconds = steps && index >= 0 && index < steps.length ? steps[index] : undefined;
    if (typeof seconds !== 'number' || !Number.isFinite(seconds)) {
      return { date: '', time: '' };
    }
    const d = new Date(seconds * 1000);
    return {
      date: twoDigits(d.getUTCMonth() + 1) + '/' + twoDigits(d.getUTCDate()),
      time: twoDigits(d.getUTCHours()) + ':' + twoDigits(d.getUTCMinutes()),
    };
  }

  function dateTimeText(t) {
    return t.date + ' - ' + t.time;
  }

  function unitsText(units) {
    return units ? '(' + units + ')' : '';
  }

  // The object's entry for a variable, or null.
  function variableEntry(userData, variableName) {
    const entries = userData && Array.isArray(userData.variables) ? userData.variables : [];
    for (const e of entries) {
      if (e && e.name === variableName) {
        return e;
      }
    }
    return null;
  }

  // The object's value at a time step; null when it has none there.
  function valueAt(variable, entry, index) {
    if (!entry || typeof entry.valueIndex !== 'number' || !Array.isArray(variable.values)) {
      return null;
    }
    const series = variable.values[entry.valueIndex];
    if (!Array.isArray(series) || index < 0 || index >= series.length) {
      return null;
    }
    const v = series[index];
    return typeof v === 'number' && Number.isFinite(v) ? v : null;
  }

  // What the details box shows of an object in the Data mode.
  function dataFields(userData, variable, times, day, hour) {
    const index = timeStepIndex(variable, day, hour);
    const entry = variableEntry(userData, variable.name);
    const when = timeText(times, variable, index);
    const value = valueAt(variable, entry, index);
    return {
      variableName: variable.name,
      keyName: entry && typeof entry.keyName === 'string' ? entry.keyName : '',
      date: when.date,
      time: when.time,
      value: value === null ? '' : value,
      units: variable.units || '',
    };
  }

  function nextCycleHour(hour) {
    return (Math.floor(hour) % 24) + 1;
  }

  function round2(v) {
    return Math.round(v * 100) / 100;
  }

  // ---- Surface geometry ------------------------------------------------------

  function isIdentity(m) {
    if (!m || m.length !== 16) return true;
    for (let i = 0; i < 16; ++i) {
      if (m[i] !== (i % 5 === 0 ? 1 : 0)) return false;
    }
    return true;
  }

  // Product of two column-major 4x4 matrices.
  function multiplyMatrices(a, b) {
    if (isIdentity(a)) return isIdentity(b) ? null : b;
    if (isIdentity(b)) return a;
    const out = new Array(16);
    for (let c = 0; c < 4; ++c) {
      for (let r = 0; r < 4; ++r) {
        let v = 0;
        for (let k = 0; k < 4; ++k) v += a[k * 4 + r] * b[c * 4 + k];
        out[c * 4 + r] = v;
      }
    }
    return out;
  }

  // Every surface's triangles (from a position array, optionally indexed,
  // placed by a column-major matrix) with flat normals, and its outline
  // (triangle edges that no other of its triangles shares), in one position,
  // one normal and one edge array for the whole model: a typed array per
  // surface costs more than drawing it. Surface i owns the triangles
  // triangleStart[i] to triangleStart[i + 1] - 1 and the edge segments
  // edgeStart[i] to edgeStart[i + 1] - 1; triangleSurface maps back.
  function surfaceBuffers(surfaces) {
    const n = surfaces.length;
    const counts = new Int32Array(n);
    let vertexCount = 0;
    for (let i = 0; i < n; ++i) {
      const s = surfaces[i];
      counts[i] = s.index ? s.index.length - (s.index.length % 3) : Math.floor(s.array.length / 9) * 3;
      vertexCount += counts[i];
    }
    const positions = new Float32Array(vertexCount * 3);
    const triangleStart = new Int32Array(n + 1);
    let vertexAt = 0;
    for (let i = 0; i < n; ++i) {
      const s = surfaces[i];
      triangleStart[i] = vertexAt / 3;
      placeTriangles(s.array, s.index, isIdentity(s.matrix) ? null : s.matrix, counts[i], positions, vertexAt);
      vertexAt += counts[i];
    }
    triangleStart[n] = vertexAt / 3;
    return completeBuffers(positions, triangleStart);
  }

  // The buffers of surfaceBuffers for triangles already in one array,
  // surface i's from triangle triangleStart[i].
  function completeBuffers(positions, triangleStart) {
    const n = triangleStart.length - 1;
    const vertexCount = triangleStart[n] * 3;
    const normals = new Float32Array(vertexCount * 3);
    // At most three outline segments of two points per triangle.
    let edges = new Float32Array(vertexCount * 6);
    const edgeStart = new Int32Array(n + 1);
    const triangleSurface = new Int32Array(vertexCount / 3);
    let edgeAt = 0;
    for (let i = 0; i < n; ++i) {
      const at = triangleStart[i] * 3;
      const count = triangleStart[i + 1] * 3 - at;
      edgeStart[i] = edgeAt / 6;
      flatNormals(positions, normals, at, count);
      edgeAt = writeOutline(positions, at, count, edges, edgeAt);
      triangleSurface.fill(i, at / 3, (at + count) / 3);
    }
    edgeStart[n] = edgeAt / 6;
    edges = edges.slice(0, edgeAt);
    return { count: n, positions: positions, normals: normals, edges: edges, triangleStart: triangleStart,
      edgeStart: edgeStart, triangleSurface: triangleSurface };
  }

  function placeTriangles(array, index, m, count, positions, at) {
    for (let i = 0; i < count; ++i) {
      const from = (index ? index[i] : i) * 3;
      let x = array[from], y = array[from + 1], z = array[from + 2];
      if (m) {
        const w = m[3] * x + m[7] * y + m[11] * z + m[15] || 1;
        const nx = (m[0] * x + m[4] * y + m[8] * z + m[12]) / w;
        const ny = (m[1] * x + m[5] * y + m[9] * z + m[13]) / w;
        z = (m[2] * x + m[6] * y + m[10] * z + m[14]) / w;
        x = nx;
        y = ny;
      }
      const to = (at + i) * 3;
      positions[to] = x;
      positions[to + 1] = y;
      positions[to + 2] = z;
    }
  }

  function flatNormals(positions, normals, at, count) {
    for (let t = at * 3; t < (at + count) * 3; t += 9) {
      const b = t + 3, c = t + 6;
      const e1x = positions[b] - positions[t], e1y = positions[b + 1] - positions[t + 1], e1z = positions[b + 2] - positions[t + 2];
      const e2x = positions[c] - positions[t], e2y = positions[c + 1] - positions[t + 1], e2z = positions[c + 2] - positions[t + 2];
      let nx = e1y * e2z - e1z * e2y, ny = e1z * e2x - e1x * e2z, nz = e1x * e2y - e1y * e2x;
      const length = Math.sqrt(nx * nx + ny * ny + nz * nz) || 1;
      nx /= length;
      ny /= length;
      nz /= length;
      for (let k = 0; k < 9; k += 3) {
        normals[t + k] = nx;
        normals[t + k + 1] = ny;
        normals[t + k + 2] = nz;
      }
    }
  }

  // Scratch space of the per-surface steps, grown to the largest surface.
  let scratch = { ids: new Int32Array(256), unique: new Float64Array(768), edgeA: new Int32Array(256),
    edgeB: new Int32Array(256), edgeUses: new Int32Array(256) };

  function scratchFor(count) {
    if (count > scratch.ids.length) {
      scratch = { ids: new Int32Array(count), unique: new Float64Array(count * 3), edgeA: new Int32Array(count),
        edgeB: new Int32Array(count), edgeUses: new Int32Array(count) };
    }
    return scratch;
  }

  // Numbers the distinct vertices of `count` vertices from `at` in their
  // order of appearance: ids[i] is vertex i's number, unique holds their
  // coordinates. Answers how many there are. Surfaces are small, so a linear
  // search beats hashing, except for large ones.
  function numberVertices(positions, at, count, ids, unique) {
    let found = 0;
    const byKey = count > 96 ? new Map() : null;
    for (let i = 0; i < count; ++i) {
      const p = (at + i) * 3;
      const x = positions[p], y = positions[p + 1], z = positions[p + 2];
      let id = -1;
      if (byKey) {
        const key = x + ',' + y + ',' + z;
        id = byKey.has(key) ? byKey.get(key) : -1;
        if (id < 0) byKey.set(key, found);
      } else {
        for (let u = 0; u < found * 3; u += 3) {
          if (unique[u] === x && unique[u + 1] === y && unique[u + 2] === z) {
            id = u / 3;
            break;
          }
        }
      }
      if (id < 0) {
        id = found++;
        unique[id * 3] = x;
        unique[id * 3 + 1] = y;
        unique[id * 3 + 2] = z;
      }
      ids[i] = id;
    }
    return found;
  }

  // Writes the outline of `count` vertices from `at` as segments into
  // `edges` from `edgeAt`; answers where the next segment goes.
  function writeOutline(positions, at, count, edges, edgeAt) {
    const s = scratchFor(count);
    const distinct = numberVertices(positions, at, count, s.ids, s.unique);
    // Edges as pairs of vertex numbers, smaller first, with their use counts.
    let edgeCount = 0;
    const byKey = count > 96 ? new Map() : null;
    for (let i = 0; i + 2 < count; i += 3) {
      for (let k = 0; k < 3; ++k) {
        let p = s.ids[i + k], q = s.ids[i + (k + 1) % 3];
        if (p === q) continue;
        if (p > q) {
          const swap = p;
          p = q;
          q = swap;
        }
        let e = -1;
        if (byKey) {
          const key = p * distinct + q;
          e = byKey.has(key) ? byKey.get(key) : -1;
          if (e < 0) byKey.set(key, edgeCount);
        } else {
          for (let f = 0; f < edgeCount; ++f) {
            if (s.edgeA[f] === p && s.edgeB[f] === q) {
              e = f;
              break;
            }
          }
        }
        if (e >= 0) {
          ++s.edgeUses[e];
        } else {
          s.edgeA[edgeCount] = p;
          s.edgeB[edgeCount] = q;
          s.edgeUses[edgeCount] = 1;
          ++edgeCount;
        }
      }
    }
    for (let e = 0; e < edgeCount; ++e) {
      if (s.edgeUses[e] !== 1) continue;
      const p = s.edgeA[e] * 3, q = s.edgeB[e] * 3;
      edges[edgeAt] = s.unique[p];
      edges[edgeAt + 1] = s.unique[p + 1];
      edges[edgeAt + 2] = s.unique[p + 2];
      edges[edgeAt + 3] = s.unique[q];
      edges[edgeAt + 4] = s.unique[q + 1];
      edges[edgeAt + 5] = s.unique[q + 2];
      edgeAt += 6;
    }
    return edgeAt;
  }

  // A surface's distinct vertices as [x, y, z], in their order of appearance;
  // only the adjacency search needs them, so they are made when it asks.
  function surfaceVertices(buffers, id) {
    const at = buffers.triangleStart[id] * 3;
    const count = buffers.triangleStart[id + 1] * 3 - at;
    const s = scratchFor(count);
    const distinct = numberVertices(buffers.positions, at, count, s.ids, s.unique);
    const vertices = new Array(distinct);
    for (let u = 0; u < distinct; ++u) vertices[u] = [s.unique[u * 3], s.unique[u * 3 + 1], s.unique[u * 3 + 2]];
    return vertices;
  }

  // The surface a vertex of the buffers belongs to (a picked face's corner).
  function surfaceOfVertex(buffers, vertex) {
    return buffers.triangleSurface[Math.floor(vertex / 3)];
  }

  // Writes the vertex numbers of the groups' surfaces (lists of ids) into
  // `index`, group after group; answers each group's start and count there,
  // as a drawing group of a geometry takes them.
  function triangleIndex(buffers, groups, index) {
    const ranges = [];
    let at = 0;
    for (const ids of groups) {
      const start = at;
      for (const id of ids) {
        const end = buffers.triangleStart[id + 1] * 3;
        for (let v = buffers.triangleStart[id] * 3; v < end; ++v) index[at++] = v;
      }
      ranges.push({ start: start, count: at - start });
    }
    return ranges;
  }

  // Writes the point numbers of the surfaces' outline segments into `index`;
  // answers how many were written.
  function edgeIndex(buffers, ids, index) {
    let at = 0;
    for (const id of ids) {
      const end = buffers.edgeStart[id + 1] * 2;
      for (let p = buffers.edgeStart[id] * 2; p < end; ++p) index[at++] = p;
    }
    return at;
  }

  // The surfaces' outline segments copied out, as positions.
  function edgePositions(buffers, ids) {
    let count = 0;
    for (const id of ids) count += (buffers.edgeStart[id + 1] - buffers.edgeStart[id]) * 6;
    const out = new Float32Array(count);
    let at = 0;
    for (const id of ids) {
      const part = buffers.edges.subarray(buffers.edgeStart[id] * 6, buffers.edgeStart[id + 1] * 6);
      out.set(part, at);
      at += part.length;
    }
    return out;
  }

  // Sets a surface's vertices in a colour array of the buffers to one colour.
  function fillSurfaceColor(buffers, colors, id, color) {
    const end = buffers.triangleStart[id + 1] * 9;
    for (let c = buffers.triangleStart[id] * 9; c < end; c += 3) {
      colors[c] = color.r;
      colors[c + 1] = color.g;
      colors[c + 2] = color.b;
    }
  }

  // ---- Packed scene ------------------------------------------------------

  // The application hands a large scene packed: a header of JSON and typed
  // arrays in one buffer (the application's packScene describes the layout).
  const PACKED_MAGIC = 'VTPS';
  const NO_NAMES = Object.freeze([]);

  function isPackedScene(bytes) {
    return bytes instanceof Uint8Array && bytes.length >= 8 &&
      String.fromCharCode(bytes[0], bytes[1], bytes[2], bytes[3]) === PACKED_MAGIC;
  }

  // The user data of the packed scene's surfaces, read from its columns when
  // asked for: no object per surface is parsed.
  function packedUserDataType(header, column) {
    function SurfaceData(surface) {
      this.surface = surface;
    }
    const strings = header.strings;
    for (const field of header.fields) {
      const values = column(field);
      Object.defineProperty(SurfaceData.prototype, field, {
        get: function () {
          return strings[values[this.surface]];
        },
      });
    }
    const loopStart = column('airLoopStart');
    const loops = column('airLoops');
    Object.defineProperty(SurfaceData.prototype, 'airLoopHVACNames', {
      get: function () {
        const from = loopStart[this.surface];
        const to = loopStart[this.surface + 1];
        if (from === to) return NO_NAMES;
        const names = [];
        for (let k = from; k < to; ++k) names.push(strings[loops[k]]);
        return names;
      },
    });
    const variables = new Map();
    for (const entry of Array.isArray(header.surfaceVariables) ? header.surfaceVariables : []) {
      variables.set(entry[0], entry[1]);
    }
    Object.defineProperty(SurfaceData.prototype, 'variables', {
      get: function () {
        return variables.get(this.surface) || NO_NAMES;
      },
    });
    return SurfaceData;
  }

  // The buffers of surfaceBuffers from the packed arrays: the normals are
  // worked out, the outline points taken from the corners they name.
  function packedBuffers(column) {
    const triangleStart = column('triangleStart');
    const positions = column('positions', Float32Array);
    const corners = column('edgeCorners');
    const n = triangleStart.length - 1;
    const vertexCount = n >= 0 ? triangleStart[n] * 3 : 0;
    const normals = new Float32Array(vertexCount * 3);
    flatNormals(positions, normals, 0, vertexCount);
    const edges = new Float32Array(corners.length * 3);
    for (let k = 0; k < corners.length; ++k) {
      const from = corners[k] * 3;
      edges[k * 3] = positions[from];
      edges[k * 3 + 1] = positions[from + 1];
      edges[k * 3 + 2] = positions[from + 2];
    }
    const triangleSurface = new Int32Array(vertexCount / 3);
    for (let i = 0; i < n; ++i) triangleSurface.fill(i, triangleStart[i], triangleStart[i + 1]);
    return { count: n, positions: positions, normals: normals, edges: edges, triangleStart: triangleStart,
      edgeStart: column('edgeStart'), triangleSurface: triangleSurface };
  }

  // The scene document without surfaces (metadata, materials), the buffers
  // of all surfaces as surfaceBuffers makes them, and per surface its user
  // data and the surface it lies on (-1 for none).
  function readPackedScene(bytes) {
    if (!isPackedScene(bytes)) throw new Error('not a packed scene');
    // Typed arrays need their offsets aligned, which a fresh buffer gives.
    if (bytes.byteOffset % 4 !== 0) bytes = bytes.slice();
    const headerLength = new Uint32Array(bytes.slice(4, 8).buffer)[0];
    const header = JSON.parse(new TextDecoder().decode(bytes.subarray(8, 8 + headerLength)));
    const column = function (name, Type) {
      const placed = header.arrays[name];
      if (!Array.isArray(placed)) throw new Error('the packed scene lacks ' + name);
      return new (Type || Int32Array)(bytes.buffer, bytes.byteOffset + placed[0], placed[1]);
    };
    const count = header.surfaceCount;
    const UserData = packedUserDataType(header, column);
    const userData = new Array(count);
    for (let i = 0; i < count; ++i) userData[i] = new UserData(i);
    return {
      scene: header.scene,
      buffers: packedBuffers(column),
      userData: userData,
      coincident: column('coincident'),
    };
  }

  // Entries of a list of documents by name, each made when first asked for
  // (the last of a name wins); one that cannot be made is null.
  function lazyTable(documents, make) {
    const byName = new Map();
    for (const d of documents) {
      if (d && typeof d.name === 'string' && d.name) byName.set(d.name, d);
    }
    const made = new Map();
    return {
      get: function (name) {
        if (made.has(name)) return made.get(name);
        let entry = null;
        if (byName.has(name)) {
          try {
            entry = make(byName.get(name)) || null;
          } catch (e) {
            entry = null;
          }
        }
        made.set(name, entry);
        return entry;
      },
    };
  }

  // ---- Adjacency issues ------------------------------------------------------

  const adjacencyTypes = { Wall: true, RoofCeiling: true, Floor: true };

  function boxOf(surfaces) {
    const box = { min: [Infinity, Infinity, Infinity], max: [-Infinity, -Infinity, -Infinity] };
    for (const s of surfaces) {
      for (const v of s.vertices) {
        for (let k = 0; k < 3; ++k) {
          if (v[k] < box.min[k]) box.min[k] = v[k];
          if (v[k] > box.max[k]) box.max[k] = v[k];
        }
      }
    }
    for (let k = 0; k < 3; ++k) {
      box.min[k] -= 0.5;
      box.max[k] += 0.5;
    }
    return box;
  }

  function boxesIntersect(a, b) {
    for (let k = 0; k < 3; ++k) {
      if (a.max[k] < b.min[k] || b.max[k] < a.min[k]) {
        return false;
      }
    }
    return true;
  }

  // Surfaces are { id, surfaceType, spaceName, vertices: [[x, y, z], ...] } in
  // scene units. Answers the ids of the issue surfaces and the issue vertices.
  function findAdjacencyIssues(surfaces, threshold) {
    const limit = (threshold / 100) * (threshold / 100);
    const issueSurfaces = new Set();
    const issueVertices = new Map();
    const bySpace = new Map();
    for (const s of surfaces) {
      if (!adjacencyTypes[s.surfaceType]) continue;
      const key = s.spaceName || '';
      if (!bySpace.has(key)) bySpace.set(key, []);
      bySpace.get(key).push(s);
    }
    const mark = function (s, v) {
      issueSurfaces.add(s.id);
      issueVertices.set(v[0] + ',' + v[1] + ',' + v[2], v);
    };
    const compare = function (a, b) {
      for (const va of a.vertices) {
        for (const vb of b.vertices) {
          const dx = va[0] - vb[0], dy = va[1] - vb[1], dz = va[2] - vb[2];
          const d = dx * dx + dy * dy + dz * dz;
          if (d > 1e-6 && d < limit) {
            mark(a, va);
            mark(b, vb);
          }
        }
      }
    };
    const spaces = [];
    for (const list of bySpace.values()) {
      spaces.push({ surfaces: list, box: boxOf(list) });
    }
    for (const space of spaces) {
      const list = space.surfaces;
      for (let i = 0; i < list.length; ++i) {
        for (let j = i; j < list.length; ++j) {
          compare(list[i], list[j]);
        }
      }
    }
    // Sorting by the boxes' lower x bound lets the sweep skip spaces far apart.
    spaces.sort(function (a, b) {
      return a.box.min[0] - b.box.min[0];
    });
    for (let i = 0; i < spaces.length; ++i) {
      for (let j = i + 1; j < spaces.length && spaces[j].box.min[0] <= spaces[i].box.max[0]; ++j) {
        if (!boxesIntersect(spaces[i].box, spaces[j].box)) continue;
        for (const a of spaces[i].surfaces) {
          for (const b of spaces[j].surfaces) {
            compare(a, b);
          }
        }
      }
    }
    return { surfaces: issueSurfaces, vertices: Array.from(issueVertices.values()) };
  }

  // ---- The update step's filters and materials --------------------------------

  const renderModes = ['Surface Type', 'Normal', 'Boundary', 'Construction', 'Thermal Zone', 'Space Type',
    'Building Story'];

  function renderModesFor(hasVariables) {
    return hasVariables ? renderModes.concat(['Data']) : renderModes.slice();
  }

  // Story filter, air-loop filter and search; adjacency when issues are on.
  function passesFilters(userData, settings, issueSurfaces, id) {
    let visible = true;
    if (settings.adjacencyEnabled && issueSurfaces && !issueSurfaces.has(id)) {
      visible = false;
    }
    if (settings.showStory !== 'All Stories' && userData.buildingStoryName !== settings.showStory) {
      visible = false;
    }
    const loops = Array.isArray(userData.airLoopHVACNames) ? userData.airLoopHVACNames : [];
    if (settings.showAirLoop === 'No Loop') {
      if (loops.length > 0) visible = false;
    } else if (settings.showAirLoop !== 'All Loops' && settings.showAirLoop !== undefined) {
      if (loops.indexOf(settings.showAirLoop) < 0) visible = false;
    }
    const search = settings.searchName ? String(settings.searchName).toLowerCase() : '';
    if (search) {
      const field = settings.searchType === 'Spaces and Groups' ? userData.spaceName : userData.name;
      visible = String(field || '').toLowerCase().indexOf(search) >= 0;
    }
    return visible;
  }

  function hiddenByTypeFilter(surfaceType, settings) {
    const type = String(surfaceType || '');
    if (!settings.showFloors && type === 'Floor') return true;
    if (!settings.showWalls && type === 'Wall') return true;
    if (!settings.showRoofCeilings && type === 'RoofCeiling') return true;
    if (!settings.showWindows && (type.indexOf('Window') >= 0 || type.indexOf('Skylight') >= 0 ||
        type.indexOf('TubularDaylight') >= 0)) return true;
    if (!settings.showDoors && type.indexOf('Door') >= 0) return true;
    if (!settings.showShading && type.indexOf('Shading') >= 0) return true;
    if (!settings.showPartitions && type === 'InteriorPartitionSurface') return true;
    return false;
  }

  function isVisible(userData, settings, issueSurfaces, id) {
    return passesFilters(userData, settings, issueSurfaces, id) && !hiddenByTypeFilter(userData.surfaceType, settings);
  }

  const modeMaterialKeys = {
    'Boundary': 'boundaryMaterialName',
    'Construction': 'constructionMaterialName',
    'Thermal Zone': 'thermalZoneMaterialName',
    'Space Type': 'spaceTypeMaterialName',
    'Building Story': 'buildingStoryMaterialName',
  };

  // Names of the front, back and double-sided materials of an object outside
  // the Data mode; a null back means no back face is drawn.
  function materialNames(mode, userData, hasCoincident) {
    if (mode === 'Surface Type' || mode === 'Normal') {
      const plain = mode === 'Normal' ? 'NormalMaterial' : String(userData.surfaceTypeMaterialName || '');
      const back = plain + '_Int';
      return { front: hasCoincident ? back : plain, back: back, doubleSided: plain };
    }
    const name = userData[modeMaterialKeys[mode]];
    const n = typeof name === 'string' ? name : '';
    return { front: n, back: null, doubleSided: n };
  }

  // Lines of the details box after the name line.
  function detailLines(mode, userData, data) {
    const lines = [];
    const add = function (label, value) {
      if (value) lines.push(label + value);
    };
    switch (mode) {
      case 'Surface Type':
      case 'Normal':
        lines.push('Surface Type: ' + (userData.surfaceType || ''));
        add('Space Name: ', userData.spaceName);
        break;
      case 'Boundary':
        add('Outside Boundary Condition: ', userData.outsideBoundaryCondition);
        lines.push('Sun Exposure: ' + (userData.sunExposure || ''));
        lines.push('Wind Exposure: ' + (userData.windExposure || ''));
        break;
      case 'Construction':
        add('Construction Name: ', userData.constructionName);
        break;
      case 'Thermal Zone':
        add('Thermal Zone: ', userData.thermalZoneName);
        break;
      case 'Space Type':
        add('Space Type: ', userData.spaceTypeName);
        break;
      case 'Building Story':
        add('Story Name: ', userData.buildingStoryName);
        break;
      case 'Data':
        if (data && data.value !== '') {
          lines.push('Variable: ' + data.variableName);
          lines.push('Key: ' + data.keyName);
          lines.push('Date: ' + data.date);
          lines.push('Time: ' + data.time);
          lines.push('Value: ' + data.value + ' ' + data.units);
        }
        break;
    }
    return lines;
  }

  function airLoopChoices(metadata) {
    const entries = metadata && Array.isArray(metadata.modelObjectMetadata) ? metadata.modelObjectMetadata : [];
    const names = entries.filter(function (e) {
      return e && e.iddObjectType === 'VT:AirLoopHVAC' && typeof e.name === 'string';
    }).map(function (e) {
      return e.name;
    });
    names.sort();
    return names.length > 0 ? ['No Loop', 'All Loops'].concat(names) : [];
  }

  // ---- Stored settings ----------------------------------------------------------

  // Settings with a storage key; the others start from their defaults each time.
  const storedSettings = [
    { setting: 'searchType', key: 'searchType', kind: 'choice', def: 'Surfaces', choices: ['Surfaces', 'Spaces and Groups'] },
    { setting: 'searchName', key: 'searchName', kind: 'text', def: '' },
    { setting: 'showFloors', key: 'showFloors', kind: 'bool', def: true },
    { setting: 'showWalls', key: 'showWalls', kind: 'bool', def: true },
    { setting: 'showRoofCeilings', key: 'showRoofCeilings', kind: 'bool', def: true },
    { setting: 'showWindows', key: 'showWindows', kind: 'bool', def: true },
    { setting: 'showDoors', key: 'showDoors', kind: 'bool', def: true },
    { setting: 'showShading', key: 'showShading', kind: 'bool', def: true },
    { setting: 'showPartitions', key: 'showPartitions', kind: 'bool', def: true },
    { setting: 'showWireframe', key: 'showWireframe', kind: 'bool', def: true },
    { setting: 'orthographic', key: 'orthographic', kind: 'bool', def: false },
    { setting: 'colorScheme', key: 'colorScheme', kind: 'choice', def: 'diverging',
      choices: ['grayscale', 'sequential', 'diverging', 'rainbow'] },
    { setting: 'cycleSpeed', key: 'cycleSpeed', kind: 'number', def: 1.0, min: 1, max: 10 },
    { setting: 'rotateColorBar', key: 'rotateColorBar', kind: 'bool', def: false },
    { setting: 'colorBarTop', key: 'colorBarTop', kind: 'number', def: 0 },
    { setting: 'colorBarLeft', key: 'colorBarLeft', kind: 'number', def: 0 },
  ];

  function defaultSettings() {
    const s = {
      renderBy: 'Surface Type',
      showStory: 'All Stories',
      showAirLoop: 'All Loops',
      adjacencyEnabled: false,
      adjacencyThreshold: 1,
      day: 0,
      hour: 1,
      cycleHour: false,
    };
    for (const d of storedSettings) s[d.setting] = d.def;
    return s;
  }

  function readStored(storage, d) {
    let text;
    try {
      text = storage ? storage.getItem(d.key) : null;
    } catch (e) {
      return d.def;
    }
    if (text === null || text === undefined) return d.def;
    text = String(text);
    switch (d.kind) {
      case 'bool':
        // Stored as the texts true and false; anything else is unreadable.
        return text === 'true' ? true : text === 'false' ? false : d.def;
      case 'number': {
        const v = parseFloat(text);
        if (!Number.isFinite(v)) return d.def;
        if (d.min !== undefined && (v < d.min || v > d.max)) return d.def;
        return v;
      }
      case 'choice':
        return d.choices.indexOf(text) >= 0 ? text : d.def;
      default:
        return text;
    }
  }

  // The settings as stored, each unreadable one at its default.
  function loadSettings(storage) {
    const s = defaultSettings();
    for (const d of storedSettings) s[d.setting] = readStored(storage, d);
    return s;
  }

  function storageKeyOf(setting) {
    for (const d of storedSettings) {
      if (d.setting === setting) return d.key;
    }
    return null;
  }

  // Stores a setting that has a key; false when it has none or storage failed.
  function storeSetting(storage, setting, value) {
    const key = storageKeyOf(setting);
    if (!key || !storage) return false;
    try {
      storage.setItem(key, String(value));
      return true;
    } catch (e) {
      return false;
    }
  }

  // ---- Camera ----------------------------------------------------------------------

  // The drawing's y axis points up: model (X, Y, Z) is drawn at (X, Z, -Y).
  function lookAtPoint(boundingBox) {
    const b = boundingBox || {};
    const n = function (v) {
      return typeof v === 'number' && Number.isFinite(v) ? v : 0;
    };
    return { x: n(b.lookAtX), y: n(b.lookAtZ), z: -n(b.lookAtY) || 0 };
  }

  // Goal of a camera move to theta (about model Z) and phi (above the ground), in degrees.
  function cameraGoal(target, lookAtR, theta, phi) {
    const t = theta * Math.PI / 180;
    const p = phi * Math.PI / 180;
    const d = 4 * lookAtR;
    return {
      position: {
        x: target.x + d * Math.cos(t) * Math.cos(p),
        y: target.y + d * Math.sin(p),
        z: target.z - d * Math.sin(t) * Math.cos(p),
      },
      up: phi === 90 ? { x: 0, y: 1, z: -0.01 } : { x: 0, y: 1, z: 0 },
      target: { x: target.x, y: target.y, z: target.z },
    };
  }

  const cameraViews = { 'X View': [0, 0], 'Y View': [-90, 0], 'Z View': [0, 90], 'Reset': [-30, 30] };

  // The colour-bar box's position kept inside the window.
  function clampBox(top, left, width, height, windowWidth, windowHeight) {
    const clamp = function (v, max) {
      const n = Number.isFinite(v) ? v : 0;
      return Math.max(0, Math.min(n, Math.max(0, max)));
    };
    return { top: clamp(top, windowHeight - height), left: clamp(left, windowWidth - width) };
  }

  return {
    erf: erf,
    colorSchemes: colorSchemes,
    colorSchemeChoices: colorSchemeChoices,
    rangePosition: rangePosition,
    colorOf: colorOf,
    timeStepIndex: timeStepIndex,
    timeText: timeText,
    dateTimeText: dateTimeText,
    unitsText: unitsText,
    variableEntry: variableEntry,
    valueAt: valueAt,
    dataFields: dataFields,
    nextCycleHour: nextCycleHour,
    round2: round2,
    multiplyMatrices: multiplyMatrices,
    surfaceBuffers: surfaceBuffers,
    isPackedScene: isPackedScene,
    readPackedScene: readPackedScene,
    surfaceVertices: surfaceVertices,
    surfaceOfVertex: surfaceOfVertex,
    triangleIndex: triangleIndex,
    edgeIndex: edgeIndex,
    edgePositions: edgePositions,
    fillSurfaceColor: fillSurfaceColor,
    lazyTable: lazyTable,
    findAdjacencyIssues: findAdjacencyIssues,
    renderModesFor: renderModesFor,
    passesFilters: passesFilters,
    hiddenByTypeFilter: hiddenByTypeFilter,
    isVisible: isVisible,
    materialNames: materialNames,
    detailLines: detailLines,
    airLoopChoices: airLoopChoices,
    storedSettings: storedSettings,
    defaultSettings: defaultSettings,
    loadSettings: loadSettings,
    storeSetting: storeSetting,
    storageKeyOf: storageKeyOf,
    lookAtPoint: lookAtPoint,
    cameraGoal: cameraGoal,
    cameraViews: cameraViews,
    clampBox: clampBox,
  };
});
