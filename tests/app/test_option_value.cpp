// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of "--name value" and "--name=value" that --lang, the
// command line's own options and --export's all go through: which argument
// is the option, where its value is, and which argument comes next; and of
// an option whose value is optional.
#include "app/language/option_value.h"

#include <QTest>

#include <string>
#include <vector>

class TestOptionValue : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void attached_data();
    void attached();
};

void TestOptionValue::read_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name; the option is the first
    QTest::addColumn<bool>("given");
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("next"); // the index the caller goes on from

    QTest::newRow("value next") << QStringList{"--rows", "all", "--pdf"} << true << true << "all" << 2;
    QTest::newRow("value after =") << QStringList{"--rows=all", "--pdf"} << true << true << "all" << 1;
    QTest::newRow("empty after =") << QStringList{"--rows="} << true << true << "" << 1;
    QTest::newRow("value like an option") << QStringList{"--rows", "--pdf"} << true << true << "--pdf" << 2;
    QTest::newRow("last, without a value") << QStringList{"--rows"} << true << false << "" << 1;
    QTest::newRow("longer name") << QStringList{"--rowsx", "all"} << false << false << "" << 1;
    QTest::newRow("longer name with =") << QStringList{"--rowsx=all"} << false << false << "" << 1;
    QTest::newRow("shorter name") << QStringList{"--row", "all"} << false << false << "" << 1;
}

void TestOptionValue::read()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, given);
    QFETCH(bool, hasValue);
    QFETCH(QString, value);
    QFETCH(int, next);

    std::vector<std::string> texts{"xantira"};
    for (const QString &argument : arguments)
        texts.push_back(argument.toStdString());
    std::vector<char *> argv;
    for (std::string &text : texts)
        argv.push_back(text.data());
    int i = 1;
    const app::OptionValue taken = app::TakeOptionValue("--rows", int(argv.size()), argv.data(), i);
    QCOMPARE(taken.given, given);
    QCOMPARE(taken.value.has_value(), hasValue);
    if (hasValue)
        QCOMPARE(QString::fromStdString(std::string(*taken.value)), value);
    QCOMPARE(i, next);
}

// An option whose value is optional takes it only after "=", never from the next argument.
void TestOptionValue::attached_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("given");
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<QString>("value");

    QTest::newRow("alone") << "--shuffle" << true << false << "";
    QTest::newRow("value after =") << "--shuffle=7" << true << true << "7";
    QTest::newRow("empty after =") << "--shuffle=" << true << true << "";
    QTest::newRow("longer name") << "--shuffled" << false << false << "";
    QTest::newRow("shorter name") << "--shuffl" << false << false << "";
}

void TestOptionValue::attached()
{
    QFETCH(QString, argument);
    QFETCH(bool, given);
    QFETCH(bool, hasValue);
    QFETCH(QString, value);

    const std::string text = argument.toStdString();
    const app::OptionValue taken = app::TakeAttachedValue("--shuffle", text);
    QCOMPARE(taken.given, given);
    QCOMPARE(taken.value.has_value(), hasValue);
    if (hasValue)
        QCOMPARE(QString::fromStdString(std::string(*taken.value)), value);
}

QTEST_APPLESS_MAIN(TestOptionValue)
#include "test_option_value.moc"
