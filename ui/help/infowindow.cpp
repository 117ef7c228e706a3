// SPDX-License-Identifier: GPL-3.0-or-later
#include "infowindow.h"

#include "accessibility.h"
#include "designfont.h"
#include "designunits.h"
#include "folderconfig.h"
#include "helpcaptions.h"
#include "helplog.h"
#include "infolinks.h"
#include "linklabel.h"
#include "processstate.h"
#include "pulvarisversion.h"
#include "screenfit.h"

#include <QDesktopServices>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>

namespace
{

using DesignUnits::px;
using DesignUnits::rect;

// The product name that titleText puts first in the title.
const char *const ProductName = "Pulvaris";
// Point size passed to DesignFont::sans for the title, the invitations, the addresses and the
// close button.
constexpr double Points = 8.25;
// Blue for the title and invitation texts and for the strokes of both icons.
const QColor LinkBlue(0, 0, 255);

// The designed window is 4455 by 3150, but its close button lay outside it: the button now
// stands below the links, and each address is shown under its invitation, so the window is
// a little larger. The invitations end before the icons instead of running under them.
constexpr double ClientWidth = 4575;
constexpr double ClientHeight = 3285;
// Places in design units, passed through DesignUnits::rect. Each address row starts where its
// invitation ends: mail 840 + 735 = 1575, web 1920 + 495 = 2415.
const QRect TitlePlace = rect(240, 120, 4095, 495);
const QRect PicturePlace = rect(240, 1080, 495, 615);
const QRect MailInvitationPlace = rect(840, 840, 3000, 735);
const QRect MailIconPlace = rect(3960, 960, 480, 480);
const QRect MailAddressPlace = rect(840, 1575, 3600, 255);
const QRect WebInvitationPlace = rect(840, 1920, 3000, 495);
const QRect WebIconPlace = rect(3960, 1920, 480, 480);
const QRect WebAddressPlace = rect(840, 2415, 3600, 255);
const QRect ClosePlace = rect(3465, 2790, 975, 375);

// Side in pixels of the drawn link icons; the tool button scales them to its icon size.
constexpr int IconPixels = 64;

// Blue as designed while usable; a disabled element keeps the style's greyed text.
void makeBlue(QWidget *widget)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, LinkBlue);
    widget->setPalette(palette);
}

QPixmap blankIcon()
{
    // A new QPixmap's content is undefined, so it is cleared to transparent before anything is
    // drawn on it.
    QPixmap pixmap(IconPixels, IconPixels);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap envelope()
{
    QPixmap pixmap = blankIcon();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(4, 14, 56, 38);
    p.setPen(QPen(LinkBlue, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawRect(body);
    // The polyline from both top corners down to (32, 36) draws the envelope's flap over the body.
    p.drawPolyline(QPolygonF{body.topLeft(), QPointF(32, 36), body.topRight()});
    return pixmap;
}

QPixmap globe()
{
    QPixmap pixmap = blankIcon();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A 52-pixel ball inside the 64-pixel icon, 6 pixels in from each edge.
    const QRectF ball(6, 6, 52, 52);
    p.setPen(QPen(LinkBlue, 3.5));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(ball);
    p.setBrush(Qt::NoBrush);
    // The narrow ellipse spans x 20 to 44 around the centre line. The lines at y 19 and 45 run
    // from 11 to 53 so that they stay near the ball's outline.
    p.drawEllipse(QRectF(20, 6, 24, 52));
    p.drawLine(QPointF(32, 6), QPointF(32, 58));
    p.drawLine(QPointF(6, 32), QPointF(58, 32));
    p.drawLine(QPointF(11, 19), QPointF(53, 19));
    p.drawLine(QPointF(11, 45), QPointF(53, 45));
    return pixmap;
}

// The window's picture: a figure of points drawn in sand, as geomancers first drew them.
QPixmap sandFigure(QSize size)
{
    // Left uninitialised here; the gradient below then fills the whole pixmap.
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sand(0, 0, 0, size.height());
    sand.setColorAt(0, QColor(240, 222, 170));
    sand.setColorAt(1, QColor(214, 184, 120));
    p.fillRect(pixmap.rect(), sand);
    p.setPen(QPen(QColor(150, 115, 60), 1));
    p.setBrush(Qt::NoBrush);
    // Adjusted by -1 so that the one-pixel border's right and bottom edges fall inside the pixmap.
    p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    // Acquisitio, two points over one over two over one.
    const int points[4] = {2, 1, 2, 1};
    // Each of the four rows gets a quarter of the height, and the radius is the smaller of width/8
    // and row/4. A 100 by 120 pixmap gives a row of 30 and a radius of min(12.5, 7.5) = 7.5, with
    // dots centred at y 15, 45, 75 and 105.
    const double row = size.height() / 4.0;
    const double radius = std::min(size.width() / 8.0, row / 4.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 75, 30));
    for (int r = 0; r < 4; ++r) {
        const double y = row * (r + 0.5);
        // A single dot sits on the vertical centre line, and a pair sits at 28% and 72% of the
        // width.
        if (points[r] == 1) {
            p.drawEllipse(QPointF(size.width() / 2.0, y), radius, radius);
        } else {
            p.drawEllipse(QPointF(size.width() * 0.28, y), radius, radius);
            p.drawEllipse(QPointF(size.width() * 0.72, y), radius, radius);
        }
    }
    return pixmap;
}

// Image1, the window's picture, stretched to its place; decoration only. A class of its own,
// as are the window's client area, since Qt's accessibility for its own widget classes
// would speak for them before the program's.
class Picture : public QWidget
{
    Q_OBJECT
public:
    // The figure is drawn only once, at twice the place's size, and is scaled down at each paint.
    Picture(QWidget *parent, QRect place) : QWidget(parent), m_pixmap(sandFigure(place.size() * 2))
    {
        setGeometry(place);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // drawPixmap stretches the pixmap to rect(), so the picture follows whatever geometry the
        // widget gets.
        painter.drawPixmap(rect(), m_pixmap);
    }

private:
    QPixmap m_pixmap;
};

class InfoClient : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Object names matter: load() finds the title by its name "Label2".
QLabel *placedLabel(QWidget *parent, const char *name, QRect place)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

LinkLabel *invitation(QWidget *parent, const char *name, QRect place)
{
    auto *label = new LinkLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    // Word wrap with top alignment keeps a long invitation flowing downward inside its place,
    // which ends before the icon.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeBlue(label);
    return label;
}

QToolButton *linkIcon(QWidget *parent, const char *name, QRect place, const QPixmap &picture)
{
    auto *icon = new QToolButton(parent);
    icon->setObjectName(QString::fromLatin1(name));
    icon->setGeometry(place);
    icon->setAutoRaise(true);
    icon->setIcon(QIcon(picture));
    // The icon is 6 pixels smaller than the button in each direction; for example, a 48 by 48
    // button shows a 42 by 42 icon.
    icon->setIconSize(place.size() - QSize(6, 6));
    icon->setCursor(Qt::PointingHandCursor);
    return icon;
}

// An address, shown so that it can be read and copied: opening a link says nothing back.
QLabel *addressLabel(QWidget *parent, const char *name, QRect place)
{
    QLabel *label = placedLabel(parent, name, place);
    // Plain text keeps a configured address from being read as rich text. Strong focus lets Tab
    // reach the label, so the address can be selected with the keyboard.
    label->setTextFormat(Qt::PlainText);
    label->setFont(DesignFont::sans(Points, false));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

QString titleText(core::Language language)
{
    // Each one-argument arg() fills the lowest remaining placeholder, so the name and the major
    // and minor version fill %1 to %3. The last call fills the authors' word and names into %4 and
    // %5, after a CR LF break.
    return QStringLiteral("%1 %2. %3\r\n%4 %5 ")
        .arg(QLatin1String(ProductName))
        .arg(PULVARIS_VERSION_MAJOR)
        .arg(PULVARIS_VERSION_MINOR)
        .arg(InfoCaptions::AuthorsWord.in(language), InfoCaptions::Authors.in(language));
}

} // namespace

InfoWindow::InfoWindow(ProcessState &state, QWidget *parent) : SideWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("Kontakt"));
    // A fixed single border, no minimise and no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The widgets are built first and the size is then fixed, so the window is centred at its
    // final size. Loading comes last, because load() looks up the built title and fills the link
    // widgets.
    build();
    setFixedSize(px(ClientWidth), px(ClientHeight));
    centreOnScreen(this);
    load();
}

InfoWindow::~InfoWindow() = default;

void InfoWindow::build()
{
    auto *client = new InfoClient(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    QLabel *title = placedLabel(client, "Label2", TitlePlace);
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeBlue(title);

    auto *picture = new Picture(client, PicturePlace);
    picture->setObjectName(QStringLiteral("Image1"));
    hideFromAccessibility(picture);

    // m_links is indexed by the unnamed enum, Mail then Web. setUpLinks pairs these slots with its
    // kinds array in the same order.
    Link &mail = m_links[Mail];
    mail.invitation = invitation(client, "Label1_0", MailInvitationPlace);
    mail.icon = linkIcon(client, "Image2", MailIconPlace, envelope());
    mail.address = addressLabel(client, "mailAddress", MailAddressPlace);
    Link &web = m_links[Web];
    web.invitation = invitation(client, "Label1_1", WebInvitationPlace);
    web.icon = linkIcon(client, "Image3", WebIconPlace, globe());
    web.address = addressLabel(client, "webAddress", WebAddressPlace);

    auto *close = new QPushButton(client);
    close->setObjectName(QStringLiteral("Command1"));
    close->setGeometry(ClosePlace);
    close->setFont(DesignFont::sans(Points));
    // Escape closes the window wherever the focus is; a selectable address would keep it.
    close->setShortcut(Qt::Key_Escape);
    connect(close, &QPushButton::clicked, this, &InfoWindow::close);

    for (Link &link : m_links) {
        // The lambdas keep a pointer into m_links, a member array that lives as long as the window
        // and therefore as long as these connections.
        const Link *l = &link;
        // invitation() built this label as a LinkLabel, so the cast that reaches its activated
        // signal holds.
        connect(static_cast<LinkLabel *>(link.invitation), &LinkLabel::activated, this,
                [this, l] { open(*l); });
        connect(link.icon, &QToolButton::clicked, this, [this, l] { open(*l); });
    }
    // Tab moves through each link's invitation, icon and address in turn, and then to the close
    // button.
    QWidget *const order[] = {mail.invitation, mail.icon,   mail.address, web.invitation,
                              web.icon,        web.address, close};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void InfoWindow::load()
{
    // The language is read afresh at each load and kept for the captions, the title and
    // setUpLinks.
    m_language = m_state.language();
    applyCaptions(this, InfoCaptions::elements(), m_language);

    // Qt's fonts are Unicode throughout: the shared font needs no character set, only bold.
    m_state.sharedFont.setBold(true);
    // Only the family comes from the shared font; the size comes from the design font. The title
    // and the mail invitation therefore share that family, while the web invitation keeps the
    // plain design font.
    QFont shared = DesignFont::sans(Points);
    shared.setFamily(m_state.sharedFont.family());
    QLabel *title = findChild<QLabel *>(QStringLiteral("Label2"));
    title->setText(titleText(m_language));
    title->setFont(shared);
    m_links[Mail].invitation->setFont(shared);
    m_links[Web].invitation->setFont(DesignFont::sans(Points));

    // The links are set up before focus is chosen, because their enabled state decides which
    // widget may take the focus.
    setUpLinks();

    for (QWidget *w : {static_cast<QWidget *>(m_links[Mail].invitation),
                       static_cast<QWidget *>(m_links[Mail].icon),
                       static_cast<QWidget *>(m_links[Web].invitation),
                       static_cast<QWidget *>(m_links[Web].icon),
                       static_cast<QWidget *>(findChild<QPushButton *>("Command1"))}) {
        // Focus goes to the first enabled widget in the list. With both links unconfigured, their
        // invitations and icons are disabled and focus falls to the close button.
        if (w->isEnabled()) {
            w->setFocus();
            break;
        }
    }
}

void InfoWindow::setUpLinks()
{
    // The configuration is read from the application folder each time load runs.
    const data::FolderConfig config = data::FolderConfig::read(m_state.appFolder());
    const InfoLinks::Kind kinds[2] = {InfoLinks::Kind::Mail, InfoLinks::Kind::Web};
    // i follows the enum, 0 for Mail and 1 for Web, matching the kinds array.
    for (int i = 0; i < 2; ++i) {
        Link &link = m_links[i];
        const InfoLinks::Target target = InfoLinks::target(config, kinds[i], m_language);
        link.target = target.url;
        // An unusable target has an empty address and an invalid url, so its address label is
        // hidden. Its invitation and icon are disabled, which keeps the LinkLabel from emitting
        // activated.
        link.address->setText(target.address);
        link.address->setVisible(target.configured());
        link.invitation->setEnabled(target.configured());
        link.icon->setEnabled(target.configured());
        if (target.configured())
            continue;
        // The not-configured caption gets the key and the application folder with native
        // separators. It becomes both the tooltip and the accessible description of the invitation
        // and the icon.
        const QString where = InfoCaptions::NotConfigured.in(m_language)
                                  .arg(target.key, QDir::toNativeSeparators(m_state.appFolder()));
        for (QWidget *w :
             {static_cast<QWidget *>(link.invitation), static_cast<QWidget *>(link.icon)}) {
            w->setToolTip(where);
            w->setAccessibleDescription(where);
        }
    }
}

void InfoWindow::open(const Link &link)
{
    // An invalid url returns here, so it never reaches the desktop services, whichever path called
    // open.
    if (!link.target.isValid())
        return;
    // openUrl returns false when nothing can open the url. That is only logged; the window itself
    // shows nothing.
    if (!QDesktopServices::openUrl(link.target))
        qCWarning(lcHelp).noquote()
            << QStringLiteral("nothing could open %1 (is xdg-open installed?)")
                   .arg(link.target.toString());
}

#include "infowindow.moc"
