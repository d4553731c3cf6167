// Summarises what qmlcachegen compiled to native code, per document and in
// total, from the per-document statistics files listed in an .aotstatslist.
//
//   zorvan_aotstats <module>.aotstatslist
#include <QtCore/qcoreapplication.h>
#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qjsonarray.h>
#include <QtCore/qjsondocument.h>
#include <QtCore/qjsonobject.h>

#include <cstdio>

// Reads the list file named by the single argument, opens each statistics file it lists and walks
// the JSON from modules to documents to entries. Each document gets a summary line followed by its
// failures, and its counts feed the two running totals printed last. Entries that did not compile
// leave the exit code at 0, while wrong usage or an unreadable file gives 2.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorvan_aotstats LIST.aotstatslist\n");
        return 2;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "zorvan_aotstats: cannot read %s\n", argv[1]);
        return 2;
    }
    int nativeTotal = 0;
    int allTotal = 0;
    const QList<QByteArray> files = list.readAll().split('\n');
    for (const QByteArray &path : files) {
        // A trailing newline makes split() return an empty last element, which is skipped here.
        if (path.trimmed().isEmpty())
            continue;
        QFile file(QString::fromLocal8Bit(path.trimmed()));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "zorvan_aotstats: cannot read %s\n", path.constData());
            // Stops before the total is printed, though documents from earlier files have already
            // been reported.
            return 2;
        }
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        for (const QJsonValue module : root.value(QLatin1String("modules")).toArray()) {
            for (const QJsonValue document : module.toObject().value(QLatin1String("moduleFiles")).toArray()) {
                const QJsonObject doc = document.toObject();
                const QJsonArray entries = doc.value(QLatin1String("entries")).toArray();
                int native = 0;
                // Held back until the document's summary line is out, because the native count is
                // known only after the loop.
                QStringList failures;
                for (const QJsonValue value : entries) {
                    const QJsonObject entry = value.toObject();
                    if (entry.value(QLatin1String("codegenResult")).toInt() == 0) {
                        ++native;
                        continue;
                    }
                    failures << QStringLiteral("    %1:%2 %3: %4")
                                    .arg(entry.value(QLatin1String("line")).toInt())
                                    .arg(entry.value(QLatin1String("column")).toInt())
                                    .arg(entry.value(QLatin1String("functionName")).toString(),
                                         entry.value(QLatin1String("message")).toString());
                }
                const QString name = QFileInfo(doc.value(QLatin1String("filePath")).toString()).fileName();
                // With 10 entries of which 3 have a nonzero result, this reports 7 of 10 and three
                // indented lines follow. The cast is needed because size() is wider than the int
                // that %d expects.
                std::printf("%-26s %4d of %4d native\n", qPrintable(name), native, int(entries.size()));
                for (const QString &failure : failures)
                    std::printf("%s\n", qPrintable(failure));
                nativeTotal += native;
                allTotal += int(entries.size());
            }
        }
    }
    std::printf("native: %d of %d\n", nativeTotal, allTotal);
    return 0;
}
