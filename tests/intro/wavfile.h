// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads the 16-bit PCM WAV files that FluidSynth's file output writes.
#include <QFile>
#include <QList>

#include <algorithm>
#include <cstdlib>

// One decoded file. Here ok turns true only when a 16-bit PCM data chunk has been read, so
// sampleRate and channels may already be set from the format chunk while ok is still false.
struct WavFile {
    bool ok = false;
    int sampleRate = 0;
    int channels = 0;
    QList<qint16> samples; // interleaved

    // Counts whole frames; with two channels, 9 samples give 4 frames, and zero channels give 0
    // instead of a division.
    qsizetype frames() const { return channels > 0 ? samples.size() / channels : 0; }
    int peak() const
    {
        int value = 0;
        for (qint16 s : samples)
            value = std::max(value, std::abs(int(s)));
        return value;
    }
    // The first and the last frame with a sample louder than threshold; -1 when none is.
    qsizetype firstLoudFrame(int threshold) const
    {
        // Scans the interleaved samples in order and turns the sample index into a frame by
        // dividing by channels: with 2 channels, sample 7 is frame 3.
        for (qsizetype i = 0; i < samples.size(); ++i)
            if (std::abs(int(samples[i])) > threshold)
                return i / channels;
        return -1;
    }
    qsizetype lastLoudFrame(int threshold) const
    {
        for (qsizetype i = samples.size() - 1; i >= 0; --i)
            if (std::abs(int(samples[i])) > threshold)
                return i / channels;
        return -1;
    }
};

inline WavFile readWavFile(const QString &path)
{
    WavFile wav;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return wav;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wav;
    // Little-endian readers built from single bytes; u32 joins two u16 halves, so the bytes 10 27
    // 00 00 read as 0x2710, that is 10000.
    const auto byte = [&](qsizetype at) { return quint32(quint8(bytes.at(at))); };
    const auto u16 = [&](qsizetype at) { return quint16(byte(at) | byte(at + 1) << 8); };
    const auto u32 = [&](qsizetype at) { return u16(at) | quint32(u16(at + 2)) << 16; };
    bool pcm16 = false;
    qsizetype at = 12;
    // Walks the chunks that follow the 12-byte RIFF header; each has a 4-byte id and a 4-byte size
    // before its body, and unknown ids are skipped.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        // A size beyond the end of the file (left open by a streaming writer) means the rest.
        qsizetype size = u32(at + 4);
        if (size > bytes.size() - at - 8)
            size = bytes.size() - at - 8;
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16) {
            // Format tag 1 is PCM, and the bits per sample sit 14 bytes into the body; both must
            // hold for a later data chunk to be read.
            pcm16 = u16(body) == 1 && u16(body + 14) == 16;
            wav.channels = u16(body + 2);
            wav.sampleRate = int(u32(body + 4));
        } else if (id == "data" && pcm16 && wav.channels > 0) {
            // Two bytes per sample; an odd size drops the last byte.
            wav.samples.resize(size / 2);
            for (qsizetype i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = qint16(u16(body + 2 * i));
            wav.ok = true;
            return wav;
        }
        // Chunk bodies are padded to an even length, so a 9-byte body moves the cursor 18 bytes
        // past the chunk start: 8 of header, 9 of body and 1 of padding.
        at = body + size + (size & 1);
    }
    return wav;
}
