#!/usr/bin/env python3
"""Gives an NSIS program's version resource another FileDescription of the same length.

    set_file_description.py FILE FROM TO

NSIS builds the uninstaller from the setup's own stub, so it carries the setup's version
resource; this renames it in place. The value is a counted string in a tree of blocks
whose lengths stay right only if the new text is as long as the old one, so anything
else is refused, as is a FILE whose FileDescription is not FROM once. The program checks
itself at start against the CRC-32 in its last 4 bytes, of all but its first 512 (the
headers, which signing changes) and those 4: it is computed afresh, and so is the PE
checksum when the file has one.
"""
import struct
import sys
import zlib

HEADERS = 512

KEY = "FileDescription\0".encode("utf-16-le")


def fail(message):
    sys.exit(f"set_file_description.py: {message}")


def description_offsets(data, text):
    """Where FROM lies as the value of a FileDescription entry."""
    value = (text + "\0").encode("utf-16-le")
    offsets = []
    start = data.find(KEY)
    while start >= 0:
        # The value follows the key, padded to 4 bytes (the resource's data is aligned so).
        at = (start + len(KEY) + 3) & ~3
        if data.startswith(value, at):
            offsets.append(at)
        start = data.find(KEY, start + 1)
    return offsets


def nsis_crc(data):
    return zlib.crc32(data[HEADERS:len(data) - 4])


def pe_checksum(data, field):
    total = 0
    for index in range(0, len(data) - len(data) % 2, 2):
        if field <= index < field + 4:
            continue
        total += data[index] | data[index + 1] << 8
        total = (total & 0xFFFF) + (total >> 16)
    if len(data) % 2:
        total += data[-1]
        total = (total & 0xFFFF) + (total >> 16)
    return (total + len(data)) & 0xFFFFFFFF


def main():
    if len(sys.argv) != 4:
        fail("usage: set_file_description.py FILE FROM TO")
    path, old, new = sys.argv[1:]
    if len(old.encode("utf-16-le")) != len(new.encode("utf-16-le")):
        fail(f"'{new}' is not as long as '{old}'")
    with open(path, "rb") as file:
        data = bytearray(file.read())
    if len(data) <= HEADERS + 4 or nsis_crc(data) != struct.unpack_from("<I", data, len(data) - 4)[0]:
        fail(f"{path} is no NSIS program that ends in its CRC")
    offsets = description_offsets(data, old)
    if len(offsets) != 1:
        fail(f"{path}: FileDescription '{old}' found {len(offsets)} times, not once")
    encoded = new.encode("utf-16-le")
    data[offsets[0]:offsets[0] + len(encoded)] = encoded
    struct.pack_into("<I", data, len(data) - 4, nsis_crc(data))

    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        fail(f"{path} is no PE file")
    field = pe + 24 + 64  # the optional header's CheckSum
    if struct.unpack_from("<I", data, field)[0]:
        struct.pack_into("<I", data, field, pe_checksum(data, field))
    with open(path, "wb") as file:
        file.write(data)


if __name__ == "__main__":
    main()
