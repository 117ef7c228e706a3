#include "startup.h"

#include "chartwindow.h"
#include "introwindow.h"
#include "messagebox.h"
#include "processstate.h"
#include "settingsstore.h"
#include "startupsettings.h"

Startup::Startup(ProcessState &state, SettingsStore &store, const MusicOutput &music,
                 QObject *parent)
    : QObject(parent), m_state(state), m_store(store), m_music(music)
{
}

Startup::~Startup()
{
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

    const data::OpenResult opened = m_intro->load();
    if (opened.ok)
        return;
    m_intro.reset();
    MessageBox::critical(nullptr, opened.message());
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
        m_chart->load(m_store);
    }
    m_chart->show();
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
    unloadChartWindow();
    run();
}

void Startup::exitProgram()
{
    unloadIntro();
    m_state.textDatabase.close();
    unloadChartWindow();
    emit finished(0);
}
