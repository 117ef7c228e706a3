// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"
#include "sidewindow.h"

#include <memory>

class ProcessState;
class QAbstractItemModel;
class QAction;
class QDataWidgetMapper;
class QTextEdit;

// The help window "frmHelp": the four help topics of the current language.
class HelpWindow : public SideWindow
{
    Q_OBJECT
public:
    explicit HelpWindow(ProcessState &state, QWidget *parent = nullptr);
    ~HelpWindow() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    void showTopic(int topic);
    std::unique_ptr<QAbstractItemModel> readHelpRow() const;
    void enlargeText();
    void fitText();

    ProcessState &m_state;
    core::Language m_language = core::Language::English;
    QTextEdit *m_text = nullptr;
    QDataWidgetMapper *m_data = nullptr;
    QList<QAction *> m_topics;
    // The help result of the chosen topic, replaced at each choice.
    std::unique_ptr<QAbstractItemModel> m_result;
};
