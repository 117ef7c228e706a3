#pragma once

#include "figure.h"
#include "sidewindow.h"

#include <array>

class ProcessState;

// The four Mothers made from the user's own points: sixteen lines of dots, each counted off
// by twos, entered row by row.
class OwnPointsDialog : public SideWindow
{
    Q_OBJECT
public:
    explicit OwnPointsDialog(ProcessState &state, QWidget *parent = nullptr);
    ~OwnPointsDialog() override;

signals:
    // The four Mothers are complete and taken: the next reading is cast from them.
    void mothersChosen(const std::array<core::FigureCode, 4> &mothers);

private:
    ProcessState &m_state;
};
