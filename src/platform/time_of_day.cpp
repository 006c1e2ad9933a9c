// SPDX-License-Identifier: MIT
#include "platform/time_of_day.h"

namespace kelmo {
namespace {

// The locale's short time ("H:mm", "h:mm AP", "HH.mm") with the seconds added after the minutes,
// written with the separator the locale puts between hours and minutes. The long formats of
// some locales spell the units out in words or carry a time-zone name; the clock shows neither.
QString longTimeFormat(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    const qsizetype minutes = format.indexOf(QStringLiteral("mm"));
    if (minutes <= 0) return QStringLiteral("HH:mm:ss");
    qsizetype separatorStart = minutes;
    while (separatorStart > 0 && format[separatorStart - 1] != 'h' &&
           format[separatorStart - 1] != 'H')
        --separatorStart;
    const QString separator = format.mid(separatorStart, minutes - separatorStart);
    if (!format.contains(QStringLiteral("ss")))
        format.insert(minutes + 2, separator + QStringLiteral("ss"));
    return format;
}

} // namespace

QString timeOfDayText(const QTime& time, const QLocale& locale) {
    return locale.toString(time, longTimeFormat(locale));
}

} // namespace kelmo
