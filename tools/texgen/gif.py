"""A minimal animated GIF writer: one global palette of up to 256 colours, every frame
the whole canvas, LZW-compressed, looping for ever."""
import struct


def _lzw(indices, min_size):
    """The LZW code stream of `indices` as GIF packs it: variable-width codes, least
    significant bit first, a clear code first and whenever the table fills up."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table = {(i,): i for i in range(clear)}
    size, next_code = min_size + 1, end + 1
    emit(clear, size)
    run = ()
    for index in indices:
        grown = run + (index,)
        if grown in table:
            run = grown
            continue
        emit(table[run], size)
        if next_code == 4096:
            emit(clear, size)
            table = {(i,): i for i in range(clear)}
            size, next_code = min_size + 1, end + 1
        else:
            table[grown] = next_code
            if next_code == (1 << size) and size < 12:
                size += 1
            next_code += 1
        run = (index,)
    if run:
        emit(table[run], size)
    emit(end, size)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def _blocks(data):
    return b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255)) + b"\0"


def gif_bytes(width, height, palette, frames):
    """`palette` lists (r, g, b) in 0..255 (at most 256); `frames` lists (indices,
    delay in hundredths of a second), indices being the canvas's palette indices row by
    row, top row first."""
    depth = max(1, (len(palette) - 1).bit_length())
    colours = list(palette) + [(0, 0, 0)] * ((1 << depth) - len(palette))
    data = bytearray(b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80 | 0x70 | (depth - 1), 0, 0))
    for r, g, b in colours:
        data += bytes((r, g, b))
    data += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    min_size = max(2, depth)
    for indices, delay in frames:
        data += b"\x21\xf9\x04" + struct.pack("<BHB", 0x04, delay, 0) + b"\0"
        data += b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0)
        data += bytes([min_size]) + _blocks(_lzw(indices, min_size))
    data += b"\x3b"
    return bytes(data)
