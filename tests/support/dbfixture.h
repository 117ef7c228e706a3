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

// Another program's connection to a database file, without the program's bounds; gone with
// its scope.
class OtherProgram
{
public:
    explicit OtherProgram(const QString &file, const QString &name = QStringLiteral("otherProgram"))
        : m_name(name)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.open();
    }
    ~OtherProgram()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    bool isOpen() const { return QSqlDatabase::database(m_name, false).isOpen(); }
    // Runs one statement; a failure is logged with its cause.
    bool exec(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        if (q.exec(sql))
            return true;
        qWarning("%s: %s: %s", qPrintable(m_name), qPrintable(sql),
                 qPrintable(q.lastError().text()));
        return false;
    }
    // The first value of a query's first row; invalid when there is none.
    QVariant value(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }

private:
    QString m_name;
};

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
        const OtherProgram other(path(file), QStringLiteral("DbFixture-alter"));
        bool ok = other.isOpen();
        for (const QString &sql : statements)
            ok = ok && other.exec(sql);
        return ok;
    }

    bool writeBytes(const QString &file, const QByteArray &bytes)
    {
        QFile f(path(file));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    QTemporaryDir dir;
};
