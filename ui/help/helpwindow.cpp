// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpwindow.h"

#include "designfont.h"
#include "designunits.h"
#include "helpcaptions.h"
#include "helplog.h"
#include "mappedtext.h"
#include "processstate.h"
#include "screenfit.h"

#include <QAction>
#include <QDataWidgetMapper>
#include <QEvent>
#include <QMenuBar>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTextEdit>

#include <algorithm>

Q_LOGGING_CATEGORY(lcHelp, "pulvaris.help")

namespace
{

using DesignUnits::px;

constexpr double WindowWidth = 8745;
constexpr double WindowHeight = 4785;
// The text keeps this much less than the window in each direction.
constexpr double TextMargin = 200;
constexpr double TextPoints = 8.25;
constexpr double FontStep = 2;

// The menu entries of the topics, in menu order, and the column of the help row each shows.
struct Topic {
    const char *entry;
    const char *column;
    QKeySequence key;
};
const Topic Topics[] = {
    {"mnuGeom", "kuca1", QKeySequence(Qt::CTRL | Qt::Key_1)},
    {"mnuRad", "kuca2", QKeySequence(Qt::CTRL | Qt::Key_2)},
    {"mnuStep", "kuca3", QKeySequence(Qt::CTRL | Qt::Key_3)},
    {"mnuAfirm", "kuca4", QKeySequence(Qt::CTRL | Qt::Key_4)},
};

} // namespace

HelpWindow::HelpWindow(ProcessState &state, QWidget *parent) : SideWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmHelp"));
    buildMenu();

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    client->installEventFilter(this);

    m_text = new QTextEdit(client);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setGeometry(DesignUnits::rect(0, 120, 8655, 4575));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setAcceptRichText(false);
    m_text->setTabChangesFocus(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt's fonts are Unicode throughout: Croatian letters need no character set of their own.
    m_text->setFont(DesignFont::sans(TextPoints));

    m_data = new QDataWidgetMapper(this);
    m_data->setObjectName(QStringLiteral("Data1"));
    // The help is only read: nothing the mapper holds goes back to the file.
    m_data->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);

    m_language = m_state.language();
    applyCaptions(this, HelpCaptions::elements(), m_language);
    // Wide enough for every entry of the menu, should a language need more than the design.
    resize(std::max(px(WindowWidth), menuBar()->sizeHint().width()), px(WindowHeight));
    centreOnScreen(this);

    showTopic(0);
    m_text->setFocus();
}

HelpWindow::~HelpWindow()
{
    // The mapper goes before the result it stands on.
    delete m_data;
}

void HelpWindow::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setFont(DesignFont::sans(TextPoints, false));
    auto add = [this, bar](const char *name) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        bar->addAction(action);
        return action;
    };
    for (int t = 0; t < int(std::size(Topics)); ++t) {
        QAction *topic = add(Topics[t].entry);
        topic->setShortcut(Topics[t].key);
        connect(topic, &QAction::triggered, this, [this, t] { showTopic(t); });
        m_topics << topic;
    }
    QAction *font = add("mnuFont");
    font->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(font, &QAction::triggered, this, &HelpWindow::enlargeText);
    connect(add("mnuExit"), &QAction::triggered, this, &HelpWindow::close);
}

// Each choice reads the help row afresh, so the window shows what the table holds now.
void HelpWindow::showTopic(int topic)
{
    std::unique_ptr<QAbstractItemModel> result = readHelpRow();
    m_data->clearMapping();
    m_data->setModel(result.get());
    m_result = std::move(result);
    m_text->clear();
    m_text->setAccessibleName(m_topics.at(topic)->text());

    auto *table = qobject_cast<QSqlTableModel *>(m_result.get());
    if (!table || table->rowCount() == 0)
        return;
    const int column = table->record().indexOf(QString::fromLatin1(Topics[topic].column));
    if (column < 0) {
        qCWarning(lcHelp) << "the help table has no column" << Topics[topic].column;
        return;
    }
    // Nothing to edit here: Escape closes the window.
    mapTextBox(m_data, m_text, column);
    m_data->toLast();
}

// The whole help table, standing on its last row, the help row; an empty model when there is
// none to read.
std::unique_ptr<QAbstractItemModel> HelpWindow::readHelpRow() const
{
    const data::TextDatabase &db = m_state.textDatabase;
    if (!db.isOpen()) {
        qCWarning(lcHelp) << "no text database is open: the help stays empty";
        return std::make_unique<QStandardItemModel>();
    }
    std::unique_ptr<QSqlTableModel> table = db.helpTable(); // logs its own failure
    if (!table->lastError().isValid() && table->rowCount() == 0)
        qCWarning(lcHelp) << "the help table" << table->tableName()
                          << "has no rows: the help stays empty";
    return table;
}

// No upper bound, and no way back while the window stays open; a topic keeps the size.
void HelpWindow::enlargeText()
{
    QFont font = m_text->font();
    font.setPointSizeF(font.pointSizeF() + FontStep);
    m_text->setFont(font);
}

// The text keeps its place and follows the window's size, short of a margin; a size that
// would come out empty is left alone.
void HelpWindow::fitText()
{
    const QSize room = centralWidget()->size();
    const int margin = px(TextMargin);
    QRect place = m_text->geometry();
    if (room.width() - margin > 0)
        place.setWidth(room.width() - margin);
    if (room.height() - margin > 0)
        place.setHeight(room.height() - margin);
    m_text->setGeometry(place);
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        fitText();
    return SideWindow::eventFilter(watched, event);
}
