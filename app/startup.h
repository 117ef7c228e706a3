#pragma once

#include "musicoutput.h"

#include <QObject>
#include <QString>

#include <memory>

class ChartWindow;
class IntroWindow;
class ProcessState;
class SettingsStore;

// The program's start-up sequence and what ties its windows together: it settles the
// settings, shows the intro, hands over to the chart window, and runs again after a change
// of language.
class Startup : public QObject
{
    Q_OBJECT
public:
    // The music goes to the given output; tests give one that opens no sound device.
    Startup(ProcessState &state, SettingsStore &store, const MusicOutput &music = {},
            QObject *parent = nullptr);
    ~Startup() override;

    // RunStartup. False when no text database could be opened: the user has been told which
    // files in which folder, and the program should end.
    bool run();

    IntroWindow *intro() const { return m_intro.get(); }
    ChartWindow *chartWindow() const { return m_chart.get(); }

signals:
    // The program is to end with this exit code.
    void finished(int exitCode);

private:
    void showChartWindow();
    void changeLanguage(const QString &languageCode);
    void exitProgram();
    void unloadIntro();
    void unloadChartWindow();

    ProcessState &m_state;
    SettingsStore &m_store;
    MusicOutput m_music;
    std::unique_ptr<IntroWindow> m_intro;
    std::unique_ptr<ChartWindow> m_chart;
};
