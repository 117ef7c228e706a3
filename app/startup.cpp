#include "startup.h"

#include "chartwindow.h"
#include "introwindow.h"
#include "messagebox.h"
#include "processstate.h"
#include "settingsstore.h"
#include "startupsettings.h"

Startup::Startup(SettingsStore &store, const QString &appFolder, QObject *parent)
    : QObject(parent), m_store(store), m_appFolder(appFolder)
{
}

Startup::~Startup()
{
    m_chart.reset();
    m_intro.reset();
}

bool Startup::run()
{
    ProcessState &state = process();
    // Qt's fonts are Unicode throughout: creating the shared font is all that start-up needs.
    state.sharedFont();
    state.appFolder = m_appFolder;
    const StartupSettings::Values values = StartupSettings::settle(m_store, m_appFolder);
    m_store.sync();
    state.currentLanguage = values.language;
    state.figureColour = values.figureColour;

    m_intro = std::make_unique<IntroWindow>();
    connect(m_intro.get(), &IntroWindow::handOver, this, &Startup::showChartWindow);
    // Shown before its load opens the database, so that the first frame does not wait for it;
    // the covers hide the figure until the animation uncovers it.
    m_intro->show();
    const data::OpenResult opened = m_intro->load();
    if (!opened.ok) {
        m_intro.reset();
        MessageBox::critical(nullptr, opened.message());
        return false;
    }
    return true;
}

void Startup::showChartWindow()
{
    if (!m_chart) {
        m_chart = std::make_unique<ChartWindow>();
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

void Startup::changeLanguage(const QString &languageCode)
{
    m_store.save(SettingsKey::Language, languageCode);
    m_store.sync();
    process().currentLanguage = languageCode;
    m_chart.reset();
    m_intro.reset();
    if (!run())
        emit finished(1);
}

void Startup::exitProgram()
{
    unloadIntro();
    process().textDatabase.close();
    m_chart.reset();
    emit finished(0);
}
