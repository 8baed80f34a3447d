"""Reads a retouch project as an outside program would, and prints what it holds as JSON.

    read_project.py PROJECT
"""

import json
import struct
import sys

import olefile


class Reader:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def take(self, size):
        if self.at + size > len(self.data):
            raise ValueError(f"short at {self.at}")
        chunk = self.data[self.at:self.at + size]
        self.at += size
        return chunk

    def number(self, form):
        return struct.unpack("<" + form, self.take(struct.calcsize(form)))[0]

    def text(self):
        size = self.number("B")
        if size == 0xFF:
            size = self.number("H")
            if size == 0xFFFF:
                size = self.number("I")
        return self.take(size).decode("utf-8")


def read_object(reader, name):
    record = {"class": name, "rect": [reader.number("i") for _ in range(4)]}
    if name in ("CObjLine", "CObjRect", "CObjCircle"):
        record["shape"] = struct.unpack("<hhhhIhhIhh", reader.take(24))
    elif name == "CObjText":
        record["text"] = reader.text()
        record["font"] = reader.take(32).split(b"\0")[0].decode("utf-8")
        reader.take(1 + 1)
        record["size"] = [reader.number("h"), reader.number("h")]
        reader.take(1 + 1 + 2 + 4 + 16)
        record["texture"] = reader.text()
        reader.take(2 + 1 + 4 + 2 * 4 + 1 + 4 + 2 * 3 + 2 + 2)
        record["background"] = reader.number("h")
        reader.take(2 + 4 + 24)
        record["tail"] = [reader.number("i"), reader.number("i")]
    return record


def read_list(reader, classes):
    count = reader.number("H")
    if count == 0xFFFF:
        count = reader.number("I")
    objects = []
    for _ in range(count):
        tag = reader.number("H")
        if tag == 0xFFFF:
            schema = reader.number("H")
            name = reader.take(reader.number("H")).decode("ascii")
            assert schema == 0
            classes["count"] += 1
            classes[classes["count"]] = name
            form = "full"
        else:
            assert tag & 0x8000, hex(tag)
            name = classes[tag & 0x7FFF]
            form = "short"
        classes["count"] += 1
        record = read_object(reader, name)
        record["tag"] = form
        objects.append(record)
    return objects


def main():
    ole = olefile.OleFileIO(sys.argv[1])
    contents = ole.openstream("Contents").read()
    icon = ole.openstream("IconData").read()
    reader = Reader(contents)
    result = {"signature": reader.take(48).decode("ascii"), "icon": len(icon),
              "icon_head": list(struct.unpack("<2sIHHIIiiHHIIiiII", icon[:54]))}
    result["icon_head"][0] = result["icon_head"][0].decode("ascii")
    result["page"] = [reader.number("i"), reader.number("i")]
    result["background"] = reader.number("i")
    reader.take(4 + 16)
    frames = []
    classes = {"count": 0}
    for _ in range(reader.number("i")):
        frame = {"rect": [reader.number("i") for _ in range(4)], "shape": reader.number("h")}
        reader.take(24)
        frame["path"] = reader.text()
        frame["photo"] = [reader.number("i"), reader.number("i"), reader.number("I")]
        reader.take(frame["photo"][2])
        frame["objects"] = read_list(reader, classes)
        frames.append(frame)
    result["frames"] = frames
    result["left"] = len(contents) - reader.at
    print(json.dumps(result))


main()
