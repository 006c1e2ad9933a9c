// SPDX-License-Identifier: MIT
#include "levels/import_runner.h"

// own
#include "platform/translation.h"

// Qt
#include <QMetaObject>

// std
#include <sstream>

namespace kelmo {

// Hands the worker's progress to the dialog on the window's thread.
class ImportRunner::Reporter : public ImportProgress {
public:
    explicit Reporter(ImportRunner& runner) : runner_(runner) {}
    void started(int playable) override {
        // A range of 0 to 0 would keep the dialog's busy display, so 0 playable levels still give
        // a maximum of 1.
        post([playable](QProgressDialog& d) { d.setMaximum(std::max(playable, 1)); });
    }
    void solving(int done, const std::string& name) override {
        const QString label = QString::fromStdString(name);
        post([done, label](QProgressDialog& d) {
            d.setValue(done);
            d.setLabelText(label);
        });
    }

private:
    void post(std::function<void(QProgressDialog&)> change) {
        // The reporter ends with the worker; the call may come later, so it names the runner.
        ImportRunner* runner = &runner_;
        // Widgets may be touched only on the window's thread, so the change is queued there. With
        // the runner as context, Qt drops calls still waiting when the runner is destroyed.
        QMetaObject::invokeMethod(
            runner,
            [runner, change] {
                if (runner->dialog_) change(*runner->dialog_);
            },
            Qt::QueuedConnection);
    }
    ImportRunner& runner_;
};

ImportRunner::ImportRunner(QWidget* window, const QString& caption, ImportOptions options,
                           Work work)
    : QObject(window), dialog_(new QProgressDialog(window)) {
    dialog_->setWindowTitle(caption);
    dialog_->setLabelText(caption);
    dialog_->setCancelButtonText(Translated(QT_TRANSLATE_NOOP("Kelmo", "中止")));
    // The game stays playable beside the dialog.
    dialog_->setWindowModality(Qt::NonModal);
    // Otherwise the dialog would reset and hide itself on reaching its maximum; finish() hides it
    // instead.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(500);
    dialog_->setRange(0, 0);
    connect(dialog_, &QProgressDialog::canceled, this, [this] { cancel(); });
    // Must be set before the thread starts, because the lambda takes its own copy of the options.
    options.cancel = &cancel_;
    worker_ = std::thread([this, options, work = std::move(work)]() mutable {
        Reporter reporter(*this);
        options.progress = &reporter;
        try {
            result_ = work(options);
        } catch (const ImportCancelled& e) {
            cancelled_ = true;
            failure_ = e.what();
        } catch (const std::exception& e) {
            failure_ = e.what();
        }
        QMetaObject::invokeMethod(
            this, [this] { finish(); }, Qt::QueuedConnection);
    });
}

// A std::thread destroyed while joinable ends the program, hence the join. The queued finish() is
// dropped, so no outcome is delivered. The dialog's parent is the window, not the runner, so it is
// deleted here unless the window has already done so.
ImportRunner::~ImportRunner() {
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
    if (dialog_) delete dialog_.data();
}

void ImportRunner::wait() {
    if (worker_.joinable()) worker_.join();
    finish();
}

void ImportRunner::finish() {
    if (worker_.joinable()) worker_.join();
    // After wait() the worker's queued call still arrives; this keeps the outcome from being
    // delivered twice.
    if (delivered_) return;
    delivered_ = true;
    finished_ = true;
    if (dialog_) dialog_->hide();
    if (failure_.empty()) {
        if (onDone) onDone(result_);
    } else if (onFailed) {
        onFailed(failure_, cancelled_);
    }
}

} // namespace kelmo
