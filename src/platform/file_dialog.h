// SPDX-License-Identifier: MIT
#pragma once
// The open and save dialogs. Execute shows the dialog modally and tells whether a file was
// confirmed; FileName keeps the last confirmed name. The open dialog takes names of files that do
// not exist, the save dialog replaces existing files without asking. Timers go on ticking. The
// filter's descriptions show in the language chosen.

// Qt
#include <QString>
#include <QWidget>

// std
#include <functional>
#include <optional>
#include <utility>

namespace kelmo {

class TFileDialog {
public:
    enum class Kind { Open, Save };
    TFileDialog(QWidget* owner, Kind kind, const QString& filter);

    bool Execute();
    QString FileName;
    Kind kind() const { return kind_; }

    // While set, Execute asks this instead of a person; a name confirms, nullopt cancels.
    using Answerer = std::function<std::optional<QString>(const TFileDialog&)>;
    void SetAnswerer(Answerer answerer) { answerer_ = std::move(answerer); }

private:
    QWidget* owner_;
    Answerer answerer_;
    Kind kind_;
    QString filter_;        // as the layout writes it: description|pattern|description|pattern
    int chosenFilter_ = -1; // the entry confirmed last time, whatever language it showed in
};

using TOpenDialog = TFileDialog;
using TSaveDialog = TFileDialog;

// "description|pattern|..." as Qt's "description (pattern);;..." list.
QString qtFilterList(const QString& filter);

} // namespace kelmo
