#!/usr/bin/env python3
"""Checks that the shipped 32-bit programs call no Unicode Windows function that
Windows 95/98/Me lack: there such a function fails (most of them are present only as a
stub that returns an error), so a program that makes its windows with them shows none.

Reads each program's import table and fails on every imported name with the Unicode
suffix (a W after a lower-case letter or a digit: CreateWindowExW, GetTextExtentPoint32W)
that is not among the few those systems implement.

    python3 tools/check-win9x-imports.py build/win32/programs/*.scr build/win32/programs/*.exe
"""
import struct
import sys

# The Unicode functions that Windows 95/98/Me implement themselves.
IMPLEMENTED = {
    "MessageBoxW", "MessageBoxExW", "TextOutW", "ExtTextOutW", "GetTextExtentPoint32W",
    "GetTextExtentPointW", "GetCharWidthW", "lstrlenW", "FindResourceW", "FindResourceExW",
    "EnumResourceLanguagesW", "GetCommandLineW",
}


def is_unicode_name(name):
    return len(name) >= 2 and name.endswith("W") and (name[-2].islower() or name[-2].isdigit())


def imports(path):
    """Yields (dll, function) for every import by name of a PE32 file."""
    with open(path, "rb") as f:
        data = f.read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    sections, optional_size = struct.unpack_from("<2xH12xH", data, pe + 4)
    optional = pe + 24
    if struct.unpack_from("<H", data, optional)[0] != 0x10B:
        raise ValueError("not a 32-bit (PE32) program")
    import_rva = struct.unpack_from("<I", data, optional + 96 + 8)[0]  # data directory 1
    table = optional + optional_size
    spans = [struct.unpack_from("<8xIIII", data, table + 40 * i) for i in range(sections)]

    def offset(rva):
        for size, address, raw_size, raw in spans:
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        raise ValueError("address 0x%x outside every section" % rva)

    def text(rva):
        start = offset(rva)
        return data[start:data.index(b"\0", start)].decode("ascii")

    if not import_rva:
        return
    entry = offset(import_rva)
    while True:
        names, _, _, dll, thunks = struct.unpack_from("<5I", data, entry)
        if not dll:
            break
        at = offset(names or thunks)
        while True:
            thunk = struct.unpack_from("<I", data, at)[0]
            if not thunk:
                break
            if not thunk & 0x80000000:  # imports by ordinal carry no name
                yield text(dll), text(thunk + 2)
            at += 4
        entry += 20


def main(paths):
    if not paths:
        print("no programs given", file=sys.stderr)
        return 2
    failed = 0
    for path in paths:
        try:
            offending = sorted({"%s!%s" % (dll, name) for dll, name in imports(path)
                                if is_unicode_name(name) and name not in IMPLEMENTED})
        except (OSError, ValueError, struct.error) as e:
            print("UNREADABLE  %s: %s" % (path, e))
            failed += 1
            continue
        if offending:
            failed += 1
            print("UNICODE IMPORTS  %s: %s" % (path, " ".join(offending)))
        else:
            print("Windows 9x imports  %s" % path)
    print("%d passed, %d failed" % (len(paths) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
