// SPDX-License-Identifier: MIT
#pragma once
// The theme and the tune in play carry a check mark in their menus, "キャラクタ" and "サウンド",
// while the display options are on. The classic look shows both menus as they always were: no
// marks and no room for them. Only the marked item shows a box, so the others read as plain
// commands.

namespace kelmo {

class TKelmo;

// The track the player hears: the one on the music channel, which a choice from the music menu
// puts there without making it the current track.
int HeardTrack(const TKelmo& window);

// Marks the theme and the tune in play, or shows no marks in the classic look.
void MarkCurrentChoices(TKelmo& window);
// Marks them afresh each time one of the two menus opens.
void MarkCurrentChoicesAsMenusOpen(TKelmo& window);

} // namespace kelmo
