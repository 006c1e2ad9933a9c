// SPDX-License-Identifier: MIT
// The zoom commands of the seventh menu. Each shows the whole client area at a new scale and
// remembers it for the next start; fitting the screen forgets it again.
#include "ui/tkelmo.h"

// own
#include "options/option_values.h"
#include "view/window_fit.h"

// std
#include <algorithm>

namespace kelmo {

void TKelmo::ZoomInClick() {
    // Up to the next step where the screen has room for it; never smaller than it is now.
    const double scale =
        std::max(Scale(), std::min(zoomInStep(Scale()), FitScale(zoomInStep(Scale()))));
    ShowAtScale(scale);
    Options.Set(ZoomScale, scale);
}

void TKelmo::ZoomOutClick() {
    const double scale = zoomOutStep(Scale());
    ShowAtScale(scale);
    Options.Set(ZoomScale, scale);
}

void TKelmo::ZoomFitClick() {
    ShowAtScale(FitScale());
    Options.Set(ZoomScale, 0.0);
}

} // namespace kelmo
