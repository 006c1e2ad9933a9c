// SPDX-License-Identifier: MIT
#pragma once
// The banners that say a win and a loss in English, in the picture folder beside the theme's own
// "\Champ.bmp" and "\Bad.bmp", which the Japanese captions show. The game shows them with English
// captions; the picture generator draws them.

namespace kelmo {

inline constexpr const char* EnglishClearedPicture = "\\Champ_en.bmp";
inline constexpr const char* EnglishGameOverPicture = "\\Bad_en.bmp";

} // namespace kelmo
