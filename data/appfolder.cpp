// SPDX-License-Identifier: GPL-3.0-or-later
#include "appfolder.h"

#include "folderconfig.h"

#include <QDir>
#include <QFileInfo>

namespace data
{

QString findAppFolder(const QString &programFolder)
{
    const QString own = QDir::cleanPath(programFolder);
    if (QFileInfo::exists(FolderConfig::pathIn(own)))
        return own;
    // An installed folder is taken even without its configuration: the messages then name
    // the files that are missing where they belong.
    const QString installed =
        QDir::cleanPath(own + QStringLiteral("/" PULVARIS_APP_FOLDER_FROM_PROGRAMS));
    if (QFileInfo(installed).isDir())
        return installed;
    return own;
}

} // namespace data
