// Just enough PNG for the browser test: 8-bit RGB or RGBA, not interlaced, read into RGBA rows
// from the top, and the picture comparison of the desktop's reference tests.
import { inflateSync } from 'node:zlib';

export function readPng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG file');
  let at = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('latin1', at + 4, at + 8);
    const data = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      const depth = data[8], colour = data[9], interlace = data[12];
      if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace !== 0)
        throw new Error(`unsupported PNG (depth ${depth}, colour type ${colour}, interlace ${interlace})`);
      channels = colour === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      idat.push(data);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? rows[y * stride + x - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rows[y * stride + x] = v & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4, 255);
  for (let i = 0; i < width * height; i++)
    for (let k = 0; k < 3; k++) rgba[i * 4 + k] = rows[i * channels + k];
  return { width, height, rgba };
}

// Within a tolerance: a small mean difference per channel and few pixels that differ a lot.
export function comparePictures(actual, reference, { mean = 1.5, farShare = 0.004, far = 40 } = {}) {
  if (actual.width !== reference.width || actual.height !== reference.height)
    return { ok: false, text: `${actual.width}x${actual.height} against ${reference.width}x${reference.height}` };
  let total = 0, farPixels = 0;
  const pixels = actual.width * actual.height;
  for (let i = 0; i < pixels * 4; i += 4) {
    let worst = 0;
    for (let k = 0; k < 3; k++) {
      const d = Math.abs(actual.rgba[i + k] - reference.rgba[i + k]);
      total += d;
      worst = Math.max(worst, d);
    }
    if (worst > far) farPixels++;
  }
  const meanDiff = total / (pixels * 3), share = farPixels / pixels;
  return {
    ok: meanDiff < mean && share < farShare,
    text: `mean difference ${meanDiff.toFixed(2)} (under ${mean}), ${(share * 100).toFixed(2)}% pixels far off ` +
          `(under ${(farShare * 100).toFixed(2)}%)`,
  };
}
