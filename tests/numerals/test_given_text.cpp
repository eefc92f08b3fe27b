// SPDX-License-Identifier: GPL-3.0-or-later
// A text someone gave as a message repeats it: each character escaped
// exactly where Qt's categories say it acts, the spaces at the ends trimmed
// as Qt trims them, and a long text cut after whole characters.
#include "numerals/given_text.h"

#include <QChar>
#include <QString>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

std::u16string_view Units(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

bool Acts(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

class TestGivenText : public QObject
{
    Q_OBJECT

private slots:
    void everyCharacterAsQtSeesIt();
    void shown_data();
    void shown();
};

// Every code point outside the surrogates: escaped alone when it acts, kept
// when it does not; trimmed away when Qt takes it for a space.
void TestGivenText::everyCharacterAsQtSeesIt()
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c == 0xD800)
            c = 0xE000;
        // Built unit by unit: Qt's conversions would take U+FEFF for a byte order mark.
        QString text(QChar(QChar::requiresSurrogates(c) ? QChar::highSurrogate(c) : char16_t(c)));
        if (QChar::requiresSurrogates(c))
            text.append(QChar(QChar::lowSurrogate(c)));
        const QString escaped = QString::fromStdString(numerals::EscapedText(Units(text)));
        if (Acts(c) == (escaped == text))
            QFAIL(qPrintable(u"U+%1 shown as %2"_s.arg(uint(c), 4, 16, QChar(u'0')).arg(escaped)));
        if (numerals::TrimmedText(Units(text)).empty() != QChar::isSpace(c))
            QFAIL(qPrintable(u"U+%1 trimmed wrongly"_s.arg(uint(c), 4, 16, QChar(u'0'))));
    }
}

void TestGivenText::shown_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");
    QTest::newRow("escapes of each width") << u"a\x1b\u202e\U000E0041b"_s << u"a\\x1b\\u202e\\U000e0041b"_s;
    QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) + u"x"_s << u"\uFFFDx"_s;
    QTest::newRow("forty kept") << QString(40, u'7') << QString(40, u'7');
    QTest::newRow("cut after whole characters")
        << QString(41, u'7').replace(0, 1, u"\U0001D360"_s) << u"\U0001D360"_s + QString(39, u'7') + u'…';
    QTest::newRow("escapes count as one") << u"\x1b"_s.repeated(41) << u"\\x1b"_s.repeated(40) + u'…';
}

void TestGivenText::shown()
{
    QFETCH(QString, given);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(numerals::ShownText(Units(given))), shown);
}

QTEST_APPLESS_MAIN(TestGivenText)
#include "test_given_text.moc"
