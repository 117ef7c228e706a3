// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

// A window opened from the main window beside it: not modal, one instance at a time. Closing
// it by any way (its close box, its own close command, Escape) is its unload, told by closed();
// whoever opened it then restores the main window.
class SideWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit SideWindow(QWidget *parent = nullptr);

    // Windows that hold the user's own work not yet kept (a typed report, entered points) take
    // a new language in place; the others are made again.
    virtual bool keepsWorkAcrossLanguages() const { return false; }
    virtual void applyLanguage() {}

signals:
    void closed();

protected:
    // A close box or close command is deliberate; an Escape may not be.
    virtual bool closesOnEscape() const { return true; }
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
