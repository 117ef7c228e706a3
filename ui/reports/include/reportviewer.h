// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing.h"
#include "report.h"
#include "sidewindow.h"

#include <functional>

class QPrinter;
class QTextEdit;
class QFrame;
class ProcessState;
struct Localized;

// The report viewer "rtfViewer": a rich-text box that the reports write into, opened and
// saved as RTF files and printed with one-inch margins.
class ReportViewer : public SideWindow
{
    Q_OBJECT
public:
    explicit ReportViewer(ProcessState &state, QWidget *parent = nullptr);
    ~ReportViewer() override;

    // Inserted at the caret, each run in its size of "Arial": the reading report.
    void insertRuns(const QList<core::ReportRun> &runs);
    // The whole content replaced: the dragon's cave print-out.
    void replaceWithRuns(const QList<core::ReportRun> &runs);
    // The box's font face for what comes later; the runs keep the face they were written in.
    void setBoxFontFamily(const QString &family);

    // Reads a rich-text file into the box; anything else leaves the box as it was.
    bool openFile(const QString &path);
    // Saves the box as RTF under this name as given, asking before it replaces a file; a
    // failed save leaves any file there as it was and says why.
    bool saveFile(const QString &path);
    // Prints the box with one-inch margins on a printer already set up.
    bool print(QPrinter &printer);

    QTextEdit *box() const { return m_box; }
    // The width at which the box breaks its lines on screen: the paper's less half an inch.
    int lineWidth() const;

    // Seams for the modal dialogs: the file dialogs (an empty name: cancelled) and the print
    // dialog (false: cancelled).
    using ChooseFile = std::function<QString(QWidget *parent, bool forSaving)>;
    void setFileChooser(ChooseFile choose) { m_chooseFile = std::move(choose); }
    using SetUpPrinter = Printing::Dialog;
    void setPrintDialog(SetUpPrinter setUp) { m_setUpPrinter = std::move(setUp); }

    bool keepsWorkAcrossLanguages() const override { return true; }
    void applyLanguage() override;

protected:
    // A report not saved since it was written is not dropped by a stray Escape.
    bool closesOnEscape() const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildMenu();
    void load();
    void open();
    void save();
    void printBox();
    // A message in the language of the moment.
    QString text(const Localized &message) const;

    ProcessState &m_state;
    QFrame *m_frame = nullptr;
    QTextEdit *m_box = nullptr;
    ChooseFile m_chooseFile;
    SetUpPrinter m_setUpPrinter;
};
