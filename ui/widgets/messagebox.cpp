// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagebox.h"

#include <QInputDialog>
#include <QMessageBox>

namespace MessageBox
{

namespace
{

// on turns on test mode; next answers question, nextText answers askText, and shown collects every
// text or prompt in the order given.
struct TestHook {
    bool on = false;
    Answer next = Answer::Yes;
    QString nextText;
    QStringList shown;
};

// A function-local static is created on first use and lives until the program ends.
TestHook &hook()
{
    static TestHook h;
    return h;
}

const QString Title = QStringLiteral("Pulvaris");

} // namespace

void information(QWidget *parent, const QString &text)
{
    // In test mode nothing is displayed; the text is only recorded.
    if (hook().on) {
        hook().shown << text;
        return;
    }
    QMessageBox::information(parent, Title, text, QMessageBox::Ok);
}

void critical(QWidget *parent, const QString &text)
{
    if (hook().on) {
        hook().shown << text;
        return;
    }
    QMessageBox::critical(parent, Title, text, QMessageBox::Ok);
}

Answer question(QWidget *parent, const QString &text)
{
    if (hook().on) {
        hook().shown << text;
        // The stored answer is not reset, so it answers every later question until it is set
        // again. It may even be Ok.
        return hook().next;
    }
    // Any result other than Yes, such as closing the box, counts as No.
    return QMessageBox::question(parent, Title, text, QMessageBox::Yes | QMessageBox::No) ==
                   QMessageBox::Yes
               ? Answer::Yes
               : Answer::No;
}

QString askText(QWidget *parent, const QString &prompt)
{
    if (hook().on) {
        hook().shown << prompt;
        return hook().nextText;
    }
    bool ok = false;
    const QString text = QInputDialog::getText(parent, Title, prompt, QLineEdit::Normal, {}, &ok);
    // Cancel and an empty confirmed answer both give an empty string, so the caller cannot tell
    // them apart.
    return ok ? text : QString();
}

void setTestMode(bool on)
{
    hook().on = on;
}
void setNextAnswer(Answer answer)
{
    hook().next = answer;
}
void setNextText(const QString &text)
{
    hook().nextText = text;
}
QStringList shownTexts()
{
    return hook().shown;
}
void clearShownTexts()
{
    hook().shown.clear();
}

} // namespace MessageBox
