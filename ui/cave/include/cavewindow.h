// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"
#include "report.h"
#include "sidewindow.h"

#include <QPointer>
#include <QString>

#include <array>

class QAbstractItemModel;
class QAction;
class QDataWidgetMapper;
class QLabel;
class QPushButton;
class QTextEdit;
class FigureReveal;
class ProcessState;

// The dragon's cave "zmaj": one figure drawn at random, revealed point by point, and one of
// its four answers.
class CaveWindow : public SideWindow
{
    Q_OBJECT
public:
    // What decides an answer: the figure's number in the cave table (1 to 16) and which of
    // its four texts is shown (1 to 4).
    struct Draw {
        int figure = 0;
        int text = 0;
    };

    // What the print-out takes from the window.
    struct PrintData {
        int figureCode = 0; // as the cave table gives it; 0 when it gave none
        int textNumber = 0;
        QString prompt;
        QString answer;
    };

    // Draws figure and text from the process's random source.
    explicit CaveWindow(ProcessState &state, QWidget *parent = nullptr);
    // With the draw given, so that a test knows what the window shows.
    CaveWindow(ProcessState &state, Draw draw, QWidget *parent = nullptr);
    ~CaveWindow() override;

    int figureNumber() const { return m_draw.figure; }
    int textNumber() const { return m_draw.text; }
    PrintData printData() const;

signals:
    // The print / save menu asked for the question and composed the print-out, which replaces
    // whatever the report viewer holds.
    void printoutComposed(const QList<core::ReportRun> &runs);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    static Draw drawAtRandom(ProcessState &state);

    void buildMenu();
    void buildControls();
    void setClientWidth(int units);
    void load();
    void runQueries();
    void drawFigure();
    void revealAnswer();
    void releaseAnswer();
    void composePrintout();

    ProcessState &m_state;
    Draw m_draw;
    core::Language m_language = core::Language::English;
    int m_figureCode = 0;
    QWidget *m_area = nullptr;
    QLabel *m_caption = nullptr;                // Label1
    std::array<QTextEdit *, 4> m_answers{};     // Text1_1 .. Text1_4
    QDataWidgetMapper *m_data = nullptr;        // Data1
    QPointer<QAbstractItemModel> m_answerModel; // ours while the shared slot still holds it
    FigureReveal *m_reveal = nullptr;           // its timer: proba
    QPushButton *m_back = nullptr;              // zmajCom
    QAction *m_print = nullptr;
};
