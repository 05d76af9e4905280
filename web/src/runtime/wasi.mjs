// @ts-check
// The WASI calls that quadratic.wasm makes, answered over a host's streams:
// the page's console in a browser (console.mjs), the process's descriptors
// under node (wasi-run.mjs). The program reads and writes its standard
// streams and asks whether they are terminals; nothing more. Its unit tests,
// run under node, also take arguments and read files from the folders that
// the host opens for them; the page has neither.
//
// A host's streams:
//   read(fd, room)     bytes (none at the end of input), a WASI errno, or a
//                      promise of either when the program must wait
//   write(fd, bytes)   a WASI errno, 0 once every byte is written
//   kind(fd)           { type, seekable } of a WASI file type, or an errno
// and, where there are any:
//   args               the command line, the program's name first
//   folders            the folders a program may read from, by their names
//   open(path)         a new descriptor to read the file at path, or minus
//                      a WASI errno
//   close(fd)          a WASI errno, 0 once closed
/**
 * @typedef {{ type: number, seekable: boolean }} FileKind
 * @typedef {Uint8Array | number} ReadResult
 * @typedef {{
 *   read: (fd: number, room: number) => ReadResult | Promise<ReadResult>,
 *   write: (fd: number, bytes: Uint8Array) => number,
 *   kind: (fd: number) => FileKind | number,
 *   args?: string[],
 *   folders?: string[],
 *   open?: (path: string) => number,
 *   close?: (fd: number) => number,
 * }} Streams
 * @typedef {(...args: any[]) => any} WasiCall
 * @typedef {{ memory: () => ArrayBuffer, suspending: (call: WasiCall) => WasiCall }} Host
 */

// WASI's error numbers in their order (wasi_snapshot_preview1).
const errnoNames = (
  "SUCCESS 2BIG ACCES ADDRINUSE ADDRNOTAVAIL AFNOSUPPORT AGAIN ALREADY BADF BADMSG BUSY " +
  "CANCELED CHILD CONNABORTED CONNREFUSED CONNRESET DEADLK DESTADDRREQ DOM DQUOT EXIST FAULT " +
  "FBIG HOSTUNREACH IDRM ILSEQ INPROGRESS INTR INVAL IO ISCONN ISDIR LOOP MFILE MLINK MSGSIZE " +
  "MULTIHOP NAMETOOLONG NETDOWN NETRESET NETUNREACH NFILE NOBUFS NODEV NOENT NOEXEC NOLCK " +
  "NOLINK NOMEM NOMSG NOPROTOOPT NOSPC NOSYS NOTCONN NOTDIR NOTEMPTY NOTRECOVERABLE NOTSOCK " +
  "NOTSUP NOTTY NXIO OVERFLOW OWNERDEAD PERM PIPE PROTO PROTONOSUPPORT PROTOTYPE RANGE ROFS " +
  "SPIPE SRCH STALE TIMEDOUT TXTBSY XDEV NOTCAPABLE"
).split(" ");

/** @type {Record<string, number>} */
export const errno = Object.fromEntries(errnoNames.map((name, i) => [name.toLowerCase(), i]));

// The WASI number of a system error code such as "EPIPE"; EIO for the rest.
/** @param {unknown} code */
export function errnoOf(code) {
  const number = errnoNames.indexOf(String(code).replace(/^E/, ""));
  return number > 0 ? number : errno.io;
}

export const fileType = { unknown: 0, characterDevice: 2, directory: 3, regularFile: 4 };

// The rights that tell a seekable stream from a terminal (isatty asks).
const rightsSeekAndTell = 0x4n | 0x20n;

// Thrown by proc_exit, caught by whoever ran the program.
export class ProgramExit {
  /** @param {number} status */
  constructor(status) {
    this.status = status;
  }
}

// The import object. `memory()` gives the module's memory as it is now
// (it grows); `suspending(call)` makes a call that may return a promise
// into one the module can wait in (asyncify.mjs).
/** @param {Streams} streams @param {Host} host */
export function wasiImports(streams, { memory, suspending }) {
  const bytes = memoryOf(memory);
  const folders = { names: streams.folders ?? [], first: 3 }; // after the standard streams
  const encoder = new TextEncoder();
  const args = (streams.args ?? ["quadratic"]).map((arg) => encoder.encode(`${arg}\0`));
  return {
    wasi_snapshot_preview1: {
      ...streamCalls(streams, bytes, suspending, folders),
      ...folderCalls(streams, bytes, folders),
      args_sizes_get: (/** @type {number} */ countPointer, /** @type {number} */ sizePointer) =>
        bytes.putSizes(args, countPointer, sizePointer),
      args_get: (/** @type {number} */ pointers, /** @type {number} */ at) =>
        bytes.putStrings(args, pointers, at),
      environ_sizes_get: (/** @type {number} */ countPointer, /** @type {number} */ sizePointer) =>
        bytes.putSizes([], countPointer, sizePointer),
      environ_get: () => errno.success,
      /** @param {number} id @param {bigint} precision @param {number} timePointer */
      clock_time_get(id, precision, timePointer) {
        const nanoseconds = id === 0 ? Date.now() * 1e6 : performance.now() * 1e6;
        bytes.view().setBigUint64(timePointer, BigInt(Math.round(nanoseconds)), true);
        return errno.success;
      },
      /** @param {number} status */
      proc_exit(status) {
        throw new ProgramExit(status);
      },
    },
  };
}

/** @typedef {{ names: string[], first: number }} Folders the folders given, from descriptor `first` on */
/** @typedef {ReturnType<typeof memoryOf>} Bytes */

/** The module's memory as the calls read and write it. @param {() => ArrayBuffer} memory */
export function memoryOf(memory) {
  const view = () => new DataView(memory());
  return {
    view,
    /** The bytes at [at, at + length). @param {number} at @param {number} length */
    at: (at, length) => new Uint8Array(memory(), at, length),
    // The buffers an iovec array names, each as bytes of the memory.
    /** @param {number} iovs @param {number} count */
    buffers(iovs, count) {
      const list = [];
      for (let i = 0; i < count; ++i) {
        const base = view().getUint32(iovs + 8 * i, true);
        const length = view().getUint32(iovs + 8 * i + 4, true);
        list.push(new Uint8Array(memory(), base, length));
      }
      return list;
    },
    // A list of strings as C's argv: pointers at `pointers`, the bytes at `at`.
    /** @param {Uint8Array[]} strings @param {number} pointers @param {number} at */
    putStrings(strings, pointers, at) {
      for (const string of strings) {
        view().setUint32(pointers, at, true);
        new Uint8Array(memory(), at, string.length).set(string);
        pointers += 4;
        at += string.length;
      }
      return errno.success;
    },
    /** @param {Uint8Array[]} strings @param {number} countPointer @param {number} sizePointer */
    putSizes(strings, countPointer, sizePointer) {
      view().setUint32(countPointer, strings.length, true);
      view().setUint32(
        sizePointer,
        strings.reduce((sum, string) => sum + string.length, 0),
        true,
      );
      return errno.success;
    },
  };
}

/**
 * The calls on the standard streams (and the files opened in the folders):
 * a read that may wait, writes, what a descriptor is, no seeking.
 * @param {Streams} streams @param {Bytes} bytes @param {Host["suspending"]} suspending
 * @param {Folders} folders
 */
function streamCalls(streams, bytes, suspending, folders) {
  // Spreads what was read over the buffers; the count goes to `countPointer`.
  /** @param {ReadResult} got @param {number} iovs @param {number} count @param {number} countPointer */
  function deliver(got, iovs, count, countPointer) {
    if (typeof got === "number") return got;
    let moved = 0;
    for (const buffer of bytes.buffers(iovs, count)) {
      const take = Math.min(buffer.length, got.length - moved);
      buffer.set(got.subarray(moved, moved + take));
      moved += take;
      if (moved === got.length) break;
    }
    bytes.view().setUint32(countPointer, moved, true);
    return errno.success;
  }
  return {
    fd_read: suspending(
      (
        /** @type {number} */ fd,
        /** @type {number} */ iovs,
        /** @type {number} */ count,
        /** @type {number} */ countPointer,
      ) => {
        const room = bytes.buffers(iovs, count).reduce((sum, buffer) => sum + buffer.length, 0);
        const got = streams.read(fd, room);
        if (got instanceof Promise) {
          return got.then((read) => deliver(read, iovs, count, countPointer));
        }
        return deliver(got, iovs, count, countPointer);
      },
    ),
    /** @param {number} fd @param {number} iovs @param {number} count @param {number} countPointer */
    fd_write(fd, iovs, count, countPointer) {
      let written = 0;
      for (const buffer of bytes.buffers(iovs, count)) {
        // A copy: the host may keep the bytes, and the memory may move.
        const failure = streams.write(fd, buffer.slice());
        if (failure !== errno.success) return failure;
        written += buffer.length;
      }
      bytes.view().setUint32(countPointer, written, true);
      return errno.success;
    },
    /** @param {number} fd @param {number} statPointer */
    fd_fdstat_get(fd, statPointer) {
      const kind = folders.names[fd - folders.first]
        ? { type: fileType.directory, seekable: false }
        : streams.kind(fd);
      if (typeof kind === "number") return kind;
      bytes.at(statPointer, 24).fill(0);
      bytes.view().setUint8(statPointer, kind.type);
      bytes.view().setBigUint64(statPointer + 8, kind.seekable ? rightsSeekAndTell : 0n, true);
      return errno.success;
    },
    // A shared input file cannot be stepped back in: the host's streams
    // are read as pipes are.
    fd_seek() {
      return errno.spipe;
    },
    /** @param {number} fd */
    fd_close(fd) {
      return fd >= folders.first + folders.names.length && streams.close
        ? streams.close(fd)
        : errno.success;
    },
  };
}

/**
 * The calls on the folders given (the unit tests' data, under node): their
 * names, and files opened in them for reading; nothing made or removed.
 * @param {Streams} streams @param {Bytes} bytes @param {Folders} folders
 */
function folderCalls(streams, bytes, folders) {
  const encoder = new TextEncoder();
  const folderOf = (/** @type {number} */ fd) => folders.names[fd - folders.first];
  const notHere = () => errno.nosys;
  return {
    /** @param {number} fd @param {number} prestatPointer */
    fd_prestat_get(fd, prestatPointer) {
      const name = folderOf(fd);
      if (!name) return errno.badf;
      bytes.view().setUint32(prestatPointer, 0, true); // a folder
      bytes.view().setUint32(prestatPointer + 4, encoder.encode(name).length, true);
      return errno.success;
    },
    /** @param {number} fd @param {number} pathPointer @param {number} length */
    fd_prestat_dir_name(fd, pathPointer, length) {
      const name = folderOf(fd);
      if (!name) return errno.badf;
      bytes.at(pathPointer, length).set(encoder.encode(name).subarray(0, length));
      return errno.success;
    },
    /**
     * @param {number} fd @param {number} lookup @param {number} pathPointer
     * @param {number} pathLength @param {number} openFlags @param {bigint} rights
     * @param {bigint} inherited @param {number} flags @param {number} fdPointer
     */
    path_open(fd, lookup, pathPointer, pathLength, openFlags, rights, inherited, flags, fdPointer) {
      const folder = folderOf(fd);
      if (!folder || !streams.open) return errno.badf;
      if (openFlags !== 0) return errno.notcapable; // reading files, never making them
      const path = new TextDecoder().decode(bytes.at(pathPointer, pathLength));
      const opened = streams.open(`${folder}/${path}`);
      if (opened < 0) return -opened;
      bytes.view().setUint32(fdPointer, opened, true);
      return errno.success;
    },
    fd_fdstat_set_flags: notHere,
    path_filestat_get: notHere,
    path_create_directory: notHere,
    path_remove_directory: notHere,
    path_unlink_file: notHere,
  };
}
