// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QPointer>

#include <array>

class QLabel;
class QToolButton;

// The viewer's browse control: first, previous, next and last record around a caption.
// It only asks for moves; the window decides whether one happens.
class BrowseControl : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    enum class Move { First, Previous, Next, Last };

    explicit BrowseControl(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    // A reveal holds moves back: the control greys out, and a keyboard user who was on one of
    // its buttons gets that button back afterwards.
    void setLocked(bool locked);
    bool isLocked() const { return m_locked; }
    // Without records there is nothing to move to.
    void setAvailable(bool available);

signals:
    void moveRequested(BrowseControl::Move move);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateEnabled();

    QLabel *m_caption = nullptr;
    std::array<QToolButton *, 4> m_buttons{};
    bool m_locked = false;
    bool m_available = true;
    QPointer<QWidget> m_focusedButton;
    QPointer<QWidget> m_focusWentTo;
};
