// @ts-check
// A WebAssembly module's data segments, read and written again: enough of
// the binary format for web/tools/split-module.mjs to move segments from
// one module to another. Only active segments of memory 0 at a constant
// offset, which is all that clang writes; anything else fails.

const dataId = 11;
const dataCountId = 12;
const codeId = 10;

/** @param {Uint8Array} bytes @param {number} at @returns {[number, number]} value, next */
function unsigned(bytes, at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    if (at >= bytes.length) throw new Error("a module cut short in a number");
    const byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
    if (byte < 0x80) return [value, at];
  }
}

/** @param {Uint8Array} bytes @param {number} at @returns {[number, number]} value, next */
function signed(bytes, at) {
  const [value, next] = unsigned(bytes, at);
  const bits = 7 * (next - at);
  return [value >= 2 ** (bits - 1) ? value - 2 ** bits : value, next];
}

/** @param {number} value @returns {number[]} */
function encodeUnsigned(value) {
  const out = [];
  do {
    let byte = value % 128;
    value = Math.floor(value / 128);
    if (value > 0) byte |= 0x80;
    out.push(byte);
  } while (value > 0);
  return out;
}

/** @param {number} value @returns {number[]} */
function encodeSigned(value) {
  const out = [];
  for (;;) {
    const byte = value & 0x7f;
    value >>= 7;
    const done = (value === 0 && !(byte & 0x40)) || (value === -1 && byte & 0x40);
    out.push(done ? byte : byte | 0x80);
    if (done) return out;
  }
}

/**
 * The module's sections in order: id, and where the whole section and its
 * contents start and end.
 * @param {Uint8Array} bytes
 */
function sections(bytes) {
  const magic = [0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00];
  if (!magic.every((byte, i) => bytes[i] === byte)) throw new Error("not a WebAssembly module");
  const list = [];
  for (let at = 8; at < bytes.length;) {
    const id = bytes[at];
    const [size, contents] = unsigned(bytes, at + 1);
    if (contents + size > bytes.length) throw new Error("a module cut short in a section");
    list.push({ id, start: at, contents, end: contents + size });
    at = contents + size;
  }
  return list;
}

/** @typedef {{ offset: number, bytes: Uint8Array }} Segment data for memory at offset */

/** The module's data segments. @param {Uint8Array} module @returns {Segment[]} */
export function dataSegments(module) {
  const data = sections(module).find((s) => s.id === dataId);
  if (!data) return [];
  let [count, at] = unsigned(module, data.contents);
  const segments = [];
  for (; count > 0; --count) {
    const [flags, expression] = unsigned(module, at);
    // Active, memory 0, offset (i32.const N) end.
    if (flags !== 0 || module[expression] !== 0x41)
      throw new Error("a data segment not at a constant offset");
    const [offset, end] = signed(module, expression + 1);
    if (module[end] !== 0x0b) throw new Error("a data segment's offset is not one constant");
    const [size, start] = unsigned(module, end + 1);
    segments.push({ offset, bytes: module.subarray(start, start + size) });
    at = start + size;
  }
  return segments;
}

/**
 * The module with `segments` as its data: its data section replaced, or
 * added after its code, and the count of segments, where it has one, made
 * to agree.
 * @param {Uint8Array} module @param {Segment[]} segments @returns {Buffer<ArrayBuffer>}
 */
export function withData(module, segments) {
  const contents = [encodeUnsigned(segments.length)];
  for (const { offset, bytes } of segments)
    contents.push(
      [0, 0x41, ...encodeSigned(offset), 0x0b, ...encodeUnsigned(bytes.length)],
      [...bytes],
    );
  const body = Uint8Array.from(contents.flat());
  const section = (/** @type {number} */ id, /** @type {Uint8Array} */ inside) =>
    Uint8Array.from([id, ...encodeUnsigned(inside.length), ...inside]);
  /** @type {Uint8Array[]} */
  const parts = [module.subarray(0, 8)];
  const list = sections(module);
  const hasData = list.some((s) => s.id === dataId);
  for (const s of list) {
    if (s.id === dataId) {
      if (segments.length > 0) parts.push(section(dataId, body));
    } else if (s.id === dataCountId) {
      parts.push(section(dataCountId, Uint8Array.from(encodeUnsigned(segments.length))));
    } else {
      parts.push(module.subarray(s.start, s.end));
      if (s.id === codeId && !hasData && segments.length > 0) parts.push(section(dataId, body));
    }
  }
  return Buffer.concat(parts);
}
