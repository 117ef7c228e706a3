// SPDX-License-Identifier: GPL-3.0-or-later
// The installed program's windows with the installed application folder, which the install
// test (check-install) names in PULVARIS_INSTALLED_APP_FOLDER.
#include "chartwindow.h"
#include "checks.h"
#include "figureviewer.h"
#include "introwindow.h"
#include "messagebox.h"
#include "processstate.h"
#include "settingsstore.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace
{

// Switched on when the figure viewer keeps a user's edits of the shipped descriptions in the
// user's own data folder; until then the edit test stops short of its checks.
constexpr bool EditsKeptPerUser = true;

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// Every file under a folder, with its contents' hash: what a run left behind.
QMap<QString, QByteArray> filesUnder(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, fileHash(path));
    }
    return files;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestInstalled : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void englishReading();
    void descriptionEditWithShippedDatabasesReadOnly();

private:
    QString m_folder;
};

void TestInstalled::initTestCase()
{
    m_folder = qEnvironmentVariable("PULVARIS_INSTALLED_APP_FOLDER");
    QVERIFY2(!m_folder.isEmpty(), "PULVARIS_INSTALLED_APP_FOLDER names no folder");
    QVERIFY2(QFile::exists(QDir(m_folder).filePath(QStringLiteral("engl.mdb"))),
             qPrintable(m_folder));
    MessageBox::setTestMode(true);
}

void TestInstalled::englishReading()
{
    QTemporaryDir home;
    ProcessState state(m_folder);
    SettingsStore store(home.filePath(QStringLiteral("settings.ini")));
    store.save(QStringLiteral("jezik"), QStringLiteral("engl"));
    store.save(QStringLiteral("interval"), QStringLiteral("1"));
    Startup startup(state, store, MusicOutput{QStringLiteral("no-such-driver"), {}});
    startup.run();
    QTRY_VERIFY_WITH_TIMEOUT(state.textDatabase.isOpen(), 5000);
    QCOMPARE(state.textDatabase.fileName(), QDir(m_folder).filePath(QStringLiteral("engl.mdb")));
    startup.intro()->skip();
    ChartWindow *window = startup.chartWindow();
    QVERIFY(window);
    QCOMPARE(element<QLabel>(*window, QStringLiteral("lblSudac"))->text(), QStringLiteral("Judge"));

    for (QTimer *timer : window->findChildren<QTimer *>())
        timer->setInterval(1);
    element<QPushButton>(*window, QStringLiteral("Command3_0"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(window->readingShown(), 10000);
    for (int house = 1; house <= 15; ++house)
        QVERIFY2(!window->houseText(house).trimmed().isEmpty(), qPrintable(QString::number(house)));
}

// Installed, the databases belong to the package: an edited description is kept for the user
// and shown to them, and the shipped file stays as it was.
void TestInstalled::descriptionEditWithShippedDatabasesReadOnly()
{
    const QString shipped = QDir(m_folder).filePath(QStringLiteral("engl.mdb"));
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QByteArray shippedBefore = fileHash(shipped);
    const auto userFilesBefore = filesUnder(dataHome);
    const QString mine = QStringLiteral("My own words on Via, the first figure");

    ProcessState state(m_folder);
    state.currentLanguage = QStringLiteral("engl");
    QVERIFY(state.openTextDatabase().ok);
    MessageBox::clearShownTexts();
    QPointer<FigureViewer> viewer = new FigureViewer(state);
    viewer->show();
    element<QAction>(*viewer, QStringLiteral("mnuEdit"))->trigger();
    auto *box = element<QPlainTextEdit>(*viewer, QStringLiteral("Text1"));
    const QString shippedText = box->toPlainText();
    QVERIFY(!shippedText.isEmpty());
    box->selectAll();
    for (const QChar ch : mine) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
    }
    QCOMPARE(box->toPlainText(), mine);
    viewer->close();
    flushDeletes();
    const QStringList told = MessageBox::shownTexts();
    const bool shippedChanged = fileHash(shipped) != shippedBefore;
    const bool userFileWritten = filesUnder(dataHome) != userFilesBefore;
    // A viewer that could not write stays open with the text; it goes without asking again.
    delete viewer;

    if (!EditsKeptPerUser)
        QSKIP(qPrintable(
            QStringLiteral("edits are not yet kept in the user's data folder: the viewer %1")
                .arg(!told.isEmpty() ? QStringLiteral("refused the edit: ") + told.first()
                     : shippedChanged
                         ? QStringLiteral("wrote the edit into the shipped %1").arg(shipped)
                         : QStringLiteral("kept the edit nowhere"))));

    QVERIFY2(told.isEmpty(), qPrintable(told.join(u'\n')));
    QVERIFY2(!shippedChanged, "the shipped database was written");
    QVERIFY2(userFileWritten, qPrintable(QStringLiteral("nothing written under %1").arg(dataHome)));

    // As after a restart: the user's text, where the shipped one stood.
    state.textDatabase.close();
    QVERIFY(state.openTextDatabase().ok);
    auto *again = new FigureViewer(state);
    again->show();
    QCOMPARE(element<QPlainTextEdit>(*again, QStringLiteral("Text1"))->toPlainText(), mine);
    again->close();
    flushDeletes();
}

QTEST_MAIN(TestInstalled)
#include "test_installed.moc"
