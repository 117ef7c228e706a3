// SPDX-License-Identifier: GPL-3.0-or-later
// The report viewer on its real widgets: loading, the reports written into it, opening,
// saving and printing.
#include "checks.h"
#include "messagebox.h"
#include "processstate.h"
#include "report.h"
#include "reportviewer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

// Drives the viewer on its real widgets with message boxes in test mode, so each question takes
// the answer set beforehand and every text shown is recorded for checking.
class TestReportViewer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshViewerHoldsOneLineBreak();
    void reportsAddAndPrintoutsReplace();
    void captionsInEveryLanguage_data();
    void captionsInEveryLanguage();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void nameWithoutExtensionStaysSo();
    void failedSaveIsSaidAndHarmsNothing();
    void savedReportOpensAgain();
    void escapeDropsNoUnsavedReport();
    void openingWhatIsNotRichTextChangesNothing_data();
    void openingWhatIsNotRichTextChangesNothing();
    void printsPagesWithOneInchMargins();
    void emptyBoxPrintsOneBlankPage();
    void failedPrintIsSaid_data();
    void failedPrintIsSaid();
    void linesBreakAtThePaperLessHalfAnInch();
    void resizeKeepsTheBoxFitted();

private:
    std::unique_ptr<ReportViewer> makeViewer(const QString &language = "engl");
    static QString pdfTool(const QString &tool, const QStringList &args);

    // One temporary folder for the whole run, shared by every test and data row.
    QTemporaryDir m_dir;
    // Rebuilt in init() for each test, so the language one test sets never reaches the next.
    std::unique_ptr<ProcessState> m_state;
};

namespace
{

// Two runs as a report is written: the question line in 12 points, then a house in 10, with CRLF
// line ends that come out in the box as paragraph breaks.
QList<core::ReportRun> someReport(const QString &tag)
{
    return {{"\r\n" + tag + " (1.1.26)\r\n\r\n", 12},
            {"\r\n1. House: Aries\r\nčćđšž text\r\n", 10}};
}

QString boxText(const ReportViewer &viewer)
{
    return viewer.box()->toPlainText();
}

} // namespace

void TestReportViewer::initTestCase()
{
    // Set once for the whole run, so no message box waits for a user.
    MessageBox::setTestMode(true);
}

void TestReportViewer::init()
{
    m_state = std::make_unique<ProcessState>(m_dir.path());
    MessageBox::clearShownTexts();
    // Yes by default, so a save that meets an existing file goes on unless a test sets another
    // answer.
    MessageBox::setNextAnswer(MessageBox::Answer::Yes);
}

void TestReportViewer::cleanup()
{
    m_state.reset();
}

std::unique_ptr<ReportViewer> TestReportViewer::makeViewer(const QString &language)
{
    // Set before the viewer is built, since the caption test expects a fresh viewer to be in that
    // language already.
    m_state->currentLanguage = language;
    auto viewer = std::make_unique<ReportViewer>(*m_state);
    // Cleared so that closing the window, as Escape does in one test, never deletes a widget that
    // the unique_ptr still owns.
    viewer->setAttribute(Qt::WA_DeleteOnClose, false);
    return viewer;
}

QString TestReportViewer::pdfTool(const QString &tool, const QStringList &args)
{
    // Waits up to 20 seconds; a tool that is missing, fails to start or times out yields an empty
    // string, so the callers' contains() checks fail instead of the test hanging.
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(20000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TestReportViewer::freshViewerHoldsOneLineBreak()
{
    auto viewer = makeViewer();
    QCOMPARE(viewer->objectName(), QStringLiteral("rtfViewer"));
    // A fresh box holds one line break with the cursor after it, so the first report starts on the
    // second line.
    QCOMPARE(boxText(*viewer), QStringLiteral("\n"));
    QCOMPARE(viewer->box()->textCursor().position(), 1);
    // What comes next is written in "Arial" 10.
    QCOMPARE(viewer->box()->currentCharFormat().fontPointSize(), 10.0);
}

void TestReportViewer::reportsAddAndPrintoutsReplace()
{
    auto viewer = makeViewer();
    viewer->insertRuns(someReport("first"));
    viewer->insertRuns(someReport("second"));
    const QString both = boxText(*viewer);
    // Traced: the fresh "\n", then "\r\nfirst (1.1.26)\r\n\r\n" adds "\nfirst (1.1.26)\n\n", then
    // the house run adds "\n1. House: Aries\nčćđšž text\n"; the second report is appended after
    // the first, not in its place.
    QVERIFY(both.startsWith("\n\nfirst (1.1.26)\n\n\n1. House: Aries\nčćđšž text\n"));
    QVERIFY(both.indexOf("second") > both.indexOf("first"));
    // The question line in 12 points, the houses in 10.
    const QTextDocument *doc = viewer->box()->document();
    // Blocks 0 and 1 are empty, block 2 is the question, blocks 3 and 4 are empty, block 5 is the
    // house line and block 6 is "čćđšž text", the last line of the 10-point run.
    const QTextBlock question = doc->findBlockByNumber(2);
    QCOMPARE(question.text(), QStringLiteral("first (1.1.26)"));
    QCOMPARE(question.begin().fragment().charFormat().fontPointSize(), 12.0);
    QCOMPARE(doc->findBlockByNumber(6).begin().fragment().charFormat().fontPointSize(), 10.0);

    // Replacing drops both reports, so neither "first" nor "second" appears in the expected text.
    viewer->replaceWithRuns(core::cavePrintout("Q", "1.1.26", 1111, "Answer"));
    QCOMPARE(boxText(*viewer),
             QStringLiteral("\nQ (1.1.26)\n\n  * \n  * \n  * \n  *   (Via)\nAnswer"));
}

void TestReportViewer::captionsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("captions"); // window, open, save, print, close
    QTest::newRow("hrv") << "hrv"
                         << QStringList{"Tiskati", "Otvori", "Pohrani", "Tiskaj", "Zatvori"};
    QTest::newRow("germ") << "germ"
                          << QStringList{"Drucken", "Öffnen", "Speichern", "Drucken", "Schließen"};
    QTest::newRow("engl") << "engl" << QStringList{"Print", "Open", "Save", "Print", "Exit"};
}

void TestReportViewer::captionsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, captions);
    auto viewer = makeViewer(language);
    QCOMPARE(viewer->windowTitle(), captions[0]);
    // Object names of the four menu actions, in the same order as captions[1] to captions[4]; each
    // action must also carry a shortcut.
    const char *entries[] = {"mnuOtvor", "mnuSpeich", "mnuPrint", "mnuClose"};
    for (int i = 0; i < 4; ++i) {
        QAction *action = element<QAction>(*viewer, entries[i]);
        QCOMPARE(action->text(), captions[i + 1]);
        QVERIFY2(!action->shortcut().isEmpty(), entries[i]);
    }
    QVERIFY(!viewer->box()->accessibleName().isEmpty());
}

void TestReportViewer::overwriteQuestion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::newRow("engl no") << "engl" << false << "There is a file with the same name. Overwrite?";
    QTest::newRow("engl yes") << "engl" << true << "There is a file with the same name. Overwrite?";
    QTest::newRow("germ no") << "germ" << false
                             << "Die Datei mit diesem Namen ist schon vorhanden! Überschreiben?";
    QTest::newRow("hrv yes") << "hrv" << true << "Postoji datoteka s istim imenom. Prepisati?";
}

void TestReportViewer::overwriteQuestion()
{
    QFETCH(QString, language);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    // The file exists before saving, so saveFile must ask before overwriting it.
    const QString path = m_dir.filePath("kept.rtf");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();
    auto viewer = makeViewer(language);
    viewer->insertRuns(someReport("new"));
    MessageBox::setNextAnswer(yes ? MessageBox::Answer::Yes : MessageBox::Answer::No);
    // saveFile reports success only when the question was answered Yes.
    QCOMPARE(viewer->saveFile(path), yes);
    // Exactly one message in the viewer's language, the question, and nothing more after either
    // answer.
    QCOMPARE(MessageBox::shownTexts(), QStringList{question});
    QFile now(path);
    QVERIFY(now.open(QIODevice::ReadOnly));
    const QByteArray bytes = now.readAll();
    // No leaves the old bytes in place; Yes replaces them with a file starting with the RTF
    // header.
    QCOMPARE(bytes == "old content", !yes);
    if (yes)
        QVERIFY(bytes.startsWith("{\\rtf1"));
}

void TestReportViewer::nameWithoutExtensionStaysSo()
{
    auto viewer = makeViewer();
    // The chooser stub gives a name without an extension for saving and cancels any opening.
    viewer->setFileChooser([this](QWidget *, bool forSaving) {
        return forSaving ? m_dir.filePath("report") : QString();
    });
    viewer->insertRuns(someReport("plain name"));
    element<QAction>(*viewer, "mnuSpeich")->trigger();
    // The save action writes under the name exactly as chosen, adding no ".rtf", and shows no
    // message.
    QVERIFY(QFile::exists(m_dir.filePath("report")));
    QVERIFY(!QFile::exists(m_dir.filePath("report.rtf")));
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestReportViewer::failedSaveIsSaidAndHarmsNothing()
{
    // Two names that cannot be written, whoever runs the test: a file in a "folder" that is a
    // file, and a name that is a folder, which must stay as it was.
    const QString notAFolder = m_dir.filePath("plain-file");
    QFile plain(notAFolder);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("precious");
    plain.close();
    const QString folder = m_dir.filePath("a-folder");
    QVERIFY(QDir().mkpath(folder + "/inside"));

    auto viewer = makeViewer("germ");
    viewer->insertRuns(someReport("lost"));
    // The parent is a plain file, so the path cannot be created; one German failure message
    // follows and no overwrite question, since nothing exists at that path.
    QVERIFY(!viewer->saveFile(notAFolder + "/report.rtf"));
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QVERIFY(MessageBox::shownTexts().last().startsWith("Der Bericht wurde nicht gespeichert: "));

    MessageBox::clearShownTexts();
    // This name exists, as a folder: the preset Yes answers the overwrite question, writing then
    // fails, and the folder with its subfolder must survive.
    QVERIFY(!viewer->saveFile(folder));
    QCOMPARE(MessageBox::shownTexts().size(), 2); // the overwrite question, then the failure
    QVERIFY(QFileInfo(folder + "/inside").isDir());
    // Reopens the same QFile, closed above, to check that neither failed save touched the plain
    // file.
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QCOMPARE(plain.readAll(), QByteArray("precious"));
}

void TestReportViewer::savedReportOpensAgain()
{
    const QString path = m_dir.filePath("again.rtf");
    {
        // This viewer is destroyed at the end of the block, so the second one sees only what is on
        // disk.
        auto viewer = makeViewer();
        viewer->insertRuns(someReport("kept"));
        QVERIFY(viewer->saveFile(path));
    }
    auto viewer = makeViewer();
    // The stub cancels saving and returns the saved path for opening.
    viewer->setFileChooser([&](QWidget *, bool forSaving) { return forSaving ? QString() : path; });
    element<QAction>(*viewer, "mnuOtvor")->trigger();
    // Both the question line and the non-ASCII house text come back from the file.
    QVERIFY(boxText(*viewer).contains("kept (1.1.26)"));
    QVERIFY(boxText(*viewer).contains("čćđšž text"));
}

void TestReportViewer::escapeDropsNoUnsavedReport()
{
    auto viewer = makeViewer();
    QSignalSpy closed(viewer.get(), &SideWindow::closed);
    viewer->insertRuns(someReport("unsaved"));
    // Escape on a box holding an unsaved report must not emit closed, and the report stays in the
    // box.
    QTest::keyClick(viewer->box(), Qt::Key_Escape);
    QCOMPARE(closed.size(), 0);
    QVERIFY(boxText(*viewer).contains("unsaved"));
    // Once saved it may go; so may a viewer that never held anything.
    QVERIFY(viewer->saveFile(m_dir.filePath("escape.rtf")));
    // After a successful save the same key closes the viewer, once.
    QTest::keyClick(viewer->box(), Qt::Key_Escape);
    QCOMPARE(closed.size(), 1);
    auto fresh = makeViewer();
    QSignalSpy freshClosed(fresh.get(), &SideWindow::closed);
    QTest::keyClick(fresh->box(), Qt::Key_Escape);
    QCOMPARE(freshClosed.size(), 1);
}

void TestReportViewer::openingWhatIsNotRichTextChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::newRow("plain text") << QByteArray("just words\n") << true;
    QTest::newRow("cut off") << QByteArray("{\\rtf1\\ansi {\\b bold") << true;
    QTest::newRow("missing file") << QByteArray() << false;
}

void TestReportViewer::openingWhatIsNotRichTextChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    const QString path = m_dir.filePath("not-rtf.rtf");
    // Removed first because the rows share the temporary folder and the missing-file row needs the
    // name not to exist.
    QFile::remove(path);
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    auto viewer = makeViewer();
    viewer->insertRuns(someReport("stays"));
    const QString before = boxText(*viewer);
    // Every case fails silently: the box keeps its report and no message is shown.
    QVERIFY(!viewer->openFile(path));
    QCOMPARE(boxText(*viewer), before);
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestReportViewer::printsPagesWithOneInchMargins()
{
    auto viewer = makeViewer();
    // Enough paragraphs for three pages of A4 between one-inch margins.
    QList<core::ReportRun> runs;
    // 150 ten-point lines, each its own paragraph, which the test expects to fill exactly three A4
    // pages.
    for (int i = 1; i <= 150; ++i)
        runs.append(
            {QStringLiteral("Line %1 of the report, written to fill pages.\r\n").arg(i), 10});
    viewer->replaceWithRuns(runs);
    const QString pdf = m_dir.filePath("three.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QVERIFY(viewer->print(printer));

    const QString info = pdfTool("pdfinfo", {pdf});
    // The page count comes from the "Pages:" line of the external PDF tool; its whole output is
    // shown on failure.
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+3\\n")), qPrintable(info));
    // Drawn at 72 dots an inch, every page shows ink only inside its one-inch margins, and
    // the text begins at them.
    QVERIFY(QProcess::execute("pdftoppm",
                              {"-r", "72", "-gray", "-png", pdf, m_dir.filePath("page")}) == 0);
    // Pages are rendered as page-1.png to page-3.png at 72 dots an inch, so one inch is 72 pixels
    // and an A4 page is about 595 by 842.
    for (int page = 1; page <= 3; ++page) {
        QImage image(m_dir.filePath(QStringLiteral("page-%1.png").arg(page)));
        QVERIFY2(!image.isNull(), qPrintable(QString::number(page)));
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A pixel darker than 200 of 255 grey counts as ink; starting from a null QRect,
                // the union grows to the bounding box of all ink on the page.
                if (qGray(image.pixel(x, y)) < 200)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        // The page less 72 pixels on each side, e.g. x from 72 through 522 on a page 595 pixels
        // wide.
        const QRect inside(72, 72, image.width() - 144, image.height() - 144);
        QVERIFY2(inside.contains(ink), qPrintable(QStringLiteral("page %1: ink at %2,%3 %4x%5")
                                                      .arg(page)
                                                      .arg(ink.x())
                                                      .arg(ink.y())
                                                      .arg(ink.width())
                                                      .arg(ink.height())));
        // Ink must also start within 2 pixels of the left margin and 4 of the top, so the text
        // begins at the margins and not somewhere inside them.
        QVERIFY(ink.left() <= 74 && ink.top() <= 76);
    }
}

void TestReportViewer::emptyBoxPrintsOneBlankPage()
{
    auto viewer = makeViewer();
    // Clearing removes even the initial line break, leaving no text at all.
    viewer->box()->clear();
    const QString pdf = m_dir.filePath("empty.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(viewer->print(printer));
    // Even with no text the PDF has one page, and the PDF tool extracts nothing from it.
    QVERIFY(pdfTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    QVERIFY(pdfTool("pdftotext", {pdf, "-"}).trimmed().isEmpty());
}

void TestReportViewer::failedPrintIsSaid_data()
{
    QTest::addColumn<QString>("file"); // a name alone is made in the test's folder
    QTest::addColumn<QSizeF>("paper"); // millimetres
    // An absolute path stays as it is after filePath, and its folder does not exist, so the PDF
    // cannot be written.
    QTest::newRow("file not written") << "/nonexistent-folder/report.pdf" << QSizeF(210, 297);
    // 20 mm of paper is less than the two one-inch margins, 50.8 mm, so no width is left for text.
    QTest::newRow("no room for the margins") << "small.pdf" << QSizeF(20, 297);
}

void TestReportViewer::failedPrintIsSaid()
{
    QFETCH(QString, file);
    QFETCH(QSizeF, paper);
    const QString pdf = QDir(m_dir.path()).filePath(file);
    auto viewer = makeViewer("hrv");
    // The dialog stub sets PDF output, the file and the paper size, then reports acceptance, in
    // place of the user's choices.
    viewer->setPrintDialog([&](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(paper, QPageSize::Millimeter));
        return true;
    });
    element<QAction>(*viewer, "mnuPrint")->trigger();
    // One Croatian error message, and no PDF left behind, in either row.
    QCOMPARE(MessageBox::shownTexts(), QStringList{"Greska! Tiskanje nije moguce!"});
    QVERIFY(!QFile::exists(pdf));
    // Cancelled in the dialog: nothing printed, nothing said.
    MessageBox::clearShownTexts();
    // A dialog that returns false counts as cancelled.
    viewer->setPrintDialog([](QPrinter &, QWidget *) { return false; });
    element<QAction>(*viewer, "mnuPrint")->trigger();
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestReportViewer::linesBreakAtThePaperLessHalfAnInch()
{
    auto viewer = makeViewer();
    // Lines wrap at a fixed pixel width, not at the widget's edge.
    QCOMPARE(viewer->box()->lineWrapMode(), QTextEdit::FixedPixelWidth);
    // No printer here: A4, 8.27 inches, less half an inch.
    const int dpi = viewer->box()->logicalDpiX();
    // E.g. at 96 dpi: 210 / 25.4 = 8.27 inches, less 0.5 is 7.77, times 96 gives 745; one pixel of
    // slack covers rounding.
    QVERIFY(qAbs(viewer->box()->lineWrapColumnOrWidth() - int((210 / 25.4 - 0.5) * dpi)) <= 1);
}

void TestReportViewer::resizeKeepsTheBoxFitted()
{
    auto viewer = makeViewer();
    // Shown before resizing, so the frame geometry that the expected sizes are measured from is
    // that of a real window.
    viewer->show();
    viewer->resize(700, 500);
    const QSize outer = viewer->frameGeometry().size();
    // The box and the label both follow the outer frame size, each less fixed amounts.
    QCOMPARE(viewer->box()->size(), QSize(outer.width() - 46, outer.height() - 73));
    QCOMPARE(element(*viewer, "Label1")->size(), QSize(outer.width() - 13, outer.height() - 13));
    // Too small a window leaves them as they were.
    const QSize before = viewer->box()->size();
    // 30 by 30 is smaller than those amounts, and the box must then keep its last size.
    viewer->resize(30, 30);
    QCOMPARE(viewer->box()->size(), before);
}

QTEST_MAIN(TestReportViewer)
#include "test_reportviewer.moc"
