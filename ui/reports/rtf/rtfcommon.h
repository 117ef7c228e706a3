// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

namespace rtf
{

Q_DECLARE_LOGGING_CATEGORY(lcRtf)

// Characters that have no place in RTF text or that QTextDocument keeps for its own structure
// (paragraph and frame marks, object placeholders): the writer leaves them out and the reader
// drops them, so that what one writes the other reads back unchanged.
inline bool droppedCharacter(char16_t c)
{
    return (c < 0x20 && c != u'\t') || c == 0x7f || c == 0x2029 || (c >= 0xfdd0 && c <= 0xfdef) ||
           c == 0xfffc || c == 0xfffe || c == 0xffff;
}

} // namespace rtf
