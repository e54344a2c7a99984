// Files dropped onto the player's windows. Each name is fetched into a buffer of its own
// length, so names have no length limit; what a name brings is decided by
// DroppedFileAdds.
#include "PlaylistWindow.h"

#include "LineListFile.h"
#include "PlaylistFiles.h"

#include <vector>

namespace player {

namespace {
constexpr UINT kCountQuery = 0xFFFFFFFF;

std::string DroppedName(HDROP drop, UINT index) {
  const UINT length = DragQueryFileA(drop, index, nullptr, 0);
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  DragQueryFileA(drop, index, buffer.data(), length + 1);
  return buffer.data();
}
} // namespace

void PlaylistWindow::TakeDrop(const winui::DropHandle& drop, DropRole role) {
  // The paths go on in ANSI, as the list holds them.
  const UINT count = DragQueryFileA(drop.get(), kCountQuery, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // An unreadable playlist throws from here: what earlier names added stays.
    const DroppedFile dropped = DroppedFileAdds(DroppedName(drop.get(), i), FileExists, winui::LoadLines);
    Append(dropped.Savers);
    if (dropped.IsSaver && role == DropRole::PlaySavers) {
      SetSelected(static_cast<int>(FList.Entries.size()) - 1);
      SelectAndPlay();
    }
  }
}

} // namespace player
