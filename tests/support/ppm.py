# SPDX-FileCopyrightText: 2026 Zarnilo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots as the end-to-end scripts read them: binary PPM files of 8-bit RGB."""


def read(path):
    """The width, height and RGB bytes (three a pixel, row by row) of a binary PPM file."""
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":  # a comment runs to the end of its line
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1  # the one blank after the header
    magic, width, height, maxval = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
    if magic != b"P6" or maxval != 255:
        raise ValueError(f"{path}: not an 8-bit binary PPM ({magic!r}, maxval {maxval})")
    return width, height, data[pos:pos + width * height * 3]
