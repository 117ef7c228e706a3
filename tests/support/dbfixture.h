// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"
#include "textdatabasewriter.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

// An application folder with small text databases whose texts name their own place,
// e.g. "posao 2121 kuca3", so a test can tell which row and column it was given.
class DbFixture
{
public:
    static constexpr const char *Password = "k3vq7mw2z";

    DbFixture()
    {
        QFile ini(dir.filePath("pulvaris.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(QByteArray("[database]\npassword=") + Password + "\n");
    }

    QString folder() const { return dir.path(); }
    QString path(const QString &file) const { return dir.filePath(file); }

    static data::LanguageTexts texts(const QString &tag)
    {
        data::LanguageTexts t;
        for (const core::Figure &f : core::figureTable()) {
            for (auto [table, grid] : {std::pair{"pjeskarija", &t.pjeskarija},
                                       {"posao", &t.posao},
                                       {"afirmacije", &t.afirmacije}}) {
                QStringList houses;
                for (int k = 1; k <= 15; ++k)
                    houses << QStringLiteral("%1 %2 %3 kuca%4").arg(tag, table).arg(f.code).arg(k);
                grid->insert(f.code, houses);
            }
            t.preglednik.insert(f.code, QStringLiteral("%1 preglednik %2").arg(tag).arg(f.code));
            QStringList answers;
            for (int z = 1; z <= 4; ++z)
                answers << QStringLiteral("%1 zmaj %2 z%3").arg(tag).arg(f.code).arg(z);
            t.zmaj.insert(f.code, answers);
        }
        for (int k = 1; k <= 4; ++k)
            t.help << QStringLiteral("%1 help %2").arg(tag).arg(k);
        return t;
    }

    bool write(const QString &file, const QString &tag, const QString &password = Password)
    {
        QString error;
        return data::writeTextDatabase(path(file), texts(tag), password, &error);
    }

    bool write(const QString &file, const data::LanguageTexts &texts)
    {
        QString error;
        return data::writeTextDatabase(path(file), texts, Password, &error);
    }

    // Runs statements on a database as another program would, without the program's bounds.
    bool alter(const QString &file, const QStringList &statements)
    {
        bool ok = true;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "DbFixture-alter");
            db.setDatabaseName(path(file));
            ok = db.open();
            for (const QString &sql : statements) {
                QSqlQuery q(db);
                if (ok && !q.exec(sql)) {
                    qWarning("DbFixture::alter: %s: %s", qPrintable(sql),
                             qPrintable(q.lastError().text()));
                    ok = false;
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("DbFixture-alter");
        return ok;
    }

    bool writeBytes(const QString &file, const QByteArray &bytes)
    {
        QFile f(path(file));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    QTemporaryDir dir;
};
