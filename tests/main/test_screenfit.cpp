// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenfit.h"

#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

class TestScreenFit : public QObject
{
    Q_OBJECT
private slots:
    void fitsToScreen_data();
    void fitsToScreen();
    void centresOnTheScreen_data();
    void centresOnTheScreen();
};

// Each row's ratio equals the smaller of screen width / 800 and screen height / 600 for a form
// laid out for 800 x 600: 1024 x 600 gives min(1.28, 1.0) = 1.0, 1024 x 768 gives 1.28 and 640 x
// 480 gives 0.8.
void TestScreenFit::fitsToScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("ratio");
    QTest::newRow("800x600") << QSize(800, 600) << 1.0;
    QTest::newRow("1024x600") << QSize(1024, 600) << 1.0;
    QTest::newRow("1024x768") << QSize(1024, 768) << 1.28;
    QTest::newRow("640x480") << QSize(640, 480) << 0.8;
}

void TestScreenFit::fitsToScreen()
{
    QFETCH(QSize, screen);
    QFETCH(double, ratio);
    QMainWindow window;
    auto *central = new QWidget(&window);
    window.setCentralWidget(central);
    window.setFixedSize(800, 500);
    auto *label = new QLabel("Sudac", central);
    label->setObjectName("lblSudac");
    label->setGeometry(200, 100, 150, 20);
    QFont font = label->font();
    font.setPointSizeF(8.25);
    label->setFont(font);
    new QTimer(&window); // an element without size or font: passed over, and no harm done

    FitFormToScreen(&window, 800, 600, screen);

    // The exact comparison with 1.0 holds because the rows use the literal 1.0; such a screen must
    // leave the window size, the label's geometry and its font untouched.
    if (ratio == 1.0) {
        QCOMPARE(window.size(), QSize(800, 500));
        QCOMPARE(label->geometry(), QRect(200, 100, 150, 20));
        QCOMPARE(label->font().pointSizeF(), 8.25);
        return;
    }
    // The window size is expected rounded while the label's geometry is expected truncated: for
    // example, the label height at 1.28 is 20 * 1.28 = 25.6, which int() makes 25.
    QCOMPARE(window.size(), QSize(qRound(800 * ratio), qRound(500 * ratio)));
    QCOMPARE(label->geometry(),
             QRect(int(200 * ratio), int(100 * ratio), int(150 * ratio), int(20 * ratio)));
    // The font grows by the ratio, added: 8.25 + 1.28 on a 1024 x 768 screen, + 0.8 on 640 x 480.
    QVERIFY(qAbs(label->font().pointSizeF() - (8.25 + ratio)) < 0.02);
}

void TestScreenFit::centresOnTheScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("small") << QSize(300, 200);
    QTest::newRow("odd sides") << QSize(583, 319);
    QTest::newRow("larger than the screen") << QSize(1000, 700);
}

void TestScreenFit::centresOnTheScreen()
{
    QFETCH(QSize, size);
    QWidget window;
    window.resize(size);
    window.move(5, 5);
    // The window starts at (5, 5), so doing nothing would fail the check. The centre may be off by
    // one pixel, because an odd side such as 583 has no whole-pixel middle. The size must not
    // change, even when the window is larger than the screen area.
    centreOnScreen(&window);
    const QRect area = availableScreenArea(&window);
    QVERIFY(!area.isEmpty());
    QVERIFY((window.frameGeometry().center() - area.center()).manhattanLength() <= 1);
    QCOMPARE(window.size(), size);
}

QTEST_MAIN(TestScreenFit)
#include "test_screenfit.moc"
