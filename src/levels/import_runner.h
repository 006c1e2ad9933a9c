// SPDX-License-Identifier: MIT
#pragma once
// An import of levels run off the window's thread, so that the game stays playable while the
// solver sets the step limits. A progress dialog, shown once the work takes a moment, counts the
// levels and can cancel: a cancelled import leaves the folder as it was. The outcome comes back
// on the window's thread.

// own
#include "levels/level_import.h"

// Qt
#include <QObject>
#include <QPointer>
#include <QProgressDialog>

// std
#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace kelmo {

class ImportRunner : public QObject {
public:
    // Runs on the worker with the options given, the cancel flag and the progress set.
    using Work = std::function<ImportResult(const ImportOptions& options)>;

    ImportRunner(QWidget* window, const QString& caption, ImportOptions options, Work work);
    ~ImportRunner() override; // cancels and waits for the worker

    // On the window's thread, once: the result, or the failure's message (cancelled or not).
    std::function<void(const ImportResult& result)> onDone;
    std::function<void(const std::string& message, bool cancelled)> onFailed;

    void cancel() { cancel_ = true; }
    bool running() const { return !finished_; }
    QProgressDialog* dialog() const { return dialog_; }
    // Waits for the worker and hands its outcome over at once (tests).
    void wait();

private:
    class Reporter;
    void finish();

    QPointer<QProgressDialog> dialog_;
    std::atomic<bool> cancel_{false};
    ImportResult result_;
    std::string failure_;
    bool cancelled_ = false, finished_ = false, delivered_ = false;
    std::thread worker_;
};

} // namespace kelmo
