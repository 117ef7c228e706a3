// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's editable figure rows under a real data widget mapper.
#include "dbfixture.h"
#include "textdatabase.h"
#include "useredits.h"

#include <QDataWidgetMapper>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

// Each test writes database files through a DbFixture and opens them with data::TextDatabase. The
// expected preglednik texts combine the tag given to fx.write, the column name and the record's
// figure code.
class TestFigureRecords : public QObject
{
    Q_OBJECT
private slots:
    void mapperKeepsItsRecordAcrossAnEdit();
    void editsKeptApartSurviveAnUpgrade();
    void editsKeptApartFailClearly();
};

void TestFigureRecords::mapperKeepsItsRecordAcrossAnEdit()
{
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    data::TextDatabase db;
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
    // setSharedResult hands back a model pointer that the mapper can use. The mapped column is
    // looked up by name, so it follows wherever preglednik sits in the record.
    auto *model = db.setSharedResult(db.allFigures());
    QPlainTextEdit text;
    QDataWidgetMapper mapper;
    mapper.setModel(model);
    // With ManualSubmit the edited text reaches the model only at submit(), so the test can check
    // that writing does not move the mapper off its row.
    mapper.setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    mapper.addMapping(&text, model->record().indexOf("preglednik"), "plainText");

    // Row 2 is the third record, whose figure code is 2211 as the expected text shows.
    mapper.setCurrentIndex(2); // record 3, Fortuna maior
    QCOMPARE(text.toPlainText(), QStringLiteral("engl preglednik 2211"));
    text.setPlainText("My own words on Fortuna maior");
    QVERIFY(mapper.submit());
    QCOMPARE(mapper.currentIndex(), 2);
    // Moving away and back makes the mapper reread the model, so the text seen on return comes
    // from the model and not only from the editor.
    mapper.toNext();
    QCOMPARE(mapper.currentIndex(), 3);
    QCOMPARE(text.toPlainText(), QStringLiteral("engl preglednik 1122"));
    mapper.toPrevious();
    QCOMPARE(mapper.currentIndex(), 2);
    QCOMPARE(text.toPlainText(), QStringLiteral("My own words on Fortuna maior"));
    // The other records are as they were.
    mapper.toFirst();
    QCOMPARE(text.toPlainText(), QStringLiteral("engl preglednik 1111"));
}

void TestFigureRecords::editsKeptApartSurviveAnUpgrade()
{
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    QVERIFY(fx.write("geom.mdb", "hrv"));
    QTemporaryDir user;
    // The edits file sits in a pjeskarija folder that does not exist yet in the fresh temporary
    // directory; the isFile check further down shows that the write creates it.
    data::UserEdits edits(user.filePath("pjeskarija/descriptions.sqlite"));
    QFile shipped(fx.path("engl.mdb"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    // The shipped bytes are kept so the test can prove afterwards that the edit never touched
    // engl.mdb.
    const QByteArray before = shipped.readAll();
    shipped.close();
    {
        // The database lives in its own scope, so it is gone before the shipped file is read
        // again.
        data::TextDatabase db;
        db.setUserEdits(&edits);
        QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
        auto model = db.allFigures();
        const int col = model->record().indexOf("preglednik");
        // With user edits attached, setData reports success and the model returns the new text at
        // once.
        QVERIFY(model->setData(model->index(2, col), "Mine, in English"));
        QCOMPARE(model->data(model->index(2, col)).toString(), QStringLiteral("Mine, in English"));
    }
    // The shipped file is as it was; the edit is in the user's file.
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QCOMPARE(shipped.readAll(), before);
    shipped.close();
    QVERIFY(QFileInfo(edits.path()).isFile());

    // An upgrade brings new texts: the edited record keeps the user's, the others change.
    QVERIFY(fx.write("engl.mdb", "upgraded"));
    // A fresh TextDatabase over the rewritten file takes row 2 from the edits file and row 3 from
    // the new file.
    data::TextDatabase db;
    db.setUserEdits(&edits);
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
    auto model = db.allFigures();
    const int col = model->record().indexOf("preglednik");
    QCOMPARE(model->data(model->index(2, col)).toString(), QStringLiteral("Mine, in English"));
    QCOMPARE(model->data(model->index(3, col)).toString(),
             QStringLiteral("upgraded preglednik 1122"));
    // Another language's file has edits of its own.
    QVERIFY(db.open(fx.folder(), "hrv", DbFixture::Password).ok);
    // The column index from the English model is reused, so both files are expected to share their
    // columns. The Croatian row 2 shows its shipped text, not the English edit.
    auto croatian = db.allFigures();
    QCOMPARE(croatian->data(croatian->index(2, col)).toString(),
             QStringLiteral("hrv preglednik 2211"));
}

void TestFigureRecords::editsKeptApartFailClearly()
{
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    // The user's data folder is a file: nothing can be kept there.
    QTemporaryDir user;
    // A plain file named pjeskarija stands where the edits file needs its folder.
    QFile blocker(user.filePath("pjeskarija"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    data::UserEdits edits(user.filePath("pjeskarija/descriptions.sqlite"));
    data::TextDatabase db;
    db.setUserEdits(&edits);
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
    auto model = db.allFigures();
    const int col = model->record().indexOf("preglednik");
    // The write fails and lastWriteError names the blocked path. The model keeps showing the
    // shipped text rather than the lost edit.
    QVERIFY(!model->setData(model->index(0, col), "lost?"));
    QVERIFY2(model->lastWriteError().contains("pjeskarija"), qPrintable(model->lastWriteError()));
    QCOMPARE(model->data(model->index(0, col)).toString(), QStringLiteral("engl preglednik 1111"));
}

QTEST_MAIN(TestFigureRecords)
#include "test_figurerecords.moc"
