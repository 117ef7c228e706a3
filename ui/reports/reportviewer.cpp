// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportviewer.h"

#include "designfont.h"
#include "designunits.h"
#include "messagebox.h"
#include "processstate.h"
#include "reportcaptions.h"
#include "reportslog.h"
#include "rtf.h"
#include "screenfit.h"
#include "sharedcaptions.h"

#include <QAbstractTextDocumentLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QMenuBar>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QResizeEvent>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextEdit>

Q_LOGGING_CATEGORY(lcReports, "pulvaris.reports")

namespace
{

using DesignUnits::px;

constexpr qint64 MaxFileSize = 64 * 1024 * 1024;
constexpr double ScreenMarginInch = 0.25; // each side of the on-screen layout
constexpr double PrintMarginInch = 1.0;   // each side of the printed page
const char *const Filter = "RichText (*.rtf)";

// The paper of the default printer, or A4 when none is known.
QPageSize paper()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    const QPageSize size = printer.isNull() ? QPageSize() : printer.defaultPageSize();
    return size.isValid() ? size : QPageSize(QPageSize::A4);
}

QTextCharFormat runFormat(int points)
{
    QTextCharFormat format;
    const QFont font = DesignFont::sans(points, false);
    format.setFontFamilies(font.families().isEmpty() ? QStringList{font.family()}
                                                     : font.families());
    format.setFontPointSize(points);
    return format;
}

QString withParagraphs(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

ReportViewer::ReportViewer(ProcessState &state, QWidget *parent)
    : SideWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("rtfViewer"));
    resize(px(9195), px(7050));

    auto *client = new QWidget(this);
    setCentralWidget(client);
    m_frame = new QFrame(client);
    m_frame->setObjectName(QStringLiteral("Label1"));
    m_frame->setFrameShape(QFrame::Box);
    m_frame->setGeometry(0, px(120), px(9135), px(6855));
    m_frame->setAutoFillBackground(true);
    QPalette framePalette = m_frame->palette();
    framePalette.setColor(QPalette::Window, framePalette.color(QPalette::HighlightedText));
    m_frame->setPalette(framePalette);

    m_box = new QTextEdit(client);
    m_box->setObjectName(QStringLiteral("Box1"));
    m_box->setGeometry(px(480), px(240), px(8415), px(6615));
    m_box->setAcceptRichText(true);
    m_box->setTabChangesFocus(true);

    m_chooseFile = [this](QWidget *owner, bool forSaving) {
        const QString caption = windowTitle();
        // The application folder, as long as a report can be kept there: installed, it is the
        // package's, and the user's documents folder stands in.
        const QString folder =
            QFileInfo(m_state.appFolder()).isWritable()
                ? m_state.appFolder()
                : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The overwrite question is our own, in the language of the program.
        return forSaving ? QFileDialog::getSaveFileName(owner, caption, folder,
                                                        QString::fromLatin1(Filter), nullptr,
                                                        QFileDialog::DontConfirmOverwrite)
                         : QFileDialog::getOpenFileName(owner, caption, folder,
                                                        QString::fromLatin1(Filter));
    };
    m_setUpPrinter = Printing::showDialog;

    buildMenu();
    load();
    centreOnScreen(this);
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::buildMenu()
{
    struct Entry {
        const char *name;
        QKeySequence::StandardKey key;
        void (ReportViewer::*command)();
    };
    const Entry entries[] = {
        {"mnuOtvor", QKeySequence::Open, &ReportViewer::open},
        {"mnuSpeich", QKeySequence::Save, &ReportViewer::save},
        {"mnuPrint", QKeySequence::Print, &ReportViewer::printBox},
        {"mnuClose", QKeySequence::Close, nullptr},
    };
    for (const Entry &e : entries) {
        auto *action = menuBar()->addAction(QString());
        action->setObjectName(QString::fromLatin1(e.name));
        action->setShortcut(e.key);
        if (e.command)
            connect(action, &QAction::triggered, this, e.command);
        else
            connect(action, &QAction::triggered, this, &QWidget::close);
    }
}

// The loading steps: the box in the shared font, text to come in "Arial" 10, lines broken as
// they would fall on the paper, one empty line with the caret after it, the captions.
void ReportViewer::load()
{
    QFont boxFont = m_box->font();
    boxFont.setFamily(m_state.sharedFont.family());
    m_box->setFont(boxFont);
    m_box->setCurrentCharFormat(runFormat(10));
    m_box->setLineWrapMode(QTextEdit::FixedPixelWidth);
    m_box->setLineWrapColumnOrWidth(lineWidth());
    m_box->insertPlainText(QStringLiteral("\n"));
    m_box->document()->setModified(false);
    applyLanguage();
}

bool ReportViewer::closesOnEscape() const
{
    return !m_box->document()->isModified();
}

void ReportViewer::applyLanguage()
{
    // The Croatian captions are the design; the others replace them.
    applyCaptions(this, ReportCaptions::elements(), core::Language::Croatian);
    applyCaptions(this, ReportCaptions::elements(), m_state.language());
}

int ReportViewer::lineWidth() const
{
    const double inches = paper().size(QPageSize::Inch).width() - 2 * ScreenMarginInch;
    return int(inches * m_box->logicalDpiX());
}

QString ReportViewer::text(const Localized &message) const
{
    return message.in(m_state.language());
}

void ReportViewer::insertRuns(const QList<core::ReportRun> &runs)
{
    QTextCursor cursor = m_box->textCursor();
    for (const core::ReportRun &run : runs)
        cursor.insertText(withParagraphs(run.text), runFormat(run.points));
    m_box->setTextCursor(cursor);
}

void ReportViewer::replaceWithRuns(const QList<core::ReportRun> &runs)
{
    m_box->clear();
    insertRuns(runs);
}

void ReportViewer::setBoxFontFamily(const QString &family)
{
    QFont font = m_box->font();
    font.setFamily(family);
    m_box->setFont(font);
}

void ReportViewer::open()
{
    const QString path = m_chooseFile(this, false);
    if (!path.isEmpty())
        openFile(path);
}

bool ReportViewer::openFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcReports) << "cannot open" << path << ":" << file.errorString();
        return false;
    }
    if (file.size() > MaxFileSize) {
        qCWarning(lcReports) << "not opened, too large for a report:" << path;
        return false;
    }
    QString error;
    if (!rtf::readRtf(file.readAll(), *m_box->document(), &error)) {
        qCWarning(lcReports) << "not opened:" << path << ":" << error;
        return false;
    }
    m_box->moveCursor(QTextCursor::End);
    return true;
}

void ReportViewer::save()
{
    const QString path = m_chooseFile(this, true);
    if (!path.isEmpty())
        saveFile(path);
}

bool ReportViewer::saveFile(const QString &path)
{
    if (QFileInfo::exists(path) &&
        MessageBox::question(this, text(ReportCaptions::Overwrite)) != MessageBox::Answer::Yes)
        return false;
    // Written beside and moved into place whole: a failed save leaves the old file as it was.
    QSaveFile file(path);
    const QByteArray bytes = rtf::writeRtf(*m_box->document());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        qCWarning(lcReports) << "cannot save" << path << ":" << reason;
        MessageBox::critical(this, text(ReportCaptions::SaveFailed).arg(reason));
        return false;
    }
    m_box->document()->setModified(false);
    return true;
}

void ReportViewer::printBox()
{
    Printing::run(
        this, m_setUpPrinter, [this](QPrinter &printer) { return print(printer); },
        text(SharedCaptions::PrintFailed));
}

bool ReportViewer::print(QPrinter &printer)
{
    if (!Printing::setUpPage(printer, PrintMarginInch, QPageLayout::Inch))
        return false;
    // A copy laid out for the printer's page, so that Qt adds no margins or numbers of its own.
    std::unique_ptr<QTextDocument> document(m_box->document()->clone());
    document->setDocumentMargin(0);
    document->documentLayout()->setPaintDevice(&printer);
    document->setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    document->print(&printer);
    return Printing::succeeded(printer);
}

// Frame and box keep fitted to the window; a size that would come out zero or below is not
// applied, so a minimised or tiny window leaves them as they are.
void ReportViewer::resizeEvent(QResizeEvent *event)
{
    SideWindow::resizeEvent(event);
    const QSize outer = frameGeometry().size();
    auto fit = [](QWidget *widget, int width, int height) {
        if (width > 0 && height > 0)
            widget->resize(width, height);
    };
    fit(m_frame, outer.width() - px(200), outer.height() - px(200));
    fit(m_box, outer.width() - px(700), outer.height() - px(1100));
}
