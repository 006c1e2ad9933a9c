// SPDX-License-Identifier: MIT
#include "platform/file_dialog.h"

// own
#include "platform/translation.h"

// Qt
#include <QFileDialog>
#include <QStringList>

namespace kelmo {

// Asks for a file name and keeps the confirmed name and filter for the next call. Execute builds a
// new QFileDialog each time, sets it up from the fields, and stores the name and filter again only
// after acceptance, so a cancel changes neither. An answerer, when set, replaces the dialog and
// changes only FileName.
QString qtFilterList(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList entries;
    // A trailing description without its pattern is dropped: "Maps|*.map|Rest" gives the single
    // entry "Maps (*.map)" when nothing is translated.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries << Translated(parts[i]) + QStringLiteral(" (") + parts[i + 1] + QStringLiteral(")");
    return entries.join(QStringLiteral(";;"));
}

TFileDialog::TFileDialog(QWidget* owner, Kind kind, const QString& filter)
    : owner_(owner), kind_(kind), filter_(filter) {}

bool TFileDialog::Execute() {
    if (answerer_) {
        const auto answer = answerer_(*this);
        if (!answer) return false;
        FileName = *answer;
        return true;
    }
    QFileDialog dialog(owner_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(kind_ == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(qtFilterList(filter_));
    if (chosenFilter_ >= 0) dialog.selectNameFilter(dialog.nameFilters().value(chosenFilter_));
    if (!FileName.isEmpty()) dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    FileName = dialog.selectedFiles().constFirst();
    chosenFilter_ = int(dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
    return true;
}

} // namespace kelmo
