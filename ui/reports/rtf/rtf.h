#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Rich Text Format for the report viewer: Qt reads and writes none.
namespace rtf
{

// Group nesting beyond this refuses the input; word processors stay far below it.
constexpr int MaxGroupDepth = 256;

// The document's paragraphs as RTF 1.x with font face, size, bold, italic, underline and
// colour of each stretch of text; every non-ASCII character is written as \uN.
QByteArray writeRtf(const QTextDocument &document);

// Replaces the content of `document` by the text and character formats read from `bytes`.
// The input is read whole before `document` is touched: on refusal (not RTF, or broken
// beyond reading) it returns false, leaves `document` as it was and, when `error` is given,
// says why there. Tolerated: a missing final '}' of the outermost group, and anything after
// that group's end. Refused: input not starting with "{\rtf", input that ends inside an inner
// group (cut off), nesting deeper than MaxGroupDepth.
// The default font, the undo history and the modified flag: the default font stays, the undo
// history is cleared, and the document is marked unmodified.
bool readRtf(const QByteArray &bytes, QTextDocument &document, QString *error = nullptr);

} // namespace rtf
