// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>

namespace data
{

// One text source file: its sections by name, and what was wrong with it as file:line messages.
struct TextSourceFile {
    QMap<QString, QString> sections;
    QStringList errors;
};

TextSourceFile parseTextSource(const QByteArray &bytes, const QString &fileName,
                               const QStringList &allowedSections);
TextSourceFile readTextSource(const QString &path, const QStringList &allowedSections);

// Every text of one language database, keyed by figure code.
struct LanguageTexts {
    QMap<int, QStringList> pjeskarija; // kuca1..kuca15
    QMap<int, QStringList> posao;
    QMap<int, QStringList> afirmacije;
    QMap<int, QString> preglednik;
    QMap<int, QStringList> zmaj; // z1..z4
    QStringList help;            // kuca1..kuca4 of the help row
};

struct LoadedTexts {
    LanguageTexts texts;
    QStringList errors;
    QMap<QString, int> missing; // per table (and "help"), how many texts are still empty
};

// Reads texts/<lang>/ as its README describes; a missing file or section is an empty text.
LoadedTexts loadLanguageTexts(const QString &languageFolder);

// "via", "fortuna-maior", ... the file name of a figure's sources.
QString figureSlug(int code);

} // namespace data
