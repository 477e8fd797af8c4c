#!/usr/bin/env python3
"""Writes the patterned backgrounds of the home-screen puzzle pictures into content/src/puzzle/ (or --out DIR):
bg_01.svg .. bg_10.svg, one per picture number. Each is a bright pattern of its own over a diagonal gradient,
scattered with confetti and a pale halo in the middle for the picture's subject, so that no two tiles of a
cut picture look alike. tools/make_sheets.sh then draws each subject over its background. Seeded: a rerun
gives the same files.
  tools/make_puzzle_art.py [--out DIR]"""

import math
import os
import random
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
# The palette and its lighter tints.
GREEN, BLUE, YELLOW, RED, PURPLE = "#7ED957", "#5BB8FF", "#FFD84D", "#FF6F6F", "#B38CFF"
ORANGE, PINK, TEAL = "#FFA94D", "#FF9AD5", "#4DD6C8"
BRIGHT = [GREEN, BLUE, YELLOW, RED, PURPLE, ORANGE, PINK, TEAL]
LIGHT = {GREEN: "#D4F5C4", BLUE: "#CDEBFF", YELLOW: "#FFF3BF", RED: "#FFD3D3", PURPLE: "#E6DAFF",
         ORANGE: "#FFE2C2", PINK: "#FFDDF1", TEAL: "#C9F4EF"}
SIZE = 100.0


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def gradient(gid, a, b, angle):
    x2 = 0.5 + 0.5 * math.cos(math.radians(angle))
    y2 = 0.5 + 0.5 * math.sin(math.radians(angle))
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            % (gid, f(1 - x2), f(1 - y2), f(x2), f(y2), a, b))


def rays(rng, colors, cx, cy, count):
    out = []
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = 2 * math.pi * (i + 0.5) / count
        r = 200
        out.append('<path d="M%s %s L%s %s L%s %s Z" fill="%s" fill-opacity="0.55"/>' % (
            f(cx), f(cy), f(cx + r * math.cos(a0)), f(cy + r * math.sin(a0)),
            f(cx + r * math.cos(a1)), f(cy + r * math.sin(a1)), colors[i % len(colors)]))
    return out


def rings(rng, colors, cx, cy):
    out = []
    for i, r in enumerate(range(150, 0, -9)):
        out.append('<circle cx="%s" cy="%s" r="%d" fill="%s" fill-opacity="0.5"/>' % (
            f(cx), f(cy), r, colors[i % len(colors)]))
    return out


def stripes(rng, colors, angle):
    out = []
    for i in range(-12, 13):
        out.append('<rect x="%s" y="-60" width="5" height="220" fill="%s" fill-opacity="0.55" '
                   'transform="rotate(%d 50 50)"/>' % (f(50 + i * 10), colors[(i + 12) % len(colors)], angle))
    return out


def dots(rng, colors):
    out = []
    for row in range(7):
        for col in range(7):
            r = 3 + 3 * ((row * 3 + col * 5) % 4) / 3
            out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="0.6"/>' % (
                f(7 + col * 14.3 + (row % 2) * 7), f(7 + row * 14.3), f(r), colors[(row * 7 + col) % len(colors)]))
    return out


def checks(rng, colors):
    out = []
    for row in range(8):
        for col in range(8):
            if (row + col) % 2:
                continue
            out.append('<rect x="%s" y="%s" width="12.5" height="12.5" fill="%s" fill-opacity="0.5"/>' % (
                f(col * 12.5), f(row * 12.5), colors[(row + 2 * col) % len(colors)]))
    return out


def waves(rng, colors):
    out = []
    for i in range(9):
        y = i * 12.5 - 4
        d = "M-5 %s" % f(y)
        for k in range(6):
            d += " Q%s %s %s %s" % (f(k * 20 + 5), f(y - 6 if k % 2 == 0 else y + 6), f(k * 20 + 15), f(y))
        d += " L115 %s L115 %s L-5 %s Z" % (f(y + 7), f(y + 7), f(y + 7))
        out.append('<path d="%s" fill="%s" fill-opacity="0.55"/>' % (d, colors[i % len(colors)]))
    return out


def triangles(rng, colors):
    out = []
    step = 16.7
    for row in range(7):
        for col in range(7):
            x, y = col * step, row * step
            if (row + col) % 2:
                pts = (x, y, x + step, y, x, y + step)
            else:
                pts = (x + step, y, x + step, y + step, x, y + step)
            out.append('<path d="M%s %s L%s %s L%s %s Z" fill="%s" fill-opacity="0.5"/>' % (
                tuple(f(p) for p in pts) + (colors[(row * 3 + col) % len(colors)],)))
    return out


def squares(rng, colors):
    out = []
    for row in range(6):
        for col in range(6):
            angle = (row * 6 + col) * 11 % 90
            out.append('<rect x="%s" y="%s" width="11" height="11" rx="3" fill="%s" fill-opacity="0.55" '
                       'transform="rotate(%d %s %s)"/>' % (
                           f(3 + col * 17), f(3 + row * 17), colors[(row + col) % len(colors)], angle,
                           f(8.5 + col * 17), f(8.5 + row * 17)))
    return out


def arcs(rng, colors):
    out = []
    for i, r in enumerate(range(118, 10, -10)):
        out.append('<circle cx="50" cy="112" r="%d" fill="none" stroke="%s" stroke-width="6" stroke-opacity="0.6"/>'
                   % (r, colors[i % len(colors)]))
    return out


def zigzag(rng, colors):
    out = []
    for i in range(10):
        y = i * 11
        d = "M-5 %s" % f(y)
        for k in range(12):
            d += " L%s %s" % (f(k * 10), f(y + (6 if k % 2 else 0)))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="3.5" stroke-opacity="0.7" '
                   'stroke-linejoin="round"/>' % (d, colors[i % len(colors)]))
    return out


def confetti(rng, count):
    out = []
    for _ in range(count):
        x, y = rng.uniform(2, 98), rng.uniform(2, 98)
        color = rng.choice(BRIGHT + ["#FFFFFF"])
        kind = rng.randrange(3)
        s = rng.uniform(1.2, 3.2)
        if kind == 0:
            out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x), f(y), f(s), color))
        elif kind == 1:
            pts = []
            for k in range(10):
                r = s * (1.6 if k % 2 == 0 else 0.7)
                a = math.pi / 5 * k - math.pi / 2
                pts.append("%s %s" % (f(x + r * math.cos(a)), f(y + r * math.sin(a))))
            out.append('<path d="M%s Z" fill="%s"/>' % (" L".join(pts), color))
        else:
            out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="0.6" fill="%s" transform="rotate(%d %s %s)"/>'
                       % (f(x - s), f(y - s / 3), f(2 * s), f(s / 1.5), color, rng.randrange(180), f(x), f(y)))
    return out


PATTERNS = [
    lambda rng, c: rays(rng, c, 30, 70, 18),
    lambda rng, c: rings(rng, c, 85, 15),
    lambda rng, c: stripes(rng, c, 35),
    lambda rng, c: dots(rng, c),
    lambda rng, c: checks(rng, c),
    lambda rng, c: waves(rng, c),
    lambda rng, c: triangles(rng, c),
    lambda rng, c: squares(rng, c),
    lambda rng, c: arcs(rng, c),
    lambda rng, c: zigzag(rng, c),
]


def background(number):
    rng = random.Random(1000 + number)
    first = BRIGHT[(number * 3) % len(BRIGHT)]
    second = BRIGHT[(number * 3 + 3) % len(BRIGHT)]
    colors = [c for c in BRIGHT if c not in (first,)]
    rng.shuffle(colors)
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">',
             "<defs>" + gradient("g", LIGHT[first], LIGHT[second], 35 + number * 31) +
             '<radialGradient id="h" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFFFFF" '
             'stop-opacity="0.85"/><stop offset="0.7" stop-color="#FFFFFF" stop-opacity="0.5"/>'
             '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>',
             '<rect x="0" y="0" width="100" height="100" fill="url(#g)"/>']
    parts += PATTERNS[(number - 1) % len(PATTERNS)](rng, colors)
    parts += confetti(rng, 70)
    parts.append('<circle cx="50" cy="50" r="40" fill="url(#h)"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main(argv):
    out = os.path.join(ROOT, "content", "src", "puzzle")
    if len(argv) == 2 and argv[0] == "--out":
        out = argv[1]
    elif argv:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    os.makedirs(out, exist_ok=True)
    for number in range(1, 11):
        with open(os.path.join(out, "bg_%02d.svg" % number), "w", encoding="utf-8") as fh:
            fh.write(background(number))
    print("make_puzzle_art: wrote 10 backgrounds to %s" % out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
