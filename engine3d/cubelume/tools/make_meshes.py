#!/usr/bin/env python3
"""Writes the engine's shapes as LightWave objects (LWO2) into ../resources/meshes/, or into the folder given.

Every shape is centred on the origin and faces -z, the side that the camera sees. Polygons are convex and run
clockwise seen from outside. Faces of different directions do not share points, so that smooth normals stay flat
on each face. The surface names of TAGS come in the order in which the engine picks surfaces by index.
"""

import pathlib
import struct
import sys

OUT = pathlib.Path(__file__).resolve().parent.parent / "resources" / "meshes"


class Shape:
    def __init__(self, surfaces):
        self.surfaces = surfaces  # [(name, (r, g, b))]
        self.points = []
        self.polygons = []  # [(indices, surface index)]

    def point(self, p):
        self.points.append(tuple(float(c) for c in p))
        return len(self.points) - 1

    def face(self, corners, surface, outward):
        """Adds a convex polygon, turned so that its normal points along `outward`."""
        normal = face_normal(corners)
        if dot(normal, outward) < 0:
            corners = list(reversed(corners))
        indices = [self.point(c) for c in corners]
        self.polygons.append((indices, [name for name, _ in self.surfaces].index(surface)))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def face_normal(corners):
    # As the reader computes it: (P1 - P0) x (P2 - P1).
    return cross(sub(corners[1], corners[0]), sub(corners[2], corners[1]))


def rectangle(x0, y0, x1, y1, z):
    return [(x0, y1, z), (x1, y1, z), (x1, y0, z), (x0, y0, z)]


FRONT = (0, 0, -1)
BACK = (0, 0, 1)


def ring(shape, x0, y0, x1, y1, width, z, surface, outward=FRONT):
    """A frame of bands `width` wide just inside the rectangle."""
    shape.face(rectangle(x0, y1 - width, x1, y1, z), surface, outward)
    shape.face(rectangle(x0, y0, x1, y0 + width, z), surface, outward)
    shape.face(rectangle(x0, y0 + width, x0 + width, y1 - width, z), surface, outward)
    shape.face(rectangle(x1 - width, y0 + width, x1, y1 - width, z), surface, outward)


def slab_sides(shape, x0, y0, x1, y1, z0, z1, surface):
    shape.face([(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)], surface, (0, 1, 0))
    shape.face([(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)], surface, (0, -1, 0))
    shape.face([(x0, y0, z0), (x0, y1, z0), (x0, y1, z1), (x0, y0, z1)], surface, (-1, 0, 0))
    shape.face([(x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1)], surface, (1, 0, 0))


BLUE = (0.192, 0.4, 0.784)


def sheet():
    """A page: a slab 12 x 18, 0.1 deep, with a rim that takes the group's colour around a grey face."""
    shape = Shape([("blue", BLUE), ("panel", (0.784, 0.784, 0.784))])
    rim = 0.25
    ring(shape, -6, -9, 6, 9, rim, 0, "blue")
    shape.face(rectangle(-6 + rim, -9 + rim, 6 - rim, 9 - rim, 0), "panel", FRONT)
    shape.face(rectangle(-6, -9, 6, 9, 0.1), "blue", BACK)
    slab_sides(shape, -6, -9, 6, 9, 0, 0.1, "blue")
    return shape


def bundle():
    """A pile of pages 0.3 deep, seen mostly on its edge."""
    shape = Shape([("blue", BLUE), ("panel", (0.502, 0.502, 0.502)), ("white", (1, 1, 1))])
    rim = 0.25
    ring(shape, -6, -9, 6, 9, rim, 0, "blue")
    shape.face(rectangle(-6 + rim, -9 + rim, 6 - rim, 9 - rim, 0), "panel", FRONT)
    shape.face(rectangle(-6, -9, 6, 9, 0.3), "white", BACK)
    slab_sides(shape, -6, -9, 6, 9, 0, 0.3, "blue")
    return shape


def tag(side):
    """A bar 17.3 high and 0.5 wide that leans from the sheet's edge outward and 0.5 back."""
    shape = Shape([("blue", BLUE)])
    half = 17.3 / 2
    inner, outer = 6 * side, 6.5 * side
    thickness = 0.05
    # The bar's front faces outward and towards the camera; its back lies `thickness` behind it, so that the whole
    # bar stays outside the sheet.
    front_normal = (side, 0, -1)
    back_offset = (0, 0, thickness)

    def moved(p, offset):
        return tuple(a + b for a, b in zip(p, offset))

    front = [(inner, half, 0), (outer, half, 0.5), (outer, -half, 0.5), (inner, -half, 0)]
    back = [moved(p, back_offset) for p in front]
    shape.face(front, "blue", front_normal)
    shape.face(back, "blue", tuple(-c for c in front_normal))
    for a, b, outward in ((0, 1, (0, 1, 0)), (3, 2, (0, -1, 0)), (1, 2, (side, 0, 1)), (0, 3, (-side, 0, -1))):
        shape.face([front[a], front[b], back[b], back[a]], "blue", outward)
    return shape


def frame():
    """A thumbnail's frame: a square 1.4 wide with a border 0.03 wide around the picture's ground."""
    shape = Shape([("frameblue", (0.38, 0.506, 0.714)), ("photo", (1, 1, 1))])
    z = -0.035
    ring(shape, -0.7, -0.7, 0.7, 0.7, 0.03, z, "frameblue")
    shape.face(rectangle(-0.67, -0.67, 0.67, 0.67, z), "photo", FRONT)
    return shape


MANILA = (0.839, 0.82, 0.565)


def folder(panel_bottom, panel_top):
    """A manila folder with a tab; the panel spans the given share of the height and carries the picture."""
    shape = Shape([("FUCHI", (0.38, 0.506, 0.714)), ("SUBPHOTO", (1, 1, 1)), ("folda_panel", MANILA),
                   ("folderPanel_Top", MANILA), ("photo", (0, 0, 0))])
    border = 0.03
    inner = 0.7 - border
    y0 = -0.7 + 1.4 * panel_bottom
    y1 = -0.7 + 1.4 * panel_top
    ring(shape, -0.7, -0.7, 0.7, 0.7, border, -0.02, "FUCHI")
    shape.face(rectangle(-inner, -inner, inner, inner, -0.005), "photo", FRONT)
    # A sheet of paper that sticks out of the folder.
    shape.face(rectangle(-inner + 0.12, y1 - 0.25, inner - 0.16, min(y1 + 0.04, inner), -0.03), "SUBPHOTO", FRONT)
    # The folder's back with its tab, then its front panel.
    tab_top = min(y1 + 0.07, inner)
    shape.face([(-inner + 0.06, tab_top, -0.035), (-0.2, tab_top, -0.035), (-0.1, y1 - 0.02, -0.035),
                (-inner + 0.06, y1 - 0.02, -0.035)], "folderPanel_Top", FRONT)
    shape.face([(-inner + 0.04, y1 - 0.02, -0.035), (inner - 0.04, y1 - 0.02, -0.035),
                (inner - 0.04, y1 - 0.1, -0.035)], "folderPanel_Top", FRONT)
    shape.face(rectangle(-inner + 0.04, y0, inner - 0.04, y1 - 0.1, -0.045), "folda_panel", FRONT)
    shape.face([(-inner + 0.04, y1 - 0.1, -0.045), (inner - 0.04, y1 - 0.1, -0.045),
                (inner - 0.04, y1 - 0.02, -0.04)], "folda_panel", FRONT)
    return shape


def chunk(name, data):
    body = name.encode() + struct.pack(">I", len(data)) + data
    return body + (b"\0" if len(data) % 2 else b"")


def string(text):
    data = text.encode() + b"\0"
    return data + (b"\0" if len(data) % 2 else b"")


def write(shape, path):
    tags = b"".join(string(name) for name, _ in shape.surfaces)
    layer = struct.pack(">HH3f", 0, 0, 0, 0, 0) + string("")
    points = b"".join(struct.pack(">3f", *p) for p in shape.points)
    xs, ys, zs = zip(*shape.points)
    box = struct.pack(">6f", min(xs), min(ys), min(zs), max(xs), max(ys), max(zs))
    polygons = b"FACE" + b"".join(struct.pack(">H", len(ix)) + struct.pack(f">{len(ix)}H", *ix)
                                  for ix, _ in shape.polygons)
    ptags = b"SURF" + b"".join(struct.pack(">HH", n, s) for n, (_, s) in enumerate(shape.polygons))
    surfaces = b""
    for name, colour in shape.surfaces:
        colr = b"COLR" + struct.pack(">H", 14) + struct.pack(">3fH", *colour, 0)
        diff = b"DIFF" + struct.pack(">H", 6) + struct.pack(">fH", 1.0, 0)
        side = b"SIDE" + struct.pack(">H", 2) + struct.pack(">H", 1)
        surfaces += chunk("SURF", string(name) + string("") + colr + diff + side)
    body = b"LWO2" + chunk("TAGS", tags) + chunk("LAYR", layer) + chunk("PNTS", points) + chunk("BBOX", box) + \
        chunk("POLS", polygons) + chunk("PTAG", ptags) + surfaces
    path.write_bytes(b"FORM" + struct.pack(">I", len(body)) + body)


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else OUT
    out.mkdir(parents=True, exist_ok=True)
    shapes = {172: frame(), 210: tag(-1), 211: tag(1), 213: folder(0.13, 0.93), 221: sheet(), 222: bundle(),
              289: folder(0.1, 0.9)}
    for number, shape in shapes.items():
        write(shape, out / f"{number}.lwo")


if __name__ == "__main__":
    main()
