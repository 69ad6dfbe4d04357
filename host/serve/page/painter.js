// Paints a gauge's draw operations onto its face canvas, as the host's own
// renderer draws them: the module's bitmaps (PNG, one per kind of
// transparency and lighting), needles turned with bilinear filtering, strips
// seen through their window, sprites through their mask, and texts where
// and at the size the host laid them out.

const FLAG_TRANSPARENT = 1;
const FLAG_KEEPS_LIGHT = 2;

// The URL of one of a module's bitmaps in one kind: `opaque`, `transparent`,
// `overlay` or `mask`, with `-night` for the night lighting.
export function bitmapUrl(module, id, kind, night) {
  return `bitmap/${encodeURIComponent(module)}/${id}/${kind}${night ? '-night' : ''}.png`;
}

// The most bitmaps the server puts in one bundle.
const BUNDLE_MOST = 256;

// Images by URL, each fetched once. `get` gives a loaded image or null.
// The bitmaps asked for in one task go as one request per module (a
// bundle: each PNG after its four-byte length), since a page's first frame
// needs a hundred and more of them and a browser spends milliseconds on
// every request; they are decoded off the page's thread.
export class Bitmaps {
  constructor() {
    this.entries = new Map();
    this.queued = [];
  }

  // A promise of the image (null when it cannot be had).
  load(url) {
    let entry = this.entries.get(url);
    if (!entry) {
      entry = { image: null, loaded: false, failed: false };
      entry.promise = new Promise((resolve) => {
        entry.settle = (image) => {
          entry.image = image;
          entry.loaded = !!image;
          entry.failed = !image;
          resolve(image);
        };
      });
      this.entries.set(url, entry);
      if (!this.queued.length) queueMicrotask(() => this.send());
      this.queued.push([url, entry]);
    }
    return entry.promise;
  }

  // Asks for what is queued, a bundle per module.
  send() {
    const byModule = new Map();
    for (const [url, entry] of this.queued.splice(0)) {
      const [, module, id, file] = url.split('/');
      const item = `${id}-${file.replace(/\.png$/, '')}`;
      if (!byModule.has(module)) byModule.set(module, []);
      byModule.get(module).push([item, entry]);
    }
    for (const [module, items] of byModule) {
      for (let i = 0; i < items.length; i += BUNDLE_MOST) fetchBundle(module, items.slice(i, i + BUNDLE_MOST));
    }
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

// Fetches one bundle and settles each of its entries with its image, or
// null when the server had none or the bundle could not be had.
async function fetchBundle(module, items) {
  let bytes = null;
  try {
    const response = await fetch(`bitmaps/${module}/${items.map(([item]) => item).join(',')}.bin`);
    if (response.ok) bytes = new Uint8Array(await response.arrayBuffer());
  } catch {
    bytes = null;
  }
  let at = 0;
  const decoding = items.map(([, entry]) => {
    if (!bytes || at + 4 > bytes.length) return entry.settle(null);
    const length = new DataView(bytes.buffer, at, 4).getUint32(0);
    const png = bytes.subarray(at + 4, at + 4 + length);
    at += 4 + length;
    if (!length || png.length < length) return entry.settle(null);
    return decodePng(png).then(
      (image) => entry.settle(image),
      () => entry.settle(null),
    );
  });
  await Promise.all(decoding);
}

// A PNG's picture, decoded off the page's thread: by the browser's image
// decoder where it has one (a secure page: loopback, or HTTPS), which costs
// the page's thread next to nothing; else through a Blob, which costs it
// about a millisecond a bitmap.
async function decodePng(png) {
  if (typeof ImageDecoder !== 'function') return createImageBitmap(new Blob([png], { type: 'image/png' }));
  const decoder = new ImageDecoder({ data: png, type: 'image/png' });
  try {
    const { image } = await decoder.decode();
    try {
      return await createImageBitmap(image);
    } finally {
      image.close();
    }
  } finally {
    decoder.close();
  }
}

function lit(flags, night) {
  return night && !(flags & FLAG_KEEPS_LIGHT);
}

function mainKind(flags) {
  return flags & FLAG_TRANSPARENT ? 'transparent' : 'opaque';
}

// The operations the page paints: each one's fields, and the bitmaps beyond
// its own (`id`) that it paints from.
const OPERATIONS = {
  image: { fields: ['id', 'flags', 'x', 'y'], more: () => [] },
  needle: { fields: ['id', 'flags', 'x', 'y', 'ox', 'oy', 'degrees'], more: () => [] },
  strip: {
    fields: ['id', 'flags', 'x', 'y', 'dx', 'dy'],
    more: (module, op, n) => [bitmapUrl(module, op.id + 1, 'transparent', n)],
  },
  sprite: {
    fields: ['id', 'flags', 'x', 'y', 'cx', 'cy', 'radians', 'sx', 'sy'],
    more: (module, op, n) => [bitmapUrl(module, op.id + 1, 'mask', false), bitmapUrl(module, op.id + 1, 'overlay', n)],
  },
  text: { fields: ['text', 'font', 'bold', 'size', 'baseline', 'x', 'box', 'fg', 'bg', 'hl', 'lit'] },
};

// What is wrong with an operation the page cannot paint, or null.
export function fault(op) {
  const kind = op && OPERATIONS[op.op];
  if (!kind) return `unknown draw operation ${JSON.stringify(op && op.op !== undefined ? op.op : op)}`;
  const missing = kind.fields.filter((f) => !(f in op));
  return missing.length ? `draw operation "${op.op}" without ${missing.join(', ')}` : null;
}

// Every bitmap URL an operation list paints from.
export function bitmapsOf(module, ops, night) {
  const urls = [];
  for (const op of ops) {
    if (op.op === 'text' || fault(op)) continue;
    const n = lit(op.flags, night);
    urls.push(bitmapUrl(module, op.id, mainKind(op.flags), n), ...OPERATIONS[op.op].more(module, op, n));
  }
  return urls;
}

// The CSS font of a text at a size.
export function fontOf(family, bold, size) {
  return `${bold ? 'bold ' : ''}${size}px "${family}"`;
}

// Every font an operation list writes with, as [family, bold] pairs.
export function fontsOf(ops) {
  return ops.filter((op) => op.op === 'text').map((op) => [op.font, !!op.bold]);
}

// The text fonts, each loaded once through the page's @font-face rules.
const fonts = new Map();

function fontKey(family, bold) {
  return `${bold ? 'b' : 'r'}:${family}`;
}

// Loads a text font for painting; the promise settles either way.
export function loadFont(family, bold) {
  const key = fontKey(family, bold);
  let font = fonts.get(key);
  if (!font) {
    font = { ready: false };
    font.promise = document.fonts
      .load(fontOf(family, bold, 100))
      .catch(() => null)
      .then(() => {
        font.ready = true;
      });
    fonts.set(key, font);
  }
  return font.promise;
}

export function fontReady(family, bold) {
  const font = fonts.get(fontKey(family, bold));
  return !!font && font.ready;
}

// A text as the host laid it out: each character at its origin, in the
// font at the host's size.
function paintText(ctx, op) {
  if (!op.text || !fontReady(op.font, !!op.bold)) return;
  const [x0, y0, w, h] = op.box;
  ctx.save();
  if (op.bg) {
    ctx.fillStyle = op.bg;
    ctx.fillRect(x0, y0, w, h);
  }
  ctx.beginPath();
  ctx.rect(x0, y0, w, h);
  ctx.clip();
  ctx.font = fontOf(op.font, op.bold, op.size);
  ctx.textBaseline = 'alphabetic';
  ctx.textAlign = 'left';
  const litSet = new Set(op.lit);
  Array.from(op.text).forEach((ch, i) => {
    ctx.fillStyle = litSet.has(i) ? op.hl : op.fg;
    ctx.fillText(ch, op.x[i], op.baseline);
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

// One painter per kind of operation (texts apart): each draws its op with
// the picture of its bitmap, fetching the companion bitmap it needs.
const PAINTERS = {
  image(ctx, op, picture) {
    ctx.drawImage(picture, op.x, op.y);
  },
  needle(ctx, op, picture) {
    // (x, y) is the pivot; (ox, oy) the needle bitmap's own pivot.
    ctx.save();
    ctx.translate(op.x, op.y);
    ctx.rotate(((op.degrees % 360) * Math.PI) / 180);
    ctx.drawImage(picture, -op.ox, -op.oy);
    ctx.restore();
  },
  strip(ctx, op, picture, companion) {
    const { x, y, dx, dy } = op;
    const frame = companion('transparent', true);
    if (!frame) return;
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, frame.width, frame.height);
    ctx.clip();
    ctx.drawImage(picture, x - dx, y - dy);
    ctx.drawImage(frame, x, y);
    ctx.restore();
  },
  sprite(ctx, op, picture, companion) {
    const { x, y, cx, cy, radians, sx, sy } = op;
    const mask = companion('mask', false);
    const overlay = companion('overlay', true);
    if (!mask || !overlay) return;
    // The layer need only cover the mask: nothing outside it is kept.
    const canvas = scratch(mask.width, mask.height);
    const l = canvas.getContext('2d');
    l.setTransform(1, 0, 0, 1, 0, 0);
    l.globalCompositeOperation = 'source-over';
    l.imageSmoothingEnabled = true;
    l.imageSmoothingQuality = 'low';
    l.translate(cx - x, cy - y);
    l.rotate(radians);
    l.scale(sx, sy);
    l.drawImage(picture, -picture.width / 2, -picture.height / 2);
    l.setTransform(1, 0, 0, 1, 0, 0);
    l.globalCompositeOperation = 'destination-in';
    l.drawImage(mask, 0, 0);
    l.globalCompositeOperation = 'source-over';
    ctx.drawImage(canvas, x, y);
    ctx.drawImage(overlay, x, y);
  },
};

// Clears the face and paints the operations. Bitmaps not loaded are left
// out (the caller waits for them first), and so are operations with a fault.
// `scale` draws the face that many canvas pixels a face pixel (a gauge
// enlarged to the screen).
export function paint(ctx, module, ops, night, bitmaps, scale = 1) {
  const width = ctx.canvas.width / scale;
  const height = ctx.canvas.height / scale;
  ctx.setTransform(scale, 0, 0, scale, 0, 0);
  ctx.globalCompositeOperation = 'source-over';
  ctx.globalAlpha = 1;
  ctx.imageSmoothingEnabled = true;
  ctx.imageSmoothingQuality = 'low';
  ctx.clearRect(0, 0, width, height);
  for (const op of ops) {
    if (fault(op)) continue;
    if (op.op === 'text') {
      paintText(ctx, op);
      continue;
    }
    const { id, flags } = op;
    const n = lit(flags, night);
    const picture = bitmaps.get(bitmapUrl(module, id, mainKind(flags), n));
    const painter = PAINTERS[op.op];
    if (!picture || !painter) continue;
    // The bitmap after it (a strip's frame, a sprite's mask and overlay),
    // lit at night as the op is (`lights`) or never.
    const companion = (kind, lights) => bitmaps.get(bitmapUrl(module, id + 1, kind, lights && n));
    painter(ctx, op, picture, companion);
  }
}
