// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderconfig.h"

#include "datalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

namespace data
{

QString FolderConfig::pathIn(const QString &appFolder)
{
    return QDir(appFolder).filePath(QStringLiteral("pulvaris.ini"));
}

FolderConfig FolderConfig::read(const QString &appFolder)
{
    FolderConfig config;
    config.m_path = pathIn(appFolder);
    const QFileInfo info(config.m_path);
    const QString name = QStringLiteral("the configuration file %1").arg(config.m_path);
    // The checks run in order and the first failure names the reason; checking for a regular file
    // before any open keeps a device or pipe from being read.
    if (!info.exists())
        config.m_error = QStringLiteral("%1 is missing").arg(name);
    else if (!info.isFile())
        config.m_error = QStringLiteral("%1 is not a regular file").arg(name);
    else if (!info.isReadable())
        config.m_error = QStringLiteral("%1 could not be read (no permission)").arg(name);
    else if (info.size() == 0)
        config.m_error = QStringLiteral("%1 is empty").arg(name);
    else if (info.size() > MaxSize)
        config.m_error = QStringLiteral("%1 is too large to be a configuration").arg(name);
    // On any error the values stay empty, so value() returns empty for every key and isReadable()
    // is false.
    if (!config.m_error.isEmpty()) {
        qCWarning(lcData).noquote() << config.m_error;
        return config;
    }
    // QSettings reads almost anything without complaint; a file that is no text is named as such.
    QFile file(config.m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        config.m_error = QStringLiteral("%1 could not be read (%2)").arg(name, file.errorString());
        qCWarning(lcData).noquote() << config.m_error;
        return config;
    }
    // Reading is bounded at MaxSize + 1 bytes even if the file has grown since its size was
    // checked.
    const QByteArray bytes = file.read(MaxSize + 1);
    // The decoded text is not kept; decoding only sets hasError() for invalid UTF-8. A NUL byte is
    // valid UTF-8, hence the separate test for it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = utf8(bytes);
    if (bytes.contains('\0') || utf8.hasError()) {
        config.m_error = QStringLiteral("%1 could not be read (it is not a text file)").arg(name);
        qCWarning(lcData).noquote() << config.m_error;
        return config;
    }
    // QSettings opens the file again by its path; its status catches what is not INI syntax.
    QSettings settings(config.m_path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        config.m_error = QStringLiteral("%1 could not be read (it is not an INI file)").arg(name);
        qCWarning(lcData).noquote() << config.m_error;
        return config;
    }
    // A value with commas is read back as a list; it is text here, commas and all.
    for (const QString &key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        config.m_values.insert(key, value.typeId() == QMetaType::QStringList
                                        ? value.toStringList().join(QLatin1Char(','))
                                        : value.toString());
    }
    return config;
}

QString FolderConfig::value(const QString &key) const
{
    // A key that is not set gives an empty QString.
    return m_values.value(key);
}

} // namespace data
