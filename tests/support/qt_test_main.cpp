// SPDX-License-Identifier: MIT
// The test entry for window tests: one application for the whole run, offscreen and silent
// unless the environment says otherwise.

// own
#include "platform/application.h"

// GoogleTest
#include <gtest/gtest.h>

// Qt
#include <QTemporaryDir>
#include <QtGlobal>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    // The player's own options file is never read or written by a test.
    QTemporaryDir configFolder;
    qputenv("XDG_CONFIG_HOME", configFolder.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    kelmo::TApplication application(argc, argv);
    application.Title = QStringLiteral("Kelmo");
    return RUN_ALL_TESTS();
}
