#pragma once
// How every family opens its data-acquisition screen for a run: the screen is made (or, for
// a family with one shared screen, taken), its StartTest runs, and then either it comes to
// the front or, when the run could not start, a screen made for the run is discarded at
// once: it never showed, holds no run and earns no credit.
//
//   lastScreen_ = lx::openScreen<frmScreenDAS_DS>(
//       [&](frmScreenDAS_DS& s) { return s.StartTest(TestID, soilType, ParamTexts); });
#include "lab/ReplayScreen.h"
#include "platform/FormRegistry.h"

#include <functional>

namespace lx {

// Runs start on screen. False: a screen made for this run (made) is unloaded now, an open
// one keeps what it showed. True: the screen is shown in front.
bool startScreen(ReplayScreen& screen, bool made, const std::function<bool()>& start);

// A new screen for every run; null when its run could not start.
template <typename Screen, typename Start>
Screen* openScreen(Start&& start)
{
    auto* screen = new Screen();
    return startScreen(*screen, true, [&] { return start(*screen); }) ? screen : nullptr;
}

// The one screen of its kind, made when none is open; every run starts on it. Null when the
// run could not start.
template <typename Screen, typename Start>
Screen* openSharedScreen(Start&& start)
{
    const bool made = !SingleInstance<Screen>::exists();
    Screen& screen = SingleInstance<Screen>::get();
    return startScreen(screen, made, [&] { return start(screen); }) ? &screen : nullptr;
}

} // namespace lx
