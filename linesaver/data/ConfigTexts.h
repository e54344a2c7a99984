#pragma once
// The links dialog's texts: captions, the about text and the award line.
#include <string_view>

namespace ConfigTexts {

inline constexpr std::string_view Caption = "Brenlow";
inline constexpr std::string_view Links = "Links";
inline constexpr std::string_view About = "About";
inline constexpr std::string_view Awards = "Awards";
inline constexpr std::string_view Tips = "Tipps";
inline constexpr std::string_view Donate = "Donate...";
inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view MakerName = "Orvanto";

inline constexpr std::string_view AboutLines[] = {
    "N a m e",
    "Brenlow",
    "",
    "V e r s i o n",
    "8.00 (build 3107)",
    "",
    "R e l e a s e",
    "22 October 2007",
    "",
    "T y p e",
    "Freeware",
    "",
    "G r a f i k",
    "Orvanto",
    "",
    "C o d i n g ,   D e s i g n",
    "Orvanto",
    "",
    "C o p y r i g h t",
    "© 2001 - 2007 Orvanto",
};
// The lines that show the maker's name, under the two name labels.
inline constexpr int NameLines[] = {13, 16};

inline constexpr std::string_view AwardLine = "Freeware-Kompass, 14 November 2007: TOP Freeware, five stars";

} // namespace ConfigTexts
