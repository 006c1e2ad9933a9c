// SPDX-License-Identifier: MIT
// Where the game finds the play folder template: the launcher's choice first, then the folder
// beside the program, as the build tree and the installation lay it out.

// own
#include "files/template_folder.h"

// Qt
#include <QDir>
#include <QTemporaryDir>

// GoogleTest
#include <gtest/gtest.h>

// std
#include <ostream>
#include <vector>

namespace kelmo {
namespace {

struct Layout {
    const char* name;
    std::vector<const char*> templates; // folders holding data/, under a fresh folder
    const char* launcherChoice;         // under the fresh folder; nullptr: not set
    const char* program;                // the program's folder, under the fresh folder
    const char* found;                  // the folder expected, under the fresh folder; "": none
};

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

class TemplateFolder : public ::testing::TestWithParam<Layout> {};

TEST_P(TemplateFolder, IsFoundWhereverTheGameRunsFrom) {
    const Layout& layout = GetParam();
    QTemporaryDir root;
    for (const char* folder : layout.templates)
        ASSERT_TRUE(QDir(root.path()).mkpath(QString(folder) + "/data"));
    ASSERT_TRUE(QDir(root.path()).mkpath(layout.program));
    const QString launcher =
        layout.launcherChoice ? root.path() + "/" + layout.launcherChoice : QString();
    const std::string expected =
        *layout.found ? QDir::cleanPath(root.path() + "/" + layout.found).toStdString() : "";
    EXPECT_EQ(
        templateFolder(launcher.toStdString(), (root.path() + "/" + layout.program).toStdString()),
        expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TemplateFolder,
    ::testing::Values(
        Layout{"ThroughTheLauncher", {"shared/play"}, "shared/play", "bin", "shared/play"},
        Layout{"FromTheBuildFolder", {"build/play"}, nullptr, "build", "build/play"},
        Layout{"Installed", {"usr/share/kelmo/play"}, nullptr, "usr/bin", "usr/share/kelmo/play"},
        Layout{"TheLauncherComesFirst",
               {"elsewhere", "build/play"},
               "elsewhere",
               "build",
               "elsewhere"},
        Layout{"ALauncherChoiceThatIsGoneFallsBack", {"build/play"}, "gone", "build", "build/play"},
        Layout{"ALauncherFolderWithoutDataIsNoTemplate", {}, "bin", "bin", ""},
        Layout{"Nowhere", {}, nullptr, "bin", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelmo
