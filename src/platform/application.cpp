// SPDX-License-Identifier: MIT
#include "platform/application.h"

// own
#include "core/run_time_error.h"
#include "platform/translation.h"

// Qt
#include <QFont>
#include <QMessageBox>

// std
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>

namespace kelmo {
namespace {

TApplication* running = nullptr;

// The layout names the Japanese Windows fonts; the IPA fonts share their metrics.
void substituteFonts() {
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : app_(argc, argv) {
    running = this;
    substituteFonts();
    // The file dialogs and the error box's button speak the game's language.
    InstallQtTranslations();
}

TApplication::~TApplication() {
    running = nullptr;
}

TApplication& TApplication::instance() {
    if (!running) throw std::logic_error("no application is running");
    return *running;
}

TApplication* TApplication::current() {
    return running;
}

void TApplication::guard(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const RunTimeError& error) {
        showError(error.what());
    } catch (const std::exception& error) {
        // A fault of the game itself: report it like any other error rather than end the game.
        showError(error.what());
    }
}

void TApplication::showError(const std::string& message) {
    const std::string text =
        errorBoxText(TranslatedMessage(QString::fromStdString(message)).toStdString());
    if (errorSink_) {
        errorSink_(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, Title, QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

std::function<void(const std::string&)>
TApplication::setErrorSink(std::function<void(const std::string&)> sink) {
    return std::exchange(errorSink_, std::move(sink));
}

int TApplication::Run() {
    return QApplication::exec();
}

void runGuarded(const std::function<void()>& handler) {
    if (running)
        running->guard(handler);
    else
        handler();
}

} // namespace kelmo
