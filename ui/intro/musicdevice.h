// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "musicoutput.h"

#include <QObject>
#include <QString>

#include <memory>

template <typename T> class QFutureWatcher;

// The intro's music device, MMControl1: one MIDI file at a time through FluidSynth.
// The synthesizer, its soundfont and the audio driver are made on a worker thread when the
// first file is opened, so nothing here waits for them. Without an audio driver (no sound card)
// the device keeps its logical state (open file, playing) and stays silent.
class MusicDevice : public QObject
{
    Q_OBJECT
public:
    using Output = MusicOutput;

    explicit MusicDevice(const Output &output = {}, QObject *parent = nullptr);
    ~MusicDevice() override;

    // Closes whatever is open, then opens a MIDI file. False (and nothing open) when the
    // file is missing or not MIDI.
    bool open(const QString &file);
    // Plays the open file from its start, once; returns at once.
    void play();
    // Stops the music and frees the file.
    void close();

    QString fileName() const { return m_file; }
    // Play was sent for the open file and close was not, whether or not it can be heard.
    bool isPlaying() const { return m_playing; }
    // The synthesizer is there with a soundfont and an audio driver.
    bool hasAudio() const;
    // The synthesizer's player is running: notes are being sent to the audio driver.
    bool isSounding() const;
    // The worker has finished making the synthesizer, with or without sound.
    bool isSettled() const { return m_settled; }

    // The General MIDI soundfont in the system's folder; empty when there is none.
    static QString soundFontPath();

signals:
    void opened(const QString &file);
    void played(const QString &file);
    void closed();
    // The worker has finished; hasAudio says whether music can be heard.
    void settled(bool hasAudio);

public:
    struct Engine; // FluidSynth's objects, known to the source file only

private:
    void startEngine();
    void engineMade(std::shared_ptr<Engine> engine);
    void startPlayer();
    void release();

    MusicOutput m_output;
    std::shared_ptr<Engine> m_engine;
    QFutureWatcher<std::shared_ptr<Engine>> *m_watcher = nullptr;
    QString m_file;
    bool m_playing = false;
    bool m_settled = false;
};
