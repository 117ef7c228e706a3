// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"
#include "settingsstore.h"
#include "startupsettings.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// m_dir is one temporary folder shared by all test functions; each function uses its own file name
// inside it.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void colourFromText_data();
    void colourFromText();
    void colourRoundTrip();
    void intervalFromText_data();
    void intervalFromText();
    void firstRunOnEmptyStore();
    void everyRunWritesFolderAndKeepsLanguage();
    void garbageLanguageFallsBack();
    void defaultStoreIsPerUserConfig();
    void failedSyncIsReported();
    void unusableSettingsFileIsLeftAlone_data();
    void unusableSettingsFileIsLeftAlone();

private:
    QTemporaryDir m_dir;
};

void TestSettings::colourFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // The colour 128,255,255 is the default that stands behind every rejected input.
    const QColor def(128, 255, 255);
    QTest::newRow("empty") << "" << def;
    // Colour texts are blue-green-red: &H0000FF is red and decimal 16711680 is blue. Both &H and
    // &h are read as hex, and values above &HFFFFFF or below zero fall back to the default.
    QTest::newRow("hex red") << "&H0000FF" << QColor(255, 0, 0);
    QTest::newRow("hex default") << "&HFFFF80" << def;
    QTest::newRow("lower hex") << "&h00ff00" << QColor(0, 255, 0);
    // 16777088 is the decimal form of &HFFFF80, the default.
    QTest::newRow("decimal default") << "16777088" << def;
    QTest::newRow("decimal blue") << "16711680" << QColor(0, 0, 255);
    QTest::newRow("garbage") << "zz" << def;
    QTest::newRow("bad hex") << "&HXYZ" << def;
    QTest::newRow("too big") << "&H1000000" << def;
    QTest::newRow("negative") << "-5" << def;
}

void TestSettings::colourFromText()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QCOMPARE(StartupSettings::colourFromText(text), colour);
}

void TestSettings::colourRoundTrip()
{
    // colourToText writes the &H form with six hex digits, blue first, and colourFromText reads it
    // back to the same colour.
    QCOMPARE(StartupSettings::colourToText(QColor(128, 255, 255)), QStringLiteral("&HFFFF80"));
    QCOMPARE(StartupSettings::colourToText(QColor(255, 0, 0)), QStringLiteral("&H0000FF"));
    const QColor c(18, 52, 86);
    QCOMPARE(StartupSettings::colourFromText(StartupSettings::colourToText(c)), c);
}

void TestSettings::intervalFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("interval");
    // Whole numbers from 1 to 500 are taken as they are. Empty, zero, 9999, non-numeric and
    // fractional texts give the default of 150.
    QTest::newRow("empty") << "" << 150;
    QTest::newRow("forty") << "40" << 40;
    QTest::newRow("one") << "1" << 1;
    QTest::newRow("five hundred") << "500" << 500;
    QTest::newRow("zero") << "0" << 150;
    QTest::newRow("too big") << "9999" << 150;
    QTest::newRow("garbage") << "abc" << 150;
    QTest::newRow("fraction") << "12.5" << 150;
}

void TestSettings::intervalFromText()
{
    QFETCH(QString, text);
    QFETCH(int, interval);
    QCOMPARE(StartupSettings::intervalFromText(text), interval);
}

void TestSettings::firstRunOnEmptyStore()
{
    const QString file = m_dir.filePath("first.conf");
    {
        // The store is flushed and dropped in its own scope, so the reread sees only what reached
        // the file.
        SettingsStore store(file);
        const auto values = StartupSettings::settle(store, "/opt/pulvaris");
        QCOMPARE(values.language, QStringLiteral("engl"));
        // On a first run the colour text is the decimal default, but only pfad and jezik are
        // written; boja and interval stay absent from the file.
        QCOMPARE(values.figureColourText, QStringLiteral("16777088"));
        QVERIFY(store.sync());
    }
    SettingsStore reread(file);
    QCOMPARE(reread.get("pfad"), QStringLiteral("/opt/pulvaris"));
    QCOMPARE(reread.get("jezik"), QStringLiteral("engl"));
    QVERIFY(reread.get("boja").isEmpty());
    QVERIFY(reread.get("interval").isEmpty());
}

void TestSettings::everyRunWritesFolderAndKeepsLanguage()
{
    SettingsStore store(m_dir.filePath("second.conf"));
    store.save("jezik", "germ");
    store.save("boja", "&H0000FF");
    store.save("pfad", "/old/place");
    // settle keeps a valid stored language and colour, but on every run it replaces pfad with the
    // folder passed in.
    const auto values = StartupSettings::settle(store, "/new/place");
    QCOMPARE(values.language, QStringLiteral("germ"));
    QCOMPARE(values.figureColourText, QStringLiteral("&H0000FF"));
    QCOMPARE(store.get("pfad"), QStringLiteral("/new/place"));
    QCOMPARE(store.get("jezik"), QStringLiteral("germ"));
}

void TestSettings::garbageLanguageFallsBack()
{
    SettingsStore store(m_dir.filePath("third.conf"));
    // An unknown language is replaced by engl both in the result and in the store. An unreadable
    // colour falls back in the result only.
    store.save("jezik", "xx");
    store.save("boja", "zz");
    const auto values = StartupSettings::settle(store, "/x");
    QCOMPARE(values.language, QStringLiteral("engl"));
    QCOMPARE(store.get("jezik"), QStringLiteral("engl"));
    QCOMPARE(values.figureColourText, QStringLiteral("16777088"));
    QCOMPARE(store.get("boja"), QStringLiteral("zz")); // the colour is never written back
}

void TestSettings::defaultStoreIsPerUserConfig()
{
    // The per-user place, which in Qt's test mode is a test folder, never the user's own.
    SettingsStore store;
    QVERIFY(QStandardPaths::isTestModeEnabled());
    // The default file is pjeskarija/pjeskarija.ini under the generic config location.
    QCOMPARE(store.fileName(),
             QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                 "/pjeskarija/pjeskarija.ini");
}

void TestSettings::failedSyncIsReported()
{
    // A settings file in a folder that cannot be made: a file stands where the folder should.
    const QString blocker = m_dir.filePath("blocker");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    SettingsStore store(blocker + "/settings.ini");
    store.save("jezik", "germ");
    // The store's warning names the path it could not write. ignoreMessage silences it and also
    // fails the test if that message is not emitted.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("cannot write the settings to .*blocker"));
    QVERIFY(!store.sync());
}

void TestSettings::unusableSettingsFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    // Three kinds of unusable file are tried: a named pipe, a directory and a 2 MiB regular file,
    // each with its own expected warning text after the path.
    QTest::newRow("pipe") << "fifo"
                          << "is not a regular file";
    QTest::newRow("folder") << "folder"
                            << "is not a regular file";
    QTest::newRow("too large") << "large"
                               << "is too large to be a settings file";
}

void TestSettings::unusableSettingsFileIsLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    const QString path = m_dir.filePath(QStringLiteral("unusable-%1.ini").arg(kind));
    const QByteArray native = QFile::encodeName(path);
    if (kind == "fifo") {
        // mkfifo makes the pipe readable and writable by its owner only.
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize gives the file its size without writing any contents, so it exceeds the size
        // limit at once.
        QVERIFY(file.resize(2 * 1024 * 1024));
    }
    {
        WarningLog log;
        SettingsStore store(path);
        // The program goes on with its defaults; what it sets is kept for this run only.
        const auto values = StartupSettings::settle(store, "/opt/pulvaris");
        QCOMPARE(values.language, QStringLiteral("engl"));
        QCOMPARE(store.get("pfad"), QStringLiteral("/opt/pulvaris"));
        // The values set stay readable in memory, but sync refuses to write them to the unusable
        // file.
        QVERIFY(!store.sync());
        // Exactly one warning, naming the path and its problem, is expected from the whole settle
        // and sync sequence.
        QCOMPARE(log.containing(path + " " + problem).size(), 1);
        QCOMPARE(log.messages().size(), 1);
    }
    // Nothing was written into it or put in its place.
    struct stat after {
    };
    // stat on the native path shows that the pipe is still a pipe, the folder still empty and the
    // large file still exactly 2 MiB.
    QCOMPARE(::stat(native.constData(), &after), 0);
    if (kind == "fifo")
        QVERIFY(S_ISFIFO(after.st_mode));
    else if (kind == "folder")
        QVERIFY(S_ISDIR(after.st_mode) && QDir(path).isEmpty());
    else
        QCOMPARE(qint64(after.st_size), qint64(2 * 1024 * 1024));
}

QTEST_APPLESS_MAIN(TestSettings)
#include "test_settings.moc"
