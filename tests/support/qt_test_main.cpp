// SPDX-License-Identifier: MIT
// The test entry for window tests: one application for the whole run, offscreen and silent
// unless the environment says otherwise.

// own
#include "platform/application.h"

// GoogleTest
#include <gtest/gtest.h>

// Qt
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

// std
#include <array>
#include <string_view>

namespace {

// A 1920 × 1200 screen with window frames, on which the whole 1280 × 980 window fits at scale 1.
const char* const ScreenConfig = R"({"windowFrameMargins": true, "screens": [{"name": "test",
    "x": 0, "y": 0, "width": 1920, "height": 1200, "logicalDpi": 96, "dpr": 1}]})";

// Notices the offscreen platform prints for every window, which say nothing about the game.
constexpr std::array<std::string_view, 2> KnownNotices{
    "This plugin does not support propagateSizeHints()",
    "QStandardPaths: XDG_RUNTIME_DIR not set",
};

QtMessageHandler qtDefault = nullptr;

void filterNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const std::string text = message.toStdString();
    for (std::string_view notice : KnownNotices)
        if (text.starts_with(notice)) return;
    qtDefault(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir screenFolder;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = screenFolder.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) file.write(ScreenConfig);
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    // The player's own options file is never read or written by a test.
    QTemporaryDir configFolder;
    qputenv("XDG_CONFIG_HOME", configFolder.path().toLocal8Bit());
    qtDefault = qInstallMessageHandler(filterNotices);
    ::testing::InitGoogleTest(&argc, argv);
    kelmo::TApplication application(argc, argv);
    application.Title = QStringLiteral("Kelmo");
    return RUN_ALL_TESTS();
}
