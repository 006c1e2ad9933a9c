// SPDX-License-Identifier: MIT
// The editor as written: every window of this program starts in the original look, where the
// grid, the presses and the saving commands are exactly the documented ones. The additions of the
// comfort rules have their own program (editor_design_test).

// own
#include "game_window.h"
#include "program_choices.h"
#include "options/option_values.h"

namespace kelmo::testing {
namespace {

[[maybe_unused]] const bool originalLook = [] {
    setProgramChoices([](OptionsStore& options) { options.Set(OriginalLook, true); });
    return true;
}();

} // namespace
} // namespace kelmo::testing
