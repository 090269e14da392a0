// The gbXML viewer page: the surfaces of a gbXML document drawn with
// three.js, coloured by surface type, with a legend. The application calls
// init(), animate() and setGbXml(text); the page makes no request.
(function () {
  'use strict';

  const G = window.GbXmlLogic;
  let view = null;
  let content = null;
  let frameRequested = false;

  function byId(id) {
    return document.getElementById(id);
  }

  function showMessage(text) {
    const message = byId('message');
    message.textContent = text || '';
    message.style.display = text ? 'block' : 'none';
  }

  function webGlContext(canvas) {
    try {
      return canvas.getContext('webgl') || canvas.getContext('experimental-webgl');
    } catch (e) {
      return null;
    }
  }

  function render() {
    frameRequested = false;
    if (view) view.renderer.render(view.scene, view.camera);
  }

  function requestRender() {
    if (view && !frameRequested) {
      frameRequested = true;
      window.requestAnimationFrame(render);
    }
  }

  window.init = function () {
    if (view) return true;
    const canvas = document.createElement('canvas');
    const context = webGlContext(canvas);
    if (!context || typeof THREE === 'undefined') {
      const notice = byId('notice');
      notice.textContent = 'The 3-D view needs WebGL, which this system does not offer.';
      notice.style.display = 'block';
      return false;
    }
    const width = window.innerWidth || 1, height = window.innerHeight || 1;
    const renderer = new THREE.WebGLRenderer({ canvas: canvas, context: context, antialias: true });
    renderer.setClearColor(0xffffff);
    renderer.setPixelRatio(window.devicePixelRatio || 1);
    renderer.setSize(width, height);
    document.body.appendChild(renderer.domElement);
    const scene = new THREE.Scene();
    scene.add(new THREE.AmbientLight(0x909090));
    const light = new THREE.DirectionalLight(0xffffff, 0.6);
    light.position.set(1, -2, 3);
    scene.add(light);
    const camera = new THREE.PerspectiveCamera(45, width / height, 0.1, 100000);
    camera.up.set(0, 0, 1);
    camera.position.set(-50, -50, 50);
    const controls = new THREE.OrbitControls(camera, renderer.domElement);
    controls.addEventListener('change', requestRender);
    view = { renderer: renderer, scene: scene, camera: camera, controls: controls };
    window.addEventListener('resize', () => {
      const w = window.innerWidth || 1, h = window.innerHeight || 1;
      view.camera.aspect = w / h;
      view.camera.updateProjectionMatrix();
      view.renderer.setSize(w, h);
      requestRender();
    });
    return true;
  };

  window.animate = function () {
    if (!view) return false;
    view.controls.update();
    requestRender();
    return true;
  };

  function polygonMesh(points, holes, color) {
    const positions = G.triangulate(points, holes, THREE);
    const geometry = new THREE.BufferGeometry();
    geometry.setAttribute('position', new THREE.Float32BufferAttribute(positions, 3));
    geometry.computeVertexNormals();
    const material = new THREE.MeshLambertMaterial({ color: color, side: THREE.DoubleSide, transparent: true,
      opacity: 0.85, polygonOffset: true, polygonOffsetFactor: 1, polygonOffsetUnits: 1 });
    const mesh = new THREE.Mesh(geometry, material);
    const outline = new THREE.LineLoop(new THREE.BufferGeometry().setFromPoints(
      points.map((p) => new THREE.Vector3(p.x, p.y, p.z))), new THREE.LineBasicMaterial({ color: 0x333333 }));
    mesh.add(outline);
    return mesh;
  }

  function showLegend(surfaces, skipped) {
    const legend = byId('legend');
    legend.textContent = '';
    const title = document.createElement('div');
    title.className = 'title';
    title.textContent = surfaces.length + ' surface(s)' + (skipped ? ', ' + skipped + ' without a usable outline' : '');
    legend.appendChild(title);
    for (const [type, count] of G.typeCounts(surfaces)) {
      const row = document.createElement('div');
      const swatch = document.createElement('span');
      swatch.className = 'swatch';
      const color = G.SURFACE_COLORS[type] || G.OPENING_COLORS[type] || G.UNKNOWN_COLOR;
      swatch.style.background = '#' + color.toString(16).padStart(6, '0');
      row.appendChild(swatch);
      row.appendChild(document.createTextNode(type + ': ' + count));
      legend.appendChild(row);
    }
    legend.style.display = 'block';
  }

  // Shows the gbXML document given as text. A text that is not gbXML shows
  // the parser's complaint in the page.
  window.setGbXml = function (text) {
    showMessage('');
    byId('legend').style.display = 'none';
    if (view && content) {
      view.scene.remove(content);
      content = null;
    }
    let result;
    try {
      const doc = new DOMParser().parseFromString(String(text), 'application/xml');
      const error = doc.getElementsByTagName('parsererror')[0];
      if (error) {
        // The parser's own words sit in the element's div; the rest is its boilerplate.
        const detail = error.querySelector('div');
        throw new Error('The gbXML file could not be read: ' + (detail || error).textContent.trim());
      }
      result = G.readSurfaces(doc.documentElement);
    } catch (e) {
      showMessage(e.message);
      return false;
    }
    showLegend(result.surfaces, result.skipped);
    if (!result.surfaces.length) showMessage('The gbXML file holds no surfaces.');
    if (!view) return true;
    content = new THREE.Group();
    for (const surface of result.surfaces) {
      try {
        content.add(polygonMesh(surface.points, surface.openings.map((o) => o.points), surface.color));
        for (const opening of surface.openings) content.add(polygonMesh(opening.points, [], opening.color));
      } catch (e) {
        console.error('Surface ' + surface.id + ' could not be drawn: ' + e.message);
      }
    }
    view.scene.add(content);
    const b = G.bounds(result.surfaces);
    view.controls.target.set(b.center.x, b.center.y, b.center.z);
    view.camera.position.set(b.center.x - 1.6 * b.radius, b.center.y - 2.2 * b.radius, b.center.z + 1.6 * b.radius);
    view.camera.near = b.radius / 100;
    view.camera.far = b.radius * 100;
    view.camera.updateProjectionMatrix();
    view.controls.update();
    requestRender();
    return true;
  };
})();
