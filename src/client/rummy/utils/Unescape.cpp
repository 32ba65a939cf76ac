/*
 * Replaces escapes with the characters they stand for, and copies the text between them unchanged.
 */
#include "client/rummy/utils/Unescape.h"

#include <QRegularExpression>

namespace kardelo {

namespace {

QString decode(const QString& escape)
{
    // Gives one UTF-16 unit, so a character beyond 16 bits arrives as two such escapes in a row.
    if (escape.startsWith("%u"))
        return QChar(escape.mid(2).toUShort(nullptr, 16));
    const QByteArray bytes = QByteArray::fromPercentEncoding(escape.toLatin1());
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

} // namespace

QString unescape(const QString& text)
{
    // A run of %XX is matched whole because one character can take several bytes: "%C3%A9" is "é"
    // in UTF-8. "%E9" alone is not valid UTF-8, and becomes "é" as Latin-1.
    static const QRegularExpression ESCAPE("%u[0-9A-Fa-f]{4}|(?:%[0-9A-Fa-f]{2})+");

    QString plain;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : ESCAPE.globalMatch(text)) {
        plain += text.mid(done, match.capturedStart() - done) + decode(match.captured());
        done = match.capturedEnd();
    }
    return plain + text.mid(done);
}

} // namespace kardelo
