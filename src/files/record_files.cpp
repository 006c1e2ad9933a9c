// SPDX-License-Identifier: MIT
#include "files/record_files.h"

// own
#include "files/number_text.h"
#include "core/error_texts.h"
#include "core/run_time_error.h"
#include "files/text_file.h"

namespace kelmo {
namespace {

// Moves the game state to and from files that carry no labels, so a value is known only by its
// line's position and each reader must keep the order of its writer. Maze and game records differ
// in their first three lines and share the size and cell helpers. A file that ends early gives an
// empty line, which StrToInt rejects with a ConversionError.
std::int32_t readNumber(LineReader& in) {
    return StrToInt(in.readLine());
}

// A width or height the grid cannot hold stops the read at its line, unstored.
std::int32_t readSize(LineReader& in, ErrorKind tooLarge) {
    const std::int32_t size = readNumber(in);
    if (size > CellGrid::MaxUsedSize)
        throw RunTimeError(errorText(tooLarge, {IntToStr(size), IntToStr(CellGrid::MaxUsedSize)}));
    return size;
}

// Called before a LineWriter is made, so an oversized state raises with the file on disk
// untouched.
void checkWritableSize(const GameState& s) {
    if (s.GridWidth > CellGrid::MaxUsedSize || s.GridHeight > CellGrid::MaxUsedSize)
        throw RunTimeError(
            errorText(ErrorKind::MazeTooLarge, {IntToStr(s.GridWidth), IntToStr(s.GridHeight),
                                                IntToStr(CellGrid::MaxUsedSize)}));
}

void readSizeAndCells(LineReader& in, GameState& s, bool countBoxes) {
    // The width is already stored when the height is checked: a height that is too large leaves
    // the new width beside the old height and cells.
    s.GridWidth = readSize(in, ErrorKind::MazeTooWide);
    s.GridHeight = readSize(in, ErrorKind::MazeTooHigh);
    // The nesting must match writeSizeAndCells, or the maze comes back transposed. With height 2,
    // the cells arrive as (0,0), (0,1), (1,0), (1,1).
    for (int x = 0; x < s.GridWidth; ++x)
        for (int y = 0; y < s.GridHeight; ++y) {
            const std::int32_t code = readNumber(in);
            s.MazeGrid(x, y) = code;
            if (countBoxes && code == CellCode::Box) ++s.BoxCount;
        }
}

void writeSizeAndCells(LineWriter& out, const GameState& s) {
    out.writeLine(IntToStr(s.GridWidth));
    out.writeLine(IntToStr(s.GridHeight));
    for (int x = 0; x < s.GridWidth; ++x)
        for (int y = 0; y < s.GridHeight; ++y)
            out.writeLine(IntToStr(s.MazeGrid(x, y)));
}

} // namespace

void readMazeRecord(const std::string& path, GameState& s) {
    LineReader in(path);
    // The cell loop only adds to the count, so it starts from zero here, after the open: a file
    // that cannot be opened leaves the old count.
    s.BoxCount = 0;
    s.MazeLeadValue = readNumber(in);
    s.StepLimit = readNumber(in);
    s.MazeNo = readNumber(in);
    readSizeAndCells(in, s, true);
}

void writeMazeRecord(const std::string& path, const GameState& s) {
    checkWritableSize(s);
    LineWriter out(path);
    out.writeLine(IntToStr(s.MazeLeadValue));
    out.writeLine(IntToStr(s.StepLimit));
    out.writeLine(IntToStr(s.MazeNo));
    writeSizeAndCells(out, s);
    out.commit();
}

void readGameRecord(const std::string& path, GameState& s) {
    LineReader in(path);
    s.ElapsedSeconds = readNumber(in);
    s.StepCount = readNumber(in);
    s.MazeNo = readNumber(in);
    // Boxes are not counted here, so BoxCount keeps its earlier value, as does StepLimit, which
    // has no line in this record.
    readSizeAndCells(in, s, false);
}

void writeGameRecord(const std::string& path, const GameState& s) {
    checkWritableSize(s);
    LineWriter out(path);
    out.writeLine(IntToStr(s.ElapsedSeconds));
    out.writeLine(IntToStr(s.StepCount));
    out.writeLine(IntToStr(s.MazeNo));
    writeSizeAndCells(out, s);
    out.commit();
}

void readSettingsRecord(const std::string& path, GameState& s) {
    LineReader in(path);
    // Stored before the conversion, so a line that fails to convert can still be found in
    // LineText.
    s.LineText = in.readLine();
    s.MazeCount = StrToInt(s.LineText);
    s.LineText = in.readLine();
    s.MazeNo = StrToInt(s.LineText);
}

void writeSettingsRecord(const std::string& path, GameState& s) {
    LineWriter out(path);
    s.LineText = IntToStr(s.MazeCount);
    out.writeLine(s.LineText);
    s.LineText = IntToStr(s.MazeNo);
    out.writeLine(s.LineText);
    out.commit();
}

} // namespace kelmo
