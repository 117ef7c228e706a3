// SPDX-License-Identifier: GPL-3.0-or-later
#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStartup, "pulvaris.startup")

namespace
{

// Maps a program language to the suffix of Qt's qtbase catalogue; English gives an empty string,
// which tells use() to install nothing.
QString qtLocale(core::Language language)
{
    switch (language) {
    case core::Language::Croatian:
        return QStringLiteral("hr");
    case core::Language::German:
        return QStringLiteral("de");
    case core::Language::English:
        break;
    }
    return {};
}

} // namespace

QtTranslations::~QtTranslations()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

void QtTranslations::use(core::Language language)
{
    // Any earlier translator is removed first, so switching languages, back to English included,
    // never leaves two installed.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    const QString locale = qtLocale(language);
    if (locale.isEmpty())
        return;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    // Loads qtbase_hr or qtbase_de from Qt's translations folder; when that fails, the new
    // translator is dropped and Qt's texts stay English.
    if (!translator->load(QStringLiteral("qtbase_") + locale, folder)) {
        qCWarning(lcStartup).noquote()
            << "Qt's own buttons and dialogs stay in English: no"
            << QStringLiteral("qtbase_%1.qm").arg(locale) << "in" << folder;
        return;
    }
    QCoreApplication::installTranslator(translator.get());
    // The member keeps the installed translator alive until the next use() or the destructor
    // removes it.
    m_translator = std::move(translator);
}
