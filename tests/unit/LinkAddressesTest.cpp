// The web addresses of the builds: every build's header names its roles in one
// namespace, so they are read here as text and compared role by role.
#include <map>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "PictureFiles.h"

namespace {

using Addresses = std::map<std::string, std::string>;

// Only lines of exactly the form inline constexpr const char* Name = "value"; are taken, mapping
// the role name to its address. Any other text is skipped, and a repeated name keeps its last
// value.
Addresses ReadAddresses(const char* path) {
  const auto bytes = picture_files::ReadFile(path);
  const std::string text(bytes.begin(), bytes.end());
  const std::regex line(R"re(inline constexpr const char\* (\w+) = "([^"]*)";)re");
  Addresses result;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
    result[(*it)[1]] = (*it)[2];
  return result;
}

const Addresses& Sunmere() {
  // Each header is read on the first call and kept for every later test.
  static const Addresses a = ReadAddresses("photosaver/Sunmere/Addresses.h");
  return a;
}
const Addresses& Calderra() {
  static const Addresses a = ReadAddresses("photosaver/Calderra/Addresses.h");
  return a;
}
const Addresses& Brenlow() {
  static const Addresses a = ReadAddresses("linesaver/data/Addresses.h");
  return a;
}

const Addresses& Mirandel() {
  static const Addresses a = ReadAddresses("player/data/Addresses.h");
  return a;
}

TEST(LinkAddresses, EachBuildNamesItsRoles) {
  const char* photo[] = {"MakerHome", "FurtherSite", "InfoPicture", "SiteA", "SiteB", "SiteC",
                         "MoreScreenSavers", "MoreFreePrograms", "Donation", "TipsBanner",
                         "TipsLowerLeft", "TipsLowerRight"};
  for (const char* role : photo) {
    EXPECT_TRUE(Sunmere().count(role)) << role;
    EXPECT_TRUE(Calderra().count(role)) << role;
  }
  // Sunmere has the twelve listed roles plus TipsLowerMiddle, while Calderra has just the twelve.
  EXPECT_EQ(Sunmere().size(), 13u);
  EXPECT_EQ(Calderra().size(), 12u);
  EXPECT_TRUE(Sunmere().count("TipsLowerMiddle"));
  EXPECT_FALSE(Calderra().count("TipsLowerMiddle"));
  const char* lines[] = {"MakerHome", "SiteA", "SiteB", "SiteC", "MoreScreenSavers", "MoreFreePrograms",
                         "Donation", "TipsBanner", "TipsLowerLeft", "TipsLowerMiddle", "TipsLowerRight"};
  for (const char* role : lines) EXPECT_TRUE(Brenlow().count(role)) << role;
  // A count equal to the list's length means the header holds no role beyond those listed.
  EXPECT_EQ(Brenlow().size(), 11u);
  const char* player[] = {"MakerHome", "BarLogo", "BookProject", "Gallery1", "Gallery2",
                          "OtherProgram", "Gallery3", "Gallery4", "Donation"};
  for (const char* role : player) EXPECT_TRUE(Mirandel().count(role)) << role;
  EXPECT_EQ(Mirandel().size(), 9u);
}

TEST(LinkAddresses, AllLieUnderTheMakersReservedDomain) {
  // The whole address must match: https, optional lower-case subdomains, the domain, then a path
  // of letters, digits and / . _ -. An address with a query, fragment or port therefore fails.
  const std::regex web(R"(https://([a-z0-9-]+\.)*orvanto\.example/[A-Za-z0-9/._-]*)");
  for (const Addresses* build : {&Sunmere(), &Calderra(), &Brenlow(), &Mirandel()})
    for (const auto& [role, url] : *build) EXPECT_TRUE(std::regex_match(url, web)) << role << " " << url;
}

TEST(LinkAddresses, SharedAndOwnAddressesFollowTheRoles) {
  // Calderra shares six of Sunmere's addresses and has six of its own.
  int same = 0;
  // Every Calderra role is also one of Sunmere's, so at finds it. A role that Sunmere lacked would
  // throw out_of_range and fail the test.
  for (const auto& [role, url] : Calderra()) same += Sunmere().at(role) == url;
  EXPECT_EQ(same, 6);
  EXPECT_EQ(Calderra().at("FurtherSite"), Calderra().at("MakerHome"));
  EXPECT_NE(Sunmere().at("FurtherSite"), Sunmere().at("MakerHome"));

  struct Rule {
    const char* Role;
    bool SameAsSunmere;
  };
  const Rule brenlow[] = {{"MakerHome", true},        {"SiteA", true},
                          {"SiteB", true},            {"SiteC", true},
                          {"MoreScreenSavers", false}, {"MoreFreePrograms", false},
                          {"Donation", false},        {"TipsBanner", true},
                          {"TipsLowerLeft", true},    {"TipsLowerMiddle", true},
                          {"TipsLowerRight", true}};
  // Both headers must hold each listed role, or at throws.
  for (const auto& r : brenlow) EXPECT_EQ(Brenlow().at(r.Role) == Sunmere().at(r.Role), r.SameAsSunmere) << r.Role;
}

TEST(LinkAddresses, PlayerSharesTheEnglishPagesAndOpensADifferentPageForEachRole) {
  // The player is an English build: its pages that the other builds also link to are Calderra's.
  struct Shared {
    const char* PlayerRole;
    const char* CalderraRole;
  };
  const Shared shared[] = {{"MakerHome", "MakerHome"},    {"BarLogo", "TipsBanner"},
                           {"Gallery1", "InfoPicture"},   {"Gallery2", "TipsLowerLeft"},
                           {"Gallery3", "TipsLowerRight"}};
  // Each player role is paired with the Calderra role that holds the same page.
  for (const auto& r : shared) EXPECT_EQ(Mirandel().at(r.PlayerRole), Calderra().at(r.CalderraRole)) << r.PlayerRole;

  // Its own pages appear in no other build.
  for (const char* role : {"BookProject", "OtherProgram", "Gallery4", "Donation"})
    for (const Addresses* build : {&Sunmere(), &Calderra(), &Brenlow()})
      for (const auto& [other, url] : *build) EXPECT_NE(Mirandel().at(role), url) << role << " and " << other;

  // No two of its roles share a page (the maker's name and the picture beside it are one role).
  std::set<std::string> pages;
  // insert reports false for an address already seen, so each repeat is named with the role that
  // repeats it.
  for (const auto& [role, url] : Mirandel()) EXPECT_TRUE(pages.insert(url).second) << role << " " << url;
}

} // namespace
