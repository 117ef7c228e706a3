// SPDX-License-Identifier: GPL-3.0-or-later
// The music device MMControl1 with and without an audio driver.
#include "musicdevice.h"
#include "wavfile.h"

#include <QDir>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace
{

QString appFile(const char *name)
{
    return QDir(QStringLiteral(PULVARIS_APP_DIR)).filePath(QLatin1String(name));
}

// What the music category would print on a terminal with the default logging rules.
QStringList &musicLines()
{
    static QStringList lines;
    return lines;
}

QMutex musicLinesMutex;

// Only messages that pass the category's filter reach a handler.
void keepMusicLines(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "pulvaris.music") == 0) {
        QMutexLocker lock(&musicLinesMutex);
        musicLines() << message;
    }
}

} // namespace

class TestMusicDevice : public QObject
{
    Q_OBJECT
private slots:
    void withoutDriverKeepsItsStateSilently();
    void aMissingSoundDeviceIsToldInOneLine();
    void opensOnlyMidiFiles_data();
    void opensOnlyMidiFiles();
    void playsThroughADriver();
    void deletedWhileTheSynthesizerLoads();
};

void TestMusicDevice::withoutDriverKeepsItsStateSilently()
{
    MusicDevice device(MusicOutput{QStringLiteral("no-such-driver"), {}});
    QCOMPARE(device.objectName(), QStringLiteral("MMControl1"));
    QSignalSpy settled(&device, &MusicDevice::settled);
    QSignalSpy played(&device, &MusicDevice::played);
    QSignalSpy closed(&device, &MusicDevice::closed);

    // Open and play before the worker has finished: nothing waits for it.
    QVERIFY(device.open(appFile("carmina.mid")));
    device.play();
    QVERIFY(device.isPlaying());
    QCOMPARE(played.count(), 1);

    QTRY_COMPARE(settled.count(), 1);
    QCOMPARE(settled.at(0).at(0).toBool(), false);
    QVERIFY(!device.hasAudio());
    QVERIFY(device.isPlaying());
    QVERIFY(!device.isSounding());
    QCOMPARE(device.fileName(), appFile("carmina.mid"));

    device.close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(device.fileName().isEmpty());
    QVERIFY(!device.isPlaying());
    device.play(); // nothing open: nothing happens
    QCOMPARE(played.count(), 1);
    QVERIFY(!device.isPlaying());
}

void TestMusicDevice::aMissingSoundDeviceIsToldInOneLine()
{
    // The sound library's default device, as on a desktop; machines without a sound card
    // (build machines, servers) are the case that matters here.
    const QtMessageHandler previous = qInstallMessageHandler(keepMusicLines);
    musicLines().clear();
    bool hasAudio = false;
    {
        MusicDevice device(MusicOutput{QStringLiteral("alsa"), {}});
        device.open(appFile("carmina.mid"));
        QTRY_VERIFY_WITH_TIMEOUT(device.isSettled(), 20000);
        hasAudio = device.hasAudio();
    }
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    qInstallMessageHandler(previous);
    if (hasAudio)
        QSKIP("this machine has a sound device");
    QMutexLocker lock(&musicLinesMutex);
    QCOMPARE(musicLines().size(), 1);
    QVERIFY2(musicLines().first().startsWith(QStringLiteral("no music: no sound device was found")),
             qPrintable(musicLines().first()));
}

void TestMusicDevice::opensOnlyMidiFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opens");
    QTest::newRow("first tune") << appFile("carmina.mid") << true;
    QTest::newRow("second tune") << appFile("carmina2.mid") << true;
    QTest::newRow("missing") << appFile("no-such-tune.mid") << false;
    QTest::newRow("not MIDI") << appFile("pulvaris.ini") << false;
    QTest::newRow("folder") << QStringLiteral(PULVARIS_APP_DIR) << false;
}

void TestMusicDevice::opensOnlyMidiFiles()
{
    QFETCH(QString, file);
    QFETCH(bool, opens);
    MusicDevice device(MusicOutput{QStringLiteral("no-such-driver"), {}});
    // Whatever was open goes first, even when the new file cannot be opened.
    QVERIFY(device.open(appFile("carmina2.mid")));
    QSignalSpy opened(&device, &MusicDevice::opened);
    QCOMPARE(device.open(file), opens);
    QCOMPARE(opened.count(), opens ? 1 : 0);
    QCOMPARE(device.fileName(), opens ? file : QString());
}

void TestMusicDevice::playsThroughADriver()
{
    if (MusicDevice::soundFontPath().isEmpty())
        QSKIP("no General MIDI soundfont in /usr/share/sounds/sf2");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString heardPath = folder.filePath(QStringLiteral("heard.wav"));
    {
        // FluidSynth's file driver renders in real time, like a sound card.
        MusicDevice device(MusicOutput{QStringLiteral("file"), heardPath});
        QVERIFY(device.open(appFile("carmina.mid")));
        device.play(); // most likely before the soundfont is in: it starts once it is
        QTRY_VERIFY_WITH_TIMEOUT(device.isSettled(), 20000);
        QVERIFY(device.hasAudio());
        QVERIFY(device.isSounding());
        QTest::qWait(300);
        QVERIFY(device.isSounding());

        device.close();
        QVERIFY(!device.isSounding());
        // The second tune follows without waiting for the first player to wind down.
        QVERIFY(device.open(appFile("carmina2.mid")));
        device.play();
        QVERIFY(device.isSounding());
        QTest::qWait(200);
    } // deleted while the second tune plays

    const WavFile heard = readWavFile(heardPath);
    QVERIFY(heard.ok);
    QVERIFY2(heard.frames() > heard.sampleRate / 4, qPrintable(QString::number(heard.frames())));
    QVERIFY2(heard.peak() > 300, qPrintable(QString::number(heard.peak())));
}

void TestMusicDevice::deletedWhileTheSynthesizerLoads()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Each device starts a worker and is gone before it ends (or while it ends): the
    // workers must neither reach the dead devices nor be waited for by them.
    for (int i = 0; i < 6; ++i) {
        const MusicOutput output =
            i % 2 ? MusicOutput{QStringLiteral("file"),
                                folder.filePath(QStringLiteral("%1.wav").arg(i))}
                  : MusicOutput{QStringLiteral("no-such-driver"), {}};
        auto *device = new MusicDevice(output);
        device->open(appFile("carmina.mid"));
        device->play();
        if (i >= 4)
            QTest::qWait(1);
        delete device;
    }
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    QCoreApplication::processEvents(); // results that were under way reach nobody
}

QTEST_GUILESS_MAIN(TestMusicDevice)
#include "test_musicdevice.moc"
