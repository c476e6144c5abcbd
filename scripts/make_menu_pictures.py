#!/usr/bin/env python3
"""Draws the 16 x 16 command pictures of the program and writes the menu
picture strip (resources/icons/menu2914.png, 48 pictures) and the toolbar
strips (app/pictures/toolbar128.png, toolbar143.png, toolbar190.png, one
picture per button in button order). Magenta RGB(255, 0, 255) is transparent.
Run from the repository root after changing a picture; the PNGs are committed."""
import struct
import zlib

T = (255, 0, 255)
K = (0, 0, 0)
W = (255, 255, 255)
G = (128, 128, 128)
LG = (192, 192, 192)
R = (200, 0, 0)
GR = (0, 140, 0)
B = (0, 0, 180)
LB = (120, 170, 230)
Y = (240, 200, 40)
BR = (170, 120, 60)
TAN = (225, 190, 130)


class Pic:
    def __init__(self):
        self.p = [[T] * 16 for _ in range(16)]

    def px(self, x, y, c):
        if 0 <= x < 16 and 0 <= y < 16:
            self.p[y][x] = c

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.px(x0, y0, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.px(x, y, c)

    def box(self, x0, y0, x1, y1, edge, inside=None):
        if inside:
            self.fill(x0, y0, x1, y1, inside)
        self.line(x0, y0, x1, y0, edge)
        self.line(x0, y1, x1, y1, edge)
        self.line(x0, y0, x0, y1, edge)
        self.line(x1, y0, x1, y1, edge)

    def circle(self, cx, cy, r, edge, inside=None):
        for y in range(16):
            for x in range(16):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if inside and d < r - 0.5:
                    self.px(x, y, inside)
                elif abs(d - r) < 0.6:
                    self.px(x, y, edge)

    def text(self, x, y, rows, c):
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch == '#':
                    self.px(x + i, y + j, c)

    def transformed(self, f):
        q = Pic()
        for y in range(16):
            for x in range(16):
                nx, ny = f(x, y)
                q.p[ny][nx] = self.p[y][x]
        return q


def rot90(p):   # clockwise
    return p.transformed(lambda x, y: (15 - y, x))


def mirror(p):
    return p.transformed(lambda x, y: (15 - x, y))


def flip(p):
    return p.transformed(lambda x, y: (x, 15 - y))


def page(p, x0=3, y0=1, x1=12, y1=14):
    p.box(x0, y0, x1, y1, K, W)
    p.line(x1 - 3, y0, x1, y0 + 3, K)
    p.fill(x1 - 2, y0, x1, y0 + 1, T)
    p.px(x1, y0 + 2, T)
    p.line(x1 - 3, y0, x1 - 3, y0 + 3, K)
    p.line(x1 - 3, y0 + 3, x1, y0 + 3, K)


def lines_on(p, x0, x1, ys, c=G):
    for y in ys:
        p.line(x0, y, x1, y, c)


def sheet(p, inside=TAN):
    p.box(1, 3, 14, 12, BR, inside)


def magnifier(p):
    p.circle(6, 6, 4, K, W)
    p.line(9, 9, 14, 14, K)
    p.line(10, 9, 14, 13, K)


def up_arrow(p, c=B):
    p.line(8, 3, 8, 13, c)
    p.line(7, 4, 7, 13, c)
    for i in range(4):
        p.line(7 - i, 4 + i, 8 + i, 4 + i, c)
    p.line(3, 1, 12, 1, K)


def align_top(p):
    p.line(1, 1, 14, 1, K)
    p.box(2, 2, 6, 12, K, LB)
    p.box(9, 2, 13, 7, K, LB)


def picture(n):
    p = Pic()
    if n == 0:      # New Order
        page(p)
        lines_on(p, 5, 10, (6, 8, 10))
        p.text(11, 9, [".#.", "###", ".#."], GR)
    elif n == 1:    # Articles
        p.box(5, 1, 13, 11, K, W)
        page(p, 2, 4, 10, 14)
        lines_on(p, 4, 8, (9, 11))
    elif n == 2:    # Edit Order
        page(p)
        lines_on(p, 5, 10, (6, 8, 10))
        p.line(14, 5, 7, 12, Y)
        p.line(15, 6, 8, 13, BR)
        p.px(6, 13, K)
    elif n == 3:    # Sheets
        for i, c in enumerate((BR, TAN, BR, TAN)):
            p.box(1 + i, 10 - 3 * i, 11 + i, 12 - 3 * i, K, c)
    elif n == 4:    # Run Nesting
        sheet(p)
        p.box(2, 4, 7, 8, K, LB)
        p.box(8, 4, 11, 11, K, LB)
        p.box(2, 9, 7, 11, K, LB)
    elif n == 5:    # Open Nesting Plan
        p.box(1, 5, 13, 13, K, Y)
        p.fill(2, 3, 6, 4, Y)
        p.line(1, 3, 1, 5, K)
        p.line(1, 3, 6, 3, K)
        p.line(3, 8, 15, 8, K)
        p.line(3, 8, 1, 13, K)
    elif n == 6:    # Delete Nesting Plan
        sheet(p)
        p.line(4, 4, 11, 11, R)
        p.line(5, 4, 12, 11, R)
        p.line(11, 4, 4, 11, R)
        p.line(12, 4, 5, 11, R)
    elif n == 7:    # Save
        p.box(2, 2, 13, 13, K, B)
        p.fill(4, 3, 11, 7, W)
        p.fill(5, 10, 10, 13, LG)
        p.fill(8, 11, 9, 12, K)
    elif n == 8:    # Save All
        p.box(4, 1, 14, 10, K, B)
        p.fill(6, 2, 12, 5, W)
        p.box(1, 5, 11, 14, K, B)
        p.fill(3, 6, 9, 9, W)
        p.fill(4, 12, 8, 14, LG)
    elif n == 9:    # Print Preview
        page(p, 1, 1, 10, 14)
        p.circle(10, 9, 3, K, LB)
        p.line(12, 12, 15, 15, K)
    elif n == 10:   # Print
        p.box(4, 1, 11, 6, K, W)
        p.box(1, 6, 14, 11, K, LG)
        p.box(4, 10, 11, 14, K, W)
        p.px(12, 8, GR)
    elif n == 11:   # Cost Estimation
        p.circle(7.5, 7.5, 6.5, BR, Y)
        p.text(5, 4, ["..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#.."], K)
    elif n == 12:   # Calculator
        p.box(3, 1, 12, 14, K, LG)
        p.box(4, 2, 11, 4, K, W)
        for y in (6, 9, 12):
            for x in (5, 8, 10):
                p.fill(x, y, x + 1, y + 1, K)
    elif n == 13:   # About
        p.circle(7.5, 7.5, 6.5, B, B)
        p.fill(7, 3, 8, 4, W)
        p.fill(7, 6, 8, 12, W)
    elif n == 14:   # What's This
        p.line(1, 1, 1, 11, K)
        for i in range(7):
            p.line(2, 2 + i, 2 + i, 2 + i, K)
        p.text(9, 4, [".###.", "#...#", "...#.", "..#..", ".....", "..#.."], B)
    elif n == 15:   # check mark
        p.line(3, 8, 6, 11, K)
        p.line(3, 7, 6, 10, K)
        p.line(6, 11, 12, 5, K)
        p.line(6, 10, 12, 4, K)
    elif n == 16:   # spare: gear
        p.circle(7.5, 7.5, 5, K, LG)
        p.circle(7.5, 7.5, 2, K, W)
    elif n == 17:   # Catalogues
        p.box(2, 2, 12, 14, K, GR)
        p.fill(13, 3, 13, 14, W)
        p.line(13, 14, 14, 14, K)
        p.line(4, 5, 10, 5, W)
    elif n == 18:   # Help contents
        p.box(2, 2, 12, 14, K, B)
        p.text(5, 4, [".###.", "#...#", "...#.", "..#..", ".....", "..#.."], Y)
    elif n == 19:   # Select
        for x in range(1, 13, 2):
            p.px(x, 1, K)
            p.px(x, 9, K)
        for y in range(1, 10, 2):
            p.px(1, y, K)
            p.px(12, y, K)
        p.line(7, 6, 7, 15, K)
        for i in range(6):
            p.line(8, 7 + i, 8 + i, 7 + i, K)
    elif n in (20, 21):  # Undo, Redo
        q = Pic()
        q.circle(9, 9, 4.5, B)
        q.fill(3, 10, 15, 15, T)
        q.line(4, 9, 4, 11, B)
        for i in range(4):
            q.line(4 - i, 10 - i, 4 + i, 10 - i, T)
        q.text(2, 9, ["#####", ".###.", "..#.."], B)
        p = q if n == 20 else mirror(q)
    elif n == 22:   # Remove Part(s)
        p.box(2, 2, 13, 13, K, LB)
        p.fill(4, 7, 11, 8, R)
    elif n == 23:   # Paste
        p.box(2, 2, 12, 14, K, BR)
        p.box(5, 1, 9, 3, K, LG)
        p.box(7, 6, 14, 15, K, W)
        lines_on(p, 9, 12, (9, 11, 13))
    elif n == 24:   # Rotate
        p.box(2, 6, 11, 11, K, LB)
        p.circle(8, 8, 6.5, GR)
        p.fill(0, 6, 15, 15, T)
        p.box(2, 6, 11, 11, K, LB)
        p.text(12, 4, ["#####", ".###.", "..#.."], GR)
    elif n == 25:   # Combine Horizontally
        p.box(1, 5, 7, 11, K, LB)
        p.box(8, 5, 14, 11, K, LB)
    elif n == 26:   # Combine Vertically
        p.box(4, 1, 11, 7, K, LB)
        p.box(4, 8, 11, 14, K, LB)
    elif n == 27:
        align_top(p)
    elif n == 31:   # Shift Up
        up_arrow(p)
    elif n == 32:
        p = flip(picture(31))
    elif n == 33:
        p = rot90(rot90(rot90(picture(31))))
    elif n == 34:
        p = rot90(picture(31))
    elif n == 35:   # Rests, Calculate
        sheet(p)
        p.box(2, 4, 7, 11, K, LB)
        p.fill(8, 4, 13, 11, LG)
        for x in range(8, 14, 2):
            p.line(x, 11, x + 3, 4, G)
    elif n == 36:   # Rests, Indicate
        sheet(p)
        p.fill(2, 4, 13, 11, LG)
        p.line(8, 2, 8, 14, R)
        p.line(2, 8, 14, 8, R)
    elif n == 37:   # spare: grid
        p.box(1, 1, 14, 14, K, W)
        lines_on(p, 1, 14, (5, 10), K)
    elif n == 38:   # Scale
        magnifier(p)
        p.box(4, 4, 8, 8, R)
    elif n == 39:   # Zoom
        magnifier(p)
        p.line(4, 6, 8, 6, K)
        p.line(6, 4, 6, 8, K)
    elif n == 40:   # Previous Scale
        magnifier(p)
        p.text(3, 4, ["..#..", ".#...", "#####", ".#...", "..#.."], B)
    elif n == 41:   # Show All
        magnifier(p)
        p.box(4, 4, 8, 8, K)
        p.fill(5, 5, 7, 7, LB)
    elif n == 42:   # Scale Factoring
        magnifier(p)
        p.line(4, 4, 8, 8, K)
        p.line(8, 4, 4, 8, K)
    elif n == 43:   # Cascade
        p.box(1, 1, 9, 8, K, W)
        p.fill(2, 2, 8, 2, B)
        p.box(4, 4, 12, 11, K, W)
        p.fill(5, 5, 11, 5, B)
        p.box(7, 7, 15, 14, K, W)
        p.fill(8, 8, 14, 8, B)
    elif n == 44:   # Tile Horizontally
        p.box(1, 1, 14, 7, K, W)
        p.fill(2, 2, 13, 2, B)
        p.box(1, 8, 14, 14, K, W)
        p.fill(2, 9, 13, 9, B)
    elif n == 45:   # Tile Vertically
        p.box(1, 1, 7, 14, K, W)
        p.fill(2, 2, 6, 2, B)
        p.box(8, 1, 14, 14, K, W)
        p.fill(9, 2, 13, 2, B)
    elif n == 46:   # web page
        p.circle(7.5, 7.5, 6.5, B, LB)
        p.line(1, 7, 14, 7, B)
        p.line(7, 1, 7, 14, B)
        p.circle(7.5, 7.5, 3, GR)
    elif n == 47:   # Tip of the Day
        p.circle(7.5, 6, 4.5, K, Y)
        p.box(6, 10, 9, 14, K, LG)
        p.line(7, 12, 8, 12, K)
    return p


def align_variants():
    top = Pic()
    align_top(top)
    return {27: top, 28: flip(top), 29: rot90(rot90(rot90(mirror(top)))), 30: rot90(mirror(top))}


_align = align_variants()


def menu_picture(n):
    if n in _align:
        return _align[n]
    return picture(n)


def toolbar_only(name):
    p = Pic()
    if name == 'axes':      # Shift Along Axes
        p.line(8, 1, 8, 14, K)
        p.line(1, 8, 14, 8, K)
        p.text(6, 1, ["..#..", ".###."], K)
        p.text(12, 6, ["#..", "##.", "###", "##.", "#.."], K)
        p.text(6, 13, [".###.", "..#.."], K)
        p.text(1, 6, ["..#", ".##", "###", ".##", "..#"], K)
    elif name == 'list':    # opened plans list
        p.box(1, 2, 14, 13, K, W)
        lines_on(p, 3, 12, (5, 8, 11), B)
    elif name == 'rests':   # Show Rests
        sheet(p)
        p.box(2, 4, 8, 11, K, LB)
        p.fill(9, 4, 13, 11, LG)
    elif name == 'route':   # Show Route
        sheet(p)
        p.line(8, 3, 8, 12, B)
        p.line(1, 7, 8, 7, B)
        p.line(8, 9, 14, 9, B)
    return p


# The menu picture of each toolbar command; names are toolbar-only pictures.
TOOLBAR_PICTURES = {
    128: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14],
    143: [19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 'axes'],
    190: [38, 39, 40, 41, 42, 'list', 'rests', 'route'],
}


def get(n):
    return toolbar_only(n) if isinstance(n, str) else menu_picture(n)


def write_png(path, pics, height=16):
    width = 16 * len(pics)
    raw = b''
    for y in range(height):
        row = b'\x00'
        for p in pics:
            for x in range(16):
                row += bytes(p.p[y][x])
        raw += row
    def chunk(tag, data):
        c = struct.pack('>I', len(data)) + tag + data
        return c + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)
    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)


if __name__ == '__main__':
    write_png('resources/icons/menu2914.png', [menu_picture(n) for n in range(48)])
    for bar, pictures in TOOLBAR_PICTURES.items():
        write_png('app/pictures/toolbar%d.png' % bar, [get(n) for n in pictures],
                  15 if bar == 190 else 16)
