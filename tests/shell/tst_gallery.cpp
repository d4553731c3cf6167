// The gallery starts offscreen, prints no warning and renders every page and
// the windows its pages open.
#include <QtCore/qdir.h>
#include <QtCore/qprocess.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qimage.h>
#include <QtTest/qtest.h>

class tst_Gallery : public QObject
{
    Q_OBJECT
private slots:
    void rendersEveryPage()
    {
        QTemporaryDir dir;
        QProcess gallery;
        gallery.setProcessChannelMode(QProcess::MergedChannels);
        gallery.start(qEnvironmentVariable("GALLERY"), {"--strict", "--out", dir.filePath("g.png")});
        QVERIFY(gallery.waitForFinished(120000));
        const QByteArray output = gallery.readAll();
        QVERIFY2(gallery.exitCode() == 0, output.constData());
        // A picture for every page the gallery says it wrote, and no fewer than
        // the pages it has had.
        const QStringList pages = QDir(dir.path()).entryList({"g-*.png"});
        QCOMPARE(pages.size(), int(output.count("gallery: wrote ")));
        QVERIFY(pages.size() >= 8);
        for (const QString &page : pages)
            QVERIFY2(!QImage(dir.filePath(page)).isNull(), qPrintable(page));
        // The application page's window, shown at once, in a picture of its
        // own: not the gallery's window grabbed again.
        QVERIFY(pages.contains("g-application-window.png"));
        const QImage window(dir.filePath("g-application-window.png"));
        QVERIFY(window.size() != QImage(dir.filePath("g-application.png")).size());
    }
};

QTEST_GUILESS_MAIN(tst_Gallery)
#include "tst_gallery.moc"
