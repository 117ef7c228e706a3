// SPDX-License-Identifier: GPL-3.0-or-later
// The shield window on its real widgets: where the figures stand and what they are called,
// the judgement in words, following and clearing the chart, saving, printing, the keyboard.
#include "checks.h"
#include "messagebox.h"
#include "processstate.h"
#include "shielddrawing.h"
#include "shieldwindow.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// Charts worked by hand from their Mothers; houses 1 to 15:
//   Amissio, Fortuna maior, Via, Rubeus:
//     1212 1212 1221 2122 2112 1222 1111 1112 1221 2211 2211 1211 | 2212 2221 2211
//   Via, Populus, Populus, Populus:
//     1111 1222 1111 2222 1222 2222 2222 1222 2222 2222 1222 2222 | 1111 2222 1111
//   Tristitia, Fortuna minor, Tristitia, Puella:
//     2221 2121 1121 1211 1211 1212 2221 2221 2221 1122 2122 1212 | 2111 1211 1122
//   Coniunctio, Tristitia, Tristitia, Carcer:
//     2112 2221 2111 1221 2111 1111 2221 1222 1221 2221 1222 1222 | 1111 2112 1221
namespace
{

// Mothers 1 to 4 of the four charts listed above, in that order; each list goes to chartOf, so it
// must hold at least four codes, each digit being the point count of one row from the head down.
const QList<int> Amissio{1212, 2211, 1111, 2122};
const QList<int> ViaPopulus{1111, 2222, 2222, 2222};
const QList<int> Tristitia{2221, 1122, 2221, 1211};
const QList<int> Coniunctio{2112, 2221, 2221, 1221};

// Builds a chart from the first four codes only, casting the rest of the shield from them, so that
// every test starts from one of the hand-worked charts above.
core::Chart chartOf(const QList<int> &mothers)
{
    core::Chart chart;
    chart.castFromMothers({core::FigureCode(mothers[0]), core::FigureCode(mothers[1]),
                           core::FigureCode(mothers[2]), core::FigureCode(mothers[3])});
    return chart;
}

// The places of the shield: the fifteen chart positions in casting order, then the Reconciler.
enum Place {
    // Mother1 is 0 and the places run on without gaps to Reconciler at 15. The loops below step
    // through them as plain ints, and place() turns each value into the widget name Place_0 to
    // Place_15.
    Mother1,
    Mother2,
    Mother3,
    Mother4,
    Daughter1,
    Daughter2,
    Daughter3,
    Daughter4,
    Niece1,
    Niece2,
    Niece3,
    Niece4,
    PastWitness, // formed from Nieces 1 and 2
    FutureWitness,
    Judge,
    Reconciler,
};

// Asks element for the widget named by the place number. For example, Judge (14) is looked up as
// "Place_14", so the enum order above must match the window's naming.
QWidget *place(const ShieldWindow &window, int index)
{
    return element(window, QStringLiteral("Place_%1").arg(index));
}

// geometry() is relative to the widget's parent. The layout checks compare these rects with each
// other and with the picture's width, and figureIn reads them as areas of the grabbed picture.
QRect placeRect(const ShieldWindow &window, int index)
{
    return place(window, index)->geometry();
}

// The result label of a technique is named "txt" followed by the technique, so "Fortune" reads the
// text of txtFortune.
QString resultText(const ShieldWindow &window, const char *technique)
{
    return element<QLabel>(window, QStringLiteral("txt") + technique)->text();
}

// Reads a figure back from a picture: the blobs of exactly the point colour in an area,
// grouped into rows by their height, one digit a row.
int figureIn(const QImage &image, const QRect &area, QColor colour)
{
    // QColor::rgb() always carries a full alpha byte, and each pixel is forced to full alpha
    // before comparing. A pixel matches only on an exact red, green and blue, so blended edge
    // pixels of a point are left out.
    const QRgb wanted = colour.rgb();
    QList<QPointF> centres;
    QList<int> heights;
    // One flag per pixel of the whole image, indexed as y * width + x, so a pixel already taken
    // into one blob never starts or joins another.
    QVector<bool> seen(image.width() * image.height());
    // Clipping to the image keeps every pixel read and every index into seen inside the picture,
    // even when a place rect reaches past the grabbed area.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (seen[y * image.width() + x] || (image.pixel(x, y) | 0xff000000) != wanted)
                continue;
            // Flood fill with an explicit stack over the four direct neighbours. It sums the
            // coordinates for the centre and tracks the top and bottom rows for the blob's height.
            QList<QPoint> stack{{x, y}};
            seen[y * image.width() + x] = true;
            double sx = 0, sy = 0;
            int count = 0, top = y, bottom = y;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                sx += p.x();
                sy += p.y();
                ++count;
                top = std::min(top, p.y());
                bottom = std::max(bottom, p.y());
                for (QPoint n :
                     {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (!inside.contains(n) || seen[n.y() * image.width() + n.x()] ||
                        (image.pixel(n) | 0xff000000) != wanted)
                        continue;
                    seen[n.y() * image.width() + n.x()] = true;
                    stack << n;
                }
            }
            // Blobs of one or two pixels are dropped as specks, so they neither add a point nor
            // set the row height.
            if (count >= 3) {
                centres << QPointF(sx / count, sy / count);
                heights << bottom - top + 1;
            }
        }
    }
    // With no point found the result is 0, which never equals a four-digit figure code, so the
    // comparison in the tests fails.
    if (centres.isEmpty())
        return 0;
    // Sorting the centres from top to bottom lets the row grouping look only at neighbours in that
    // order.
    std::sort(centres.begin(), centres.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    // Centres closer in height than half the tallest blob share a row. With blobs 10 px tall the
    // limit is 5, so centres at y 20, 22 and 41 give rows of 2 and 1.
    const double sameRow = *std::max_element(heights.begin(), heights.end()) / 2.0;
    QList<int> rows{1};
    for (int i = 1; i < centres.size(); ++i) {
        if (centres[i].y() - centres[i - 1].y() < sameRow)
            ++rows.last();
        else
            rows << 1;
    }
    // The row counts become decimal digits from top to bottom: rows of 1, 2, 1 and 2 points give
    // 1212.
    int code = 0;
    for (int r : rows)
        code = code * 10 + r;
    return code;
}

// The figures of the Amissio chart by place, the Reconciler last.
const QList<int> AmissioPlaces{1212, 2211, 1111, 2122, 1212, 2211, 1112, 2112,
                               1221, 1211, 1221, 1222, 2212, 2221, 2211, 1221};

} // namespace

// Drives a real ShieldWindow built on a fresh ProcessState. It reads the window back through named
// child widgets, actions and the MessageBox record of shown texts.
class TestShieldWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void figuresStandAsTheBooksDrawThem();
    void placesAreNamedInEveryLanguage_data();
    void placesAreNamedInEveryLanguage();
    void pointsAreDrawnInTheFigureColour();
    void captionsInEveryLanguage_data();
    void captionsInEveryLanguage();
    void judgementInEveryLanguage_data();
    void judgementInEveryLanguage();
    void judgementWhereTechniquesFindNothing_data();
    void judgementWhereTechniquesFindNothing();
    void perfectionFollowsTheChosenHouse();
    void clearedAndShownAgain();
    void chartNotCastLeavesTheShieldEmpty();
    void savesSvgAndPng();
    void failedSaveIsSaid();
    void printsOnePage();
    void failedPrintIsSaid_data();
    void failedPrintIsSaid();
    void keyboardAndScreenReader();

private:
    // Default language is English. The keys "engl", "germ" and "hrv" are the ones the data rows
    // use.
    std::unique_ptr<ShieldWindow> makeWindow(const QString &language = "engl");
    static QString pdfTool(const QString &tool, const QStringList &args);

    // One temporary folder for the whole run. It is shared by every test's state and by the files
    // the save and print tests write.
    QTemporaryDir m_dir;
    // Rebuilt before each test and dropped after it, so colours, language and other settings set
    // by one test do not reach the next.
    std::unique_ptr<ProcessState> m_state;
};

// Test mode is switched on once for the run. The tests then read what would have been shown from
// MessageBox::shownTexts instead of waiting on a dialog.
void TestShieldWindow::initTestCase()
{
    MessageBox::setTestMode(true);
}

void TestShieldWindow::init()
{
    m_state = std::make_unique<ProcessState>(m_dir.path());
    // Each test starts with no recorded message, so the checks for an empty list or an exact list
    // see only its own texts.
    MessageBox::clearShownTexts();
}

void TestShieldWindow::cleanup()
{
    m_state.reset();
}

// The language is set on the state before the window is built, which is where the window takes it
// from. The unique_ptr owns the window, so closing must not also delete it; the Escape test closes
// it and the pointer deletes it once at the end.
std::unique_ptr<ShieldWindow> TestShieldWindow::makeWindow(const QString &language)
{
    m_state->currentLanguage = language;
    auto window = std::make_unique<ShieldWindow>(*m_state);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}

// Runs an external program and returns its standard output as UTF-8. If it does not finish within
// 20 seconds, which includes a program that cannot be started, the result is empty and the
// caller's text checks fail with that empty output shown.
QString TestShieldWindow::pdfTool(const QString &tool, const QStringList &args)
{
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(20000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TestShieldWindow::figuresStandAsTheBooksDrawThem()
{
    // The window is shown and exposed before reading rects, so the layout has given the places
    // their final geometry.
    auto window = makeWindow();
    window->showChart(chartOf(Amissio));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QWidget *picture = element(*window, "shieldPicture");
    auto centreX = [&](int p) { return placeRect(*window, p).center().x(); };
    // True only when place p's centre lies strictly between the centres of a and b, in either
    // order.
    auto between = [&](int p, int a, int b) {
        return centreX(p) > std::min(centreX(a), centreX(b)) &&
               centreX(p) < std::max(centreX(a), centreX(b));
    };

    // The top row, right to left: the Mothers, then the Daughters; Mother 1 at the right edge.
    for (int p = Mother1; p <= Daughter4; ++p) {
        // Mothers and Daughters, places 0 to 7, share one top edge. Each one lies wholly left of
        // the one before it, so the row runs right to left.
        QCOMPARE(placeRect(*window, p).top(), placeRect(*window, Mother1).top());
        if (p > Mother1)
            QVERIFY2(placeRect(*window, p).right() < placeRect(*window, p - 1).left(),
                     qPrintable(QString::number(p)));
    }
    // Mother 1 must end within the last tenth of the picture's width. Mother 4 must start past the
    // middle, with 10 px slack, and Daughter 4 within the first tenth.
    QVERIFY(placeRect(*window, Mother1).right() > picture->width() * 9 / 10);
    QVERIFY(placeRect(*window, Mother4).left() > picture->width() / 2 - 10);
    QVERIFY(placeRect(*window, Daughter4).left() < picture->width() / 10);

    // Each Niece under the pair it is formed from, one row down.
    const int nieceTop = placeRect(*window, Niece1).top();
    // Only Niece 1's top is checked here. The table below covers every other level.
    QVERIFY(nieceTop > placeRect(*window, Mother1).bottom());
    // Each entry names a sum place and the two places it is formed from; for example Niece 3 comes
    // from Daughters 1 and 2.
    const QList<std::array<int, 3>> sums{
        {Niece1, Mother1, Mother2},         {Niece2, Mother3, Mother4},
        {Niece3, Daughter1, Daughter2},     {Niece4, Daughter3, Daughter4},
        {PastWitness, Niece1, Niece2},      {FutureWitness, Niece3, Niece4},
        {Judge, PastWitness, FutureWitness}};
    // For every sum: its centre lies between its two sources, it starts below them, and the two
    // sources stand on one row.
    for (const auto &[sum, a, b] : sums) {
        QVERIFY2(between(sum, a, b), qPrintable(QString::number(sum)));
        QVERIFY2(placeRect(*window, sum).top() > placeRect(*window, a).bottom(),
                 qPrintable(QString::number(sum)));
        QCOMPARE(placeRect(*window, a).top(), placeRect(*window, b).top());
    }
    // The witness of the first two Nieces on the right; the Judge at the bottom, in the middle,
    // the Reconciler beside it.
    QVERIFY(centreX(PastWitness) > centreX(FutureWitness));
    // The Judge's centre must lie within a twentieth of the width from the picture's middle.
    QVERIFY(qAbs(centreX(Judge) - picture->width() / 2) < picture->width() / 20);
    // The Judge starts below every place from Mother 1 to the Future Witness, so it forms the last
    // row.
    for (int p = Mother1; p < Judge; ++p)
        QVERIFY(placeRect(*window, Judge).top() > placeRect(*window, p).bottom());
    // The Reconciler shares the Judge's row, lies to its right and still fits inside the picture.
    QCOMPARE(placeRect(*window, Reconciler).top(), placeRect(*window, Judge).top());
    QVERIFY(placeRect(*window, Reconciler).left() > placeRect(*window, Judge).right());
    QVERIFY(placeRect(*window, Reconciler).right() < picture->width());
}

// Eight of the sixteen places, named in three languages as role, house, vernacular name and the
// Latin name in parentheses.
void TestShieldWindow::placesAreNamedInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("places");
    QTest::addColumn<QStringList>("names");
    // The places are given by their enum values. The names must be listed in the same order.
    const QList<int> places{Mother1,     Mother2,       Daughter4, Niece1,
                            PastWitness, FutureWitness, Judge,     Reconciler};
    QTest::newRow("engl") << "engl" << places
                          << QStringList{"Mother 1, house 1: Loss (Amissio)",
                                         "Mother 2, house 10: Greater Fortune (Fortuna maior)",
                                         "Daughter 4, house 5: Conjunction (Coniunctio)",
                                         "Niece 1, house 3: Prison (Carcer)",
                                         "Testimony of the past, house 13: White (Albus)",
                                         "Testimony of the future, house 14: Sorrow (Tristitia)",
                                         "Judge, house 15: Greater Fortune (Fortuna maior)",
                                         "Reconciler: Prison (Carcer)"};
    QTest::newRow("germ") << "germ" << places
                          << QStringList{"Mutter 1, Haus 1: Verlust (Amissio)",
                                         "Mutter 2, Haus 10: Großes Glück (Fortuna maior)",
                                         "Tochter 4, Haus 5: Verbindung (Coniunctio)",
                                         "Cousin 1, Haus 3: Gefängnis (Carcer)",
                                         "Zeuge der Vergangenheit, Haus 13: Weißkopf (Albus)",
                                         "Zeuge der Zukunft, Haus 14: Trauer (Tristitia)",
                                         "Richter, Haus 15: Großes Glück (Fortuna maior)",
                                         "Versöhner: Gefängnis (Carcer)"};
    QTest::newRow("hrv") << "hrv" << places
                         << QStringList{"Majka 1, kuća 1: Gubitak (Amissio)",
                                        "Majka 2, kuća 10: Velika sreća (Fortuna maior)",
                                        "Kći 4, kuća 5: Susret (Coniunctio)",
                                        "Nećak 1, kuća 3: Zatvor (Carcer)",
                                        "Svjedok prošlosti, kuća 13: Bijeli (Albus)",
                                        "Svjedok budućnosti, kuća 14: Žalost (Tristitia)",
                                        "Sudac, kuća 15: Velika sreća (Fortuna maior)",
                                        "Pomiritelj: Zatvor (Carcer)"};
}

// Only the naming is tested, so the window is never shown; showChart alone must set the accessible
// names and tooltips.
void TestShieldWindow::placesAreNamedInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QList<int>, places);
    QFETCH(QStringList, names);
    auto window = makeWindow(language);
    window->showChart(chartOf(Amissio));
    for (int i = 0; i < places.size(); ++i) {
        QCOMPARE(place(*window, places[i])->accessibleName(), names[i]);
        // The tooltip is the Latin name, the one in parentheses.
        QCOMPARE(place(*window, places[i])->toolTip(), names[i].section('(', -1).chopped(1));
    }
}

// Grabs the drawn picture and reads every place's figure back in red pixels only. A point drawn in
// any other colour would go uncounted and change the code.
void TestShieldWindow::pointsAreDrawnInTheFigureColour()
{
    m_state->figureColourText = "&H0000FF"; // red, as blue, green, red
    auto window = makeWindow();
    window->showChart(chartOf(Amissio));
    window->show();
    auto *splitter = element<QSplitter>(*window, "splitter");
    splitter->setSizes({10000, 1}); // the picture as large as the screen allows
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QWidget *picture = element(*window, "shieldPicture");
    // grab() renders the widget in its own coordinates, and the place rects from geometry() are
    // used as the areas to read in that image.
    const QImage image = picture->grab().toImage();
    for (int p = Mother1; p <= Reconciler; ++p) {
        const QRect area = place(*window, p)->geometry();
        // On failure, the message repeats figureIn for that place so the code actually read is
        // shown.
        QVERIFY2(
            figureIn(image, area, Qt::red) == AmissioPlaces[p],
            qPrintable(QStringLiteral("place %1: %2").arg(p).arg(figureIn(image, area, Qt::red))));
    }
}

// Window texts in three languages; the same Tristitia chart is shown in each row.
void TestShieldWindow::captionsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("captions"); // title, pane, print, save, close, house chooser
    QTest::newRow("hrv") << "hrv"
                         << QStringList{
                                "Geomantijski štit", "Tehnike prosudbe", "Tiskaj",
                                "Pohrani kao sliku", "Zatvori",          "Kuća savršenstva"};
    QTest::newRow("germ") << "germ" << QStringList{"Geomantischer Schild",
                                                   "Deutungstechniken",
                                                   "Drucken",
                                                   "Als Bild speichern",
                                                   "Schließen",
                                                   "Haus der Vollendung"};
    QTest::newRow("engl") << "engl" << QStringList{"Geomantic shield",
                                                   "Techniques of judgement",
                                                   "Print",
                                                   "Save as picture",
                                                   "Close",
                                                   "House of the perfection"};
}

// The menu actions are checked for their text and for having any shortcut at all. The shortcut's
// keys are left open.
void TestShieldWindow::captionsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, captions);
    auto window = makeWindow(language);
    window->showChart(chartOf(Tristitia));
    QCOMPARE(window->windowTitle(), captions[0]);
    QCOMPARE(element<QGroupBox>(*window, "fraJudgement")->title(), captions[1]);
    const char *entries[] = {"mnuPrint", "mnuSavePicture", "mnuClose"};
    // The three actions map to captions 2 to 4; the house chooser's name is caption 5.
    for (int i = 0; i < 3; ++i) {
        QAction *action = element<QAction>(*window, entries[i]);
        QCOMPARE(action->text(), captions[i + 2]);
        QVERIFY2(!action->shortcut().isEmpty(), entries[i]);
    }
    QCOMPARE(element(*window, "spnHouse")->accessibleName(), captions[5]);
    // Every technique has a title and a one-line explanation as its tooltip, in the result too.
    for (const char *name :
         {"Reconciler", "ViaPuncti", "Fortune", "Company", "Perfection", "Passes"}) {
        // Each technique has a title label named "lbl" plus the name and a result label named
        // "txt" plus the name, such as lblFortune and txtFortune.
        const QLabel *title = element<QLabel>(*window, QStringLiteral("lbl") + name);
        const QLabel *result = element<QLabel>(*window, QStringLiteral("txt") + name);
        QVERIFY2(!title->text().isEmpty(), name);
        // More than 40 characters and no line break, so the tooltip is a real one-line explanation
        // rather than a repeat of the title.
        QVERIFY2(title->toolTip().size() > 40 && !title->toolTip().contains('\n'), name);
        QCOMPARE(result->toolTip(), title->toolTip());
    }
}

// Six texts per language, in the order of the names list in judgementInEveryLanguage. The Fortune
// text can be checked by hand: the points of Tristitia's houses 1 to 12 are
// 7+6+5+5+5+6+7+7+7+6+7+6 = 74, and 74 = 6 × 12 + 2 gives house 2.
void TestShieldWindow::judgementInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // in the order of the pane
    QTest::newRow("engl")
        << "engl"
        << QStringList{
               "The Judge (Lesser Fortune) added to the first Mother (Sorrow) gives Boy.",
               "From the Judge (Lesser Fortune) the point rises: Testimony of the future, house 14 "
               "(Girl), then Niece 4, house 6 (Loss), and at last Daughter 4, house 5 (Girl).",
               "The points of the twelve houses add up to 74; divided by 12 they leave 2: the Part "
               "of Fortune stands in house 2 (Acquisition).",
               "Houses 1 and 2 (Sorrow, Acquisition): capitular.\n"
               "Houses 3 and 4 (Boy, Girl): compound.\n"
               "Houses 5 and 6 (Girl, Loss): demi-simple.\n"
               "Houses 7 and 8 (Sorrow, Sorrow): simple.\n"
               "Houses 9 and 10 (Sorrow, Lesser Fortune): no company.\n"
               "Houses 11 and 12 (Red, Loss): no company.",
               "House 1 (Sorrow) and house 7 (Sorrow):\n"
               "occupation: the same figure stands in both houses.\n"
               "conjunction: Sorrow stands again in house 8, next to house 7.\n"
               "mutation: the two figures stand side by side in houses 8 and 9.\n"
               "translation: Loss stands next to both, in houses 12 and 6.",
               "The querent's figure (Sorrow) stands again in houses 7, 8, 9."};
    QTest::newRow("germ")
        << "germ"
        << QStringList{
               "Der Richter (Kleines Glück) zur ersten Mutter (Trauer) addiert ergibt: Knabe.",
               "Vom Richter (Kleines Glück) steigt der Punkt auf: Zeuge der Zukunft, Haus 14 "
               "(Mädchen), dann Cousin 4, Haus 6 (Verlust) und zuletzt Tochter 4, Haus 5 "
               "(Mädchen).",
               "Die Punkte der zwölf Häuser ergeben 74; geteilt durch 12 bleibt 2: der Glücksteil "
               "steht in Haus 2 (Gewinn).",
               "Häuser 1 und 2 (Trauer, Gewinn): kapitular.\n"
               "Häuser 3 und 4 (Knabe, Mädchen): zusammengesetzt.\n"
               "Häuser 5 und 6 (Mädchen, Verlust): halbeinfach.\n"
               "Häuser 7 und 8 (Trauer, Trauer): einfach.\n"
               "Häuser 9 und 10 (Trauer, Kleines Glück): keine Gesellschaft.\n"
               "Häuser 11 und 12 (Rotkopf, Verlust): keine Gesellschaft.",
               "Haus 1 (Trauer) und Haus 7 (Trauer):\n"
               "Besetzung: in beiden Häusern steht dieselbe Figur.\n"
               "Konjunktion: Trauer steht auch in Haus 8, neben Haus 7.\n"
               "Mutation: beide Figuren stehen nebeneinander in den Häusern 8 und 9.\n"
               "Übertragung: Verlust steht neben beiden, in den Häusern 12 und 6.",
               "Die Figur des Fragenden (Trauer) steht wieder in den Häusern 7, 8, 9."};
    QTest::newRow("hrv")
        << "hrv"
        << QStringList{
               "Sudac (Mala sreća) zbrojen s prvom majkom (Žalost) daje: Dječak.",
               "Od suca (Mala sreća) točka se uspinje: Svjedok budućnosti, kuća 14 (Djevojka), "
               "zatim Nećak 4, kuća 6 (Gubitak), i na kraju Kći 4, kuća 5 (Djevojka).",
               "Zbroj točaka dvanaest kuća: 74; podijeljen s 12 ostavlja 2: dio sreće stoji u kući "
               "2 (Dobitak).",
               "Kuće 1 i 2 (Žalost, Dobitak): po glavi.\n"
               "Kuće 3 i 4 (Dječak, Djevojka): složeno.\n"
               "Kuće 5 i 6 (Djevojka, Gubitak): polujednostavno.\n"
               "Kuće 7 i 8 (Žalost, Žalost): jednostavno.\n"
               "Kuće 9 i 10 (Žalost, Mala sreća): bez društva.\n"
               "Kuće 11 i 12 (Crveni, Gubitak): bez društva.",
               "Kuća 1 (Žalost) i kuća 7 (Žalost):\n"
               "zauzeće: u obje kuće stoji ista figura.\n"
               "konjunkcija: Žalost stoji i u kući 8, uz kuću 7.\n"
               "mutacija: obje figure stoje jedna uz drugu u kućama 8 i 9.\n"
               "prijenos: Gubitak stoji uz obje, u kućama 12 i 6.",
               "Figura pitatelja (Žalost) ponovo stoji u kućama 7, 8, 9."};
}

// Every technique's text is checked whole, so both wording and numbers must match exactly in each
// language.
void TestShieldWindow::judgementInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    auto window = makeWindow(language);
    window->showChart(chartOf(Tristitia));
    const char *names[] = {"Reconciler", "ViaPuncti", "Fortune", "Company", "Perfection", "Passes"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(resultText(*window, names[i]), texts[i]);
}

// Cases where a technique has little or nothing to report, each on the chart that triggers it.
void TestShieldWindow::judgementWhereTechniquesFindNothing_data()
{
    QTest::addColumn<QList<int>>("mothers");
    QTest::addColumn<QString>("technique");
    QTest::addColumn<QString>("text");
    // Amissio's Judge is 2211, whose first row has two points, so the point has nowhere to rise.
    QTest::newRow("Judge with a two-point head") << Amissio << "ViaPuncti"
                                                 << "None: the Judge's head has two points.";
    // ViaPopulus gives 4+7+4+8+7+8+8+7+8+8+7+8 = 84 points, and 84 = 7 × 12 leaves 0, which the
    // window must report as house 12.
    QTest::newRow("remainder 0")
        << ViaPopulus << "Fortune"
        << "The points of the twelve houses add up to 84; divided by 12 they leave nothing, which "
           "counts as 12: the Part of Fortune stands in house 12 (People).";
    QTest::newRow("denial")
        << Amissio << "Perfection"
        << "House 1 (Loss) and house 7 (Way):\ndenial: nothing joins the two houses.";
    // Houses 12 and 1 count as next to each other. People (2222) in house 12 sits beside house 1
    // even though the numbers wrap around.
    QTest::newRow("conjunction across 12 and 1")
        << ViaPopulus << "Perfection"
        << "House 1 (Way) and house 7 (People):\n"
           "conjunction: People stands again in house 12, next to house 1.\n"
           "mutation: the two figures stand side by side in houses 3 and 4.\n"
           "translation: Joy stands next to both, in houses 2 and 8.";
    // Amissio's house 2 repeats house 1's 1212, and no other of the twelve houses does.
    QTest::newRow("one pass") << Amissio << "Passes"
                              << "The querent's figure (Loss) stands again in house 2.";
    // Coniunctio's 2112 in house 1 appears nowhere else among houses 1 to 12. The text speaks only
    // of the twelve houses, so its later place in house 14 does not count.
    QTest::newRow("no pass") << Coniunctio << "Passes"
                             << "The querent's figure (Conjunction) stands in no other house.";
}

// The QByteArray behind qPrintable lives until the end of the full expression, so the pointer
// passed to resultText stays valid for the call.
void TestShieldWindow::judgementWhereTechniquesFindNothing()
{
    QFETCH(QList<int>, mothers);
    QFETCH(QString, technique);
    QFETCH(QString, text);
    auto window = makeWindow();
    window->showChart(chartOf(mothers));
    QCOMPARE(resultText(*window, qPrintable(technique)), text);
}

void TestShieldWindow::perfectionFollowsTheChosenHouse()
{
    // The house chooser is read before any chart: 7 by default, limited to 2 to 12, so house 1 can
    // never be paired with itself.
    auto window = makeWindow();
    auto *house = element<QSpinBox>(*window, "spnHouse");
    QCOMPARE(house->value(), 7);
    QCOMPARE(house->minimum(), 2);
    QCOMPARE(house->maximum(), 12);
    window->showChart(chartOf(ViaPopulus));
    // Company does not depend on the chosen house. It is kept to check that changing the house
    // leaves it alone.
    const QString before = resultText(*window, "Company");

    // Setting the value must redo Perfection at once, with the window not yet shown.
    house->setValue(12);
    QCOMPARE(resultText(*window, "Perfection"),
             QStringLiteral("House 1 (Way) and house 12 (People):\n"
                            "mutation: the two figures stand side by side in houses 3 and 4.\n"
                            "translation: Joy stands next to both, in houses 2 and 11."));
    // From the keyboard: one down, to house 11.
    window->show();
    // Key presses go only to a shown window, and the spin box needs focus before Down lowers it
    // from 12 to 11.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    house->setFocus();
    QTest::keyClick(house, Qt::Key_Down);
    QCOMPARE(window->quesitedHouse(), 11);
    QVERIFY(resultText(*window, "Perfection").startsWith("House 1 (Way) and house 11 (Joy):\n"));
    QCOMPARE(resultText(*window, "Company"), before);

    // The choice stays for the next chart.
    window->showChart(chartOf(Amissio));
    QVERIFY(resultText(*window, "Perfection")
                .startsWith("House 1 (Loss) and house 11 (Greater "
                            "Fortune):\n"));
}

void TestShieldWindow::clearedAndShownAgain()
{
    // The empty state is checked three times: on a new window, after a chart is cleared, and
    // through its opposite after each showChart.
    auto window = makeWindow();
    auto *noChart = element<QLabel>(*window, "lblNoChart");
    auto *print = element<QAction>(*window, "mnuPrint");
    auto *save = element<QAction>(*window, "mnuSavePicture");
    // QVERIFY inside the lambda returns from the lambda only. A failed check is still recorded,
    // but the rest of the test goes on.
    auto emptyShield = [&] {
        QVERIFY(!window->hasChart());
        QVERIFY(!noChart->isHidden());
        QCOMPARE(noChart->text(),
                 QStringLiteral("No figures yet: the shield appears with the next reading."));
        for (int p = Mother1; p <= Reconciler; ++p)
            QVERIFY(place(*window, p)->isHidden());
        QVERIFY(element(*window, "techniques")->isHidden());
        QVERIFY(resultText(*window, "Reconciler").isEmpty());
        // Printing and saving are both off while no chart is held.
        QVERIFY(!print->isEnabled() && !save->isEnabled());
    };
    // Before any reading.
    emptyShield();

    window->showChart(chartOf(Amissio));
    QVERIFY(noChart->isHidden());
    QVERIFY(!place(*window, Judge)->isHidden());
    QVERIFY(!element(*window, "techniques")->isHidden());
    QVERIFY(print->isEnabled() && save->isEnabled());

    // Clearing must bring back every part of the empty state, not just hide the places.
    window->clearChart();
    emptyShield();

    // The next reading shows its own figures.
    window->showChart(chartOf(Coniunctio));
    QVERIFY(noChart->isHidden());
    QCOMPARE(place(*window, Mother1)->accessibleName(),
             QStringLiteral("Mother 1, house 1: Conjunction (Coniunctio)"));
    QCOMPARE(resultText(*window, "Reconciler"),
             QStringLiteral("The Judge (Prison) added to the first Mother (Conjunction) gives "
                            "Way."));
}

// A default-constructed chart counts as never cast. Showing it drops the chart already shown and
// logs exactly one warning.
void TestShieldWindow::chartNotCastLeavesTheShieldEmpty()
{
    auto window = makeWindow();
    window->showChart(chartOf(Amissio));
    // The log starts after the first showChart, so only warnings from the empty chart are counted.
    WarningLog log;
    window->showChart(core::Chart{}); // as the process holds it before the first reading
    QVERIFY(!window->hasChart());
    QVERIFY(!element(*window, "lblNoChart")->isHidden());
    QCOMPARE(log.containing("not cast").size(), 1);
}

// Two saves through the menu, taking the SVG name and then the PNG name from the chosen list in
// that order.
void TestShieldWindow::savesSvgAndPng()
{
    m_state->figureColourText = "&H0000FF";
    auto window = makeWindow();
    window->showChart(chartOf(Amissio));
    const QString svg = m_dir.filePath("shield.svg");
    // The upper-case extension checks that ".PNG" is taken as a PNG.
    const QString png = m_dir.filePath("shield.PNG");
    QStringList chosen{svg, png};
    QString suggested;
    // The chooser replaces the file dialog. It records the suggested name, which the second save
    // leaves as the last one, and hands back the next chosen path.
    window->setFileChooser([&](QWidget *, const QString &suggestion) {
        suggested = suggestion;
        return chosen.takeFirst();
    });
    element<QAction>(*window, "mnuSavePicture")->trigger();
    element<QAction>(*window, "mnuSavePicture")->trigger();
    QVERIFY(MessageBox::shownTexts().isEmpty());
    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("shield.png"));

    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    // The SVG keeps the drawing's own canvas of 920 by 702, and its text holds the place names and
    // figure names.
    QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 920, 702));
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgText = svgFile.readAll();
    QVERIFY(svgText.contains("Testimony of the past"));
    QVERIFY(svgText.contains("Greater Fortune"));

    const QImage image(png, "PNG");
    // The PNG is twice the canvas size: 1840 = 2 × 920 and 1404 = 2 × 702.
    QCOMPARE(image.size(), QSize(1840, 1404));
    // The picture holds the same figures as the window, in the same places.
    const QTransform toImage = ShieldDrawing::canvasToTarget(image.rect());
    for (int p = Mother1; p <= Reconciler; ++p) {
        const QRect area = toImage.mapRect(ShieldDrawing::placeRect(p)).toAlignedRect();
        QCOMPARE(figureIn(image, area, Qt::red), AmissioPlaces[p]);
    }
}

void TestShieldWindow::failedSaveIsSaid()
{
    // German messages, so the texts below are compared in German.
    auto window = makeWindow("germ");
    window->showChart(chartOf(Amissio));
    // A name that is neither SVG nor PNG.
    QVERIFY(!window->savePicture(m_dir.filePath("schild.jpg")));
    QCOMPARE(MessageBox::shownTexts(),
             QStringList{"Das Bild wird nur als .svg oder .png gespeichert: schild.jpg"});
    // A rejected name must leave no file behind.
    QVERIFY(!QFile::exists(m_dir.filePath("schild.jpg")));

    // A folder that is a file.
    MessageBox::clearShownTexts();
    const QString notAFolder = m_dir.filePath("plain-file");
    QFile plain(notAFolder);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A path whose folder is a plain file cannot be written. Only the start of the message is
    // fixed, since the rest may carry a system reason.
    QVERIFY(!window->savePicture(notAFolder + "/schild.png"));
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QVERIFY(MessageBox::shownTexts()[0].startsWith("Das Bild wurde nicht gespeichert: "));

    // Cancelled in the dialog: nothing saved, nothing said.
    MessageBox::clearShownTexts();
    // An empty name from the chooser means the dialog was cancelled.
    window->setFileChooser([](QWidget *, const QString &) { return QString(); });
    element<QAction>(*window, "mnuSavePicture")->trigger();
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestShieldWindow::printsOnePage()
{
    auto window = makeWindow();
    window->showChart(chartOf(Tristitia));
    const QString pdf = m_dir.filePath("shield.pdf");
    // The dialog is replaced by one that sends the print to a PDF in the test folder. Returning
    // true counts as the user accepting it.
    window->setPrintDialog([&](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    element<QAction>(*window, "mnuPrint")->trigger();
    QVERIFY(MessageBox::shownTexts().isEmpty());
    // pdfinfo and pdftotext from the system read the PDF back: first the page count, then the
    // printed text.
    const QString info = pdfTool("pdfinfo", {pdf});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    // The shield and the whole judgement on it.
    const QString text = pdfTool("pdftotext", {pdf, "-"}).simplified();
    for (const char *expected :
         {"Geomantic shield", "Testimony of the past", "Techniques of judgement", "Reconciler",
          "The Judge (Lesser Fortune) added to the first Mother (Sorrow) gives Boy.",
          "Houses 11 and 12 (Red, Loss): no company.",
          "The querent's figure (Sorrow) stands again in houses 7, 8, 9."})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
}

void TestShieldWindow::failedPrintIsSaid_data()
{
    // QDir::filePath leaves an absolute path as it is and puts a bare name inside the test folder.
    QTest::addColumn<QString>("file"); // a name alone is made in the test's folder
    QTest::addColumn<QSizeF>("paper"); // millimetres
    QTest::newRow("file not written") << "/nonexistent-folder/shield.pdf" << QSizeF(210, 297);
    // Narrower than a margin: printed with other margins, it would pass for done.
    QTest::newRow("no room for the margins") << "small.pdf" << QSizeF(10, 297);
}

void TestShieldWindow::failedPrintIsSaid()
{
    QFETCH(QString, file);
    QFETCH(QSizeF, paper);
    const QString pdf = QDir(m_dir.path()).filePath(file);
    auto window = makeWindow("hrv");
    window->showChart(chartOf(Tristitia));
    window->setPrintDialog([&](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(paper, QPageSize::Millimeter));
        return true;
    });
    element<QAction>(*window, "mnuPrint")->trigger();
    // The same Croatian message is expected for a file that cannot be written and for paper too
    // narrow to print on, and neither case may leave a PDF behind.
    QCOMPARE(MessageBox::shownTexts(), QStringList{"Greska! Tiskanje nije moguce!"});
    QVERIFY(!QFile::exists(pdf));
    // Cancelled in the dialog: nothing printed, nothing said.
    MessageBox::clearShownTexts();
    // Returning false counts as a cancelled print dialog.
    window->setPrintDialog([](QPrinter &, QWidget *) { return false; });
    element<QAction>(*window, "mnuPrint")->trigger();
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestShieldWindow::keyboardAndScreenReader()
{
    auto window = makeWindow();
    window->showChart(chartOf(Amissio));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Making the window active lets the key events below reach its widgets.
    QApplication::setActiveWindow(window.get());

    // Each place is reached from the keyboard and told as a picture with its name.
    QWidget *mother = place(*window, Mother1);
    // Only the TabFocus bit is checked, so a policy that also takes clicks passes.
    QVERIFY(mother->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(mother);
    QVERIFY(told);
    QCOMPARE(told->role(), QAccessible::Graphic);
    QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Mother 1, house 1: Loss (Amissio)"));
    // The judgement is text a screen reader reads, and is reached from the keyboard.
    auto *result = element<QLabel>(*window, "txtReconciler");
    QAccessibleInterface *judgement = QAccessible::queryAccessibleInterface(result);
    QVERIFY(judgement);
    // The accessible name of the result label must be its whole visible text.
    QCOMPARE(judgement->text(QAccessible::Name), result->text());
    QVERIFY(result->focusPolicy() & Qt::TabFocus);

    // Escape closes, from the house chooser as from anywhere.
    QSignalSpy closed(window.get(), &SideWindow::closed);
    auto *house = element<QSpinBox>(*window, "spnHouse");
    house->setFocus();
    QTest::keyClick(house, Qt::Key_Escape);
    QCOMPARE(closed.size(), 1);
    // The window is hidden but not deleted, because makeWindow switched off WA_DeleteOnClose.
    QVERIFY(!window->isVisible());
}

// Since QtWidgets is included, QTEST_MAIN starts a QApplication, which these widget tests need.
QTEST_MAIN(TestShieldWindow)
#include "test_shieldwindow.moc"
