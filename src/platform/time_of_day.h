// SPDX-License-Identifier: MIT
#pragma once
// The time of day as the locale writes long times: hours, minutes and seconds with the locale's
// separator, a twelve-hour clock with its marker where the locale uses one, no time-zone name.

// Qt
#include <QLocale>
#include <QString>
#include <QTime>

namespace kelmo {

QString timeOfDayText(const QTime& time, const QLocale& locale = QLocale::system());
inline QString TimeToStr() {
    return timeOfDayText(QTime::currentTime());
}

} // namespace kelmo
