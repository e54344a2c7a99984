#pragma once
// The .scfg file association in the prefix's classes, made as a user makes it: the
// extension names a file type whose "open" command starts the given player program
// with the file. What stood there before comes back when the object ends.
#include "WineTest.h"

#include <optional>
#include <string>

namespace winetest {

class ScfgAssociation {
public:
  explicit ScfgAssociation(const std::string& program);
  ~ScfgAssociation();
  ScfgAssociation(const ScfgAssociation&) = delete;
  ScfgAssociation& operator=(const ScfgAssociation&) = delete;

private:
  struct Saved {
    std::string Key;
    std::optional<std::string> Value; // nullopt: the key did not exist
  };
  Saved FExtension, FCommand;
};

} // namespace winetest
