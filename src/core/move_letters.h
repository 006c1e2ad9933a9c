// SPDX-License-Identifier: MIT
#pragma once
// The plain-text move notation of recorded solutions, saved progress and the solver's answers: a
// step is l, u, r or d, a push L, U, R or D. The directions come in the order of the key table's
// first four rows and of the man's walk: left, up, right, down.

// std
#include <array>

namespace kelmo {

struct MoveLetter {
    char step, push;
    int dx, dy;
};

inline constexpr std::array<MoveLetter, 4> MoveLetters{{
    {'l', 'L', -1, 0},
    {'u', 'U', 0, -1},
    {'r', 'R', +1, 0},
    {'d', 'D', 0, +1},
}};

// The row of a move letter, step or push; none for a letter that is no move.
constexpr const MoveLetter* moveLetterOf(char letter) {
    for (const MoveLetter& row : MoveLetters)
        if (row.step == letter || row.push == letter) return &row;
    return nullptr;
}
constexpr bool isMoveLetter(char letter) {
    return moveLetterOf(letter) != nullptr;
}
constexpr bool isPushLetter(char letter) {
    const MoveLetter* row = moveLetterOf(letter);
    return row && row->push == letter;
}

// The letter of a move in direction 0 .. 3 (left, up, right, down).
constexpr char moveLetter(int direction, bool push) {
    const MoveLetter& row = MoveLetters[static_cast<std::size_t>(direction)];
    return push ? row.push : row.step;
}

// The letter of a move by its column and row step, which must be one of the four directions.
constexpr char moveLetter(int dx, int dy, bool push) {
    for (const MoveLetter& row : MoveLetters)
        if (row.dx == dx && row.dy == dy) return push ? row.push : row.step;
    return '?';
}

// The direction of a move letter; false for a letter that is no move.
constexpr bool moveDelta(char letter, int& dx, int& dy) {
    const MoveLetter* row = moveLetterOf(letter);
    if (!row) return false;
    dx = row->dx;
    dy = row->dy;
    return true;
}

} // namespace kelmo
