// SPDX-License-Identifier: GPL-3.0-or-later
#include "appfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Where the programs find their databases: beside them in a build tree, in share/pulvaris of
// an installed tree.
class TestAppFolder : public QObject
{
    Q_OBJECT
private slots:
    void found_data();
    void found();
};

void TestAppFolder::found_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");
    // The program lies in prefix/bin; the expected folder is relative to the prefix.
    QTest::newRow("build tree") << QStringList{"bin/pulvaris.ini", "bin/engl.mdb"}
                                << QStringLiteral("bin");
    QTest::newRow("install tree") << QStringList{"share/pulvaris/pulvaris.ini",
                                                 "share/pulvaris/engl.mdb"}
                                  << QStringLiteral("share/pulvaris");
    QTest::newRow("a build tree's configuration wins over an installed one")
        << QStringList{"bin/pulvaris.ini", "share/pulvaris/pulvaris.ini"} << QStringLiteral("bin");
    QTest::newRow("databases beside the program without configuration are no build tree")
        << QStringList{"bin/engl.mdb", "share/pulvaris/pulvaris.ini"}
        << QStringLiteral("share/pulvaris");
    QTest::newRow("installed folder without its configuration")
        << QStringList{"share/pulvaris/engl.mdb"} << QStringLiteral("share/pulvaris");
    QTest::newRow("neither: the program's folder, named in the messages")
        << QStringList{"share/other/pulvaris.ini"} << QStringLiteral("bin");
}

void TestAppFolder::found()
{
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir prefix;
    QDir root(prefix.path());
    QVERIFY(root.mkpath(QStringLiteral("bin")));
    for (const QString &file : files) {
        QVERIFY(root.mkpath(QFileInfo(file).path()));
        QFile f(root.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(data::findAppFolder(root.filePath(QStringLiteral("bin"))), root.filePath(expected));
    // As the program's folder may be given, with a trailing separator.
    QCOMPARE(data::findAppFolder(root.filePath(QStringLiteral("bin/"))), root.filePath(expected));
}

QTEST_GUILESS_MAIN(TestAppFolder)
#include "test_appfolder.moc"
