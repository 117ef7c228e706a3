#pragma once

#include <QObject>
#include <QString>

#include <memory>

class ChartWindow;
class IntroWindow;
class SettingsStore;

// The program's start-up sequence and what ties its windows together: it settles the
// settings, shows the intro, hands over to the chart window, and runs again after a change
// of language.
class Startup : public QObject
{
    Q_OBJECT
public:
    Startup(SettingsStore &store, const QString &appFolder, QObject *parent = nullptr);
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

    SettingsStore &m_store;
    QString m_appFolder;
    std::unique_ptr<IntroWindow> m_intro;
    std::unique_ptr<ChartWindow> m_chart;
};
