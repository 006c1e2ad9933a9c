// SPDX-License-Identifier: MIT
// The zoom commands of the seventh menu. Each shows the whole client area at a new scale and
// remembers it for the next start; fitting the screen forgets it again.
#include "ui/tkelmo.h"

// own
#include "options/option_values.h"
#include "view/window_fit.h"

namespace kelmo {

void TKelmo::ZoomInClick() {
    const double scale = std::min(zoomInStep(Scale()), FitScale(zoomInStep(Scale())));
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
