// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: a practice session played through xantira-probe, its answers
// worked out from what the state lines show, and its progress found again by
// the next run. The probe keeps its progress in a temporary data directory.
#include "numerals/read_back.h"
#include "support/probe_client.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

QJsonObject Practice(const QJsonObject &state)
{
    return state.value(QStringLiteral("practice")).toObject();
}

QJsonObject Start(int seed, const QJsonArray &systems, int range, const char *direction)
{
    return {
        {"practice", QJsonObject{{"seed", seed}, {"systems", systems}, {"range", range}, {"direction", direction}}}};
}

// The value of the numeral a question shows, read in its system.
int ValueOf(const QJsonObject &practice)
{
    const auto read = numerals::ReadNumeral(practice.value("question").toString().toStdU16String(),
                                            practice.value("system").toString().toStdString());
    return read ? read->value : -1;
}

} // namespace

class TestProbePractice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void session();
    void sameSeedSameQuestions();
    void refusesWhatItCannotDo_data();
    void refusesWhatItCannotDo();

private:
    QTemporaryDir m_data;
};

void TestProbePractice::initTestCase()
{
    QVERIFY(m_data.isValid());
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
}

void TestProbePractice::session()
{
    // Reading: the first answer worked out from the numeral shown, the second wrong.
    QList<QJsonObject> states = RunProbe({Start(11, {"roman", "hebrew"}, 100, "read")});
    QVERIFY(!states.front().contains(QStringLiteral("practice")));
    const QJsonObject asked = Practice(states.at(1));
    QCOMPARE(asked.value("direction"), QStringLiteral("read"));
    QCOMPARE(asked.value("judged"), QJsonValue::Null);
    const int value = ValueOf(asked);
    QVERIFY(value >= 1 && value <= 100);

    states = RunProbe({Start(11, {"roman", "hebrew"}, 100, "read"),
                       {{"answer", QString::number(value)}},
                       {{"next", true}},
                       {{"answer", "0"}}});
    QCOMPARE(states.size(), 5);
    QCOMPARE(Practice(states.at(2)).value("judged"), QStringLiteral("right"));
    QCOMPARE(Practice(states.at(2)).value("expected"), value);
    const QJsonObject second = Practice(states.at(3));
    QCOMPARE(second.value("judged"), QJsonValue::Null);
    QVERIFY(!second.contains(QStringLiteral("expected")));
    QCOMPARE(Practice(states.at(4)).value("judged"), QStringLiteral("wrong"));
    QCOMPARE(Practice(states.at(4)).value("expected"), ValueOf(second));
    // The main window's state is there as before.
    QCOMPARE(states.at(4).value("tab"), 1);

    // Writing: a wrong answer shows the expected numeral, which the reader
    // reads as the number asked, and that numeral counts the next time.
    states = RunProbe({Start(4, {"dni"}, 1000, "write"), {{"answer", "?"}}});
    const QJsonObject write = Practice(states.at(2));
    QCOMPARE(write.value("direction"), QStringLiteral("write"));
    QCOMPARE(write.value("judged"), QStringLiteral("wrong"));
    const QString expected = write.value("expected").toString();
    const auto read = numerals::ReadNumeral(expected.toStdU16String(), "dni");
    QVERIFY(read);
    QCOMPARE(read->value, write.value("question").toInt());

    // The next run finds every answer of the runs before.
    const QByteArray progress = [] {
        QFile file(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/xantira/progress.json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    int right = 0;
    int wrong = 0;
    for (const QJsonValue &pair : QJsonDocument::fromJson(progress).object().value("pairs").toArray()) {
        right += pair.toObject().value("right").toInt();
        wrong += pair.toObject().value("wrong").toInt();
    }
    QCOMPARE(right, 1);
    QCOMPARE(wrong, 2);
}

void TestProbePractice::sameSeedSameQuestions()
{
    const QJsonArray systems{"egyptian", "kanji", "morse", "klingon"};
    const auto questions = [&](int seed) {
        QTemporaryDir fresh;
        qputenv("XDG_DATA_HOME", fresh.path().toLocal8Bit());
        QList<QJsonObject> actions{Start(seed, systems, 10000, "both")};
        for (int i = 0; i < 5; ++i)
            actions << QJsonObject{{"answer", "1"}} << QJsonObject{{"next", true}};
        QList<QJsonValue> asked;
        for (const QJsonObject &state : RunProbe(actions))
            asked.append(Practice(state).value("question"));
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
        return asked;
    };
    const QList<QJsonValue> first = questions(77);
    QCOMPARE(first.size(), 12);
    QCOMPARE(questions(77), first);
    QVERIFY(questions(78) != first);
}

void TestProbePractice::refusesWhatItCannotDo_data()
{
    QTest::addColumn<QByteArray>("actions");
    QTest::newRow("an answer with no practice open") << QByteArray(R"([{"answer": "1"}])");
    QTest::newRow("next with no practice open") << QByteArray(R"([{"next": true}])");
    QTest::newRow("an unknown system") << QByteArray(
        R"([{"practice": {"seed": 1, "systems": ["nowhere"], "range": 10, "direction": "read"}}])");
    QTest::newRow("no systems") << QByteArray(
        R"([{"practice": {"seed": 1, "systems": [], "range": 10, "direction": "read"}}])");
    QTest::newRow("a range beyond the numbers")
        << QByteArray(R"([{"practice": {"seed": 1, "systems": ["roman"], "range": 80000, "direction": "read"}}])");
    QTest::newRow("an unknown direction")
        << QByteArray(R"([{"practice": {"seed": 1, "systems": ["roman"], "range": 10, "direction": "up"}}])");
    QTest::newRow("two answers to one question")
        << QByteArray(R"([{"practice": {"seed": 1, "systems": ["roman"], "range": 10, "direction": "read"}},)"
                      R"( {"answer": "1"}, {"answer": "2"}])");
    QTest::newRow("next before the answer")
        << QByteArray(R"([{"practice": {"seed": 1, "systems": ["roman"], "range": 10, "direction": "read"}},)"
                      R"( {"next": true}])");
}

// The action that cannot be carried out gives an error line and changes nothing.
void TestProbePractice::refusesWhatItCannotDo()
{
    QFETCH(QByteArray, actions);
    QList<QJsonObject> parsed;
    for (const QJsonValue &action : QJsonDocument::fromJson(actions).array())
        parsed.append(action.toObject());
    const QList<QJsonObject> states = RunProbe(parsed);
    QCOMPARE(states.size(), parsed.size() + 1);
    QVERIFY2(states.back().contains(QStringLiteral("error")), QJsonDocument(states.back()).toJson().constData());
}

QTEST_GUILESS_MAIN(TestProbePractice)
#include "test_probe_practice.moc"
