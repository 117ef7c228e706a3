// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart.h"
#include "printing.h"
#include "sidewindow.h"

#include <functional>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QPrinter;
class QSpinBox;
class QWidget;
class ProcessState;
class ShieldPicture;

// The shield chart: the current reading as the books draw it, with the classic techniques
// of judgement beside it.
class ShieldWindow : public SideWindow
{
    Q_OBJECT
public:
    explicit ShieldWindow(ProcessState &state, QWidget *parent = nullptr);
    ~ShieldWindow() override;

    // Shows a complete chart; clearChart() empties the shield until the next reading. A chart
    // not (or not wholly) cast clears it, too.
    void showChart(const core::Chart &chart);
    void clearChart();
    bool hasChart() const { return m_chart.has_value(); }

    // The house the perfection with house 1 is sought for, 2 to 12.
    int quesitedHouse() const;
    void setQuesitedHouse(int house);

    // Saves the shield as a picture, SVG or PNG by the name's extension; a failure is said.
    bool savePicture(const QString &path);
    // Prints the shield and the judgement on one page of a printer already set up.
    bool print(QPrinter &printer);

    // Seams for the modal dialogs: the file dialog (an empty name: cancelled) and the print
    // dialog (false: cancelled).
    using ChooseFile = std::function<QString(QWidget *parent, const QString &suggested)>;
    void setFileChooser(ChooseFile choose) { m_chooseFile = std::move(choose); }
    using SetUpPrinter = Printing::Dialog;
    void setPrintDialog(SetUpPrinter setUp) { m_setUpPrinter = std::move(setUp); }

private:
    void buildMenu();
    void buildPane(QWidget *pane);
    void updateJudgement();
    void printShield();
    void saveShield();
    QString judgementHtml() const;

    ProcessState &m_state;
    core::Language m_language;
    std::optional<core::Chart> m_chart;
    ShieldPicture *m_picture = nullptr;
    QGroupBox *m_pane = nullptr;
    QWidget *m_techniques = nullptr;
    QSpinBox *m_house = nullptr;
    QList<QLabel *> m_results;
    QAction *m_print = nullptr;
    QAction *m_save = nullptr;
    ChooseFile m_chooseFile;
    SetUpPrinter m_setUpPrinter;
};
