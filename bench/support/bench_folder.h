// SPDX-License-Identifier: MIT
#pragma once
// A play folder for the benchmarks in a fresh temporary directory: the game's own pictures and
// sounds from the content build, and either the shipped mazes or mazes written for a benchmark.

// Qt
#include <QTemporaryDir>

// std
#include <cstdint>
#include <string>
#include <vector>

namespace kelmo::bench {

class BenchFolder {
public:
    enum class Mazes { Shipped, Own };

    // Copies Bmp/ and 音源/ (and data/ for Shipped) from the content build; throws
    // std::runtime_error when the content has not been built. With Shipped, a build without
    // shipped mazes yet gets the benchmark's own mazes instead.
    explicit BenchFolder(Mazes mazes);

    const std::string& path() const { return path_; }

    // A maze in the plain notation (# @ + $ * . and space) as maze file `number`.
    void writeMaze(int number, const std::vector<std::string>& rows, std::int32_t stepLimit) const;
    void writeSettings(std::int32_t mazeCount, std::int32_t current) const;

private:
    QTemporaryDir dir_;
    std::string path_;
};

// The benchmark's own mazes: 1 a corridor with one box, 2 a 22 × 17 maze, 3 a 27 × 27 maze.
void writeOwnMazes(const BenchFolder& folder);

// The folder the content build fills (pictures, sounds, shipped mazes).
std::string contentTemplate();

} // namespace kelmo::bench
