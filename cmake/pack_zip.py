"""Packs staged files into a zip that two builds of one commit write alike.

Usage: pack_zip.py ARCHIVE FOLDER MEMBER...

The members go in the order given, each with the time in SOURCE_DATE_EPOCH
(as a zip holds it: local time, here UTC), its permissions, deflated, and no
extra field. A name outside ASCII (ΔΙΑΒΑΣΤΕ.txt) is written in UTF-8 with
the flag that says so, which Windows' Explorer and every unzip since 2007
read; Info-ZIP's zip writes such a name without the flag, and Windows then
shows it in the OEM code page.
"""

import os
import stat
import sys
import time
import zipfile


def main(archive, folder, members):
    when = time.gmtime(max(int(os.environ.get("SOURCE_DATE_EPOCH", "315532800")), 315532800))
    with zipfile.ZipFile(archive, "w", compression=zipfile.ZIP_DEFLATED, compresslevel=9) as out:
        for member in members:
            path = os.path.join(folder, member)
            mode = os.stat(path).st_mode
            if stat.S_ISDIR(mode):
                continue
            entry = zipfile.ZipInfo(member, date_time=when[:6])
            entry.create_system = 3  # Unix, so that the permissions below are read
            entry.external_attr = (stat.S_IFREG | (0o755 if mode & 0o111 else 0o644)) << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as data:
                out.writestr(entry, data.read(), compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: pack_zip.py ARCHIVE FOLDER MEMBER...")
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
