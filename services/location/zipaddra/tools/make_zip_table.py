#!/usr/bin/env python3
"""Turns a dictionary of seven-digit postal codes into the table that Zipaddra reads.

Each line of the dictionary is "code #CNS address [address ...]", the address being prefecture, city and town in
one string. The table holds one line "code<TAB>prefecture<TAB>city<TAB>town" per code, sorted by code, in UTF-8,
after the header line "ZIPADDRA 1".

The city is told from the town by the dictionary's own city rows: a code ending in 0000 names the cities that it
covers without a town. Cities that have no such row end at their first 市, 区, 町 or 村.
"""

import sys

PREFECTURE_ENDS = "都道府県"
CITY_ENDS = "市区町村"


def split_prefecture(address):
    # 東京都, 北海道, 京都府, 神奈川県: the prefecture ends at the third or fourth character.
    for end in (2, 3):
        if end < len(address) and address[end] in PREFECTURE_ENDS:
            return address[: end + 1], address[end + 1 :]
    return "", address


def split_city(rest, cities):
    for end in range(len(rest), 0, -1):
        if rest[:end] in cities:
            return rest[:end], rest[end:]
    for i, char in enumerate(rest):
        if i > 0 and char in CITY_ENDS:
            return rest[: i + 1], rest[i + 1 :]
    return rest, ""


def main(source, target):
    entries = []
    with open(source, encoding="utf-8") as lines:
        for line in lines:
            parts = line.split()
            if len(parts) < 3 or parts[1] != "#CNS" or not parts[0].isdigit():
                continue
            entries.append((int(parts[0]), parts[2:]))

    cities = {}
    for code, addresses in entries:
        if code % 10000 == 0:
            for address in addresses:
                prefecture, rest = split_prefecture(address)
                if prefecture and rest:
                    cities.setdefault(prefecture, set()).add(rest)

    rows = {}
    for code, addresses in entries:
        prefecture, rest = split_prefecture(addresses[0])
        city, town = split_city(rest, cities.get(prefecture, set()))
        rows.setdefault(code, (prefecture, city, town))

    with open(target, "w", encoding="utf-8", newline="\n") as out:
        out.write("ZIPADDRA 1\n")
        for code in sorted(rows):
            out.write("%07d\t%s\t%s\t%s\n" % ((code,) + rows[code]))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
