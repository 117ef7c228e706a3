// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTest>

// Finds an element of a window by its objectName. A missing element fails the running test,
// not the whole test program: the test goes on with a spare object to its end, already failed.
template <typename T = QWidget>
T *element(const QObject &window, const QString &name, const char *file = __builtin_FILE(),
           int line = __builtin_LINE())
{
    if (T *found = window.findChild<T *>(name))
        return found;
    QTest::qFail(qPrintable(QStringLiteral("no element %1 in %2").arg(name, window.objectName())),
                 file, line);
    static T *const spare = new T;
    return spare;
}

// Collects the warnings logged while it lives, passing them on to the test's own output.
class WarningLog
{
public:
    WarningLog() : m_previous(qInstallMessageHandler(&WarningLog::handle)) { current() = this; }
    ~WarningLog()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    WarningLog(const WarningLog &) = delete;
    WarningLog &operator=(const WarningLog &) = delete;

    QStringList messages() const { return m_messages; }
    QStringList containing(const QString &part) const { return m_messages.filter(part); }

private:
    static WarningLog *&current()
    {
        static WarningLog *log = nullptr;
        return log;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        WarningLog *log = current();
        if (log && type >= QtWarningMsg)
            log->m_messages << message;
        if (log && log->m_previous)
            log->m_previous(type, context, message);
    }

    QtMessageHandler m_previous;
    QStringList m_messages;
};
