#!/usr/bin/env python3
"""Writes the tracing stroke layouts "draw/A".."draw/Z", "draw/_a".."draw/_z" and "draw/zero".."draw/nine"
into content/ (or --out DIR), and a contact sheet of the outlines with their numbered strokes (default
build/strokes_contact.png).

The strokes come from content/src/strokes.json: lines and arcs in percent of the outline sprite's trimmed
rectangle (x right, y up). Each one is sampled, moved onto the middle of the glyph's stem in the packed outline
sheet ("alphabet_w" or "num1_w"), its ends pulled in from the glyph's edge, and spaced evenly with at most
STEP units between points. The points are in the sprite's frame (centre origin, y up, one unit a pixel),
which is the drawing surface's frame since the outline is shown there at native size. Each layout's children
are its strokes in writing order, their children the stroke's points. Running it again gives the same files.
  tools/make_stroke_layouts.py [--out DIR] [--contact FILE.png]"""

import json
import math
import os
import struct
import sys
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
STEP = 36          # most units between neighbouring points
SAMPLE = 3         # sampling step along a primitive before snapping
SNAP = 26          # how far a sample may move sideways onto the stem's middle
END_DEPTH = 16     # how deep inside the glyph a stroke's end must be
MIN_DEPTH = 12     # how deep every point must be
CONTACT_SCALE = 2  # the contact sheet shows glyphs at half size
CONTACT_COLUMNS = 10


# ---- packed sheets ----

def read_alpha(path):
    """The alpha rows of an 8-bit RGBA PNG, top row first."""
    with open(path, "rb") as f:
        data = f.read()
    pos, chunks, width, height = 8, [], 0, 0
    while pos < len(data):
        size, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + size]
        pos += 12 + size
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 6:
                raise ValueError("%s: only 8-bit RGBA is read" % path)
        elif kind == b"IDAT":
            chunks.append(body)
    raw = zlib.decompress(b"".join(chunks))
    stride = width * 4
    low = int.from_bytes(b"\x7f" * stride, "little")
    high = int.from_bytes(b"\x80" * stride, "little")
    rows, prev = [], bytearray(stride)
    for y in range(height):
        off = y * (stride + 1)
        kind = raw[off]
        line = bytearray(raw[off + 1:off + 1 + stride])
        if kind == 1:
            for i in range(4, stride):
                line[i] = (line[i] + line[i - 4]) & 255
        elif kind == 2:
            # Byte-wise addition of the whole row at once, carries kept inside each byte.
            a, b = int.from_bytes(line, "little"), int.from_bytes(prev, "little")
            line = bytearray((((a & low) + (b & low)) ^ ((a ^ b) & high)).to_bytes(stride, "little"))
        elif kind == 3:
            for i in range(stride):
                left = line[i - 4] if i >= 4 else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - 4] if i >= 4 else 0
                b = prev[i]
                c = prev[i - 4] if i >= 4 else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line[3::4]))
        prev = line
    return width, height, rows


class Glyph:
    """One outline sprite: its opaque mask and each pixel's distance to the nearest transparent one."""

    def __init__(self, rows, sheet_height, rect):
        x0, y0, self.w, self.h = rect
        top = sheet_height - y0 - self.h  # sheet rectangles count rows from the bottom
        self.mask = [[rows[top + y][x0 + x] >= 128 for x in range(self.w)] for y in range(self.h)]
        self.depth = self._distances()

    def _distances(self):
        # Two-pass 3-4 chamfer distance, in pixels; outside the rectangle is transparent.
        w, h, big = self.w, self.h, 1 << 20
        d = [[big if self.mask[y][x] else 0 for x in range(w)] for y in range(h)]

        def at(y, x):
            return d[y][x] if 0 <= y < h and 0 <= x < w else 0

        for y in range(h):
            row = d[y]
            for x in range(w):
                if row[x]:
                    row[x] = min(row[x], at(y, x - 1) + 3, at(y - 1, x) + 3, at(y - 1, x - 1) + 4,
                                 at(y - 1, x + 1) + 4)
        for y in range(h - 1, -1, -1):
            row = d[y]
            for x in range(w - 1, -1, -1):
                if row[x]:
                    row[x] = min(row[x], at(y, x + 1) + 3, at(y + 1, x) + 3, at(y + 1, x + 1) + 4,
                                 at(y + 1, x - 1) + 4)
        return [[v / 3.0 for v in row] for row in d]

    def clear_around(self, x, y, radius):
        """Every pixel within radius of the point is opaque."""
        cx, cy = int(round(x)), int(round(y))
        for dy in range(-radius, radius + 1):
            for dx in range(-radius, radius + 1):
                if dx * dx + dy * dy > radius * radius:
                    continue
                px, py = cx + dx, cy + dy
                if not (0 <= px < self.w and 0 <= py < self.h and self.mask[py][px]):
                    return False
        return True

    def depth_at(self, x, y):
        xi, yi = int(round(x)), int(round(y))
        if 0 <= xi < self.w and 0 <= yi < self.h:
            return self.depth[yi][xi]
        return 0.0


# ---- strokes ----

def sample_primitive(prim, w, h):
    """Points along a line ["L", x0, y0, x1, y1] or an arc ["A", cx, cy, rx, ry, from, to] (degrees, counter-
    clockwise, y up), in percent of the rectangle; returned in pixels, y down."""
    def px(u, v):
        return (u / 100.0 * w, (1 - v / 100.0) * h)

    if prim[0] == "L":
        a, b = px(prim[1], prim[2]), px(prim[3], prim[4])
        n = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1]) / SAMPLE))
        return [(a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n) for i in range(n + 1)]
    if prim[0] == "A":
        cx, cy, rx, ry, a0, a1 = prim[1:]
        length = math.radians(abs(a1 - a0)) * max(rx / 100.0 * w, ry / 100.0 * h)
        n = max(1, int(length / SAMPLE))
        out = []
        for i in range(n + 1):
            t = math.radians(a0 + (a1 - a0) * i / n)
            out.append(px(cx + rx * math.cos(t), cy + ry * math.sin(t)))
        return out
    raise ValueError("unknown stroke piece %r" % (prim,))


def snap(points, glyph):
    """Moves each sample sideways onto the deepest pixel nearby, then smooths the result."""
    moved = []
    for i, (x, y) in enumerate(points):
        ax, ay = points[max(0, i - 2)]
        bx, by = points[min(len(points) - 1, i + 2)]
        tx, ty = bx - ax, by - ay
        length = math.hypot(tx, ty) or 1.0
        nx, ny = -ty / length, tx / length
        best, best_score = (x, y), -1.0
        for s in range(-SNAP, SNAP + 1):
            qx, qy = x + nx * s, y + ny * s
            score = glyph.depth_at(qx, qy) - 0.04 * abs(s)
            if score > best_score:
                best, best_score = (qx, qy), score
        moved.append(best)
    smooth = []
    for i in range(len(moved)):
        window = moved[max(0, i - 3):i + 4]
        smooth.append((sum(p[0] for p in window) / len(window), sum(p[1] for p in window) / len(window)))
    return smooth


def trim(points, glyph):
    """Drops samples at each end that lie too near the glyph's edge."""
    first, last = 0, len(points) - 1
    while first < last and glyph.depth_at(*points[first]) < END_DEPTH:
        first += 1
    while last > first and glyph.depth_at(*points[last]) < END_DEPTH:
        last -= 1
    return points[first:last + 1]


def even(points):
    """Evenly spaced points along the polyline, ends included, at most STEP apart."""
    lengths = [0.0]
    for a, b in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    total = lengths[-1]
    n = max(1, math.ceil(total / STEP))
    out, j = [], 0
    for i in range(n + 1):
        target = total * i / n
        while j < len(lengths) - 2 and lengths[j + 1] < target:
            j += 1
        span = lengths[j + 1] - lengths[j] or 1.0
        t = min(1.0, max(0.0, (target - lengths[j]) / span))
        a, b = points[j], points[j + 1]
        out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out


def build_strokes(spec, glyph):
    strokes = []
    for pieces in spec:
        samples = []
        for prim in pieces:
            part = sample_primitive(prim, glyph.w, glyph.h)
            samples.extend(part[1:] if samples else part)
        strokes.append(even(trim(snap(samples, glyph), glyph)))
    return strokes


def to_frame(point, glyph):
    """Pixels (y down, top-left origin) to the sprite's frame (centre origin, y up), rounded to tenths."""
    return (round(point[0] - glyph.w / 2.0, 1), round(glyph.h / 2.0 - point[1], 1))


def layout(name, strokes, glyph):
    children = []
    for s, stroke in enumerate(strokes):
        points = [{"name": str(i), "components": [{"type": "Transform", "position": [*to_frame(p, glyph), 0]}]}
                  for i, p in enumerate(stroke)]
        children.append({"name": str(s), "children": points})
    return {"name": name, "children": children}


# ---- contact sheet ----

DIGITS = ["111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
          "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"]
COLOURS = [(220, 50, 50), (40, 110, 220), (30, 160, 70), (230, 140, 20)]


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(b"\xff" * (w * h * 3))

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.px[i:i + 3] = bytes(c)

    def dot(self, x, y, r, c):
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                if dx * dx + dy * dy <= r * r:
                    self.put(int(x) + dx, int(y) + dy, c)

    def line(self, a, b, c):
        n = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1])))
        for i in range(n + 1):
            self.dot(a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n, 1, c)

    def number(self, x, y, value, c, size=3):
        for k, ch in enumerate(str(value)):
            bits = DIGITS[int(ch)]
            for i, bit in enumerate(bits):
                if bit == "1":
                    for dy in range(size):
                        for dx in range(size):
                            self.put(x + k * 4 * size + (i % 3) * size + dx, y + (i // 3) * size + dy, c)

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def contact_sheet(entries, path):
    cell = 400 // CONTACT_SCALE
    rows = math.ceil(len(entries) / CONTACT_COLUMNS)
    canvas = Canvas(cell * CONTACT_COLUMNS, cell * rows)
    for n, (name, glyph, strokes) in enumerate(entries):
        ox = (n % CONTACT_COLUMNS) * cell + (cell - glyph.w // CONTACT_SCALE) // 2
        oy = (n // CONTACT_COLUMNS) * cell + (cell - glyph.h // CONTACT_SCALE) // 2
        for y in range(0, glyph.h, CONTACT_SCALE):
            for x in range(0, glyph.w, CONTACT_SCALE):
                if glyph.mask[y][x]:
                    canvas.put(ox + x // CONTACT_SCALE, oy + y // CONTACT_SCALE, (205, 205, 205))
        for s, stroke in enumerate(strokes):
            colour = COLOURS[s % len(COLOURS)]
            pts = [(ox + x / CONTACT_SCALE, oy + y / CONTACT_SCALE) for x, y in stroke]
            for a, b in zip(pts, pts[1:]):
                canvas.line(a, b, colour)
            for p in pts:
                canvas.dot(p[0], p[1], 2, colour)
            canvas.dot(pts[0][0], pts[0][1], 5, colour)
            canvas.number(int(pts[0][0]) + 7, int(pts[0][1]) - 7, s + 1, colour)
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    canvas.png(path)


# ---- main ----

def load_sheet(name):
    base = os.path.join(ROOT, "content", name)
    with open(base + ".sheet.json", encoding="utf-8") as f:
        rects = {s["name"]: s["rect"] for s in json.load(f)["sprites"]}
    _, height, rows = read_alpha(base + ".png")
    return rects, height, rows


def main(argv):
    out = os.path.join(ROOT, "content")
    contact = os.path.join(ROOT, "build", "strokes_contact.png")
    args = list(argv)
    while args:
        if len(args) >= 2 and args[0] == "--out":
            out = args[1]
        elif len(args) >= 2 and args[0] == "--contact":
            contact = args[1]
        else:
            print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
            return 2
        args = args[2:]
    with open(os.path.join(ROOT, "content", "src", "strokes.json"), encoding="utf-8") as f:
        spec = json.load(f)
    sheets, entries, problems = {}, [], []
    for name, item in spec["glyphs"].items():
        sheet = item["sheet"]
        if sheet not in sheets:
            sheets[sheet] = load_sheet(sheet)
        rects, height, rows = sheets[sheet]
        glyph = Glyph(rows, height, rects[item["sprite"]])
        strokes = build_strokes(item["strokes"], glyph)
        for s, stroke in enumerate(strokes):
            shallow = [i for i, p in enumerate(stroke) if not glyph.clear_around(p[0], p[1], MIN_DEPTH)]
            if len(stroke) < 2 or shallow:
                problems.append("%s stroke %d: %s" % (name, s + 1, "too short" if len(stroke) < 2 else
                                                      "points %s near the edge" % shallow))
        entries.append((name, glyph, strokes))
        path = os.path.join(out, "draw", name + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(layout(name, strokes, glyph), f, separators=(",", ":"))
            f.write("\n")
    contact_sheet(entries, contact)
    for p in problems:
        print("make_stroke_layouts: " + p, file=sys.stderr)
    print("make_stroke_layouts: wrote %d layouts to %s (contact sheet: %s)" % (len(entries), out, contact))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
