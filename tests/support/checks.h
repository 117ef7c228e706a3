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
