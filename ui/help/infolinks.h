// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"

#include <QString>
#include <QUrl>

namespace data
{
class FolderConfig;
}

// The info window's link targets: addresses kept in the application folder's configuration,
// one per language and kind, never in the program.
namespace InfoLinks
{

enum class Kind { Mail, Web };

// The configuration key of a language's target, e.g. "links/mail_germ". English mail goes to
// the German address.
QString key(Kind kind, core::Language language);

struct Target {
    QString key;
    QString address; // as configured, trimmed; empty when not usable
    QUrl url;        // what is opened; invalid when the target is not configured
    bool configured() const { return url.isValid(); }
};

// The target of a language; an address that is set but is no mail address or no http(s)
// page is logged and counts as not configured.
Target target(const data::FolderConfig &config, Kind kind, core::Language language);

bool looksLikeMailAddress(const QString &address);
bool isWebPage(const QUrl &url);

} // namespace InfoLinks
