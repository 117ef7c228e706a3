// SPDX-License-Identifier: GPL-3.0-or-later
// Captions set on a window's elements by objectName, in each language.
#include "checks.h"
#include "localized.h"

#include <QAccessible>
#include <QLabel>
#include <QSlider>
#include <QTest>

namespace
{

using R = CaptionRole;

// A window with a slider whose name has an umlaut, as the settings window's green slider, and
// an icon without text.
struct Fixture {
    QWidget window;
    // Both children are parented to window, so the window's destructor deletes them along with the
    // fixture.
    QSlider *slider = new QSlider(&window);
    QLabel *icon = new QLabel(&window);

    Fixture()
    {
        window.setObjectName(QStringLiteral("window"));
        // Built with fromUtf8 so the object name holds a real ü; the same bytes decoded as Latin-1
        // would give a different name that no caption matches.
        slider->setObjectName(QString::fromUtf8("SldGrün"));
        icon->setObjectName(QStringLiteral("icon"));
    }
};

// The three texts run Croatian, German, English, the order in which the rows of
// elementNamesAreUtf8 pair them with languages.
constexpr ElementCaption IconTip{"icon", R::ToolTip, {"Klikni", "Klicken", "Click"}};
constexpr ElementCaption IconName{"icon", R::Name, {"Uzorak", "Muster", "Sample"}};

QString accessibleName(QWidget *widget)
{
    // Reads the name the accessibility interface reports; the icon rows expect it to fall back to
    // the tooltip when no Name caption is given, which QWidget::accessibleName alone would not
    // show.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

class TestLocalized : public QObject
{
    Q_OBJECT
private slots:
    void elementNamesAreUtf8_data();
    void elementNamesAreUtf8();
    void missingElementIsLogged();
    void iconIsNamedByItsTooltipUnlessNamed_data();
    void iconIsNamedByItsTooltipUnlessNamed();
};

void TestLocalized::elementNamesAreUtf8_data()
{
    QTest::addColumn<core::Language>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("hrv") << core::Language::Croatian << "Zelena";
    QTest::newRow("germ") << core::Language::German << QString::fromUtf8("Grün");
    QTest::newRow("engl") << core::Language::English << "Green";
}

void TestLocalized::elementNamesAreUtf8()
{
    QFETCH(core::Language, language);
    QFETCH(QString, name);
    Fixture fx;
    // The element name is a narrow literal with an umlaut, so the row passes only if applyCaptions
    // decodes it as UTF-8 to match the slider's name.
    const ElementCaption captions[] = {{"SldGrün", R::Name, {"Zelena", "Grün", "Green"}}};
    WarningLog log;
    applyCaptions(&fx.window, captions, language);
    QCOMPARE(accessibleName(fx.slider), name);
    // A found element must log nothing; any warning becomes the failure message.
    QVERIFY2(log.messages().isEmpty(), qPrintable(log.messages().join('\n')));
}

void TestLocalized::missingElementIsLogged()
{
    Fixture fx;
    // "SldGrn" lacks the umlaut and "Läufer" names no element: each must be logged once, and
    // neither may touch the slider.
    const ElementCaption captions[] = {{"SldGrn", R::Name, {"Zelena", "Grün", "Green"}},
                                       {"Läufer", R::Name, {"Klizač", "Läufer", "Slider"}}};
    WarningLog log;
    applyCaptions(&fx.window, captions, core::Language::English);
    QCOMPARE(log.containing("SldGrn").size(), 1);
    QCOMPARE(log.containing(QString::fromUtf8("Läufer")).size(), 1);
    QVERIFY(fx.slider->accessibleName().isEmpty());
}

void TestLocalized::iconIsNamedByItsTooltipUnlessNamed_data()
{
    QTest::addColumn<QList<ElementCaption>>("captions");
    QTest::addColumn<QString>("name");
    // A tooltip alone also names the icon; an explicit Name wins whichever of the two comes first
    // in the list.
    QTest::newRow("tooltip alone") << QList<ElementCaption>{IconTip} << "Click";
    QTest::newRow("tooltip, then name") << QList<ElementCaption>{IconTip, IconName} << "Sample";
    QTest::newRow("name, then tooltip") << QList<ElementCaption>{IconName, IconTip} << "Sample";
}

void TestLocalized::iconIsNamedByItsTooltipUnlessNamed()
{
    QFETCH(QList<ElementCaption>, captions);
    QFETCH(QString, name);
    Fixture fx;
    applyCaptions(&fx.window, captions, core::Language::English);
    // Every row sets the tooltip, so it must survive a Name caption applied before or after it.
    QCOMPARE(fx.icon->toolTip(), QStringLiteral("Click"));
    QCOMPARE(accessibleName(fx.icon), name);
}

QTEST_MAIN(TestLocalized)
#include "test_localized.moc"
