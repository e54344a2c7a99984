#!/usr/bin/python3
"""Makes every committed picture, icon and click-area header of the three savers and the player.

    /usr/bin/python3 tools/pictures/generate.py [group ...]

Groups: calderra, sunmere, icons, player, panels, headers, sheet (default: all of them, in that order).
The contact sheet of every picture goes to build/pictures/contact-sheet.png.
"""
import os
import sys
import time
from multiprocessing import Pool

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import output  # noqa: E402


def calderra_photo(number):
    import landscapes
    t = time.time()
    img = landscapes.make(number)
    output.save_jpeg(img, f"photosaver/Calderra/photo{number}.jpg", progressive=False, quality=86)
    return number, time.time() - t


def calderra():
    with Pool(min(6, os.cpu_count() or 1)) as pool:
        for number, seconds in pool.imap_unordered(calderra_photo, range(110, 122)):
            print(f"Calderra photo {number}: {seconds:.0f} s", flush=True)


def sunmere():
    import ornaments
    ornaments.make_all()


def icons():
    import emblems
    emblems.make_icons()


def player():
    import player as p
    p.make_icon()
    p.make_pictures()


def panels():
    import emblems
    import panels as p
    emblems.make_logos()
    p.make_all()


def headers():
    import data
    data.write_headers()


def sheet():
    import contact
    print("contact sheet:", contact.make())


GROUPS = {"calderra": calderra, "sunmere": sunmere, "icons": icons, "player": player, "panels": panels,
          "headers": headers, "sheet": sheet}


def main(argv):
    names = argv or list(GROUPS)
    for name in names:
        if name not in GROUPS:
            sys.exit(f"unknown group {name}; groups: {' '.join(GROUPS)}")
    for name in names:
        GROUPS[name]()


if __name__ == "__main__":
    main(sys.argv[1:])
