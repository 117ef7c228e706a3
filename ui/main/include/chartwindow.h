// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"
#include "report.h"
#include "textdatabase.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QDataWidgetMapper;
class QLabel;
class QTextEdit;
class QTimer;
class ChartPicture;
class PointCell;
class ProcessState;
class RevealSequence;
class SettingsStore;

namespace core
{
class Chart;
}

// The main chart window: a reading is cast, revealed house by house and interpreted here,
// and every other window is reached from it.
class ChartWindow : public QMainWindow
{
    Q_OBJECT
public:
    using Caster = std::function<void(core::Chart &)>;

    explicit ChartWindow(ProcessState &state, QWidget *parent = nullptr);
    ~ChartWindow() override;

    // The window's load: captions of the current language, screen adaptation, the reveal
    // period from the settings and the Croatian menu entry if its database is there.
    void load(const SettingsStore &store);
    // Stretches the window laid out for 800 x 600 to a screen of this size; the load does it
    // for the window's own screen.
    void fitToScreen(QSize screen);
    // The window's unload, by its close box, by exit or by a change of language: tells
    // start-up once, which unloads the intro with it.
    void unload();
    bool isUnloaded() const { return m_unloaded; }

    void newQuestion();
    void startReading(data::ReadingMode mode);

    bool readingShown() const { return m_readingShown; }
    bool revealRunning() const;
    int revealStep() const;
    int houseCode(int house) const { return m_houseCodes.at(house - 1); }
    QString houseText(int house) const;

    // How a reading casts its chart; tests give a chart of their own.
    void setCaster(Caster caster) { m_caster = std::move(caster); }
    // The next reading is cast from these Mothers, which the user made by hand; a reading
    // shown now makes way for it as a new question does.
    void useOwnMothers(const std::array<core::FigureCode, 4> &mothers);
    bool readingFromOwnMothers() const { return m_ownMothersInUse; }

    // Texts fixed at load for the reports and the language menu.
    QString houseWord() const;
    QString reportPrompt() const;
    QString missingDatabaseText() const;
    QString houseCaption(int house) const; // houses 1 to 12
    // The heading of a house as the reports and a screen reader give it: "1. House: Aries
    // (First mother)" for houses 1 to 12, the witness or judge caption for 13 to 15.
    QString houseHeading(int house) const;

signals:
    // The commands that open the side windows; start-up opens them, minimises this window and
    // restores it when they close.
    void caveRequested();
    void viewerRequested();
    void settingsRequested();
    void helpRequested();
    void infoRequested();
    // The user's own points for the Mothers, and the shield chart of the current reading.
    void ownPointsRequested();
    void shieldRequested();
    // A reading's texts stand in the houses: its chart is complete. And the chart is cleared.
    void readingCompleted();
    void chartCleared();
    // The readings viewer, and the save / print entry before a reading: the report viewer.
    void readingsViewerRequested();
    // The reading report begins: the intro goes, music and all.
    void reportStarting();
    // The report of the reading, composed after asking for the question.
    void readingReportComposed(const QList<core::ReportRun> &runs);
    // A language entry was chosen and its database is there.
    void languageChangeRequested(const QString &languageCode);
    void exitRequested();
    // The window is going away: the intro goes with it.
    void unloading();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct House {
        std::array<PointCell *, core::CellCount> cells{};
        QLabel *name = nullptr;
        QRect nameBase; // the name label's place before it is fitted to a name
        QTextEdit *text = nullptr;
        QLabel *clickArea = nullptr;
        QLabel *meaning = nullptr; // infozoD, houses 1 to 12: what the house stands for
        QDataWidgetMapper *data = nullptr;
        QTimer *timer = nullptr;
    };

    void buildMenu();
    void buildControls();
    void buildHouse(int number);
    void resetHouses();
    void setCommandsVisible(bool visible);
    bool questionHasReading() const;
    void loadHouseTexts(data::ReadingMode mode);
    void drawHouse(int number);
    void fitName(House &h);
    static QString textDescription(const House &h);
    void revealTick(int house);
    void endReveal();
    void stopReveal();
    void showNameBesideText(House &h);
    void showFigure(int house);
    void showText(int house);
    void chooseLanguage(const QString &code);
    void composeReport();
    void useSharedFontForNames();
    QLabel *captionOfHouse(int house) const;
    House &house(int number) { return m_houses.at(number - 1); }

    ProcessState &m_state;
    core::Language m_language = core::Language::English;
    ChartPicture *m_picture = nullptr;
    std::array<House, core::HouseCount> m_houses;
    std::array<int, core::HouseCount> m_houseCodes{};
    QLabel *m_leftWitness = nullptr;
    QLabel *m_rightWitness = nullptr;
    QLabel *m_judge = nullptr;
    QList<QWidget *> m_commands;   // reading buttons, dragon button and icons
    QTimer *m_revealEnd = nullptr; // Timer16
    QAction *m_print = nullptr;
    QAction *m_shield = nullptr;
    QAction *m_croatian = nullptr;
    QAction *m_fontFix = nullptr;
    std::unique_ptr<RevealSequence> m_reveal;
    bool m_readingShown = false;
    bool m_unloaded = false;
    // Why the texts of the running reading could not be read; told when the texts would show.
    QString m_textsError;
    Caster m_caster;
    std::optional<std::array<core::FigureCode, 4>> m_ownMothers; // for the next reading
    bool m_ownMothersInUse = false;                              // in the reading now
};
