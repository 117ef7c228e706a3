// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"
#include "sidewindow.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>

class BrowseControl;
class FigureReveal;
class ProcessState;
class QAction;
class QDataWidgetMapper;
class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace data
{
class FigureRecordsModel;
}

// The figure viewer "Preglednik": the sixteen figures one record at a time, revealed point by
// point, with their descriptions, which edit mode lets the user rewrite.
class FigureViewer : public SideWindow
{
    Q_OBJECT
public:
    explicit FigureViewer(ProcessState &state, QWidget *parent = nullptr);
    ~FigureViewer() override;

signals:
    // Edit mode was switched on: the intro goes, and its music with it.
    void editModeEntered();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    void buildControls();
    void load();
    void bindResult(data::FigureRecordsModel *result, int row);
    void resultGone();
    void rebindResult(int row, const std::optional<QString> &typed);

    void browse(int move);
    void moveTo(int row);
    bool hasRecord() const;
    int recordNumber() const;
    // Writes a changed description back; false when it stays unwritten in the box.
    bool writeBack(bool closing);
    QString failureText(const QString &cause) const;

    void drawCurrentRecord();
    void drawFigure(int number);
    void revealName();
    void enterEditMode();
    void setEditable(bool editable);
    void faster();
    void showAllFigures();
    void describeRecord();

    ProcessState &m_state;
    core::Language m_language;
    QLabel *m_name = nullptr;
    QPlainTextEdit *m_text = nullptr;
    BrowseControl *m_browse = nullptr;
    QPushButton *m_draw = nullptr;
    FigureReveal *m_reveal = nullptr;
    QAction *m_allFigures = nullptr;
    QDataWidgetMapper *m_mapper = nullptr;

    // The result sits in the shared slot; if another window takes the slot, the viewer reads
    // its records again into a result of its own.
    QPointer<data::FigureRecordsModel> m_result;
    std::unique_ptr<data::FigureRecordsModel> m_ownResult;

    int m_row = 0;
    std::uint8_t m_figureNumber = 1;
    bool m_editMode = false;
    bool m_closed = false;
    // The text whose failed write the user was told about.
    QString m_toldFailure;
};
