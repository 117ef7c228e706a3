// SPDX-License-Identifier: GPL-3.0-or-later
#include "musicdevice.h"

#include "fluidsynthlibrary.h"
#include "introlog.h"

#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLibrary>
#include <QPromise>
#include <QThreadPool>

#include <cstdarg>
#include <cstdio>
#include <vector>

// The sound libraries' chatter is debug output, seen only when asked for
// (QT_LOGGING_RULES="pulvaris.music.debug=true").
Q_LOGGING_CATEGORY(lcMusic, "pulvaris.music", QtInfoMsg)

// Everything FluidSynth needs for sound. Players are only ever stopped while the audio
// thread runs and are deleted here after the driver is gone, so that no player is freed
// under a rendering thread and nothing waits for a player to wind down.
struct MusicDevice::Engine {
    const FluidSynthLibrary *fs = nullptr;
    fluid_settings_t *settings = nullptr;
    fluid_synth_t *synth = nullptr;
    fluid_audio_driver_t *driver = nullptr;
    fluid_player_t *player = nullptr; // the one playing now, if any
    std::vector<fluid_player_t *> players;

    Engine() = default;
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;
    ~Engine()
    {
        if (driver)
            fs->delete_fluid_audio_driver(driver);
        for (fluid_player_t *p : players)
            fs->delete_fluid_player(p);
        if (synth)
            fs->delete_fluid_synth(synth);
        if (settings)
            fs->delete_fluid_settings(settings);
    }
};

namespace
{

using EnginePromise = QPromise<std::shared_ptr<MusicDevice::Engine>>;

// Set while FluidSynth looks for a sound device: its failure there is told once, by makeEngine.
thread_local bool probingDevice = false;

// FluidSynth's own messages go into the music category instead of the terminal.
void logFluidSynth(int level, const char *message, void *)
{
    if (level <= FLUID_ERR && !probingDevice)
        qCWarning(lcMusic).noquote() << "FluidSynth:" << message;
    else if (level == FLUID_WARN)
        qCInfo(lcMusic).noquote() << "FluidSynth:" << message;
    else
        qCDebug(lcMusic).noquote() << "FluidSynth:" << message;
}

// The sound library's complaints while it looks for a device ("Unknown PCM default", a screen
// of them on a machine without sound) are kept for the debug log; the last one says why.
QString &lastAudioLibraryMessage()
{
    static thread_local QString message;
    return message;
}

extern "C" void logAudioLibrary(const char *file, int line, const char *function, int error,
                                const char *format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    lastAudioLibraryMessage() = QString::fromLocal8Bit(text);
    qCDebug(lcMusic).noquote() << "ALSA:" << file << line << function << error << text;
}

void routeLibraryMessages(const FluidSynthLibrary &fs)
{
    static const bool routed = [&fs] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fs.fluid_set_log_function(level, logFluidSynth, nullptr);
        using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
        using SetHandler = int (*)(Handler);
        // Loaded with FluidSynth already; without it there is nothing to route.
        QLibrary alsa(QStringLiteral("asound"), 2);
        if (auto set = reinterpret_cast<SetHandler>(alsa.resolve("snd_lib_error_set_handler")))
            set(logAudioLibrary);
        return true;
    }();
    (void)routed;
}

// A standard MIDI file begins with the chunk "MThd".
bool isMidiFile(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && f.read(4) == "MThd";
}

// Runs on a worker thread. Null when no sound can be had; the soundfont is only read once
// an audio driver exists, so machines without sound skip the expensive part.
std::shared_ptr<MusicDevice::Engine> makeEngine(const MusicDevice::Output &output,
                                                const EnginePromise &promise)
{
    const FluidSynthLibrary *fs = FluidSynthLibrary::get();
    if (!fs)
        return {};
    routeLibraryMessages(*fs);
    auto engine = std::make_shared<MusicDevice::Engine>();
    engine->fs = fs;
    engine->settings = fs->new_fluid_settings();
    if (!engine->settings) {
        qCWarning(lcMusic) << "no music: FluidSynth cannot make its settings";
        return {};
    }
    if (!output.driver.isEmpty())
        fs->fluid_settings_setstr(engine->settings, "audio.driver",
                                  output.driver.toUtf8().constData());
    if (!output.fileName.isEmpty())
        fs->fluid_settings_setstr(engine->settings, "audio.file.name",
                                  QFile::encodeName(output.fileName).constData());
    engine->synth = fs->new_fluid_synth(engine->settings);
    if (!engine->synth) {
        qCWarning(lcMusic) << "no music: FluidSynth cannot make its synthesizer";
        return {};
    }
    probingDevice = true;
    engine->driver = fs->new_fluid_audio_driver(engine->settings, engine->synth);
    probingDevice = false;
    if (!engine->driver) {
        const QString why = lastAudioLibraryMessage();
        qCWarning(lcMusic).noquote()
            << QStringLiteral("no music: no sound device was found") +
                   (why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why));
        return {};
    }
    if (promise.isCanceled())
        return {};
    const QString font = MusicDevice::soundFontPath();
    if (font.isEmpty()) {
        qCWarning(lcMusic) << "no music: no General MIDI soundfont in /usr/share/sounds/sf2";
        return {};
    }
    if (fs->fluid_synth_sfload(engine->synth, QFile::encodeName(font).constData(), 1) ==
        FLUID_FAILED) {
        qCWarning(lcMusic) << "no music: FluidSynth cannot load the soundfont" << font;
        return {};
    }
    return engine;
}

} // namespace

MusicDevice::MusicDevice(const Output &output, QObject *parent) : QObject(parent), m_output(output)
{
    setObjectName(QStringLiteral("MMControl1"));
}

void MusicDevice::startEngine()
{
    if (m_watcher)
        return;
    auto promise = std::make_shared<EnginePromise>();
    m_watcher = new QFutureWatcher<std::shared_ptr<Engine>>(this);
    connect(m_watcher, &QFutureWatcherBase::finished, this, [this] {
        const auto future = m_watcher->future();
        engineMade(future.resultCount() > 0 ? future.result() : nullptr);
    });
    m_watcher->setFuture(promise->future());
    promise->start();
    // The promise is shared because the pool takes copyable tasks only. If this device is
    // gone before the worker ends, the engine dies with the last reference on the worker.
    QThreadPool::globalInstance()->start([promise, output = m_output] {
        if (!promise->isCanceled())
            promise->addResult(makeEngine(output, *promise));
        promise->finish();
    });
}

MusicDevice::~MusicDevice()
{
    // Cut the worker off before anything else: its result must not arrive here any more.
    if (m_watcher) {
        QFuture<std::shared_ptr<Engine>> loading = m_watcher->future();
        delete m_watcher;
        m_watcher = nullptr;
        loading.cancel();
    }
    release();
}

QString MusicDevice::soundFontPath()
{
    static const char *const folder = "/usr/share/sounds/sf2/";
    for (const char *name : {"default-GM.sf2", "TimGM6mb.sf2", "FluidR3_GM.sf2"}) {
        const QString path = QString::fromLatin1(folder) + QLatin1String(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

bool MusicDevice::hasAudio() const
{
    return m_engine != nullptr;
}

bool MusicDevice::isSounding() const
{
    return m_engine && m_engine->player &&
           m_engine->fs->fluid_player_get_status(m_engine->player) == FLUID_PLAYER_PLAYING;
}

bool MusicDevice::open(const QString &file)
{
    // The synthesizer is made when music is first wanted, not when the device is: its
    // libraries would otherwise compete with the window's first frame.
    startEngine();
    release();
    if (!QFileInfo(file).isFile()) {
        qCWarning(lcMusic) << "no tune: the file" << file << "is missing";
        return false;
    }
    if (!isMidiFile(file)) {
        qCWarning(lcMusic) << "no tune: the file" << file << "is not a MIDI file";
        return false;
    }
    m_file = file;
    emit opened(file);
    return true;
}

void MusicDevice::play()
{
    if (m_file.isEmpty() || m_playing)
        return;
    m_playing = true;
    emit played(m_file);
    startPlayer();
}

void MusicDevice::close()
{
    release();
    emit closed();
}

void MusicDevice::release()
{
    if (m_engine && m_engine->player) {
        m_engine->fs->fluid_player_stop(m_engine->player);
        m_engine->fs->fluid_synth_all_sounds_off(m_engine->synth, -1);
        m_engine->player = nullptr;
    }
    m_file.clear();
    m_playing = false;
}

void MusicDevice::engineMade(std::shared_ptr<Engine> engine)
{
    m_engine = std::move(engine);
    m_settled = true;
    // A tune asked for before the synthesizer was ready starts now, from its beginning.
    if (m_playing)
        startPlayer();
    emit settled(hasAudio());
}

void MusicDevice::startPlayer()
{
    // Without a driver a player would never advance: no player at all then.
    if (!m_engine || m_engine->player)
        return;
    const FluidSynthLibrary *fs = m_engine->fs;
    fluid_player_t *player = fs->new_fluid_player(m_engine->synth);
    if (!player)
        return;
    m_engine->players.push_back(player);
    if (fs->fluid_player_add(player, QFile::encodeName(m_file).constData()) != FLUID_OK ||
        fs->fluid_player_play(player) != FLUID_OK) {
        qCWarning(lcMusic) << "FluidSynth cannot play" << m_file;
        fs->fluid_player_stop(player);
        return;
    }
    m_engine->player = player;
}
