"""The click areas over the Links and Tips pictures and the web addresses of each build.

The pictures are drawn from these tables and the headers that the dialogs compile are
written from them, so a banner and its click area cannot drift apart.
"""
import output

# Areas as (left, top, width, height) in picture pixels, by role.
LINKS_SIZE = (486, 313)
LINKS_AREAS = {
    "Banner1": (8, 8, 310, 52),
    "Banner2": (8, 68, 310, 52),
    "Banner3": (8, 128, 310, 52),
    "Banner4": (8, 188, 310, 52),
    "TextLine1": (8, 251, 310, 22),
    "TextLine2": (8, 279, 310, 22),
    "TallPanel": (328, 8, 150, 297),
}

TIPS_SIZE = (486, 313)
TIPS_AREAS = {  # the German Tips picture of Sunmere and Brenlow
    "Banner": (8, 8, 470, 118),
    "LowerLeft": (8, 136, 150, 169),
    "LowerMiddle": (168, 136, 150, 169),
    "LowerRight": (328, 136, 150, 169),
}
CALDERRA_TIPS_AREAS = {  # Calderra's English Tips picture: each lower area is half the width
    "Banner": (8, 8, 470, 118),
    "LowerLeft": (0, 134, 243, 179),
    "LowerRight": (243, 134, 243, 179),
}

# Web addresses by link role. The maker is fictional: every address lies under the
# reserved domain orvanto.example.
_DE = "https://www.orvanto.example"
_EN = "https://en.orvanto.example"
_FREEWARE = "https://freeware.orvanto.example"
SHARED = {
    "SiteA": f"{_FREEWARE}/",
    "SiteB": "https://galerie.orvanto.example/",
    "SiteC": "https://forum.orvanto.example/",
}
PHOTO_SAVER_SHARED = {
    "MoreScreenSavers": f"{_FREEWARE}/bildschirmschoner/",
    "MoreFreePrograms": f"{_FREEWARE}/programme/",
    "Donation": f"{_DE}/spende/",
}
GERMAN_TIPS = {
    "TipsBanner": f"{_DE}/programme/mirandel/",
    "TipsLowerLeft": f"{_DE}/programme/tessara/",
    "TipsLowerMiddle": f"{_DE}/programme/wolkenuhr/",
    "TipsLowerRight": f"{_DE}/programme/lumen/",
}
SUNMERE_ADDRESSES = {
    "MakerHome": f"{_DE}/",
    "FurtherSite": "https://studio.orvanto.example/",
    "InfoPicture": "https://sunmere.orvanto.example/",
    **SHARED, **PHOTO_SAVER_SHARED, **GERMAN_TIPS,
}
CALDERRA_ADDRESSES = {
    "MakerHome": f"{_EN}/",
    "FurtherSite": f"{_EN}/",
    "InfoPicture": f"{_EN}/gallery/calderra/",
    **SHARED, **PHOTO_SAVER_SHARED,
    "TipsBanner": f"{_EN}/software/mirandel/",
    "TipsLowerLeft": f"{_EN}/gallery/northern-lakes/",
    "TipsLowerRight": f"{_EN}/gallery/desert-light/",
}
BRENLOW_ADDRESSES = {
    "MakerHome": SUNMERE_ADDRESSES["MakerHome"],
    **SHARED,
    "MoreScreenSavers": f"{_FREEWARE}/bildschirmschoner/neu/",
    "MoreFreePrograms": f"{_FREEWARE}/programme/neu/",
    "Donation": f"{_DE}/spende/brenlow/",
    **GERMAN_TIPS,
}

# The player's control bar: its logo opens the player's page.
PLAYER_ADDRESSES = {
    "PlayerPage": f"{_EN}/software/mirandel/",
}

# The address that Sunmere's info picture prints.
SUNMERE_INFO_ADDRESS = SUNMERE_ADDRESSES["InfoPicture"].split("//")[1].rstrip("/")

ROLE_NOTES = {
    "MakerHome": "the maker's home page",
    "FurtherSite": "a further web site of the maker (the second name label)",
    "InfoPicture": "behind the info picture on the first page",
    "SiteA": "Links, first banner",
    "SiteB": "Links, third banner and the tall panel",
    "SiteC": "Links, fourth banner",
    "MoreScreenSavers": "Links, first text line: more screen savers",
    "MoreFreePrograms": "Links, second text line: more free programs",
    "Donation": "the donation button",
    "PlayerPage": "the player's page, opened by the control bar's logo",
    "TipsBanner": "Tips, the program banner at the top",
    "TipsLowerLeft": "Tips, lower left",
    "TipsLowerMiddle": "Tips, lower middle",
    "TipsLowerRight": "Tips, lower right",
}

AREA_NOTES = {
    "Banner1": "first banner of the left column",
    "Banner2": "second banner",
    "Banner3": "third banner",
    "Banner4": "fourth banner",
    "TextLine1": "first text line under the banners (more screen savers)",
    "TextLine2": "second text line (more free programs)",
    "TallPanel": "the tall panel on the right",
    "Banner": "the wide program banner at the top",
    "LowerLeft": "lower left tip",
    "LowerMiddle": "lower middle tip",
    "LowerRight": "lower right tip",
}

GENERATED = "// Written by tools/pictures/generate.py headers; change the tables there, not here.\n"


def areas_header(title, namespace, areas, include, size):
    lines = ["#pragma once", f"// {title}", GENERATED.rstrip(), f'#include "{include}"', "",
             f"namespace {namespace} {{", "",
             "// the picture that the areas lie on",
             f"inline constexpr int PictureWidth = {size[0]};",
             f"inline constexpr int PictureHeight = {size[1]};", ""]
    for name, (x, y, w, h) in areas.items():
        lines.append(f"// {AREA_NOTES[name]}")
        lines.append(f"inline constexpr TPictureArea {name}{{{x}, {y}, {w}, {h}}};")
    lines += ["", f"}} // namespace {namespace}", ""]
    return "\n".join(lines)


def addresses_header(title, addresses):
    lines = ["#pragma once", f"// {title}", GENERATED.rstrip(), "", "namespace Addresses {", ""]
    for name, url in addresses.items():
        lines.append(f"// {ROLE_NOTES[name]}")
        lines.append(f'inline constexpr const char* {name} = "{url}";')
    lines += ["", "} // namespace Addresses", ""]
    return "\n".join(lines)


PICTURE_AREA = """#pragma once
// A click area over a dialog picture, in the picture's own pixels.
""" + GENERATED + """
struct TPictureArea {
  int Left, Top, Width, Height;
  constexpr int Right() const { return Left + Width; }
  constexpr int Bottom() const { return Top + Height; }
};
"""


def write(rel, text):
    with open(output.path(rel), "w", newline="\n") as f:
        f.write(text)
    print("wrote", rel)


def write_headers():
    write("framework/pictures/PictureArea.h", PICTURE_AREA)
    write("framework/pictures/LinksAreas.h", areas_header(
        "Click areas over the Links picture (links.jpg, 486 x 313), shared by every saver.",
        "LinksAreas", LINKS_AREAS, "PictureArea.h", LINKS_SIZE))
    write("framework/pictures/TipsAreas.h", areas_header(
        "Click areas over the German Tips picture (tips.jpg, 486 x 313) of Sunmere and Brenlow.",
        "TipsAreas", TIPS_AREAS, "PictureArea.h", TIPS_SIZE))
    write("photosaver/Calderra/TipsAreas.h", areas_header(
        "Click areas over Calderra's Tips picture (tips.jpg, 486 x 313); the lower middle has none.",
        "TipsAreas", CALDERRA_TIPS_AREAS, "../../framework/pictures/PictureArea.h", TIPS_SIZE))
    write("photosaver/Sunmere/Addresses.h", addresses_header(
        "Web addresses of the Sunmere build, by link role.", SUNMERE_ADDRESSES))
    write("photosaver/Calderra/Addresses.h", addresses_header(
        "Web addresses of the Calderra build, by link role.", CALDERRA_ADDRESSES))
    write("linesaver/data/Addresses.h", addresses_header(
        "Web addresses of Brenlow's links dialog, by link role.", BRENLOW_ADDRESSES))
    write("player/data/Addresses.h", addresses_header(
        "Web addresses of the player, by link role.", PLAYER_ADDRESSES))
