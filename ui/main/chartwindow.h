#pragma once

#include "figure.h"
#include "revealsequence.h"
#include "textdatabase.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>

class QAction;
class QDataWidgetMapper;
class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;
class QTimer;
class ChartPicture;
class PointCell;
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
    static constexpr int HouseCount = 15;
    using Caster = std::function<void(core::Chart &)>;

    explicit ChartWindow(QWidget *parent = nullptr);
    ~ChartWindow() override;

    // The window's load: captions of the current language, screen adaptation, the reveal
    // period from the settings and the Croatian menu entry if its database is there.
    void load(const SettingsStore &store);

    void newQuestion();
    void startReading(data::ReadingMode mode);

    bool readingShown() const { return m_readingShown; }
    int houseCode(int house) const { return m_houseCodes.at(house - 1); }
    QString houseText(int house) const;
    const RevealSequence &reveal() const { return m_reveal; }

    // How a reading casts its chart; tests give a chart of their own.
    void setCaster(Caster caster) { m_caster = std::move(caster); }

    // Texts fixed at load for the reports and the language menu.
    QString houseWord() const;
    QString reportPrompt() const;
    QString missingDatabaseText() const;
    QString houseCaption(int house) const; // houses 1 to 12

signals:
    // A language entry was chosen and its database is there.
    void languageChangeRequested(const QString &languageCode);
    void exitRequested();
    // The window is going away (close box, exit, language change): the intro goes with it.
    void unloading();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct House {
        std::array<PointCell *, 12> cells{};
        QLabel *name = nullptr;
        QTextEdit *text = nullptr;
        QLabel *clickArea = nullptr;
        QDataWidgetMapper *data = nullptr;
        QTimer *timer = nullptr;
    };

    void buildMenu();
    void buildControls();
    void buildHouse(int number);
    void resetHouses();
    void setCommandsVisible(bool visible);
    void loadHouseTexts(data::ReadingMode mode);
    void drawHouse(int number);
    void revealTick(int house);
    void endReveal();
    void stopReveal();
    void chooseLanguage(const QString &code);
    void useSharedFontForNames();
    QLabel *captionOfHouse(int house) const;
    House &house(int number) { return m_houses.at(number - 1); }

    core::Language m_language = core::Language::English;
    ChartPicture *m_picture = nullptr;
    std::array<House, HouseCount> m_houses;
    std::array<int, HouseCount> m_houseCodes{};
    QLabel *m_leftWitness = nullptr;
    QLabel *m_rightWitness = nullptr;
    QLabel *m_judge = nullptr;
    QList<QWidget *> m_commands;   // reading buttons, dragon button and icons
    QTimer *m_revealEnd = nullptr; // Timer16
    QAction *m_print = nullptr;
    QAction *m_croatian = nullptr;
    QAction *m_fontFix = nullptr;
    RevealSequence m_reveal;
    bool m_readingShown = false;
    bool m_unloaded = false;
    Caster m_caster;
};
