// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingswindow.h"

#include "designunits.h"

#include "accessibility.h"
#include "designfont.h"
#include "pointcell.h"
#include "processstate.h"
#include "settingscaptions.h"
#include "settingsstore.h"
#include "startupsettings.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

namespace
{

// Positions and sizes are designed in 1/1440 inch, 15 to a pixel.

constexpr QSize ClientSize = DesignUnits::size(7365, 5895);

const QColor Peach(255, 224, 192);

// The sample is laid out as a figure: two points in each of the first two rows, one in each
// of the last two.
constexpr std::array<QRect, 6> SamplePoints{
    DesignUnits::rect(240, 240, 495, 705),  DesignUnits::rect(840, 2400, 495, 705),
    DesignUnits::rect(1440, 240, 495, 705), DesignUnits::rect(240, 1320, 495, 705),
    DesignUnits::rect(840, 3480, 495, 705), DesignUnits::rect(1440, 1320, 495, 705)};

constexpr int SliderTop = 420;
constexpr int SliderWidth = 495;
constexpr int SliderHeight = 5175;
constexpr int MaxComponent = 255;
constexpr int DesignedInterval = 300;

struct SliderPlace {
    const char *slider; // UTF-8
    const char *swatch;
    const char *label;
    const char *hex;
    const char *decimal;
    int left;
    QColor mark;
    QColor labelColour;
};

const std::array<SliderPlace, 3> Sliders{{
    {"SldRot", "Shape1_0", "Label4", "Text1", "Text5", 2760, QColor(255, 0, 0), QColor(255, 0, 0)},
    {"SldGrün", "Shape2", "Label5", "Text2", "Text6", 3420, QColor(0, 255, 0), QColor(0, 255, 0)},
    {"SldBlau", "Shape3", "Label6", "Text3", "Text7", 4080, QColor(0, 0, 255), QColor(0, 0, 128)},
}};

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A filled rectangle that only marks something another element names.
void colourMark(QWidget *parent, const char *name, QRect place, const QColor &colour)
{
    auto *mark = new QLabel(parent);
    mark->setObjectName(QString::fromLatin1(name));
    mark->setGeometry(place);
    setBackground(mark, colour);
    hideFromAccessibility(mark);
}

// The window's state kept as the text fields it was designed with; they are never shown.
QLineEdit *hiddenField(QWidget *parent, const char *name, const QString &text)
{
    auto *field = new QLineEdit(text, parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->hide();
    hideFromAccessibility(field);
    return field;
}

// The client area and the sample's background hold decoration that is left out of the
// accessibility tree. Qt answers first for its own classes, QWidget and QLabel included, and
// would list that decoration; for classes of their own the filter that leaves it out answers.
class SettingsClient : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class SampleBackground : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

} // namespace

SettingsWindow::SettingsWindow(ProcessState &state, SettingsStore &store, QWidget *parent)
    : SideWindow(parent), m_state(state), m_store(store)
{
    setObjectName(QStringLiteral("Frmboja"));
    // A fixed dialog border: no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(DesignFont::sans(8.25, false));

    auto *client = new SettingsClient(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    buildColourSample(client);
    buildSliders(client);
    buildInterval(client);

    auto *end = new QPushButton(client);
    end->setObjectName(QStringLiteral("cmdEnde"));
    end->setGeometry(DesignUnits::rect(5400, 5175, 1845, 480));
    end->setFont(DesignFont::sans(8.25, true));
    connect(end, &QPushButton::clicked, this, &QWidget::close);

    // Mix the colour, take it over, then the interval and the way out.
    auto *takeOver = findChild<QPushButton *>(QStringLiteral("Command1"));
    setTabOrder(m_sliders[Red], m_sliders[Green]);
    setTabOrder(m_sliders[Green], m_sliders[Blue]);
    setTabOrder(m_sliders[Blue], takeOver);
    setTabOrder(takeOver, m_interval);
    setTabOrder(m_interval, end);

    setFixedSize(ClientSize);
    load();
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::buildColourSample(QWidget *client)
{
    auto *frame = new QGroupBox(client);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(DesignUnits::rect(120, 120, 2415, 4845));

    // Named and described for a screen reader; a click on it does nothing.
    m_sampleBackground = new SampleBackground(frame);
    m_sampleBackground->setObjectName(QStringLiteral("Picture11"));
    m_sampleBackground->setGeometry(DesignUnits::rect(120, 300, 2175, 4425));
    setBackground(m_sampleBackground, Peach);
    for (int i = 0; i < int(m_sample.size()); ++i) {
        auto *point = new PointCell(m_sampleBackground);
        point->setObjectName(QStringLiteral("picture1_%1").arg(i));
        point->setGeometry(SamplePoints[i]);
        point->setOval(true);
        m_sample[i] = point;
    }

    auto *line = new QFrame(client);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(DesignUnits::rect(120, 5040, 2415, 30));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    hideFromAccessibility(line);

    auto *takeOver = new QPushButton(client);
    takeOver->setObjectName(QStringLiteral("Command1"));
    takeOver->setGeometry(DesignUnits::rect(120, 5175, 2415, 480));
    takeOver->setFont(DesignFont::sans(8.25, true));
    connect(takeOver, &QPushButton::clicked, this, &SettingsWindow::takeOverColour);
}

void SettingsWindow::buildSliders(QWidget *client)
{
    for (int c = 0; c < ComponentCount; ++c) {
        const SliderPlace &place = Sliders[c];
        colourMark(client, place.swatch, DesignUnits::rect(place.left + 120, 120, 255, 240),
                   place.mark);

        auto *slider = new QSlider(Qt::Vertical, client);
        slider->setObjectName(QString::fromUtf8(place.slider));
        slider->setGeometry(DesignUnits::rect(place.left, SliderTop, SliderWidth, SliderHeight));
        // The value is the component itself: Qt puts a vertical slider's maximum at the top,
        // where the top gives the full component, so the filled part of the groove and the
        // value a screen reader reads both tell the component.
        slider->setRange(0, MaxComponent);
        slider->setPageStep(16);
        slider->setFocusPolicy(Qt::StrongFocus);
        // Each starts at the end that gives component 0.
        slider->setValue(0);
        connect(slider, &QSlider::valueChanged, this,
                [this, c](int value) { moveSlider(Component(c), value); });
        m_sliders[c] = slider;

        colourMark(client, place.label,
                   DesignUnits::rect(place.left, SliderTop + SliderHeight + 60, SliderWidth, 150),
                   place.labelColour);

        m_hex[c] = hiddenField(client, place.hex, QStringLiteral("00"));
        m_decimal[c] = hiddenField(client, place.decimal, QStringLiteral("000"));
    }
    m_colourText = hiddenField(client, "Text4", QString());
}

void SettingsWindow::buildInterval(QWidget *client)
{
    auto *explanation = new QLabel(client);
    explanation->setObjectName(QStringLiteral("Label17"));
    explanation->setGeometry(DesignUnits::rect(4740, 120, 2505, 1920));
    explanation->setFont(DesignFont::sans(8.25, true));
    explanation->setAlignment(Qt::AlignCenter);
    explanation->setWordWrap(true);

    m_interval = new QScrollBar(Qt::Vertical, client);
    m_interval->setObjectName(QStringLiteral("VScroll1"));
    m_interval->setGeometry(DesignUnits::rect(4980, 2160, 255, 2640));
    m_interval->setRange(StartupSettings::MinInterval, StartupSettings::MaxInterval);
    m_interval->setPageStep(10);
    m_interval->setValue(DesignedInterval);
    m_interval->setFocusPolicy(Qt::StrongFocus);

    auto *caption = new QLabel(client);
    caption->setObjectName(QStringLiteral("Label21"));
    caption->setGeometry(DesignUnits::rect(5400, 3000, 1680, 255));
    caption->setAlignment(Qt::AlignCenter);

    m_intervalValue = new QLabel(client);
    m_intervalValue->setObjectName(QStringLiteral("Label20"));
    m_intervalValue->setGeometry(DesignUnits::rect(5400, 3300, 1680, 300));
    m_intervalValue->setAlignment(Qt::AlignCenter);
}

void SettingsWindow::load()
{
    m_colourText->setText(m_state.figureColourText);
    fillSample(m_state.figureColour());
    // Label17 shows Croatian letters; Qt's fonts are Unicode, so it needs no character set.

    // The interval differing from the designed value is a change of the scroll bar, so it is
    // stored at once.
    connect(m_interval, &QScrollBar::valueChanged, this, &SettingsWindow::changeInterval);
    m_interval->setValue(m_state.revealInterval);
    m_intervalValue->setText(QString::number(m_interval->value()));

    applyCaptions(this, SettingsCaptions::elements(), m_state.language());
}

void SettingsWindow::moveSlider(Component component, int value)
{
    m_decimal[component]->setText(QString::number(value));
    m_hex[component]->setText(QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper());
    // BBGGRR: the platform's colour value with red in the lowest byte.
    const QString text =
        QStringLiteral("&H") + m_hex[Blue]->text() + m_hex[Green]->text() + m_hex[Red]->text();
    m_colourText->setText(text);
    fillSample(StartupSettings::colourFromText(text));
}

void SettingsWindow::fillSample(const QColor &colour)
{
    for (PointCell *point : m_sample)
        point->setFill(colour);
    // What the sample shows, for whoever cannot see it.
    m_sampleBackground->setAccessibleDescription(
        SettingsCaptions::SampleColour.in(m_state.language())
            .arg(colour.red())
            .arg(colour.green())
            .arg(colour.blue()));
}

void SettingsWindow::takeOverColour()
{
    // Kept as the text it is, "&H" or decimal: the next cast draws its points in it.
    m_state.figureColourText = m_colourText->text();
    m_store.save(SettingsKey::Colour, m_state.figureColourText);
    m_store.sync();
}

void SettingsWindow::changeInterval(int value)
{
    m_state.revealInterval = value;
    m_store.save(SettingsKey::Interval, QString::number(value));
    // A store that cannot be written says why in the log; the interval holds for this run.
    m_store.sync();
    m_intervalValue->setText(QString::number(value));
}

#include "settingswindow.moc"
