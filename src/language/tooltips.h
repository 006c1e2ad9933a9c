// SPDX-License-Identifier: MIT
#pragma once
// A tip on every control of the side panel and every menu item, saying what it does, in the
// language chosen. The captions stay as the game writes them; the tips only explain them.

namespace kelmo {

class TKelmo;

// Gives every side-panel control and menu item its tip in the language chosen now.
void ShowToolTips(TKelmo& window);

} // namespace kelmo
