// SPDX-License-Identifier: MIT
#include "files/template_folder.h"

// Qt
#include <QDir>
#include <QFileInfo>

namespace kelmo {

std::string templateFolder(const QString& launcherChoice, const QString& programFolder) {
    // A game started from its build folder or its installation, not through the launcher, finds
    // the template where the build or the installation put it. The build names both places,
    // relative to the program's folder.
    const QString candidates[] = {
        launcherChoice,
        programFolder.isEmpty() ? QString() : programFolder + "/" KELMO_TEMPLATE_BESIDE_BUILT_GAME,
        programFolder.isEmpty() ? QString()
                                : programFolder + "/" KELMO_TEMPLATE_BESIDE_INSTALLED_GAME,
    };
    for (const QString& folder : candidates)
        if (!folder.isEmpty() && QFileInfo(folder + "/data").isDir())
            return QDir::cleanPath(folder).toStdString();
    return {};
}

} // namespace kelmo
