// The viewer's editable figure rows under a real data widget mapper.
#include "dbfixture.h"
#include "textdatabase.h"

#include <QDataWidgetMapper>
#include <QPlainTextEdit>
#include <QSqlRecord>
#include <QTest>

class TestFigureRecords : public QObject
{
    Q_OBJECT
private slots:
    void mapperKeepsItsRecordAcrossAnEdit();
};

void TestFigureRecords::mapperKeepsItsRecordAcrossAnEdit()
{
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    data::TextDatabase db;
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
    auto *model = db.setSharedResult(db.allFigures());
    QPlainTextEdit text;
    QDataWidgetMapper mapper;
    mapper.setModel(model);
    mapper.setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    mapper.addMapping(&text, model->record().indexOf("preglednik"), "plainText");

    mapper.setCurrentIndex(2); // record 3, Fortuna maior
    QCOMPARE(text.toPlainText(), QStringLiteral("engl preglednik 2211"));
    text.setPlainText("My own words on Fortuna maior");
    QVERIFY(mapper.submit());
    QCOMPARE(mapper.currentIndex(), 2);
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

QTEST_MAIN(TestFigureRecords)
#include "test_figurerecords.moc"
