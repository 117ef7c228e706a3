// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sidewindow.h"

#include <array>

class PointCell;
class ProcessState;
class QLabel;
class QLineEdit;
class QScrollBar;
class QSlider;
class SettingsStore;

// The settings window "Frmboja": the colour of the figures' points and the pace of the reveal.
// The colour is mixed on three sliders and taken over by its button; the interval is stored at
// every change of its scroll bar.
class SettingsWindow : public SideWindow
{
    Q_OBJECT
public:
    SettingsWindow(ProcessState &state, SettingsStore &store, QWidget *parent = nullptr);
    ~SettingsWindow() override;

private:
    enum Component { Red, Green, Blue, ComponentCount };

    void buildColourSample(QWidget *client);
    void buildSliders(QWidget *client);
    void buildInterval(QWidget *client);
    void load();

    void moveSlider(Component component, int value);
    void fillSample(const QColor &colour);
    void takeOverColour();
    void changeInterval(int value);

    ProcessState &m_state;
    SettingsStore &m_store;
    std::array<QSlider *, ComponentCount> m_sliders{};
    // The mix as text, where the sliders leave it: per component two hexadecimal digits and
    // the decimal value, and the colour text made of the hexadecimal ones.
    std::array<QLineEdit *, ComponentCount> m_hex{};
    std::array<QLineEdit *, ComponentCount> m_decimal{};
    QLineEdit *m_colourText = nullptr;
    QLabel *m_sampleBackground = nullptr;
    std::array<PointCell *, 6> m_sample{};
    QScrollBar *m_interval = nullptr;
    QLabel *m_intervalValue = nullptr;
};
