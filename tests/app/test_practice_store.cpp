// SPDX-License-Identifier: GPL-3.0-or-later
// The progress file: kept and read back, a file that is not our progress set
// aside without losing what comes after, and a file replaced whole or not at
// all. Every file lives in a temporary directory, never the user's.
#include "app/practice/practice_store.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

using practice::Direction;

namespace {

practice::Progress Sample()
{
    return {{{"roman", Direction::Read}, {3, 5, 1}}, {{"hebrew", Direction::Write}, {1, 0, 2}}};
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPracticeStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void savedAndRestored();
    void noFileIsAFreshStart();
    void setAside_data();
    void setAside();
    void replacedWholeOrNotAtAll();
    void unwritablePlaceIsReported();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestPracticeStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(QStringLiteral("deeper/progress.json"));
}

void TestPracticeStore::savedAndRestored()
{
    QVERIFY(PracticeStore(m_path).save(Sample()));
    PracticeStore store(m_path);
    QCOMPARE(store.load(), Sample());
    QVERIFY(store.message().isEmpty());
}

void TestPracticeStore::noFileIsAFreshStart()
{
    PracticeStore store(m_path);
    QVERIFY(store.load().empty());
    QVERIFY(store.message().isEmpty());
}

void TestPracticeStore::setAside_data()
{
    QTest::addColumn<QByteArray>("contents");
    const QByteArray good = PracticeStore::ToJson(Sample());
    QTest::newRow("not JSON") << QByteArray("{{{ no");
    QTest::newRow("half a file") << good.left(good.size() / 2);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another program's JSON") << QByteArray(R"({"windows": [1, 2]})");
    QTest::newRow("a later version") << QByteArray(good).replace("\"version\": 1", "\"version\": 2");
    QTest::newRow("a box out of range") << QByteArray(good).replace("\"box\": 3", "\"box\": 9");
    QTest::newRow("a count below zero") << QByteArray(good).replace("\"right\": 5", "\"right\": -5");
    QTest::newRow("an unknown direction") << QByteArray(good).replace("\"read\"", "\"sideways\"");
    QTest::newRow("pairs not a list") << QByteArray(
        R"({"format": "xantira-practice-progress", "version": 1, "pairs": 3})");
}

void TestPracticeStore::setAside()
{
    QFETCH(QByteArray, contents);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    Write(m_path, contents);

    PracticeStore store(m_path);
    QVERIFY(store.load().empty());
    QVERIFY(!QFile::exists(m_path));
    const QStringList aside = QFileInfo(m_path).dir().entryList({QStringLiteral("progress.json.broken-*")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(Read(QFileInfo(m_path).dir().filePath(aside.front())), contents);
    QVERIFY2(store.message().contains(aside.front()), qPrintable(store.message()));

    // The answers after it are kept.
    practice::Progress fresh;
    practice::RecordAnswer(fresh, {"dni", Direction::Write}, true);
    QVERIFY(store.save(fresh));
    QCOMPARE(PracticeStore(m_path).load(), fresh);
}

// The file is never written in place: one who has the old file open still
// reads it whole, and a write cut short leaves the old file as it was.
void TestPracticeStore::replacedWholeOrNotAtAll()
{
    PracticeStore store(m_path);
    QVERIFY(store.save(Sample()));
    const QByteArray old = Read(m_path);
    QFile held(m_path);
    QVERIFY(held.open(QIODevice::ReadOnly));

    practice::Progress next = Sample();
    practice::RecordAnswer(next, {"maya", Direction::Read}, false);
    QVERIFY(store.save(next));
    QCOMPARE(held.readAll(), old);
    QCOMPARE(PracticeStore(m_path).load(), next);

    {
        QSaveFile cut(m_path);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(PracticeStore::ToJson(Sample()).left(20));
        // Gone without a commit, as when the program is stopped mid-write.
    }
    QCOMPARE(PracticeStore(m_path).load(), next);
}

void TestPracticeStore::unwritablePlaceIsReported()
{
    const QString file = m_dir->filePath(QStringLiteral("a file"));
    Write(file, "x");
    PracticeStore store(file + QStringLiteral("/progress.json"));
    QVERIFY(!store.save(Sample()));
    QVERIFY(!store.message().isEmpty());
}

QTEST_GUILESS_MAIN(TestPracticeStore)
#include "test_practice_store.moc"
