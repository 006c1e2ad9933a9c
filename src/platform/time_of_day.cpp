// SPDX-License-Identifier: MIT
#include "platform/time_of_day.h"

// Qt
#include <QRegularExpression>

namespace kelmo {

QString timeOfDayText(const QTime& time, const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Qt's long format carries the time-zone name ("t", "tt", ...); the clock shows none.
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
    format.remove(zone);
    return locale.toString(time, format.trimmed());
}

} // namespace kelmo
