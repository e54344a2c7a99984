// The page reader over any text, followed by what the page viewer does with a page it
// accepts: the photo placed in the cell and drawn into a frame smaller than the cell.
#include "PageReader.h"
#include "PhotoLayout.h"
#include "PhotoScale.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

bool SideOk(int side) { return side >= 1 && side <= kMaxPageSide; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TPageReadResult r = ReadPage(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!r.Ok()) return 0;
  const TPageContent& page = r.Page;
  if (!std::isfinite(page.Exit.Duration) || page.Exit.Duration < 0) std::abort();
  if (!page.HasPhoto) return 0;
  if (!SideOk(page.TableWidth) || !SideOk(page.TableHeight) || !SideOk(page.CellWidth) ||
      !SideOk(page.CellHeight) || page.ImageSource.empty())
    std::abort();

  constexpr int kPhotoWidth = 4, kPhotoHeight = 3, kFrameWidth = 40, kFrameHeight = 30;
  const std::vector<std::uint8_t> photo(kPhotoWidth * kPhotoHeight * 3, 0x80);
  std::vector<std::uint32_t> frame(kFrameWidth * kFrameHeight);
  const TPhotoRect rect = PhotoRectInCell(page.CellWidth, page.CellHeight, kPhotoWidth, kPhotoHeight, page.Fit);
  if (rect.Width < 1 || rect.Height < 1) std::abort();
  DrawPhotoScaled({kPhotoWidth, kPhotoHeight, photo}, rect, {0, 0, page.CellWidth, page.CellHeight}, frame.data(),
                  kFrameWidth, kFrameHeight);
  return 0;
}
