// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every message box of the program: modal, titled "Pulvaris".
// Tests switch on the test mode to answer them without a modal loop and read what was said.
namespace MessageBox
{

enum class Answer { Ok, Yes, No };

void information(QWidget *parent, const QString &text);
void critical(QWidget *parent, const QString &text);
Answer question(QWidget *parent, const QString &text);
// An input box with an empty answer field; Cancel gives the empty text.
QString askText(QWidget *parent, const QString &prompt);

void setTestMode(bool on);
void setNextAnswer(Answer answer);
void setNextText(const QString &text);
QStringList shownTexts();
void clearShownTexts();

} // namespace MessageBox
