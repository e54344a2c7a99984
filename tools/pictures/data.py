"""The click areas over the dialog pictures and the web addresses of each build.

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

# The player's about box: six cards in two rows of three under a title strip.
PLAYER_LINKS_SIZE = (486, 313)
PLAYER_LINKS_AREAS = {
    "UpperLeft": (8, 46, 150, 125),
    "UpperMiddle": (168, 46, 150, 125),
    "UpperRight": (328, 46, 150, 125),
    "LowerLeft": (8, 180, 150, 125),
    "LowerMiddle": (168, 180, 150, 125),
    "LowerRight": (328, 180, 150, 125),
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

MIRANDEL_ADDRESSES = {  # the player is English: it shares the English pages with Calderra
    "MakerHome": CALDERRA_ADDRESSES["MakerHome"],
    "BarLogo": CALDERRA_ADDRESSES["TipsBanner"],
    "BookProject": f"{_EN}/books/light-and-land/",
    "Gallery1": CALDERRA_ADDRESSES["InfoPicture"],
    "Gallery2": CALDERRA_ADDRESSES["TipsLowerLeft"],
    "OtherProgram": f"{_EN}/software/tessara/",
    "Gallery3": CALDERRA_ADDRESSES["TipsLowerRight"],
    "Gallery4": f"{_EN}/gallery/morning-mist/",
    "Donation": f"{_EN}/donate/",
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
    "TipsBanner": "Tips, the program banner at the top",
    "TipsLowerLeft": "Tips, lower left",
    "TipsLowerMiddle": "Tips, lower middle",
    "TipsLowerRight": "Tips, lower right",
    "BarLogo": "the control bar's logo: the player's own page",
    "BookProject": "Links, upper left: the maker's book project",
    "Gallery1": "Links, upper middle: a photo gallery",
    "Gallery2": "Links, upper right: a second photo gallery",
    "OtherProgram": "Links, lower left: another program of the maker",
    "Gallery3": "Links, lower middle: a third photo gallery",
    "Gallery4": "Links, lower right: a fourth photo gallery",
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

PLAYER_AREA_NOTES = {
    "UpperLeft": "upper row, left: the book project",
    "UpperMiddle": "upper row, middle: the first photo gallery",
    "UpperRight": "upper row, right: the second photo gallery",
    "LowerLeft": "lower row, left: another program",
    "LowerMiddle": "lower row, middle: the third photo gallery",
    "LowerRight": "lower row, right: the fourth photo gallery",
}

GENERATED = "// Written by tools/pictures/generate.py headers; change the tables there, not here.\n"


def areas_header(title, namespace, areas, include, size, notes=AREA_NOTES):
    lines = ["#pragma once", f"// {title}", GENERATED.rstrip(), f'#include "{include}"', "",
             f"namespace {namespace} {{", "",
             "// the picture that the areas lie on",
             f"inline constexpr int PictureWidth = {size[0]};",
             f"inline constexpr int PictureHeight = {size[1]};", ""]
    for name, (x, y, w, h) in areas.items():
        lines.append(f"// {notes[name]}")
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
    write("player/data/LinksAreas.h", areas_header(
        "Click areas over the Links picture of the player's about box (links.jpg, 486 x 313).",
        "PlayerLinksAreas", PLAYER_LINKS_AREAS, "../../framework/pictures/PictureArea.h", PLAYER_LINKS_SIZE,
        PLAYER_AREA_NOTES))
    write("player/data/Addresses.h", addresses_header(
        "Web addresses of Mirandel's control bar logo and about box, by link role.", MIRANDEL_ADDRESSES))
