// SPDX-License-Identifier: MIT
#pragma once
// The application: its title, the error box, and the error boundary that every event entry of the
// game runs inside.

// Qt
#include <QApplication>
#include <QString>

// std
#include <functional>
#include <string>

namespace kelmo {

class TApplication {
public:
    // Creates the Qt application, maps the layout's font names onto installed fonts.
    TApplication(int& argc, char** argv);
    ~TApplication();

    static TApplication& instance();
    // The running instance, or nullptr before one exists (pure tests).
    static TApplication* current();

    QString Title;

    // Runs `handler` as one event: a run-time error ends it and is shown in the error box; the
    // event then counts as handled.
    void guard(const std::function<void()>& handler);

    // Shows the error box: caption Title, error icon, OK, the message with its closing ".".
    void showError(const std::string& message);

    // Error boxes go to `sink` instead of the screen while it is set. Returns the sink it
    // replaces.
    std::function<void(const std::string&)>
    setErrorSink(std::function<void(const std::string&)> sink);

    int Run();

private:
    QApplication app_;
    std::function<void(const std::string&)> errorSink_;
};

// Runs `handler` inside the boundary of the running application, or plainly without one.
void runGuarded(const std::function<void()>& handler);

} // namespace kelmo
