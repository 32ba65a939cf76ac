#pragma once

#include "runtime/display/TextFormat.h"

#include <vector>

namespace kardelo {

/// A text with a format for every character. Ranges are clamped.
class FormattedText {
public:
    /// Neighbouring characters of one format. The runs cover the text, in order.
    struct Run {
        int begin;
        int end;
        TextFormat format;

        bool operator==(const Run&) const = default;
    };

    const QString& text() const { return _text; }
    const std::vector<Run>& runs() const { return _runs; }
    /// Null where there is no character.
    const TextFormat* formatAt(int index) const;

    /// Line breaks of every kind become "\n".
    void replace(int begin, int end, QString text, const TextFormat& format);
    void merge(int begin, int end, const TextFormat& format);
    /// Puts a bullet in the place of every character.
    void conceal() { _text.fill(QChar(0x2022)); }

    bool operator==(const FormattedText&) const = default;

private:
    void clamp(int& begin, int& end) const;
    void copyRuns(int begin, int end, std::vector<Run>& to, const TextFormat& merged = {}) const;

    QString _text;
    std::vector<Run> _runs;
};

} // namespace kardelo
