/*
 * Builds random text digit by digit from the system's generator; a count of zero gives an empty
 * string.
 */
#include "runtime/device/TrackingTags.h"

#include <QRandomGenerator>

namespace kardelo::device {

QString randomHex(int digits)
{
    QString text;
    while (text.size() < digits)
        text += QString::number(QRandomGenerator::system()->bounded(16), 16);
    return text;
}

} // namespace kardelo::device
