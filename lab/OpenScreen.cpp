#include "lab/OpenScreen.h"

#include "app/ChildWindows.h"

namespace lx {

bool startScreen(ReplayScreen& screen, bool made, const std::function<bool()>& start)
{
    if (!start()) {
        // At once rather than later: the set-up form that asked may look for its screen
        // before the event loop runs, and must not find a hidden one.
        if (made)
            UnloadNow(&screen);
        return false;
    }
    ShowInFront(&screen);
    return true;
}

} // namespace lx
