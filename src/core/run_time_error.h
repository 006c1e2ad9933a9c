// SPDX-License-Identifier: MIT
#pragma once
// The run-time errors that stop an operation and travel up to the event that began it, where the
// error box shows them. Free of Qt so that the game's pure code can raise them too.

// std
#include <stdexcept>
#include <string>

namespace kelmo {

class RunTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file could not be opened, read, written or closed.
class InOutError : public RunTimeError {
public:
    InOutError(int code, const std::string& message) : RunTimeError(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// A text that is not a whole number where one was needed. The message quotes the text with its
// control bytes and non-UTF-8 bytes escaped, cut short after 40 characters.
class ConversionError : public RunTimeError {
public:
    explicit ConversionError(const std::string& text);
};

// A sound channel could not open its file or has nothing open to play.
class MediaPlayerError : public RunTimeError {
public:
    using RunTimeError::RunTimeError;
};

// The text of the error box: the message, then "." unless it already ends in ")".
std::string errorBoxText(const std::string& message);

} // namespace kelmo
