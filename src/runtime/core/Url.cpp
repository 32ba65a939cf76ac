/*
 * Takes addresses apart with `QUrl` and converts queries between text and ordered pairs of names
 * and values. Splitting happens on encoded text and decoding on the pieces.
 */
#include "runtime/core/Url.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace kardelo {

Url Url::parse(const QString& address)
{
    const QUrl url(address);
    // The query stays encoded until it is split, so `a=1%262` gives the one value `1&2`.
    return {url.scheme(),
            url.host(),
            url.port(),
            url.path(),
            decodeVariables(url.query(QUrl::FullyEncoded)),
            url.fragment(QUrl::FullyDecoded)};
}

QString Url::queryValue(const QString& name) const
{
    const auto found = std::ranges::find(query, name, &UrlVariables::value_type::first);
    return found != query.end() ? found->second : QString();
}

QString Url::encode(const QString& text)
{
    // A step of nothing but dots would climb the path, and URL parsers undo one round of encoding on a dot.
    if (text == "." || text == "..")
        return QString("%252E").repeated(text.size());
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString Url::decode(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString Url::encodeVariables(const UrlVariables& variables)
{
    QStringList pairs;
    for (const auto& [name, value] : variables)
        pairs.append(QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value)));
    return pairs.join('&');
}

UrlVariables Url::decodeVariables(const QString& text)
{
    UrlVariables variables;
    // Plus signs become spaces before decoding, so an encoded `%2B` still ends as a plus. Only the
    // first equals sign divides a pair: `a=b=c` gives `b=c`, and a bare `a` gives an empty value.
    for (const QString& pair : QString(text).replace('+', ' ').split('&', Qt::SkipEmptyParts))
        variables.emplace_back(decode(pair.section('=', 0, 0)), decode(pair.section('=', 1)));
    return variables;
}

QString Url::withQuery(const QString& address, const UrlVariables& variables)
{
    if (variables.empty())
        return address;
    // An address that already has a query is continued: `x?a=1` with b=2 becomes `x?a=1&b=2`.
    return address + (address.contains('?') ? '&' : '?') + encodeVariables(variables);
}

} // namespace kardelo
