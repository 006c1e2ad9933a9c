// SPDX-License-Identifier: MIT
#include "platform/confirm_box.h"

// own
#include "platform/application.h"

// Qt
#include <QMessageBox>

namespace kelmo {

// Asks or tells the player something in a modal box that holds the caller until it is closed,
// unless the caller's own callback takes the text, in which case no box is built.
bool ConfirmBox(const QString& question, const std::function<bool(const QString&)>& answerer) {
    if (answerer) return answerer(question);
    const TApplication* application = TApplication::current();
    QMessageBox box(QMessageBox::Question, application ? application->Title : QString(), question,
                    QMessageBox::Yes | QMessageBox::No);
    // Enter pressed straight away answers No, and closing the box without choosing Yes also
    // returns false.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void NoticeBox(const QString& text, const std::function<void(const QString&)>& sink) {
    if (sink) return sink(text);
    const TApplication* application = TApplication::current();
    QMessageBox box(QMessageBox::Information, application ? application->Title : QString(), text,
                    QMessageBox::Ok);
    box.exec();
}

} // namespace kelmo
