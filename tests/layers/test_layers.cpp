// SPDX-License-Identifier: GPL-3.0-or-later
// The layers of the code: every folder of sources is one library, which links
// only the folders below it, and its files include only from the folders it
// links (its own included). The plain folders use no Qt at all.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

const QStringList kLayers = QStringLiteral(XANTIRA_LAYERS).split(u'|');
const QStringList kPlainLayers = QStringLiteral(XANTIRA_PLAIN_LAYERS).split(u'|');

// What each folder's library links, as CMake wrote it: folders, or the names
// of libraries that belong to no folder (Qt's).
QHash<QString, QStringList> LinkedByFolder()
{
    QFile file(QStringLiteral(XANTIRA_LAYER_LINKS));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", XANTIRA_LAYER_LINKS);
    QHash<QString, QStringList> linked;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            linked.insert(QString::fromUtf8(line.left(colon)),
                          QString::fromUtf8(line.mid(colon + 1)).split(u' ', Qt::SkipEmptyParts));
    }
    return linked;
}

// The folder and everything it links, directly or through the folders it links.
QSet<QString> Reachable(const QString &folder, const QHash<QString, QStringList> &linked)
{
    QSet<QString> reached{folder};
    QStringList pending{folder};
    while (!pending.isEmpty()) {
        for (const QString &next : linked.value(pending.takeLast())) {
            if (!reached.contains(next)) {
                reached.insert(next);
                pending.append(next);
            }
        }
    }
    return reached;
}

// The sources directly inside the folder, not in its subfolders (each a layer of its own).
QStringList SourcesOf(const QString &folder)
{
    const QDir dir(QStringLiteral(XANTIRA_SOURCE_DIR "/") + folder);
    QStringList sources;
    for (const QString &name : dir.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files))
        sources.append(folder + u'/' + name);
    return sources;
}

QString Read(const QString &path)
{
    QFile file(QStringLiteral(XANTIRA_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    void everySourceFolderIsALayer();
    void linksOnlyBelow_data();
    void linksOnlyBelow();
    void includesOnlyWhatItLinks_data();
    void includesOnlyWhatItLinks();
    void plainLayersUseNoQt_data();
    void plainLayersUseNoQt();
};

// A new folder of sources without a library of its own would escape both checks.
void TestLayers::everySourceFolderIsALayer()
{
    const QHash<QString, QStringList> linked = LinkedByFolder();
    for (const QString &top : {QStringLiteral("numerals"), QStringLiteral("practice"), QStringLiteral("pictures"),
                               QStringLiteral("rows"), QStringLiteral("resources"), QStringLiteral("app")}) {
        QDirIterator folders(QStringLiteral(XANTIRA_SOURCE_DIR "/") + top, QDir::Dirs | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        QStringList all{top};
        while (folders.hasNext())
            all.append(QDir(QStringLiteral(XANTIRA_SOURCE_DIR)).relativeFilePath(folders.next()));
        for (const QString &folder : all) {
            if (SourcesOf(folder).isEmpty())
                continue;
            QVERIFY2(kLayers.contains(folder), qPrintable(folder + QStringLiteral(" holds sources but is no layer")));
            QVERIFY2(linked.contains(folder), qPrintable(folder + QStringLiteral(" has no library of its own")));
        }
    }
}

void TestLayers::linksOnlyBelow_data()
{
    QTest::addColumn<QString>("folder");
    for (const QString &folder : kLayers)
        QTest::newRow(qPrintable(folder)) << folder;
}

void TestLayers::linksOnlyBelow()
{
    QFETCH(QString, folder);
    const QStringList linked = LinkedByFolder().value(folder);
    for (const QString &other : linked) {
        if (!kLayers.contains(other))
            continue; // Qt or the system
        QVERIFY2(kLayers.indexOf(other) < kLayers.indexOf(folder),
                 qPrintable(folder + QStringLiteral(" links ") + other + QStringLiteral(", which is not below it")));
    }
}

void TestLayers::includesOnlyWhatItLinks_data()
{
    linksOnlyBelow_data();
}

void TestLayers::includesOnlyWhatItLinks()
{
    QFETCH(QString, folder);
    const QSet<QString> allowed = Reachable(folder, LinkedByFolder());
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([^"]+)/[^/"]+")"),
                                            QRegularExpression::MultilineOption);
    for (const QString &source : SourcesOf(folder)) {
        for (const QRegularExpressionMatch &match : include.globalMatch(Read(source))) {
            const QString from = match.captured(1);
            QVERIFY2(allowed.contains(from), qPrintable(source + QStringLiteral(" includes from ") + from
                                                        + QStringLiteral(", a folder its library does not link")));
        }
    }
}

void TestLayers::plainLayersUseNoQt_data()
{
    QTest::addColumn<QString>("folder");
    for (const QString &folder : kPlainLayers)
        QTest::newRow(qPrintable(folder)) << folder;
}

void TestLayers::plainLayersUseNoQt()
{
    QFETCH(QString, folder);
    for (const QString &reached : Reachable(folder, LinkedByFolder()))
        QVERIFY2(!reached.startsWith(u"Qt"), qPrintable(folder + QStringLiteral(" reaches ") + reached));
    static const QRegularExpression qtInclude(QStringLiteral(R"(^\s*#\s*include\s*<Q)"),
                                              QRegularExpression::MultilineOption);
    for (const QString &source : SourcesOf(folder))
        QVERIFY2(!qtInclude.match(Read(source)).hasMatch(), qPrintable(source + QStringLiteral(" includes Qt")));
}

QTEST_GUILESS_MAIN(TestLayers)
#include "test_layers.moc"
