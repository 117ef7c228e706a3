// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the RTF reader: any input is read or refused without a crash, a hang or
// unbounded memory; a refusal leaves the document alone, and what was read writes out and
// reads back as the same text and formats.
#include "rtf.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cstdint>
#include <cstdlib>

static QStringList spans(const QTextDocument &document)
{
    QStringList out;
    const QFont defaultFont = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QFont font = format.font().resolve(defaultFont);
            out << it.fragment().text() << font.families().value(0, font.family())
                << QString::number(font.pointSizeF()) << QString::number(font.weight())
                << QString::number(font.italic()) << QString::number(format.fontUnderline())
                << QString::number(format.foreground().color().rgb());
        }
        out << QStringLiteral("\u00b6");
    }
    return out;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    QLoggingCategory::setFilterRules(QStringLiteral("pulvaris.rtf=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    document.setPlainText(QStringLiteral("before"));
    if (!rtf::readRtf(input, document)) {
        if (document.toPlainText() != QStringLiteral("before"))
            std::abort();
        return 0;
    }
    QTextDocument again;
    if (!rtf::readRtf(rtf::writeRtf(document), again))
        std::abort();
    if (again.toRawText() != document.toRawText() || spans(again) != spans(document))
        std::abort();
    return 0;
}
