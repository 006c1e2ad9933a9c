// SPDX-License-Identifier: MIT
#pragma once
// What the window's surroundings decide for it. The game leaves them unset: it starts in the
// working folder and puts its error boxes, questions and file dialogs on the screen. A test sets
// them, so that nothing it does reaches past its own window.

// own
#include "platform/file_dialog.h"

// Qt
#include <QString>

// std
#include <functional>
#include <string>

namespace kelmo {

struct WindowSeams {
    // Holds data/, Bmp/ and 音源/; empty: the working folder when the window is created.
    std::string startFolder;
    // Receives the error boxes' texts while the window lives.
    std::function<void(const std::string& text)> errorSink;
    // Answers the window's open and save dialogs: a name confirms, nullopt cancels.
    TFileDialog::Answerer fileDialogs;
    // Answers the window's yes/no questions.
    std::function<bool(const QString& question)> questions;
    // Receives the window's notices (what an import brought in) instead of a box.
    std::function<void(const QString& notice)> notices;
};

} // namespace kelmo
