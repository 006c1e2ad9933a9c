// SPDX-License-Identifier: MIT
#pragma once
// A fresh play folder for one test: data/ with the settings and a few tiny mazes, Bmp/ with every
// picture the themes name in a colour of its own, 音源/ with every sound as a short wave or a
// one-note tune.

// Qt
#include <QColor>

// std
#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::testing {

class PlayFolder {
public:
    // `within` names folders between the fresh temporary folder and the play folder.
    explicit PlayFolder(const std::string& within = {});
    ~PlayFolder();
    PlayFolder(const PlayFolder&) = delete;
    PlayFolder& operator=(const PlayFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& relative) const { return path_ + "/" + relative; }

    void writeSettings(std::int32_t mazeCount, std::int32_t current) const;
    // A maze in the plain notation (# @ + $ * . and space) as maze file `number`; the file's
    // own number line defaults to `number`.
    void writeMaze(int number, const std::vector<std::string>& rows, std::int32_t stepLimit,
                   std::int32_t storedNumber = -1) const;
    void writeText(const std::string& relative, const std::string& bytes) const;
    std::string readText(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    void remove(const std::string& relative) const;

    // The numbers of a number-per-line file, for comparing whole records.
    std::vector<std::int32_t> readNumbers(const std::string& relative) const;

    // The solid colour of a picture file, by its name as the theme table writes it
    // ("\\ErzaL.bmp"); names that differ only in letter case share one file and one colour.
    static QColor pictureColour(const std::string& name);

private:
    std::string root_; // the temporary folder holding it all
    std::string path_;
};

// The lines of a maze record (lead, limit, number, width, height, cells) from plain rows.
std::vector<std::int32_t> mazeRecord(const std::vector<std::string>& rows, std::int32_t limit,
                                     std::int32_t number, std::int32_t lead = 0);

// The bytes of a number-per-line file.
std::string numberLines(const std::vector<std::int32_t>& values);

} // namespace kelmo::testing
