// SPDX-License-Identifier: MIT
#include "platform/confirm_box.h"

// own
#include "platform/application.h"

// Qt
#include <QMessageBox>

namespace kelmo {
namespace {

std::function<bool(const QString&)>& answerer() {
    static std::function<bool(const QString&)> answer;
    return answer;
}

} // namespace

bool ConfirmBox(const QString& question) {
    if (answerer()) return answerer()(question);
    const TApplication* application = TApplication::current();
    QMessageBox box(QMessageBox::Question, application ? application->Title : QString(), question,
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void SetConfirmAnswerer(std::function<bool(const QString&)> answer) {
    answerer() = std::move(answer);
}

} // namespace kelmo
