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

    // RunStartup: settles the settings and shows the intro. Its load, which opens the text
    // database, follows the intro's first frame; when no database can be opened the user is
    // told which files in which folder, and finished(1) ends the program.
    void run();

    IntroWindow *intro() const { return m_intro.get(); }
    ChartWindow *chartWindow() const { return m_chart.get(); }

signals:
    // The program is to end with this exit code.
    void finished(int exitCode);

private:
    void loadIntro();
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
