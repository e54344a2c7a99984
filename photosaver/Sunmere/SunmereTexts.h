/*
 * Supplies one build's German settings-dialog texts as constexpr data: page and group captions,
 * button labels, the transition names, the about-text lines and the about-text lines on which the
 * two name labels are laid.
 */
#pragma once
// The settings dialog's texts of the Sunmere build (German).
#include "../dialog/DialogTexts.h"

namespace SunmereData {

inline constexpr std::string_view AboutLines[] = {
    "",
    "N a m e",
    "Sunmere! Screensaver",
    "",
    "V e r s i o n",
    "1.00",
    "",
    "S t a t u s",
    "Freeware",
    "",
    "I n f o s",
    "sunmere.orvanto.example",
    "",
    "C o d i n g ,   D e s i g n",
    "Orvanto",
    "",
    "C o p y r i g h t",
    "© 2003 Orvanto",
};

// The designated initializers must follow the member order of TDialogTexts. Effects has exactly
// EffectCount (25) entries, so each stored Effect value indexes its own name. NameLabels {14} and
// {17} put the further site's label and the maker's label on those lines of AboutLines.
inline constexpr photosaver::TDialogTexts Texts{
    .Options = "Einstellungen",
    .Transition = " Effekt  ",
    .Info = " Info  ",
    .Links = "Links",
    .About = "About",
    .Tips = "Tipps",
    .Donate = "Spende...",
    .Ok = "OK",
    .Cancel = "Abbrechen",
    .MakerName = "Orvanto",
    .Effects = {
        "Box - außen nach innen",
        "Box - innen nach außen",
        "Kreis - außen nach innen",
        "Kreis - innen nach außen",
        "Aufrollen - unten nach oben",
        "Aufrollen - oben nach unten",
        "Aufrollen - links nach rechts",
        "Aufrollen - rechts nach links",
        "Streifen - vertikal",
        "Streifen - horizontal",
        "Schachbrett - horizontal",
        "Schachbrett - vertikal",
        "Auflösen",
        "Aufrollen - beidseitig von außen nach innen",
        "Aufrollen - beidseitig von innen nach außen",
        "Zuklappen",
        "Aufklappen",
        "Aufrollen - rechts oben nach links unten",
        "Aufrollen - rechts unten nach links oben",
        "Aufrollen - links oben nach rechts unten",
        "Aufrollen - links unten nach rechts oben",
        "Jalousie - horizontal",
        "Jalousie - vertikal",
        "Überblenden",
        "Zufall (alle Effekte)",
    },
    .AboutLines = AboutLines,
    .NameLabels = {{{14}, {17}}},
};

} // namespace SunmereData
