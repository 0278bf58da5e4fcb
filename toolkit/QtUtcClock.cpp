/*
 * Gives the current UTC time as ISO 8601 text in whole seconds.
 */
#include "QtUtcClock.h"

#include <QDateTime>

namespace hb {

std::string QtUtcClock::nowUtc() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
}

} // namespace hb
