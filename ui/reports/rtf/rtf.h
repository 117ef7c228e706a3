// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Rich Text Format for the report viewer: Qt reads and writes none.
// Warnings, with their cause, go to the logging category "pulvaris.rtf".
namespace rtf
{

// Group nesting beyond this refuses the input; word processors stay far below it.
constexpr int MaxGroupDepth = 256;

// The document's paragraphs as RTF 1.x (\ansicpg1252, 7-bit) with the font face, size, bold,
// italic, underline and colour of each stretch of text. Every non-ASCII character is written
// as \uN with a '?' for readers without Unicode. Pictures, tables and lists are not carried:
// their text is written as paragraphs.
QByteArray writeRtf(const QTextDocument &document);

// Replaces the content of `document` by the paragraphs and character formats read from
// `bytes`. The input is read whole before `document` is touched: on refusal it returns false,
// leaves `document` exactly as it was and, when `error` is given, says why there.
//
// Refused: input that does not start with "{\rtf" (after blanks or a UTF-8 byte order mark),
// input that ends inside a group nested in the document's group (the file was cut off), and
// nesting deeper than MaxGroupDepth.
// Tolerated: a missing final '}' of the document's group (the text up to the end is read);
// anything after the document's group has closed (ignored); unknown control words (ignored)
// and unknown \* destinations (skipped); parameters out of range (clamped); code pages that
// are not supported (read as 1252).
//
// The document keeps its default font, its undo history is cleared and it is left unmodified.
bool readRtf(const QByteArray &bytes, QTextDocument &document, QString *error = nullptr);

} // namespace rtf
