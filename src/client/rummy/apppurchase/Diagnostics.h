#pragma once

#include "runtime/display/TextField.h"

namespace kardelo {

/// Adds a line to one of the diagnostic fields of `Global` and keeps it hidden. A field that was never made is skipped.
inline void appendDiagnostic(const Ref<TextField>& field, const QString& line)
{
    if (!field)
        return;
    field->setVisible(false);
    field->appendText(line + '\n');
}

} // namespace kardelo
