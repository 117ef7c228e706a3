// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "musicoutput.h"
#include "qttranslations.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CaveWindow;
class ChartWindow;
class FigureViewer;
class HelpWindow;
class InfoWindow;
class IntroWindow;
class ProcessState;
class SettingsStore;
class OwnPointsDialog;
class ReportViewer;
class ShieldWindow;
class SettingsWindow;
class SideWindow;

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
    // The side windows now open, if any.
    QList<SideWindow *> sideWindows() const;

signals:
    // The program is to end with this exit code.
    void finished(int exitCode);

private:
    // When an opening command stops the intro's music: before the window shows, after it and
    // the minimised main window, or not at all.
    enum class Music { StopFirst, StopAfter, Keep };

    void loadIntro();
    void showChartWindow();
    void connectCommands();
    // Opens a side window, or brings it to the front; the main window is minimised unless
    // the window comes from another side window.
    template <typename Window>
    void openSideWindow(QPointer<Window> &slot, const std::function<Window *()> &make, Music music,
                        bool minimiseChart = true);
    template <typename Window>
    Window *sideWindow(QPointer<Window> &slot, const std::function<Window *()> &make);
    void showSideWindow(SideWindow *window, Music music, bool minimiseChart);
    ReportViewer *reportViewer();
    void showReportViewer(bool minimiseChart);
    void stopIntroMusic();
    void restoreChartWindow();
    enum class SideWindows { All, HoldingNoWork };
    void closeSideWindows(SideWindows which = SideWindows::All);
    void changeLanguage(const QString &languageCode);
    void exitProgram();
    void unloadIntro();
    void unloadChartWindow();

    ProcessState &m_state;
    SettingsStore &m_store;
    MusicOutput m_music;
    QtTranslations m_qtTranslations;
    std::unique_ptr<IntroWindow> m_intro;
    std::unique_ptr<ChartWindow> m_chart;
    QPointer<CaveWindow> m_cave;
    QPointer<FigureViewer> m_viewer;
    QPointer<SettingsWindow> m_settings;
    QPointer<HelpWindow> m_help;
    QPointer<InfoWindow> m_info;
    QPointer<ReportViewer> m_reports;
    QPointer<OwnPointsDialog> m_ownPoints;
    QPointer<ShieldWindow> m_shield;
};
