// SPDX-License-Identifier: GPL-3.0-or-later
#include "shieldwindow.h"

#include "designfont.h"
#include "judgement.h"
#include "messagebox.h"
#include "processstate.h"
#include "screenfit.h"
#include "sharedcaptions.h"
#include "shieldcaptions.h"
#include "shielddrawing.h"
#include "shieldlog.h"
#include "shieldpicture.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTextDocument>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcShield, "pulvaris.shield")

namespace
{

// The house the perfection chooser starts on, within its range of 2 to 12.
constexpr int DefaultQuesited = 7;
constexpr int PaneWidth = 330;
// The least height the window asks for at first, so that the pane shows most of the judgement
// without scrolling.
constexpr int PaneHeight = 640;
// With the canvas at 920 by 702 units (eight columns of 110 plus margins of 20, four boxes of 134,
// three gaps of 42 and margins), a PNG comes out at 1840 by 1404 pixels.
constexpr double PngScale = 2.0;     // pixels of a saved PNG to a unit of the canvas
constexpr double PrintMarginMm = 15; // each side of the page
// The shield takes at most this share of the printed page's height; the judgement gets the rest.
constexpr double ShieldShareOfPage = 0.55;

// A chart counts only when every one of its codes is valid; a single invalid code makes showChart
// clear the shield instead.
bool chartIsCast(const core::Chart &chart)
{
    for (core::FigureCode code : chart.codes()) {
        if (!core::isValidCode(code))
            return false;
    }
    return true;
}

QString defaultChooseFile(QWidget *owner, const QString &suggested)
{
    // The dialog borrows the window's title and opens on the suggested path.
    QFileDialog dialog(owner, owner->windowTitle(), suggested);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters{QStringLiteral("PNG (*.png)"), QStringLiteral("SVG (*.svg)")};
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // This keeps the default suffix matched to the chosen filter. A name typed without a suffix
    // under the SVG filter thus gets ".svg", and savePicture picks the format from that suffix.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        dialog.setDefaultSuffix(filter == filters[1] ? QStringLiteral("svg")
                                                     : QStringLiteral("png"));
    });
    // A cancel, or no selection, yields an empty string, which saveShield takes as nothing to do.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

ShieldWindow::ShieldWindow(ProcessState &state, QWidget *parent)
    : SideWindow(parent), m_state(state), m_language(state.language())
{
    setObjectName(QStringLiteral("frmShield"));
    // The file chooser and the printer setup are held as function members; these are their
    // defaults, the real dialog and Printing::showDialog.
    m_chooseFile = defaultChooseFile;
    m_setUpPrinter = Printing::showDialog;
    buildMenu();

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);
    m_picture = new ShieldPicture(splitter);
    m_picture->setObjectName(QStringLiteral("shieldPicture"));
    m_pane = new QGroupBox(splitter);
    m_pane->setObjectName(QStringLiteral("fraJudgement"));
    buildPane(m_pane);
    splitter->addWidget(m_picture);
    splitter->addWidget(m_pane);
    // On a resize the shield takes all the change; the pane keeps its size.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    setCentralWidget(splitter);

    // The titles and results carry the "lbl" and "txt" names from buildPane, which are how their
    // captions are found.
    applyCaptions(this, ShieldCaptions::elements(), m_language);
    // The result tells its technique's explanation, too, where the mouse is likely to rest.
    const auto techniques = ShieldCaptions::techniques();
    // buildPane made m_results from techniques() in the same order, so index i pairs each result
    // with its own technique.
    for (int i = 0; i < m_results.size(); ++i)
        m_results[i]->setToolTip(techniques[i].explanation.in(m_language));
    // This needs buildMenu and buildPane to have run, since it disables their actions and hides
    // the techniques. The window then starts with no chart until showChart.
    clearChart();

    // Tall enough for most of the judgement, too.
    QSize size = m_picture->sizeHint().expandedTo(QSize(0, PaneHeight)) +
                 QSize(PaneWidth + 24, menuBar()->sizeHint().height() + 8);
    const QRect available = availableScreenArea(this);
    // An empty area means the screen is unknown; then the size stays as computed, otherwise it is
    // held to 95% of the screen.
    if (!available.isEmpty())
        size = size.boundedTo(available.size() * 0.95);
    resize(size);
    centreOnScreen(this);
    // The pane keeps its width; the shield takes the rest.
    splitter->setSizes({std::max(size.width() - PaneWidth, 1), PaneWidth});
}

ShieldWindow::~ShieldWindow() = default;

void ShieldWindow::buildMenu()
{
    QMenuBar *bar = menuBar();
    m_print = new QAction(this);
    m_print->setObjectName(QStringLiteral("mnuPrint"));
    m_print->setShortcut(QKeySequence::Print);
    connect(m_print, &QAction::triggered, this, &ShieldWindow::printShield);
    bar->addAction(m_print);

    m_save = new QAction(this);
    m_save->setObjectName(QStringLiteral("mnuSavePicture"));
    m_save->setShortcut(QKeySequence::Save);
    connect(m_save, &QAction::triggered, this, &ShieldWindow::saveShield);
    bar->addAction(m_save);

    auto *closing = new QAction(this);
    closing->setObjectName(QStringLiteral("mnuClose"));
    closing->setShortcut(QKeySequence::Close);
    connect(closing, &QAction::triggered, this, &ShieldWindow::close);
    bar->addAction(closing);
}

// A title and a result for each technique, the perfection's house chooser under its title;
// the whole in a scroll area, so that a small window still reaches every line.
void ShieldWindow::buildPane(QWidget *pane)
{
    auto *scroll = new QScrollArea(pane);
    scroll->setObjectName(QStringLiteral("judgementScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // With no horizontal scrolling, the word-wrapped results reflow to the pane's width.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(6, 6, 6, 6);
    paneLayout->addWidget(scroll);

    m_techniques = new QWidget(scroll);
    m_techniques->setObjectName(QStringLiteral("techniques"));
    auto *layout = new QVBoxLayout(m_techniques);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    for (const ShieldCaptions::Technique &t : ShieldCaptions::techniques()) {
        const QString name = QString::fromLatin1(t.name);
        auto *title = new QLabel(m_techniques);
        title->setObjectName(QStringLiteral("lbl") + name);
        title->setFont(DesignFont::sans(9, true));
        layout->addWidget(title);

        // Only the Perfection technique gets the house chooser, which sits between its title and
        // its result.
        if (name == QLatin1String("Perfection")) {
            auto *row = new QHBoxLayout;
            auto *label = new QLabel(m_techniques);
            label->setObjectName(QStringLiteral("lblHouse"));
            m_house = new QSpinBox(m_techniques);
            m_house->setObjectName(QStringLiteral("spnHouse"));
            m_house->setRange(2, 12);
            m_house->setValue(DefaultQuesited);
            label->setBuddy(m_house);
            row->addWidget(label);
            row->addWidget(m_house);
            row->addStretch(1);
            layout->addLayout(row);
            // Any change of house recomputes every result, not just the perfection's.
            connect(m_house, &QSpinBox::valueChanged, this, &ShieldWindow::updateJudgement);
        }

        auto *result = new QLabel(m_techniques);
        result->setObjectName(QStringLiteral("txt") + name);
        result->setFont(DesignFont::sans(9, false));
        result->setWordWrap(true);
        // Plain text, so that nothing in a judgement is read as markup.
        result->setTextFormat(Qt::PlainText);
        result->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Reached by Tab, so that the keyboard and a screen reader come to each result in turn.
        result->setFocusPolicy(Qt::StrongFocus);
        result->setContentsMargins(8, 0, 0, 8);
        layout->addWidget(result);
        // updateJudgement matches the entries of Judgement::judge to these labels by this order.
        m_results << result;
    }
    layout->addStretch(1);
    scroll->setWidget(m_techniques);
    // The splitter may squeeze the pane to half its width, 165 pixels, and no further, since its
    // children cannot collapse.
    pane->setMinimumWidth(PaneWidth / 2);
}

void ShieldWindow::showChart(const core::Chart &chart)
{
    // A partly cast chart clears the window rather than leaving an earlier chart on show.
    if (!chartIsCast(chart)) {
        qCWarning(lcShield) << "the chart is not cast whole, the shield stays empty";
        clearChart();
        return;
    }
    m_chart = chart;
    // The content takes the language and the state's figure colour as they are now; a later change
    // of colour shows only after the next showChart.
    m_picture->setContent(ShieldDrawing::contentOf(chart, m_language, m_state.figureColour()));
    m_techniques->show();
    m_print->setEnabled(true);
    m_save->setEnabled(true);
    // This comes after m_chart is set, since updateJudgement does nothing without a chart.
    updateJudgement();
}

void ShieldWindow::clearChart()
{
    // The reset makes updateJudgement and print find no chart.
    m_chart.reset();
    m_picture->setContent(std::nullopt);
    for (QLabel *result : m_results)
        result->clear();
    m_techniques->hide();
    m_print->setEnabled(false);
    m_save->setEnabled(false);
}

int ShieldWindow::quesitedHouse() const
{
    return m_house->value();
}

void ShieldWindow::setQuesitedHouse(int house)
{
    m_house->setValue(house);
}

void ShieldWindow::updateJudgement()
{
    if (!m_chart)
        return;
    // Entries go to results by index; any surplus on either side is left alone.
    const QList<Judgement::Entry> entries = Judgement::judge(*m_chart, quesitedHouse(), m_language);
    for (int i = 0; i < m_results.size() && i < entries.size(); ++i)
        m_results[i]->setText(entries[i].text);
}

void ShieldWindow::saveShield()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The home folder is used when the platform names no Pictures folder or it does not exist.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString suggested =
        QDir(folder).filePath(ShieldCaptions::SavedNameSuggestion.in(m_language));
    const QString path = m_chooseFile(this, suggested);
    if (!path.isEmpty())
        savePicture(path);
}

bool ShieldWindow::savePicture(const QString &path)
{
    // The file is drawn from what the picture shows, so it matches the screen.
    if (!m_picture->content()) {
        qCWarning(lcShield) << "no chart to save as" << path;
        return false;
    }
    const ShieldDrawing::Content &content = *m_picture->content();
    const QSizeF canvas = ShieldDrawing::canvasSize();
    // Only the suffix, in any case, chooses the format: "shield.PNG" is saved as PNG, and any
    // other suffix is refused with a message.
    const QString suffix = QFileInfo(path).suffix().toLower();
    QBuffer buffer;
    // The picture is made in memory first; the file is touched only once the bytes are complete.
    buffer.open(QIODevice::WriteOnly);
    if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(canvas.toSize());
        // Size and view box both equal the canvas, so canvasToTarget on that target gives scale 1
        // and origin 0, and one canvas unit is one SVG unit.
        svg.setViewBox(QRectF(QPointF(0, 0), canvas));
        svg.setTitle(windowTitle());
        QPainter painter(&svg);
        ShieldDrawing::paint(painter, content, QRectF(QPointF(0, 0), canvas));
    } else if (suffix == QLatin1String("png")) {
        QImage image((canvas * PngScale).toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            ShieldDrawing::paint(painter, content, image.rect());
        }
        image.save(&buffer, "PNG");
    } else {
        qCWarning(lcShield) << "a picture is saved as SVG or PNG, not as" << path;
        MessageBox::critical(
            this, ShieldCaptions::UnknownFormat.in(m_language).arg(QFileInfo(path).fileName()));
        return false;
    }

    // Written beside and moved into place whole: a failed save leaves an old file as it was.
    QSaveFile file(path);
    const QByteArray &bytes = buffer.data();
    // A short write counts as failure, and commit replaces the file only after all the bytes are
    // written.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !file.commit()) {
        // Empty bytes carry no file error, so they get their own reason.
        const QString reason = bytes.isEmpty() ? QStringLiteral("no picture") : file.errorString();
        qCWarning(lcShield) << "cannot save" << path << ":" << reason;
        MessageBox::critical(this, ShieldCaptions::SaveFailed.in(m_language).arg(reason));
        return false;
    }
    return true;
}

void ShieldWindow::printShield()
{
    Printing::run(
        this, m_setUpPrinter, [this](QPrinter &printer) { return print(printer); },
        SharedCaptions::PrintFailed.in(m_language));
}

QString ShieldWindow::judgementHtml() const
{
    // This requires m_chart to hold a chart; print checks that before calling.
    QString html = QStringLiteral("<h3>%1</h3>").arg(m_pane->title().toHtmlEscaped());
    for (const Judgement::Entry &e : Judgement::judge(*m_chart, quesitedHouse(), m_language)) {
        html += QStringLiteral("<p><b>%1</b><br>%2</p>")
                    .arg(e.title.toHtmlEscaped(),
                         e.text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
    }
    return html;
}

// The shield across the top of the page under the window's title, the judgement below it,
// made smaller if it would run over the page.
bool ShieldWindow::print(QPrinter &printer)
{
    if (!m_chart || !m_picture->content()) {
        qCWarning(lcShield) << "no chart to print";
        return false;
    }
    // Each side of the page gets a 15 mm margin; if the page cannot be set up, nothing is printed.
    if (!Printing::setUpPage(printer, PrintMarginMm, QPageLayout::Millimeter))
        return false;
    QPainter painter;
    if (!painter.begin(&printer)) {
        qCWarning(lcShield) << "cannot print on" << printer.printerName()
                            << printer.outputFileName();
        return false;
    }
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());

    QTextDocument title;
    // Measured on the printer, the text is laid out at the printer's resolution, in the same
    // pixels the painter uses.
    title.documentLayout()->setPaintDevice(&printer);
    title.setDefaultFont(DesignFont::sans(16, true));
    title.setDocumentMargin(0);
    title.setPlainText(windowTitle());
    title.setTextWidth(page.width());
    title.drawContents(&painter);
    double top = title.size().height();

    const QSizeF canvas = ShieldDrawing::canvasSize();
    // This is the height for the full page width at the canvas's proportions, capped at 55% of the
    // page. With a page of 4000 by 5500 pixels, 4000 × 702 / 920 ≈ 3052 is capped to 3025.
    const double shieldHeight = std::min(page.width() * canvas.height() / canvas.width(),
                                         page.height() * ShieldShareOfPage);
    ShieldDrawing::paint(painter, *m_picture->content(),
                         QRectF(page.left(), top, page.width(), shieldHeight));
    // The gap below the shield is a sixth of an inch at the printer's resolution.
    top += shieldHeight + printer.resolution() / 6.0;

    QTextDocument judgement;
    judgement.documentLayout()->setPaintDevice(&printer);
    judgement.setDefaultFont(DesignFont::sans(10, false));
    judgement.setDocumentMargin(0);
    judgement.setHtml(judgementHtml());
    judgement.setTextWidth(page.width());
    const double room = page.height() - top;
    // The judgement is only ever shrunk. With 1000 pixels of room and a text 1250 high, the scale
    // is 0.8.
    const double scale = std::min(1.0, room / judgement.size().height());
    // The translation comes before the scale, so the top offset is in page pixels rather than
    // scaled ones.
    painter.translate(0, top);
    if (scale < 1.0) {
        // Laid out again for the narrower scale, so that it still fills the width.
        judgement.setTextWidth(page.width() / scale);
        painter.scale(scale, scale);
    }
    judgement.drawContents(&painter);
    painter.end();
    // The printer's own state decides the result once painting has ended.
    return Printing::succeeded(printer);
}
