// SPDX-License-Identifier: GPL-3.0-or-later
// The progress file: kept and read back, a file that is not our progress set
// aside without losing what comes after, a file replaced whole or not at all
// (a full disk too), two runs on one file keeping each other's answers, and a
// place that holds no regular file left alone. Every file lives in a
// temporary directory, never the user's.
#include "app/practice/practice_store.h"

#include "support/file_size_limit.h"
#include "support/non_regular_files.h"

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

// Many answers, so that the file is some kilobytes long.
practice::Progress Large()
{
    practice::Progress progress;
    for (int i = 0; i < 100; ++i)
        progress[{"system-" + std::to_string(i), Direction::Write}] = {2, i, 1};
    return progress;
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
    void aFullDiskKeepsTheOldFile_data();
    void aFullDiskKeepsTheOldFile();
    void twoRunsKeepEachOthersAnswers();
    void placesHoldingNoFileAreLeftAlone_data();
    void placesHoldingNoFileAreLeftAlone();
    void theLargestCountsAreKept();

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
    QTest::newRow("a count beyond the largest") << QByteArray(good).replace("\"right\": 5", "\"right\": 2147483648");
    QTest::newRow("a count not whole") << QByteArray(good).replace("\"right\": 5", "\"right\": 5.5");
    QTest::newRow("a count as text") << QByteArray(good).replace("\"right\": 5", "\"right\": \"5\"");
    QTest::newRow("a pair twice")
        << QByteArray(good).replace("\"hebrew\"", "\"roman\"").replace("\"write\"", "\"read\"");
    QTest::newRow("no system") << QByteArray(good).replace("\"hebrew\"", "\"\"");
    QTest::newRow("larger than any progress") << good + QByteArray(1024 * 1024, ' ');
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

// The disk fills at the first, the middle or the last bytes of the new file:
// the old file stays as it was, no temporary file is left, and the store says so.
void TestPracticeStore::aFullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<qint64>("room");
    const qint64 size = PracticeStore::ToJson(Large()).size();
    QTest::newRow("no room") << qint64(0);
    QTest::newRow("room for half") << size / 2;
    QTest::newRow("one byte short") << size - 1;
}

void TestPracticeStore::aFullDiskKeepsTheOldFile()
{
    QFETCH(qint64, room);
    PracticeStore store(m_path);
    QVERIFY(store.save(Sample()));
    const QByteArray old = Read(m_path);
    {
        const FileSizeLimit full(room);
        QVERIFY(!store.save(Large()));
    }
    QCOMPARE(Read(m_path), old);
    QCOMPARE(QFileInfo(m_path).dir().entryList(QDir::Files), QStringList{QStringLiteral("progress.json")});
    QVERIFY2(store.message().contains(u"progress.json"), qPrintable(store.message()));

    // Once there is room again the answers are written.
    QVERIFY(store.save(Large()));
    QVERIFY(store.message().isEmpty());
    QCOMPARE(PracticeStore(m_path).load(), Large());
}

void TestPracticeStore::twoRunsKeepEachOthersAnswers()
{
    PracticeStore first(m_path);
    PracticeStore second(m_path);
    practice::Progress mine = first.load();
    practice::Progress theirs = second.load();
    for (int i = 0; i < 5; ++i) {
        practice::RecordAnswer(mine, {"roman", Direction::Read}, true);
        QVERIFY(first.save(mine));
        mine = first.saved();
        practice::RecordAnswer(theirs, {"roman", Direction::Read}, false);
        practice::RecordAnswer(theirs, {"maya", Direction::Write}, true);
        QVERIFY(second.save(theirs));
        theirs = second.saved();
    }
    const practice::Progress expected{{{"roman", Direction::Read}, {1, 5, 5}}, {{"maya", Direction::Write}, {5, 5, 0}}};
    QCOMPARE(PracticeStore(m_path).load(), expected);
    QCOMPARE(theirs, expected);
    // The first learns the second's answers at its next save; the box is
    // that of the latest answer, its own.
    practice::RecordAnswer(mine, {"roman", Direction::Read}, true);
    QVERIFY(first.save(mine));
    QCOMPARE(first.saved().at({"maya", Direction::Write}), (practice::PairRecord{5, 5, 0}));
    QCOMPARE(first.saved().at({"roman", Direction::Read}), (practice::PairRecord{5, 6, 5}));
}

Q_DECLARE_METATYPE(SpecialPlace)

// Never read (a FIFO would hang, a device would never end) nor replaced.
void TestPracticeStore::placesHoldingNoFileAreLeftAlone_data()
{
    QTest::addColumn<SpecialPlace>("kind");
    QTest::newRow("a FIFO") << SpecialPlace::Fifo;
    QTest::newRow("a link to a device") << SpecialPlace::DeviceLink;
    QTest::newRow("a directory") << SpecialPlace::Directory;
}

void TestPracticeStore::placesHoldingNoFileAreLeftAlone()
{
    QFETCH(SpecialPlace, kind);
    const QDir folder = QFileInfo(m_path).dir();
    QDir().mkpath(folder.path());
    QVERIFY(MakeSpecialPlace(kind, m_path));
    const auto type = PlaceType(m_path);
    const auto listing = [&] { return folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System); };
    const QStringList before = listing();

    PracticeStore store(m_path);
    QVERIFY(store.load().empty());
    QVERIFY2(store.message().contains(u"progress.json"), qPrintable(store.message()));
    QVERIFY(!store.save(Sample()));
    QVERIFY(!store.message().isEmpty());
    QCOMPARE(PlaceType(m_path), type);
    QCOMPARE(listing(), before);
}

void TestPracticeStore::theLargestCountsAreKept()
{
    const practice::PairKey pair{"roman", Direction::Read};
    practice::Progress progress{{pair, {5, practice::kMostAnswers, 0}}};
    PracticeStore store(m_path);
    QVERIFY(store.save(progress));
    progress = PracticeStore(m_path).load();
    practice::RecordAnswer(progress, pair, true);
    QVERIFY(store.save(progress));
    QCOMPARE(PracticeStore(m_path).load(), progress);
    QCOMPARE(progress.at(pair).right, practice::kMostAnswers);
}

QTEST_GUILESS_MAIN(TestPracticeStore)
#include "test_practice_store.moc"
