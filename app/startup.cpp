// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "cavewindow.h"
#include "chartwindow.h"
#include "figureviewer.h"
#include "helpwindow.h"
#include "infowindow.h"
#include "introwindow.h"
#include "localized.h"
#include "messagebox.h"
#include "ownpointsdialog.h"
#include "processstate.h"
#include "reportviewer.h"
#include "settingsstore.h"
#include "settingswindow.h"
#include "shieldwindow.h"
#include "startupsettings.h"

namespace
{

const Localized NoDatabase{"Pulvaris ne može otvoriti svoju bazu tekstova.",
                           "Pulvaris kann seine Textdatenbank nicht öffnen.",
                           "Pulvaris cannot open its text database."};
// File name, folder, cause.
const Localized NoDatabaseFile{"%1 u mapi %2: %3", "%1 im Ordner %2: %3",
                               "%1 in the folder %2: %3"};

} // namespace

Startup::Startup(ProcessState &state, SettingsStore &store, const MusicOutput &music,
                 QObject *parent)
    : QObject(parent), m_state(state), m_store(store), m_music(music)
{
}

Startup::~Startup()
{
    closeSideWindows();
    unloadChartWindow();
    unloadIntro();
}

void Startup::run()
{
    m_intro = std::make_unique<IntroWindow>(m_state, IntroPeriods{}, m_music);
    connect(m_intro.get(), &IntroWindow::handOver, this, &Startup::showChartWindow);
    // The first frame waits for nothing: the intro looks the same in every language and the
    // covers hide the figure until the load, which settles the settings and opens the
    // database and the music, has chosen it.
    connect(m_intro.get(), &IntroWindow::firstFrame, this, &Startup::loadIntro);
    m_intro->show();
}

void Startup::loadIntro()
{
    const StartupSettings::Values values = StartupSettings::settle(m_store, m_state.appFolder());
    m_store.sync();
    m_state.currentLanguage = values.language;
    m_state.figureColourText = values.figureColourText;
    m_qtTranslations.use(m_state.language());

    const data::OpenResult opened = m_intro->load();
    if (opened.ok)
        return;
    // The load may run inside the intro's own skip: it goes once that has returned, handing
    // over to nobody.
    disconnect(m_intro.get(), nullptr, this, nullptr);
    IntroWindow *intro = m_intro.release();
    intro->hide();
    intro->deleteLater();
    const core::Language language = m_state.language();
    MessageBox::critical(nullptr,
                         opened.message(NoDatabase.in(language), NoDatabaseFile.in(language)));
    emit finished(1);
}

void Startup::showChartWindow()
{
    if (!m_chart) {
        m_chart = std::make_unique<ChartWindow>(m_state);
        connect(m_chart.get(), &ChartWindow::unloading, this, &Startup::unloadIntro);
        connect(m_chart.get(), &ChartWindow::exitRequested, this, &Startup::exitProgram,
                Qt::QueuedConnection);
        connect(m_chart.get(), &ChartWindow::languageChangeRequested, this,
                &Startup::changeLanguage, Qt::QueuedConnection);
        connectCommands();
        m_chart->load(m_store);
    }
    m_chart->show();
}

void Startup::connectCommands()
{
    ChartWindow *chart = m_chart.get();
    connect(chart, &ChartWindow::caveRequested, this, [this] {
        const bool opening = !m_cave;
        openSideWindow<CaveWindow>(
            m_cave, [this] { return new CaveWindow(m_state); }, Music::Keep);
        if (opening) {
            // The print-out replaces what the viewer holds; the main window stays as it is.
            connect(m_cave, &CaveWindow::printoutComposed, this,
                    [this](const QList<core::ReportRun> &runs) {
                        reportViewer()->replaceWithRuns(runs);
                        showReportViewer(false);
                    });
        }
        // The cave ends the intro altogether, music and all.
        unloadIntro();
    });
    connect(chart, &ChartWindow::viewerRequested, this, [this] {
        const bool opening = !m_viewer;
        openSideWindow<FigureViewer>(
            m_viewer, [this] { return new FigureViewer(m_state); }, Music::StopFirst);
        if (opening)
            connect(m_viewer, &FigureViewer::editModeEntered, this, &Startup::unloadIntro);
    });
    connect(chart, &ChartWindow::settingsRequested, this, [this] {
        openSideWindow<SettingsWindow>(
            m_settings, [this] { return new SettingsWindow(m_state, m_store); }, Music::StopFirst);
    });
    connect(chart, &ChartWindow::helpRequested, this, [this] {
        openSideWindow<HelpWindow>(
            m_help, [this] { return new HelpWindow(m_state); }, Music::StopAfter);
    });
    connect(chart, &ChartWindow::infoRequested, this, [this] {
        openSideWindow<InfoWindow>(
            m_info, [this] { return new InfoWindow(m_state); }, Music::Keep);
    });
    connect(chart, &ChartWindow::ownPointsRequested, this, [this] {
        const bool opening = !m_ownPoints;
        openSideWindow<OwnPointsDialog>(
            m_ownPoints, [this] { return new OwnPointsDialog(m_state); }, Music::Keep);
        if (opening) {
            connect(m_ownPoints, &OwnPointsDialog::mothersChosen, this,
                    [this](const std::array<core::FigureCode, 4> &mothers) {
                        if (m_chart)
                            m_chart->useOwnMothers(mothers);
                        m_ownPoints->close();
                    });
        }
    });
    connect(chart, &ChartWindow::shieldRequested, this, [this] {
        openSideWindow<ShieldWindow>(
            m_shield, [this] { return new ShieldWindow(m_state); }, Music::Keep);
        m_shield->showChart(m_state.chart);
    });
    // The shield follows the chart: the next reading, and the new question that clears it.
    connect(chart, &ChartWindow::readingCompleted, this, [this] {
        if (m_shield)
            m_shield->showChart(m_state.chart);
    });
    connect(chart, &ChartWindow::chartCleared, this, [this] {
        if (m_shield)
            m_shield->clearChart();
    });
    connect(chart, &ChartWindow::readingsViewerRequested, this, [this] { showReportViewer(true); });
    connect(chart, &ChartWindow::reportStarting, this, &Startup::unloadIntro);
    connect(chart, &ChartWindow::readingReportComposed, this,
            [this](const QList<core::ReportRun> &runs) {
                ReportViewer *viewer = reportViewer();
                viewer->insertRuns(runs);
                viewer->setBoxFontFamily(m_state.sharedFont.family());
                showReportViewer(true);
            });
}

// The reports write into the viewer before it shows: its first use loads it.
ReportViewer *Startup::reportViewer()
{
    return sideWindow<ReportViewer>(m_reports, [this] { return new ReportViewer(m_state); });
}

void Startup::showReportViewer(bool minimiseChart)
{
    showSideWindow(reportViewer(), Music::Keep, minimiseChart);
}

// One instance of each side window, made at its first use.
template <typename Window>
Window *Startup::sideWindow(QPointer<Window> &slot, const std::function<Window *()> &make)
{
    if (!slot) {
        slot = make();
        connect(slot, &SideWindow::closed, this, &Startup::restoreChartWindow);
    }
    return slot;
}

template <typename Window>
void Startup::openSideWindow(QPointer<Window> &slot, const std::function<Window *()> &make,
                             Music music, bool minimiseChart)
{
    showSideWindow(sideWindow(slot, make), music, minimiseChart);
}

// Asked again, an open window comes to the front as it is.
void Startup::showSideWindow(SideWindow *window, Music music, bool minimiseChart)
{
    if (music == Music::StopFirst)
        stopIntroMusic();
    if (window->isVisible()) {
        window->showNormal();
        window->raise();
        window->activateWindow();
    } else {
        window->show();
    }
    if (m_chart && minimiseChart)
        m_chart->showMinimized();
    if (music == Music::StopAfter)
        stopIntroMusic();
}

void Startup::stopIntroMusic()
{
    if (m_intro)
        m_intro->stopMusic();
}

// A main window closed by its close box stays closed: the program ends with its last window.
void Startup::restoreChartWindow()
{
    if (m_chart && !m_chart->isUnloaded())
        m_chart->showNormal();
}

QList<SideWindow *> Startup::sideWindows() const
{
    QList<SideWindow *> open;
    for (SideWindow *w : std::initializer_list<SideWindow *>{
             m_cave, m_viewer, m_settings, m_help, m_info, m_reports, m_ownPoints, m_shield}) {
        if (w)
            open << w;
    }
    return open;
}

// Side windows go with the program or its language without their own unload steps: their
// results must be gone before the database they came from. A language change keeps the
// windows that hold the user's own work.
void Startup::closeSideWindows(SideWindows which)
{
    for (SideWindow *w : sideWindows()) {
        if (which == SideWindows::HoldingNoWork && w->keepsWorkAcrossLanguages())
            continue;
        disconnect(w, nullptr, this, nullptr);
        delete w;
    }
}

void Startup::unloadIntro()
{
    m_intro.reset();
}

void Startup::unloadChartWindow()
{
    if (!m_chart)
        return;
    m_chart->unload();
    m_chart.reset();
}

void Startup::changeLanguage(const QString &languageCode)
{
    m_store.save(SettingsKey::Language, languageCode);
    m_store.sync();
    m_state.currentLanguage = languageCode;
    closeSideWindows(SideWindows::HoldingNoWork);
    unloadChartWindow();
    run();
    for (SideWindow *w : sideWindows())
        w->applyLanguage();
}

void Startup::exitProgram()
{
    closeSideWindows();
    unloadIntro();
    m_state.textDatabase.close();
    unloadChartWindow();
    emit finished(0);
}
