// The WASI calls that quadratic.wasm makes, answered over a host's streams:
// the page's console in a browser (console.mjs), the process's descriptors
// under node (wasi-run.mjs). The program reads and writes its standard
// streams and asks whether they are terminals; nothing more.
//
// A host's streams:
//   read(fd, room)     bytes (none at the end of input), a WASI errno, or a
//                      promise of either when the program must wait
//   write(fd, bytes)   a WASI errno, 0 once every byte is written
//   kind(fd)           { type, seekable } of a WASI file type, or an errno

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

export const errno = Object.fromEntries(errnoNames.map((name, i) => [name.toLowerCase(), i]));

// The WASI number of a system error code such as "EPIPE"; EIO for the rest.
export function errnoOf(code) {
  const number = errnoNames.indexOf(String(code).replace(/^E/, ""));
  return number > 0 ? number : errno.io;
}

export const fileType = { unknown: 0, characterDevice: 2, directory: 3, regularFile: 4 };

// The rights that tell a seekable stream from a terminal (isatty asks).
const rightsSeekAndTell = 0x4n | 0x20n;

// Thrown by proc_exit, caught by whoever ran the program.
export class ProgramExit {
  constructor(status) {
    this.status = status;
  }
}

// The import object. `memory()` gives the module's memory as it is now
// (it grows); `suspending(call)` makes a call that may return a promise
// into one the module can wait in (asyncify.mjs).
export function wasiImports(streams, { memory, suspending }) {
  const view = () => new DataView(memory());

  // The buffers an iovec array names, each as bytes of the memory.
  function buffers(iovs, count) {
    const list = [];
    for (let i = 0; i < count; ++i) {
      const base = view().getUint32(iovs + 8 * i, true);
      const length = view().getUint32(iovs + 8 * i + 4, true);
      list.push(new Uint8Array(memory(), base, length));
    }
    return list;
  }

  // Spreads what was read over the buffers; the count goes to `countPointer`.
  function deliver(got, iovs, count, countPointer) {
    if (typeof got === "number") return got;
    let moved = 0;
    for (const buffer of buffers(iovs, count)) {
      const take = Math.min(buffer.length, got.length - moved);
      buffer.set(got.subarray(moved, moved + take));
      moved += take;
      if (moved === got.length) break;
    }
    view().setUint32(countPointer, moved, true);
    return errno.success;
  }

  return {
    wasi_snapshot_preview1: {
      fd_read: suspending((fd, iovs, count, countPointer) => {
        const room = buffers(iovs, count).reduce((sum, buffer) => sum + buffer.length, 0);
        const got = streams.read(fd, room);
        if (got instanceof Promise) {
          return got.then((bytes) => deliver(bytes, iovs, count, countPointer));
        }
        return deliver(got, iovs, count, countPointer);
      }),
      fd_write(fd, iovs, count, countPointer) {
        let written = 0;
        for (const buffer of buffers(iovs, count)) {
          // A copy: the host may keep the bytes, and the memory may move.
          const failure = streams.write(fd, buffer.slice());
          if (failure !== errno.success) return failure;
          written += buffer.length;
        }
        view().setUint32(countPointer, written, true);
        return errno.success;
      },
      fd_fdstat_get(fd, statPointer) {
        const kind = streams.kind(fd);
        if (typeof kind === "number") return kind;
        new Uint8Array(memory(), statPointer, 24).fill(0);
        view().setUint8(statPointer, kind.type);
        view().setBigUint64(statPointer + 8, kind.seekable ? rightsSeekAndTell : 0n, true);
        return errno.success;
      },
      // A shared input file cannot be stepped back in: the host's streams
      // are read as pipes are.
      fd_seek() {
        return errno.spipe;
      },
      fd_close() {
        return errno.success;
      },
      proc_exit(status) {
        throw new ProgramExit(status);
      },
    },
  };
}
