// Paints a gauge's draw operations onto its face canvas, as the host's own
// renderer draws them: the module's bitmaps (PNG, one per kind of
// transparency and lighting), needles turned with bilinear filtering, strips
// seen through their window, sprites through their mask, and texts sized to
// their boxes.

const FLAG_TRANSPARENT = 1;
const FLAG_KEEPS_LIGHT = 2;

// The URL of one of a module's bitmaps in one kind: `opaque`, `transparent`,
// `overlay` or `mask`, with `-night` for the night lighting.
export function bitmapUrl(module, id, kind, night) {
  return `bitmap/${encodeURIComponent(module)}/${id}/${kind}${night ? '-night' : ''}.png`;
}

// Images by URL, each fetched once. `get` gives a loaded image or null.
export class Bitmaps {
  constructor() {
    this.entries = new Map();
  }

  // A promise of the image (null when it cannot be had).
  load(url) {
    let entry = this.entries.get(url);
    if (!entry) {
      const image = new Image();
      entry = { image, loaded: false, failed: false };
      entry.promise = new Promise((resolve) => {
        image.onload = () => {
          entry.loaded = true;
          resolve(image);
        };
        image.onerror = () => {
          entry.failed = true;
          resolve(null);
        };
      });
      image.decoding = 'async';
      image.src = url;
      this.entries.set(url, entry);
    }
    return entry.promise;
  }

  get(url) {
    const entry = this.entries.get(url);
    return entry && entry.loaded ? entry.image : null;
  }

  settled(url) {
    const entry = this.entries.get(url);
    return !!entry && (entry.loaded || entry.failed);
  }

  // Lets the images that could not be had be asked for again.
  forgetFailed() {
    for (const [url, entry] of this.entries) if (entry.failed) this.entries.delete(url);
  }
}

function lit(flags, night) {
  return night && !(flags & FLAG_KEEPS_LIGHT);
}

function mainKind(flags) {
  return flags & FLAG_TRANSPARENT ? 'transparent' : 'opaque';
}

// Every bitmap URL an operation list paints from.
export function bitmapsOf(module, ops, night) {
  const urls = [];
  for (const op of ops) {
    const [what, id, flags] = op;
    if (what === 'text') continue;
    const n = lit(flags, night);
    urls.push(bitmapUrl(module, id, mainKind(flags), n));
    if (what === 'strip') urls.push(bitmapUrl(module, id + 1, 'transparent', n));
    if (what === 'sprite') {
      urls.push(bitmapUrl(module, id + 1, 'mask', false));
      urls.push(bitmapUrl(module, id + 1, 'overlay', n));
    }
  }
  return urls;
}

// The font files the page's @font-face rules load, by family and weight.
const FONT_FILES = {
  'DSEG14 Classic': ['fonts/quartz.ttf', 'fonts/quartz.ttf'],
  'Liberation Sans': ['fonts/sans.ttf', 'fonts/sans-bold.ttf'],
};

// The CSS font of a text operation at a size.
export function fontOf(family, bold, size) {
  return `${bold ? 'bold ' : ''}${size}px "${family}"`;
}

// Every font an operation list writes with, as [family, bold] pairs.
export function fontsOf(ops) {
  const fonts = [];
  for (const op of ops) {
    if (op[0] === 'text') fonts.push([op[6], !!op[7]]);
  }
  return fonts;
}

// Texts are placed as the host's font engine places them, with its metrics
// hinted to whole pixels: at a size, the ascent rounded up, the descent
// rounded up, each character's advance rounded, and every glyph drawn at a
// whole pixel. That needs the font's own units: its em, ascender and
// descender (read from the file's head and hhea tables) and the advances in
// font units (measured at one pixel per unit).
const fonts = new Map();

function fontKey(family, bold) {
  return `${bold ? 'b' : 'r'}:${family}`;
}

function readFontUnits(buffer) {
  const v = new DataView(buffer);
  const tables = {};
  const count = v.getUint16(4);
  for (let i = 0; i < count; i++) {
    const o = 12 + 16 * i;
    const tag = String.fromCharCode(v.getUint8(o), v.getUint8(o + 1), v.getUint8(o + 2), v.getUint8(o + 3));
    tables[tag] = v.getUint32(o + 8);
  }
  const em = v.getUint16(tables.head + 18);
  let ascender = v.getInt16(tables.hhea + 4);
  let descender = v.getInt16(tables.hhea + 6);
  const os2 = tables['OS/2'];
  if (!ascender && !descender && os2 !== undefined) {
    ascender = v.getInt16(os2 + 68);
    descender = v.getInt16(os2 + 70);
    if (!ascender && !descender) {
      ascender = v.getUint16(os2 + 74);
      descender = -v.getUint16(os2 + 76);
    }
  }
  return { em, ascender, descender };
}

// Loads a text font for painting: the face through the page's @font-face
// rule, its units from the same file. The promise settles either way.
export function loadFont(family, bold) {
  const key = fontKey(family, bold);
  let font = fonts.get(key);
  if (!font) {
    font = { family, bold, ready: false, units: null, advances: new Map() };
    const files = FONT_FILES[family];
    const units = files
      ? fetch(files[bold ? 1 : 0])
          .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(r.statusText))))
          .then(readFontUnits)
      : Promise.resolve(null);
    font.promise = Promise.all([document.fonts.load(fontOf(family, bold, 100)).catch(() => null), units.catch(() => null)]).then(
      ([, u]) => {
        font.units = u;
        font.ready = true;
      },
    );
    fonts.set(key, font);
  }
  return font.promise;
}

export function fontReady(family, bold) {
  const font = fonts.get(fontKey(family, bold));
  return !!font && font.ready;
}

// 26.6 fixed point, as the font engine scales: the size to 1/64 pixel, the
// scale 16.16, each product rounded.
function scale16(em, size) {
  return Math.round((Math.floor(size * 64 + 0.5) * 65536) / em);
}

function scaled26(units, scale) {
  return Math.round((units * scale) / 65536);
}

function metricsAt(ctx, font, size) {
  const u = font.units;
  if (!u) {
    // No file to read: the browser's own measures, unhinted.
    ctx.font = fontOf(font.family, font.bold, 100);
    const t = ctx.measureText('8');
    return {
      ascent: (t.fontBoundingBoxAscent * size) / 100,
      descent: (t.fontBoundingBoxDescent * size) / 100,
      advance: (ch) => (ctx.measureText(ch).width * size) / 100,
      whole: false,
    };
  }
  const s = scale16(u.em, size);
  return {
    ascent: Math.ceil(scaled26(u.ascender, s) / 64),
    descent: -Math.floor(scaled26(u.descender, s) / 64),
    advance: (ch) => Math.floor((scaled26(advanceUnits(ctx, font, ch), s) + 32) / 64),
    whole: true,
  };
}

function advanceUnits(ctx, font, ch) {
  let a = font.advances.get(ch);
  if (a === undefined) {
    ctx.font = fontOf(font.family, font.bold, font.units.em);
    a = Math.round(ctx.measureText(ch).width);
    font.advances.set(ch, a);
  }
  return a;
}

function paintText(ctx, op) {
  const [, x0, y0, w, h, text, family, bold, fg, bg, hl, litList, maxlen] = op;
  if (!text) return;
  const font = fonts.get(fontKey(family, !!bold));
  if (!font || !font.ready) return;
  ctx.save();
  if (bg) {
    ctx.fillStyle = bg;
    ctx.fillRect(x0, y0, w, h);
  }
  ctx.beginPath();
  ctx.rect(x0, y0, w, h);
  ctx.clip();
  const at100 = metricsAt(ctx, font, 100);
  const eights = at100.advance('8') * Math.max(maxlen, 1);
  const byWidth = eights > 0 ? (100 * w * 0.94) / eights : 100;
  const byHeight = (100 * h * 0.72) / (at100.ascent > 0 ? at100.ascent : 100);
  const size = Math.min(byWidth, byHeight);
  const m = metricsAt(ctx, font, size);
  const chars = Array.from(text);
  const advances = chars.map((ch) => m.advance(ch));
  let x = x0 + (w - advances.reduce((a, b) => a + b, 0)) / 2;
  let baseline = y0 + (h + m.ascent - m.descent) / 2;
  if (m.whole) baseline = Math.round(baseline);
  ctx.font = fontOf(family, bold, size);
  ctx.textBaseline = 'alphabetic';
  ctx.textAlign = 'left';
  const litSet = litList && litList.length ? new Set(litList) : null;
  chars.forEach((ch, i) => {
    ctx.fillStyle = litSet && litSet.has(i) ? hl : fg;
    ctx.fillText(ch, m.whole ? Math.round(x) : x, baseline);
    x += advances[i];
  });
  ctx.restore();
}

// Scratch canvases for sprites, one for each size of mask, kept cleared.
const layers = new Map();

function scratch(width, height) {
  const key = `${width}x${height}`;
  let layer = layers.get(key);
  if (!layer) {
    layer = document.createElement('canvas');
    layer.width = width;
    layer.height = height;
    layers.set(key, layer);
  } else {
    layer.getContext('2d').clearRect(0, 0, width, height);
  }
  return layer;
}

// Clears the face and paints the operations. Bitmaps not loaded are left out
// (the caller waits for them first).
export function paint(ctx, module, ops, night, bitmaps) {
  const { width, height } = ctx.canvas;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalCompositeOperation = 'source-over';
  ctx.globalAlpha = 1;
  ctx.imageSmoothingEnabled = true;
  ctx.imageSmoothingQuality = 'low';
  ctx.clearRect(0, 0, width, height);
  for (const op of ops) {
    const what = op[0];
    if (what === 'text') {
      paintText(ctx, op);
      continue;
    }
    const [, id, flags] = op;
    const n = lit(flags, night);
    const picture = bitmaps.get(bitmapUrl(module, id, mainKind(flags), n));
    if (!picture) continue;
    switch (what) {
      case 'image':
        ctx.drawImage(picture, op[3], op[4]);
        break;
      case 'needle': {
        const [, , , px, py, ox, oy, degrees] = op;
        ctx.save();
        ctx.translate(px, py);
        ctx.rotate(((degrees % 360) * Math.PI) / 180);
        ctx.drawImage(picture, -ox, -oy);
        ctx.restore();
        break;
      }
      case 'strip': {
        const [, , , x, y, dx, dy] = op;
        const frame = bitmaps.get(bitmapUrl(module, id + 1, 'transparent', n));
        if (!frame) break;
        ctx.save();
        ctx.beginPath();
        ctx.rect(x, y, frame.naturalWidth, frame.naturalHeight);
        ctx.clip();
        ctx.drawImage(picture, x - dx, y - dy);
        ctx.drawImage(frame, x, y);
        ctx.restore();
        break;
      }
      case 'sprite': {
        const [, , , x, y, cx, cy, radians, sx, sy] = op;
        const mask = bitmaps.get(bitmapUrl(module, id + 1, 'mask', false));
        const overlay = bitmaps.get(bitmapUrl(module, id + 1, 'overlay', n));
        if (!mask || !overlay) break;
        // The layer need only cover the mask: nothing outside it is kept.
        const mw = mask.naturalWidth;
        const mh = mask.naturalHeight;
        const canvas = scratch(mw, mh);
        const l = canvas.getContext('2d');
        l.setTransform(1, 0, 0, 1, 0, 0);
        l.globalCompositeOperation = 'source-over';
        l.imageSmoothingEnabled = true;
        l.imageSmoothingQuality = 'low';
        l.translate(cx - x, cy - y);
        l.rotate(radians);
        l.scale(sx, sy);
        l.drawImage(picture, -picture.naturalWidth / 2, -picture.naturalHeight / 2);
        l.setTransform(1, 0, 0, 1, 0, 0);
        l.globalCompositeOperation = 'destination-in';
        l.drawImage(mask, 0, 0);
        l.globalCompositeOperation = 'source-over';
        ctx.drawImage(canvas, x, y);
        ctx.drawImage(overlay, x, y);
        break;
      }
      default:
        break;
    }
  }
}
