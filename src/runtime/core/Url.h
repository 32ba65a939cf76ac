#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace kardelo {

/// The names and values of a query or a posted form, in order and not encoded.
using UrlVariables = std::vector<std::pair<QString, QString>>;

/// A web address taken apart. The parts are decoded; those that are absent are empty.
struct Url {
    QString scheme;
    QString host;
    int port = -1;
    QString path;
    UrlVariables query;
    QString fragment;

    static Url parse(const QString& address);

    /// The first value of that name in the query.
    QString queryValue(const QString& name) const;

    /// Percent-encodes a text so that it stays one value of a query or one step of a path.
    static QString encode(const QString& text);
    static QString decode(const QString& text);

    /// To and from "a=1&b=2".
    static QString encodeVariables(const UrlVariables& variables);
    static UrlVariables decodeVariables(const QString& text);
    /// The address with the variables added to its query.
    static QString withQuery(const QString& address, const UrlVariables& variables);
};

} // namespace kardelo
