// SPDX-License-Identifier: GPL-3.0-or-later
// The intro's two tunes, as the build made them, rendered through FluidSynth's file output
// faster than real time.
#include "musicdevice.h"
#include "wavfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <fluidsynth.h>

namespace
{

constexpr int SampleRate = 22050; // enough to hear a tune, and quick to render
constexpr double TailSeconds = 4;
constexpr double MaxSeconds = 300; // a tune that never ends stops here
// About -54 dB of full scale: quieter than this counts as silence.
constexpr int Threshold = 64;

// FluidSynth's objects for one rendering, freed in the right order whatever happens.
struct Renderer {
    fluid_settings_t *settings = new_fluid_settings();
    fluid_synth_t *synth = nullptr;
    fluid_player_t *player = nullptr;
    fluid_file_renderer_t *file = nullptr;
    ~Renderer()
    {
        if (file)
            delete_fluid_file_renderer(file); // finishes the WAV file
        if (player)
            delete_fluid_player(player);
        if (synth)
            delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
};

} // namespace

class TestTunes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rendersToMusicOfItsLength_data();
    void rendersToMusicOfItsLength();
};

void TestTunes::initTestCase()
{
    if (MusicDevice::soundFontPath().isEmpty())
        QSKIP("no General MIDI soundfont in /usr/share/sounds/sf2");
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
}

void TestTunes::rendersToMusicOfItsLength_data()
{
    QTest::addColumn<QString>("tune");
    QTest::addColumn<double>("minSeconds");
    QTest::addColumn<double>("maxSeconds");
    // The first tune runs past the 150 s at which the second takes over.
    QTest::newRow("first tune") << QStringLiteral("carmina.mid") << 145.0 << 155.0;
    QTest::newRow("second tune") << QStringLiteral("carmina2.mid") << 60.0 << 120.0;
}

void TestTunes::rendersToMusicOfItsLength()
{
    QFETCH(QString, tune);
    QFETCH(double, minSeconds);
    QFETCH(double, maxSeconds);

    const QByteArray midi =
        QFile::encodeName(QDir(QStringLiteral(PULVARIS_APP_DIR)).filePath(tune));
    QVERIFY2(fluid_is_midifile(midi.constData()), midi.constData());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString wavPath = folder.filePath(QStringLiteral("tune.wav"));

    {
        Renderer r;
        QVERIFY(r.settings);
        fluid_settings_setstr(r.settings, "audio.file.name",
                              QFile::encodeName(wavPath).constData());
        fluid_settings_setstr(r.settings, "audio.file.type", "wav");
        fluid_settings_setstr(r.settings, "audio.file.format", "s16");
        fluid_settings_setstr(r.settings, "player.timing-source", "sample");
        fluid_settings_setnum(r.settings, "synth.sample-rate", SampleRate);
        fluid_settings_setint(r.settings, "synth.lock-memory", 0);
        r.synth = new_fluid_synth(r.settings);
        QVERIFY(r.synth);
        QVERIFY(fluid_synth_sfload(r.synth,
                                   QFile::encodeName(MusicDevice::soundFontPath()).constData(),
                                   1) != FLUID_FAILED);
        r.player = new_fluid_player(r.synth);
        QVERIFY(r.player);
        QCOMPARE(fluid_player_add(r.player, midi.constData()), FLUID_OK);
        r.file = new_fluid_file_renderer(r.synth);
        QVERIFY(r.file);
        QCOMPARE(fluid_player_play(r.player), FLUID_OK);

        int period = 0;
        fluid_settings_getint(r.settings, "audio.period-size", &period);
        QVERIFY(period > 0);
        // The player advances with the rendered samples: render until it is done, then the
        // release of the last notes.
        const qint64 maxBlocks = qint64(MaxSeconds * SampleRate / period);
        qint64 blocks = 0;
        while (fluid_player_get_status(r.player) == FLUID_PLAYER_PLAYING && blocks < maxBlocks) {
            QCOMPARE(fluid_file_renderer_process_block(r.file), FLUID_OK);
            ++blocks;
        }
        QCOMPARE(fluid_player_get_status(r.player), int(FLUID_PLAYER_DONE));
        for (qint64 i = 0; i < qint64(TailSeconds * SampleRate / period); ++i)
            QCOMPARE(fluid_file_renderer_process_block(r.file), FLUID_OK);
    }

    const WavFile wav = readWavFile(wavPath);
    QVERIFY(wav.ok);
    QCOMPARE(wav.sampleRate, SampleRate);
    QVERIFY(wav.channels >= 1);

    // Clearly audible, beginning at once, and ending where the tune is meant to.
    QVERIFY2(wav.peak() > 1000, qPrintable(QString::number(wav.peak())));
    const double start = double(wav.firstLoudFrame(Threshold)) / SampleRate;
    const double length = double(wav.lastLoudFrame(Threshold) + 1) / SampleRate;
    QVERIFY2(start >= 0 && start < 2, qPrintable(QString::number(start)));
    QVERIFY2(length >= minSeconds && length <= maxSeconds,
             qPrintable(QStringLiteral("%1 s").arg(length)));
    // Silence is the tail only: the sound goes on through the tune, a few seconds at a time.
    const qsizetype window = 5 * SampleRate;
    for (qsizetype frame = wav.firstLoudFrame(Threshold);
         frame + window < wav.lastLoudFrame(Threshold); frame += window) {
        int loudest = 0;
        for (qsizetype i = frame * wav.channels; i < (frame + window) * wav.channels; ++i)
            loudest = std::max(loudest, std::abs(int(wav.samples[i])));
        QVERIFY2(loudest > Threshold,
                 qPrintable(QStringLiteral("silent at %1 s").arg(frame / SampleRate)));
    }
}

QTEST_GUILESS_MAIN(TestTunes)
#include "test_tunes.moc"
