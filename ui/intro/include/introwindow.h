// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "introanimation.h"
#include "musicoutput.h"
#include "textdatabase.h"

#include <QWidget>

#include <array>

class QLabel;
class QSvgRenderer;
class QTimer;
class IntroPicture;
class MusicDevice;
class ProcessState;

// The intro window anima: a ring of dots, a figure uncovered point by point and the music.
// It hides itself and emits handOver when the animation ends or on a click, and then stays
// hidden, owning the music, until it is deleted (its unload).
class IntroWindow : public QWidget
{
    Q_OBJECT
public:
    // The music counter opens the second tune once it has passed this many seconds.
    static constexpr int SecondTuneAfter = 150;

    // Periods other than the design's and another sound output serve tests.
    explicit IntroWindow(ProcessState &state, const IntroPeriods &periods = {},
                         const MusicOutput &music = {}, QWidget *parent = nullptr);
    ~IntroWindow() override; // its unload: sends "close" to the music device

    // The load steps in order: the captions in the current language, now settled; intro figure
    // and picture variant from the random source after reseeding, lit marks, open the first
    // tune and start Timer4, then open the TextDatabase of the current language; returns that
    // result (the caller handles failure).
    data::OpenResult load();
    // What the main window's commands do to the music: "close" to MMControl1 and stop Timer5.
    void stopMusic();
    // As a click on the window: hide and hand over, unless the intro has already ended.
    Q_INVOKABLE void skip();
    MusicDevice *musicDevice() const { return m_music; }

    const IntroAnimation &animation() const { return m_animation; }

signals:
    // The window's first frame is on the screen: what can wait for it, its load, comes now.
    // Told once; also when no frame comes in time (a window never exposed) and before a skip.
    void firstFrame();
    // Emitted when the intro has hidden itself (end of animation or a click): show the main
    // window.
    void handOver();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum TimerIndex { Ring, HandOver, Uncover, Play, MusicSecond, TimerCount };

    void buildTimers(const IntroPeriods &periods);
    void ringTick();
    void uncoverTick();
    void handOverTick();
    void playTick();
    void musicSecondTick();
    void finish();
    void tellFirstFrame();
    // Mirrors the animation in the dots, the covers, the picture and the three animation
    // timers.
    void showAnimationState();
    QSvgRenderer *variantPicture(int variant);
    void runAnimationTimers();

    ProcessState &m_state;
    IntroAnimation m_animation;
    std::array<QTimer *, TimerCount> m_timers{};
    std::array<QWidget *, IntroAnimation::DotCount> m_dots{};
    std::array<QLabel *, core::CellCount> m_covers{};
    std::array<QSvgRenderer *, IntroAnimation::VariantCount> m_variants{};
    IntroPicture *m_picture = nullptr;
    MusicDevice *m_music = nullptr;
    bool m_loaded = false;
    bool m_firstFramePainted = false;
    bool m_firstFrameTold = false;
};
