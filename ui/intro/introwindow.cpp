// SPDX-License-Identifier: GPL-3.0-or-later
#include "introwindow.h"

#include "accessibility.h"
#include "designunits.h"
#include "introcaptions.h"
#include "introlog.h"
#include "musicdevice.h"
#include "processstate.h"
#include "screenfit.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTimer>

#include <cmath>
#include <numbers>

// Resources of a static library are only linked in when something names them.
static void initIntroResources()
{
    Q_INIT_RESOURCE(intro);
}

namespace
{

constexpr double WindowWidth = 7290;
constexpr double WindowHeight = 6465;
const QColor Background(0, 0, 192);
const QColor DotColour(255, 255, 0);

constexpr double DotDiameter = 375;
constexpr double RingRadius = 2850;
constexpr double FirstDotDegrees = 150; // counter-clockwise from three o'clock
constexpr double DotStepDegrees = 10;   // clockwise

constexpr double PictureLeft = 2280;
constexpr double PictureTop = 960;
constexpr double PictureWidth = 2775;
constexpr double PictureHeight = 4335;

constexpr std::array<double, 3> CoverLefts{2200, 3200, 4200};
constexpr std::array<double, core::RowCount> CoverTops{960, 2040, 3120, 4320};
constexpr std::array<double, core::RowCount> CoverHeights{1095, 1095, 1095, 975};
constexpr double CoverWidth = 975;

const char *const VariantFiles[IntroAnimation::VariantCount] = {
    ":/intro/ovals-orange.svg", ":/intro/ovals-cyan.svg", ":/intro/ovals-green.svg"};

const char *const FirstTune = "carmina.mid";
const char *const SecondTune = "carmina2.mid";

QString tunePath(const QString &appFolder, const char *name)
{
    return QDir(appFolder).filePath(QLatin1String(name));
}

QRect dotRect(int dot)
{
    const double radians = (FirstDotDegrees - DotStepDegrees * dot) * std::numbers::pi / 180.0;
    const double x = WindowWidth / 2 + RingRadius * std::cos(radians);
    const double y = WindowHeight / 2 - RingRadius * std::sin(radians);
    return DesignUnits::edgeRect(x - DotDiameter / 2, y - DotDiameter / 2, DotDiameter,
                                 DotDiameter);
}

QRect coverRect(int cell)
{
    const int row = cell / 3;
    return DesignUnits::edgeRect(CoverLefts.at(cell % 3), CoverTops.at(row), CoverWidth,
                                 CoverHeights.at(row));
}

constexpr int SkipCover = 4;
const char *const SkipCoverProperty = "pulvarisSkipCover";

// The skip cover is announced as a button that skips the intro when pressed. Its name is the
// cover's own, read when asked: the language comes only with the load.
class SkipCoverInterface : public QAccessibleWidget
{
public:
    explicit SkipCoverInterface(QWidget *cover) : QAccessibleWidget(cover, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("destroyed()"));
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            QMetaObject::invokeMethod(widget()->window(), "skip");
    }
};

QAccessibleInterface *skipCoverFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && widget->property(SkipCoverProperty).toBool() ? new SkipCoverInterface(widget)
                                                                  : nullptr;
}

void installSkipCoverFactory()
{
    QAccessible::installFactory(skipCoverFactory);
}

// One dot of the ring (Shape1).
class RingDot : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(DotColour);
        painter.setBrush(DotColour);
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

} // namespace

// Image1: the chosen variant of the picture, stretched to fit. Drawn once into a pixmap,
// as the ring repaints the window ten times a second.
class IntroPicture : public QWidget
{
public:
    using QWidget::QWidget;
    void setRenderer(QSvgRenderer *renderer)
    {
        if (renderer == m_renderer)
            return;
        m_renderer = renderer;
        m_cache = QPixmap();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_renderer)
            return;
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (QSizeF(size()) * ratio).toSize();
        if (m_cache.size() != pixels) {
            m_cache = QPixmap(pixels);
            m_cache.fill(Qt::transparent);
            QPainter painter(&m_cache);
            painter.setRenderHint(QPainter::Antialiasing);
            m_renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
            m_cache.setDevicePixelRatio(ratio);
        }
        QPainter(this).drawPixmap(0, 0, m_cache);
    }

private:
    QSvgRenderer *m_renderer = nullptr;
    QPixmap m_cache;
};

Q_LOGGING_CATEGORY(lcIntro, "pulvaris.intro")

IntroWindow::IntroWindow(ProcessState &state, const IntroPeriods &periods, const MusicOutput &music,
                         QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_state(state)
{
    initIntroResources();
    static const bool factoryInstalled = (installSkipCoverFactory(), true);
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("anima"));
    setFixedSize(DesignUnits::size(int(WindowWidth), int(WindowHeight)));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Background);
    setPalette(colours);
    setAutoFillBackground(true);

    // The holders of the three pictures; each is read when it is first shown.
    for (int i = 0; i < IntroAnimation::VariantCount; ++i) {
        m_variants[i] = new QSvgRenderer(this);
        m_variants[i]->setObjectName(QStringLiteral("Image2_%1").arg(i));
    }

    // Created in stacking order: the picture under its covers, the ring above all.
    m_picture = new IntroPicture(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setGeometry(
        DesignUnits::edgeRect(PictureLeft, PictureTop, PictureWidth, PictureHeight));
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromAccessibility(m_picture);

    for (int cell = 0; cell < core::CellCount; ++cell) {
        auto *cover = new QLabel(this);
        cover->setObjectName(QStringLiteral("Label1_%1").arg(cell));
        cover->setGeometry(coverRect(cell));
        cover->setAutoFillBackground(true); // the palette's dark blue, inherited
        m_covers[cell] = cover;
    }
    // The one square that says it can be clicked is what a screen reader announces, as a
    // button; Escape, Enter and Space skip too.
    for (int cell = 0; cell < core::CellCount; ++cell) {
        if (cell != SkipCover)
            hideFromAccessibility(m_covers[cell]);
    }
    m_covers[SkipCover]->setProperty(SkipCoverProperty, true);
    // In the language the program had so far; the load brings the settled one.
    applyCaptions(this, IntroCaptions::elements(), m_state.language());
    setAccessibleName(QStringLiteral("Pulvaris"));
    setFocusPolicy(Qt::StrongFocus);

    for (int dot = 0; dot < IntroAnimation::DotCount; ++dot) {
        auto *shape = new RingDot(this);
        shape->setObjectName(QStringLiteral("Shape1_%1").arg(dot));
        shape->setGeometry(dotRect(dot));
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        hideFromAccessibility(shape);
        m_dots[dot] = shape;
    }

    m_music = new MusicDevice(music, this);
    buildTimers(periods);
    showAnimationState();

    centreOnScreen(this);
}

IntroWindow::~IntroWindow()
{
    m_music->close();
}

void IntroWindow::buildTimers(const IntroPeriods &periods)
{
    struct TimerSpec {
        const char *name;
        int IntroPeriods::*period;
        void (IntroWindow::*tick)();
    };
    // In the order of TimerIndex.
    static constexpr TimerSpec specs[TimerCount] = {
        {"Timer1", &IntroPeriods::ring, &IntroWindow::ringTick},
        {"Timer2", &IntroPeriods::handOver, &IntroWindow::handOverTick},
        {"Timer3", &IntroPeriods::uncover, &IntroWindow::uncoverTick},
        {"Timer4", &IntroPeriods::play, &IntroWindow::playTick},
        {"Timer5", &IntroPeriods::musicSecond, &IntroWindow::musicSecondTick},
    };
    for (int i = 0; i < TimerCount; ++i) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QLatin1String(specs[i].name));
        timer->setInterval(periods.*specs[i].period);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, specs[i].tick);
        m_timers[i] = timer;
    }
}

data::OpenResult IntroWindow::load()
{
    ProcessState &state = m_state;
    m_loaded = true;
    applyCaptions(this, IntroCaptions::elements(), state.language());
    state.random.reseed();
    const int introFigure = state.random.below(IntroAnimation::IntroFigureCount) + 1;
    const int variant = state.random.below(IntroAnimation::VariantCount);
    m_animation.reset(introFigure, variant);
    showAnimationState();
    runAnimationTimers();
    m_timers[MusicSecond]->start();

    m_music->open(tunePath(state.appFolder(), FirstTune));
    m_timers[Play]->start();

    return state.openTextDatabase();
}

void IntroWindow::stopMusic()
{
    m_music->close();
    m_timers[MusicSecond]->stop();
}

QSvgRenderer *IntroWindow::variantPicture(int variant)
{
    QSvgRenderer *renderer = m_variants.at(variant);
    if (!renderer->isValid() && !renderer->load(QString::fromLatin1(VariantFiles[variant])))
        qCWarning(lcIntro) << "cannot read the intro picture" << VariantFiles[variant];
    return renderer;
}

void IntroWindow::showAnimationState()
{
    // Before the load nothing of the picture is seen: every cover is in place.
    if (m_loaded)
        m_picture->setRenderer(variantPicture(m_animation.variant()));
    for (int dot = 0; dot < IntroAnimation::DotCount; ++dot)
        m_dots[dot]->setVisible(m_animation.isDotVisible(dot));
    for (int cell = 0; cell < core::CellCount; ++cell) {
        QRect place = coverRect(cell);
        // Moved out of the window, left of it, to show the oval beneath.
        if (!m_animation.isCovered(cell))
            place.moveRight(-1);
        m_covers[cell]->setGeometry(place);
    }
}

void IntroWindow::runAnimationTimers()
{
    const std::array<std::pair<TimerIndex, bool>, 3> wanted{{
        {Ring, m_animation.ringRunning()},
        {Uncover, m_animation.uncoverRunning()},
        {HandOver, m_animation.handOverRunning()},
    }};
    for (const auto &[index, run] : wanted) {
        // A running timer keeps its phase: only changes of state touch it.
        if (run && !m_timers[index]->isActive())
            m_timers[index]->start();
        else if (!run)
            m_timers[index]->stop();
    }
}

void IntroWindow::ringTick()
{
    m_animation.ringTick();
    showAnimationState();
    runAnimationTimers();
}

void IntroWindow::uncoverTick()
{
    m_animation.uncoverTick();
    showAnimationState();
    runAnimationTimers();
}

void IntroWindow::handOverTick()
{
    const bool first = m_animation.handOverTick();
    runAnimationTimers();
    if (first)
        finish();
}

void IntroWindow::playTick()
{
    m_timers[Play]->stop();
    m_music->play();
}

void IntroWindow::musicSecondTick()
{
    int &seconds = m_state.musicSeconds;
    ++seconds;
    if (seconds > SecondTuneAfter) {
        m_music->close();
        m_music->open(tunePath(m_state.appFolder(), SecondTune));
        m_music->play();
        m_timers[MusicSecond]->stop();
    }
}

void IntroWindow::skip()
{
    // A skip before the first frame: the main window needs what the load settles.
    tellFirstFrame();
    if (!m_animation.skip())
        return;
    runAnimationTimers();
    m_timers[Play]->stop(); // a click before the first tune starts keeps it silent
    finish();
}

void IntroWindow::finish()
{
    hide();
    emit handOver();
}

void IntroWindow::mousePressEvent(QMouseEvent *event)
{
    // Covers, picture and ring all leave their clicks to the window.
    event->accept();
    skip();
}

void IntroWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window that is never exposed (started minimised, on another desktop) gets no frame.
    constexpr int LongestFirstFrameMs = 500;
    QTimer::singleShot(LongestFirstFrameMs, this, &IntroWindow::tellFirstFrame);
}

void IntroWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_firstFramePainted)
        return;
    m_firstFramePainted = true;
    // Told once the frame has gone out, not while it is being painted.
    QTimer::singleShot(0, this, &IntroWindow::tellFirstFrame);
}

void IntroWindow::tellFirstFrame()
{
    if (m_firstFrameTold)
        return;
    m_firstFrameTold = true;
    emit firstFrame();
}

void IntroWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        skip();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void IntroWindow::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager during the animation: the program goes on as after a click.
    skip();
    event->accept();
}
