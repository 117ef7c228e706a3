// SPDX-License-Identifier: GPL-3.0-or-later
#include "infolinks.h"

#include "folderconfig.h"
#include "helplog.h"

#include <QRegularExpression>

namespace InfoLinks
{

QString key(Kind kind, core::Language language)
{
    // Only Croatian keeps its own mail key. Every other language, English included, reads the
    // German mail key, so a Croatian target uses the Croatian key and an English one the German
    // key.
    if (kind == Kind::Mail) {
        const core::Language mailbox =
            language == core::Language::Croatian ? language : core::Language::German;
        return QStringLiteral("links/mail_") + core::languageCode(mailbox);
    }
    // Web keys follow the language directly, one per language.
    return QStringLiteral("links/web_") + core::languageCode(language);
}

bool looksLikeMailAddress(const QString &address)
{
    // Something before the @, a domain of two or more labels after it, nothing that would
    // turn the mailto: link into more than an address (headers, a second address).
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[^\s@<>()\[\]\\,;:"?&/#]+@[^\s@<>()\[\]\\,;:"?&/#.]+)"
                       R"((\.[^\s@<>()\[\]\\,;:"?&/#.]+)+$)"));
    return pattern.match(address).hasMatch();
}

bool isWebPage(const QUrl &url)
{
    // An ftp address is refused by its scheme, and "http:x" is refused because it has no host.
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") &&
           !url.host().isEmpty();
}

Target target(const data::FolderConfig &config, Kind kind, core::Language language)
{
    Target t;
    t.key = key(kind, language);
    const QString address = config.value(t.key).trimmed();
    // An unset key returns a target holding only its key, with an invalid url, and logs nothing.
    if (address.isEmpty())
        return t;
    if (kind == Kind::Mail) {
        if (looksLikeMailAddress(address)) {
            t.address = address;
            t.url = QUrl(QStringLiteral("mailto:") + address);
        }
    } else {
        // In strict mode an ill-formed address gives an invalid url, which isWebPage then refuses.
        const QUrl url(address, QUrl::StrictMode);
        if (isWebPage(url)) {
            t.address = address;
            t.url = url;
        }
    }
    // Reached only when an address is set but rejected, so only that case is logged.
    if (!t.configured()) {
        qCWarning(lcHelp).noquote()
            << QStringLiteral("%1 in %2 is not %3: \"%4\"; its link stays off")
                   .arg(t.key, config.path(),
                        kind == Kind::Mail ? QStringLiteral("a mail address")
                                           : QStringLiteral("an http or https address"),
                        address);
    }
    return t;
}

} // namespace InfoLinks
