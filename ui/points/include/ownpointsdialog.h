// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"
#include "sidewindow.h"

#include <array>

class OwnPointsRow;
class ProcessState;
class QGroupBox;
class QLabel;
class QPushButton;

// The four Mothers made from the user's own points: sixteen lines of dots, each counted off
// by twos, entered row by row.
class OwnPointsDialog : public SideWindow
{
    Q_OBJECT
public:
    explicit OwnPointsDialog(ProcessState &state, QWidget *parent = nullptr);
    ~OwnPointsDialog() override;

    static constexpr int LineCount = 16;

    // The four Mothers as entered so far; 0 for one not yet complete.
    std::array<core::FigureCode, 4> mothers() const;
    bool isComplete() const;

    bool keepsWorkAcrossLanguages() const override { return true; }
    void applyLanguage() override;

signals:
    // The four Mothers are complete and taken: the next reading is cast from them.
    void mothersChosen(const std::array<core::FigureCode, 4> &mothers);

protected:
    // Points entered are not dropped by a stray Escape.
    bool closesOnEscape() const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void load();
    void fitToCaptions();
    void setLine(int index, int points, int count, bool moveOn);
    void takeCount(int index, int count, bool moveOn);
    void refuse(int index);
    void stepBack(int index);
    void stepBackFromEnd();
    void moveFrom(int index, int lines);
    void moveOnFrom(int index);
    void clearAll();
    void takeOver();
    void showMother(int mother);
    void nameLine(int index);
    void showState();

    ProcessState &m_state;
    core::Language m_language = core::Language::English;
    std::array<OwnPointsRow *, LineCount> m_lines{};
    std::array<QGroupBox *, 4> m_frames{};
    std::array<QLabel *, 4> m_names{};
    QLabel *m_explanation = nullptr; // Label2
    QLabel *m_note = nullptr;        // Label3
    QPushButton *m_takeOver = nullptr;
    QPushButton *m_clear = nullptr;
};
