#pragma once
// What differs between the builds of the photo saver, handed to its windows as values
// by each build's program (Sunmere/, Calderra/): the registry key, the caption, the
// dialog's texts, and the addresses behind its links.
#include "DialogTexts.h"
#include "DialogPictures.h"

#include <array>
#include <string_view>

namespace photosaver {

struct TBuildAddresses {
  const char* MakerHome;
  const char* FurtherSite;  // behind the second name label
  const char* InfoPicture;  // behind the info picture on the first page
  const char* Donation;
  framework::TLinksAddresses Links;
};

struct TBuildData {
  std::string_view ProductKey;     // under HKEY_CURRENT_USER
  std::string_view ProductCaption; // the dialog's caption
  const TDialogTexts& Texts;
  TBuildAddresses Addresses;
  // The Tips page: the build's picture (resource "TIPS") and its click areas.
  std::span<const framework::TTipsPicture::TRow> Tips;
};

} // namespace photosaver
