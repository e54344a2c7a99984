#pragma once
// The green panel of the player window, in which the current saver runs its preview as
// a child window of its own process. The panel tells of each window made as its child:
// the system sends the parent a creation notice from inside the maker's window-creation
// call, so that whoever takes the notice can still act on the window before its maker
// has drawn anything into it (the hosting layer takes it over then).
#include "Panel.h"

#include <functional>

namespace player {

class PreviewPanel : public winui::TPanel {
public:
  using TPanel::TPanel;

  // A window was made as the panel's child. Its maker waits for the handler's end, and
  // answers every call on the window at once meanwhile.
  std::function<void(HWND child)> OnChildMade;

protected:
  void WndProc(winui::TMessage& m) override;
};

} // namespace player
