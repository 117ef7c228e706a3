// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"
#include "dbfixture.h"
#include "infowindow.h"
#include "processstate.h"
#include "pulvarisversion.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace
{

// Takes what the window would hand to the mail program or the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL handed over, in order; cleared before each test and after each checked click.
    QList<QUrl> urls;
public slots:
    // Must be a slot named "open": the URL handlers are registered under that name.
    void open(const QUrl &url) { urls << url; }
};

// configure({}) writes these defaults; the English web address uses plain http, the others https.
struct Addresses {
    QString mailHrv = "pisma@pulvaris.example";
    QString mailGerm = "briefe@pulvaris.example";
    QString webHrv = "https://pulvaris.example/hr/";
    QString webGerm = "https://pulvaris.example/de/";
    QString webEngl = "http://pulvaris.example/en/";
};

} // namespace

class TestInfoWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void textsInEveryLanguage_data();
    void textsInEveryLanguage();
    void linksOpenTheTargetsOfTheLanguage_data();
    void linksOpenTheTargetsOfTheLanguage();
    void unusableAddressLeavesItsLinkOff_data();
    void unusableAddressLeavesItsLinkOff();
    void everythingInViewWithoutOverlap_data();
    void everythingInViewWithoutOverlap();
    void keyboardAndScreenReaderReachEveryLink();
    void everyWayOutUnloadsTheWindow_data();
    void everyWayOutUnloadsTheWindow();

private:
    // Appends a [links] section to the fixture's settings file; it must run before the window
    // opens, since the window reads the addresses when it starts.
    void configure(const Addresses &a);
    InfoWindow *open(const QString &language);

    // Fresh for each test, since configure appends to the settings file and a second section must
    // not carry over into the next test.
    std::unique_ptr<DbFixture> m_fx;
    std::unique_ptr<ProcessState> m_state;
    QPointer<InfoWindow> m_window;
    // A member, so it outlives every window that hands it a URL; the handlers are registered once
    // for all tests.
    UrlCatcher m_catcher;
};

void TestInfoWindow::initTestCase()
{
    // Sends mail and web links to the catcher, so no mail program or browser starts during the
    // tests.
    for (const char *scheme : {"mailto", "http", "https"})
        QDesktopServices::setUrlHandler(scheme, &m_catcher, "open");
}

void TestInfoWindow::cleanupTestCase()
{
    // Unregistered before the test object, and so the catcher, is destroyed.
    for (const char *scheme : {"mailto", "http", "https"})
        QDesktopServices::unsetUrlHandler(scheme);
}

void TestInfoWindow::init()
{
    m_fx = std::make_unique<DbFixture>();
    m_state = std::make_unique<ProcessState>(m_fx->folder());
    m_catcher.urls.clear();
}

void TestInfoWindow::cleanup()
{
    // Window first, since it holds a reference to the state; the fixture and its folder go last.
    delete m_window;
    m_state.reset();
    m_fx.reset();
}

void TestInfoWindow::configure(const Addresses &a)
{
    QFile ini(m_fx->path("pulvaris.ini"));
    QVERIFY(ini.open(QIODevice::Append));
    // Keys per language: mail addresses for Croatian and German only, web addresses for all three.
    const QString links = QStringLiteral("[links]\nmail_hrv=%1\nmail_germ=%2\nweb_hrv=%3\n"
                                         "web_germ=%4\nweb_engl=%5\n")
                              .arg(a.mailHrv, a.mailGerm, a.webHrv, a.webGerm, a.webEngl);
    ini.write(links.toUtf8());
}

InfoWindow *TestInfoWindow::open(const QString &language)
{
    // No text database is opened: this window is built from the state and the settings file alone.
    m_state->currentLanguage = language;
    m_window = new InfoWindow(*m_state);
    m_window->show();
    return m_window;
}

void TestInfoWindow::textsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("mail");
    QTest::addColumn<QString>("web");
    QTest::addColumn<QString>("authors"); // the authors word, then the authors as a group
    QTest::addColumn<QString>("close");   // what a screen reader calls the close button
    QTest::newRow("hrv") << "hrv"
                         << "Za informacije javite nam se mailom"
                         << "... ili nas posjetite u Internetu:"
                         << "Autori: Tim programa Pulvaris"
                         << "Zatvori";
    QTest::newRow("germ") << "germ"
                          << "Schreiben sie uns eine Mail, wenn Sie zusätzliche Infos brauchen!"
                          << "... oder besuchen Sie uns im Internet:"
                          << "Autoren: Das Pulvaris-Team" << QString::fromUtf8("Schließen");
    QTest::newRow("engl") << "engl"
                          << "Send us a mail, if you want further information!"
                          << "... or visit us in Internet:"
                          << "Authors: The Pulvaris team"
                          << "Close";
}

void TestInfoWindow::textsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, mail);
    QFETCH(QString, web);
    QFETCH(QString, authors);
    QFETCH(QString, close);
    configure({});
    InfoWindow *w = open(language);
    // The title is the same in every language.
    QCOMPARE(w->windowTitle(), QStringLiteral("Kontakt"));
    // The close button reads "Zatvori" in every language; it is called in the user's.
    QCOMPARE(element<QPushButton>(*w, "Command1")->text(), QStringLiteral("Zatvori"));
    // The button's accessible name follows the language, unlike its visible text.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(element(*w, "Command1"))->text(QAccessible::Name),
        close);
    QCOMPARE(element<QLabel>(*w, "Label1_0")->text(), mail);
    QCOMPARE(element<QLabel>(*w, "Label1_1")->text(), web);

    // Title, a blank, major version, ". ", minor version of the build; CR LF; the authors
    // word, a blank, the authors, a closing blank.
    QCOMPARE(element<QLabel>(*w, "Label2")->text(), QStringLiteral("Pulvaris %1. %2\r\n%3 ")
                                                        .arg(PULVARIS_VERSION_MAJOR)
                                                        .arg(PULVARIS_VERSION_MINOR)
                                                        .arg(authors));

    // The version line and both invitations are bold and drawn in pure blue.
    for (const char *name : {"Label2", "Label1_0", "Label1_1"}) {
        const QLabel *label = element<QLabel>(*w, name);
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 255));
    }
    // The window also leaves the shared font bold.
    QVERIFY(m_state->sharedFont.bold());
}

void TestInfoWindow::linksOpenTheTargetsOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("mail");
    QTest::addColumn<QString>("web");
    const Addresses a;
    QTest::newRow("hrv") << "hrv" << a.mailHrv << a.webHrv;
    QTest::newRow("germ") << "germ" << a.mailGerm << a.webGerm;
    // English mail goes to the German address.
    QTest::newRow("engl") << "engl" << a.mailGerm << a.webEngl;
}

void TestInfoWindow::linksOpenTheTargetsOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, mail);
    QFETCH(QString, web);
    configure({});
    InfoWindow *w = open(language);
    // The mail link is the address with the mailto scheme in front.
    const QUrl mailUrl("mailto:" + mail);
    const QUrl webUrl(web);

    const struct {
        const char *element;
        QUrl expected;
    } clicks[] = {
        {"Image2", mailUrl}, {"Label1_0", mailUrl}, {"Image3", webUrl}, {"Label1_1", webUrl}};
    for (const auto &c : clicks) {
        QWidget *target = element(*w, c.element);
        QVERIFY(target->isEnabled());
        QCOMPARE(target->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(m_catcher.urls, QList<QUrl>{c.expected});
        m_catcher.urls.clear();
    }
    // The address goes into the link without any encoding.
    QCOMPARE(mailUrl.toString(), "mailto:" + mail);

    // The addresses can be read and copied, since an opened link says nothing back.
    const struct {
        const char *element;
        QString shown;
    } addresses[] = {{"mailAddress", mail}, {"webAddress", web}};
    // The address labels stay visible, selectable by mouse and keyboard, and reachable by Tab.
    for (const auto &a : addresses) {
        QLabel *label = element<QLabel>(*w, a.element);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), a.shown);
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(label->focusPolicy() & Qt::TabFocus);
    }
}

void TestInfoWindow::unusableAddressLeavesItsLinkOff_data()
{
    QTest::addColumn<QString>("key"); // what the German window reads
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("warned");
    // Empty or blank addresses count as not set and give no warning; every other refused value
    // gives one warning naming its key.
    QTest::newRow("mail not set") << "mail_germ"
                                  << "" << false << false;
    QTest::newRow("mail blanks") << "mail_germ"
                                 << "   " << false << false;
    QTest::newRow("mail without @") << "mail_germ"
                                    << "pulvaris.example" << false << true;
    // An address without a dot in its domain is refused.
    QTest::newRow("mail without domain") << "mail_germ"
                                         << "briefe@localhost" << false << true;
    QTest::newRow("mail with a header") << "mail_germ"
                                        << "a@pulvaris.example?body=hi" << false << true;
    QTest::newRow("two mail addresses") << "mail_germ"
                                        << "a@pulvaris.example b@pulvaris.example" << false << true;
    QTest::newRow("mail as a web page") << "mail_germ"
                                        << "https://pulvaris.example/" << false << true;
    // Dots, a plus tag and a subdomain are all accepted.
    QTest::newRow("mail, dotted and tagged")
        << "mail_germ"
        << "erste.zweite+info@post.pulvaris.example" << true << false;
    QTest::newRow("web not set") << "web_germ"
                                 << "" << false << false;
    // Only http or https with a host is accepted as a web address.
    QTest::newRow("web without scheme") << "web_germ"
                                        << "www.pulvaris.example" << false << true;
    QTest::newRow("web by ftp") << "web_germ"
                                << "ftp://pulvaris.example/" << false << true;
    QTest::newRow("web script") << "web_germ"
                                << "javascript:alert(1)" << false << true;
    QTest::newRow("web file") << "web_germ"
                              << "file:///etc/passwd" << false << true;
    QTest::newRow("web without host") << "web_germ"
                                      << "https://" << false << true;
    QTest::newRow("web as mail") << "web_germ"
                                 << "briefe@pulvaris.example" << false << true;
    // The scheme is matched whatever its case, and a path and query are kept.
    QTest::newRow("web, https with a path")
        << "web_germ"
        << "HTTPS://pulvaris.example/de/kontakt?x=1" << true << false;
}

void TestInfoWindow::unusableAddressLeavesItsLinkOff()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, usable);
    QFETCH(bool, warned);
    Addresses a;
    (key == "mail_germ" ? a.mailGerm : a.webGerm) = value;
    configure(a);
    WarningLog log;
    InfoWindow *w = open("germ");
    const bool mail = key == "mail_germ";
    // The changed link's pair must follow the usable flag, and the other pair must stay enabled
    // whatever the value.
    const QStringList off =
        mail ? QStringList{"Label1_0", "Image2"} : QStringList{"Label1_1", "Image3"};
    const QStringList on =
        mail ? QStringList{"Label1_1", "Image3"} : QStringList{"Label1_0", "Image2"};
    // A blank or unset address gives no warning; a refused value gives exactly one.
    QCOMPARE(log.containing("links/" + key).size(), warned ? 1 : 0);
    QLabel *address = element<QLabel>(*w, mail ? "mailAddress" : "webAddress");
    QCOMPARE(address->isVisible(), usable);
    for (const QString &name : on)
        QVERIFY(element(*w, name)->isEnabled());
    for (const QString &name : off) {
        QWidget *e = element(*w, name);
        QCOMPARE(e->isEnabled(), usable);
        // A click on a disabled element hands over nothing.
        QTest::mouseClick(e, Qt::LeftButton);
        QCOMPARE(m_catcher.urls.size(), usable ? 1 : 0);
        m_catcher.urls.clear();
        if (usable)
            continue;
        // Greyed out: drawn in the disabled colours, never the designed blue.
        QVERIFY(e->palette().color(QPalette::Disabled, QPalette::WindowText) != QColor(0, 0, 255));
        // Says where to set the address.
        const QString tip = e->toolTip();
        // The tip names the key, the settings file and the folder in the platform's own path form,
        // and screen readers get the same text as the description.
        QVERIFY2(tip.contains("links/" + key), qPrintable(tip));
        QVERIFY2(tip.contains("pulvaris.ini"), qPrintable(tip));
        QVERIFY2(tip.contains(QDir::toNativeSeparators(m_fx->folder())), qPrintable(tip));
        QCOMPARE(e->accessibleDescription(), tip);
    }
    if (usable)
        QCOMPARE(address->text(), value.trimmed());
}

void TestInfoWindow::everythingInViewWithoutOverlap_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("hrv") << "hrv";
    QTest::newRow("germ") << "germ";
    QTest::newRow("engl") << "engl";
}

// The designed close button lay outside the window, and the invitations ran under the icons.
void TestInfoWindow::everythingInViewWithoutOverlap()
{
    QFETCH(QString, language);
    configure({});
    InfoWindow *w = open(language);
    // Equal minimum and maximum sizes make the window fixed.
    QVERIFY(w->minimumSize() == w->maximumSize());
    const QStringList names{"Label2",   "Image1", "Label1_0",   "Image2",  "mailAddress",
                            "Label1_1", "Image3", "webAddress", "Command1"};
    QList<QRect> places;
    for (const QString &name : names) {
        QWidget *e = element(*w, name);
        QVERIFY2(e->isVisible(), qPrintable(name));
        // Each place is in window coordinates, so elements inside nested widgets compare on the
        // same footing.
        const QRect place(e->mapTo(w, QPoint(0, 0)), e->size());
        QVERIFY2(w->rect().contains(place), qPrintable(name));
        // Each element is checked against every element placed before it, so every pair is covered
        // once.
        for (int i = 0; i < places.size(); ++i)
            QVERIFY2(!places[i].intersects(place), qPrintable(names[i] + " and " + name));
        places << place;
        if (auto *label = qobject_cast<QLabel *>(e); label && !label->text().isEmpty()) {
            const QFontMetrics metrics(label->font());
            // The text as the label lays it out, with its own alignment and wrapping, must fit in
            // the label's contents.
            const QRect needed = metrics.boundingRect(
                label->contentsRect(),
                int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                label->text());
            QVERIFY2(label->contentsRect().contains(needed), qPrintable(name));
        }
    }
    QCOMPARE(element<QPushButton>(*w, "Command1")->size(), QSize(65, 25));
    // The window is centred on the 800 by 600 screen, within a pixel.
    QVERIFY(qAbs(w->frameGeometry().center().x() - 400) <= 1);
    QVERIFY(qAbs(w->frameGeometry().center().y() - 300) <= 1);
}

void TestInfoWindow::keyboardAndScreenReaderReachEveryLink()
{
    configure({});
    InfoWindow *w = open("engl");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QStringList order{"Label1_0", "Image2",     "mailAddress", "Label1_1",
                            "Image3",   "webAddress", "Command1"};
    // The first invitation has the focus on opening, and Tab then visits all seven stops in order.
    QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }

    const struct {
        const char *element;
        Qt::Key key;
        const char *opened;
    } keys[] = {{"Label1_0", Qt::Key_Return, "mailto:briefe@pulvaris.example"},
                {"Label1_1", Qt::Key_Space, "http://pulvaris.example/en/"},
                {"Image2", Qt::Key_Space, "mailto:briefe@pulvaris.example"},
                {"Image3", Qt::Key_Space, "http://pulvaris.example/en/"}};
    // Return or Space on a focused link opens it as a click would.
    for (const auto &k : keys) {
        QWidget *e = element(*w, k.element);
        e->setFocus();
        QTest::keyClick(e, k.key);
        QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl(k.opened)});
        m_catcher.urls.clear();
    }

    // Every element that can be reached has a name in the current language; the
    // invitations are links with a press action.
    const struct {
        const char *element;
        QAccessible::Role role;
        const char *name;
    } named[] = {
        {"Label1_0", QAccessible::Link, "Send us a mail, if you want further information!"},
        {"Label1_1", QAccessible::Link, "... or visit us in Internet:"},
        {"Image2", QAccessible::Button, nullptr},
        {"Image3", QAccessible::Button, nullptr},
        {"mailAddress", QAccessible::StaticText, "briefe@pulvaris.example"},
        {"webAddress", QAccessible::StaticText, "http://pulvaris.example/en/"},
        {"Command1", QAccessible::Button, "Close"}};
    for (const auto &n : named) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(element(*w, n.element));
        QVERIFY(a);
        QCOMPARE(a->role(), n.role);
        const QString name = a->text(QAccessible::Name);
        // The icons have no fixed name here but must not be nameless.
        if (n.name)
            QCOMPARE(name, QString::fromUtf8(n.name));
        else
            QVERIFY2(!name.isEmpty(), n.element);
    }
    QAccessibleInterface *mail = QAccessible::queryAccessibleInterface(element(*w, "Label1_0"));
    QVERIFY(mail->actionInterface());
    // A screen reader's press action opens the mail link, as a click would.
    mail->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl("mailto:briefe@pulvaris.example")});
    // The picture is decoration: not listed, and invisible when asked directly.
    QWidget *picture = element(*w, "Image1");
    QVERIFY(QAccessible::queryAccessibleInterface(picture)->state().invisible);
    QAccessibleInterface *client = QAccessible::queryAccessibleInterface(picture->parentWidget());
    // The picture never shows up among the window's accessible children.
    for (int i = 0; i < client->childCount(); ++i)
        QVERIFY(client->child(i)->object() != picture);
    QCOMPARE(client->childCount(), 8);
}

void TestInfoWindow::everyWayOutUnloadsTheWindow_data()
{
    // Five ways out: a click on the button, Space on it, the close box, and Escape from the button
    // or from an address label.
    QTest::addColumn<QString>("way");
    QTest::newRow("Command1") << "Command1";
    QTest::newRow("Command1 by Space") << "Space";
    QTest::newRow("close box") << "close box";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Escape in an address") << "Escape in an address";
}

void TestInfoWindow::everyWayOutUnloadsTheWindow()
{
    QFETCH(QString, way);
    configure({});
    InfoWindow *w = open("hrv");
    QSignalSpy closed(w, &InfoWindow::closed);
    auto *button = element<QPushButton>(*w, "Command1");
    if (way == "Command1") {
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (way == "Space") {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    } else if (way == "close box") {
        w->close();
    } else {
        // Pressed where the focus is, it reaches the window.
        QWidget *focus = way == "Escape" ? button : element(*w, "mailAddress");
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
    }
    // Exactly one closed() signal for each way out, and the window is then deleted.
    QCOMPARE(closed.size(), 1);
    QTRY_VERIFY(!m_window);
}

QTEST_MAIN(TestInfoWindow)
#include "test_infowindow.moc"
