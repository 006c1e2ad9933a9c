// SPDX-License-Identifier: MIT
#include "files/template_folder.h"

// std
#include <filesystem>

namespace kelmo {

std::string templateFolder(const std::string& launcherChoice, const std::string& programFolder) {
    // A game started from its build folder or its installation, not through the launcher, finds
    // the template where the build or the installation put it. The build names both places,
    // relative to the program's folder.
    const auto beside = [&](const char* relative) {
        return programFolder.empty() ? std::string() : programFolder + "/" + relative;
    };
    const std::string candidates[] = {launcherChoice, beside(KELMO_TEMPLATE_BESIDE_BUILT_GAME),
                                      beside(KELMO_TEMPLATE_BESIDE_INSTALLED_GAME)};
    for (const std::string& folder : candidates) {
        std::error_code ec;
        if (!folder.empty() && std::filesystem::is_directory(folder + "/data", ec))
            return std::filesystem::path(folder).lexically_normal().string();
    }
    return {};
}

} // namespace kelmo
