/*
 * Holds the dialog texts of the Calderra build as constants: the about lines and one TDialogTexts
 * value that points at them. The designated initialisers must follow the field order of
 * TDialogTexts. The effect names are listed in the order the dialog shows them.
 */
#pragma once
// The settings dialog's texts of the Calderra build (English).
#include "../dialog/DialogTexts.h"

namespace CalderraData {

// Twenty lines; entries 13 and 16 are the two that NameLabels refers to.
inline constexpr std::string_view AboutLines[] = {
    "N a m e",
    "Orvanto - Calderra",
    "",
    "V e r s i o n",
    "2.00 (build 2614)",
    "",
    "R e l e a s e",
    "14 March 2006",
    "",
    "S t a t u s",
    "Freeware",
    "",
    "F o t o s",
    "Orvanto",
    "",
    "C o d i n g ,   D e s i g n",
    "Orvanto",
    "",
    "C o p y r i g h t",
    "© 2004 - 2006 Orvanto",
};

// Effects holds twenty-five names, ending with Fade and then Random, and NameLabels picks entries
// 13 and 16 of AboutLines.
inline constexpr photosaver::TDialogTexts Texts{
    .Options = "Options",
    .Transition = " Transition  ",
    .Info = " Info  ",
    .Links = "Links",
    .About = "About",
    .Tips = "Tips",
    .Donate = "Donate...",
    .Ok = "OK",
    .Cancel = "Cancel",
    .MakerName = "Orvanto",
    .Effects = {
        "Box in",
        "Box out",
        "Circle in",
        "Circle out",
        "Wipe up",
        "Wipe down",
        "Wipe right",
        "Wipe left",
        "Vertical blinds",
        "Horizontal blinds",
        "Checkerboard across",
        "Checkerboard down",
        "Random dissolve",
        "Split vertical in",
        "Split vertical out",
        "Split horizontal in",
        "Split horizontal out",
        "Strips left down",
        "Strips left up",
        "Strips right down",
        "Strips right up",
        "Random bars horizontal",
        "Random bars vertical",
        "Fade",
        "Random",
    },
    .AboutLines = AboutLines,
    .NameLabels = {{{13}, {16}}},
};

} // namespace CalderraData
