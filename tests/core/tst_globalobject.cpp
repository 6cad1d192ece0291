#include "appinit.h"
#include "globalobject.h"
#include "sendsequence.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestGlobalObject : public QObject
{
    Q_OBJECT
private slots:
    void startSetsPathFontAndBlueSkin()
    {
        QVERIFY(appPath.isEmpty());
        AppInit init;
        init.start();
        QCOMPARE(appPath, QCoreApplication::applicationDirPath());
        QCOMPARE(QApplication::font().family(), QString("Microsoft YaHei"));
        QCOMPARE(QApplication::font().pointSize(), 9);
        QVERIFY(qApp->styleSheet().startsWith("QPalette{background:#E3EFFF;}"));
        QCOMPARE(qApp->palette().color(QPalette::Button), QColor("#E3EFFF"));
    }

    void skins_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("colour");
        QTest::newRow("blue") << blueSkinPath << "#E3EFFF";
        QTest::newRow("black") << blackSkinPath << "#E6E6E6";
    }
    void skins()
    {
        QFETCH(QString, path);
        QFETCH(QString, colour);
        GlobalObject::loadSkin(path);
        QCOMPARE(qApp->palette().color(QPalette::Button), QColor(colour));
        QFile sheet(path);
        QVERIFY(sheet.open(QFile::ReadOnly));
        QCOMPARE(qApp->styleSheet(), QString::fromLatin1(sheet.readAll()));
        for (const char *name : {"widget_title", "widget_main", "close_pbtn", "label_title", "subbtn", "addbtn"})
            QVERIFY2(qApp->styleSheet().contains(name), name);
    }

    void missingSkinChangesNothing()
    {
        GlobalObject::loadSkin(blackSkinPath);
        const QString sheet = qApp->styleSheet();
        GlobalObject::loadSkin(":/qss/staticfile/qss/none.css");
        QCOMPARE(qApp->styleSheet(), sheet);
        QCOMPARE(qApp->palette().color(QPalette::Button), QColor("#E6E6E6"));
    }

    void skinTextStopsAtNul()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/nul.css";
        QFile f(path);
        QVERIFY(f.open(QFile::WriteOnly));
        f.write(QByteArray("QPalette{background:#123456;}QLabel{}\0QPushButton{}", 51));
        f.close();
        GlobalObject::loadSkin(path);
        QCOMPARE(qApp->styleSheet(), QString("QPalette{background:#123456;}QLabel{}"));
        QCOMPARE(qApp->palette().color(QPalette::Button), QColor("#123456"));
    }

    void titleButtonIcons_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("hasIcon");
        QTest::newRow("min") << "min" << true;
        QTest::newRow("max") << "max" << true;
        QTest::newRow("normal") << "normal" << true;
        QTest::newRow("close") << "close" << true;
        QTest::newRow("Close") << "Close" << false;
        QTest::newRow("empty") << "" << false;
    }
    void titleButtonIcons()
    {
        QFETCH(QString, state);
        QFETCH(bool, hasIcon);
        QPushButton button;
        button.setIcon(QIcon(QPixmap(8, 8)));
        GlobalObject::setTitleButtonIcon(&button, state);
        QCOMPARE(!button.icon().isNull(), hasIcon);
    }

    void labelPicture()
    {
        QLabel label;
        label.resize(40, 30);
        GlobalObject::setLabelPicture(&label, defaultLogoPath);
        QVERIFY(label.hasScaledContents());
        QCOMPARE(label.pixmap(Qt::ReturnByValue).size(), QSize(40, 30));
        GlobalObject::setLabelPicture(&label, "/no/such/picture.png");
        QVERIFY(label.pixmap(Qt::ReturnByValue).isNull());
    }

    void compiledInResources()
    {
        QImage logo(defaultLogoPath);
        QVERIFY(!logo.isNull());
        QFile jpeg(defaultLogoPath);
        QVERIFY(jpeg.open(QFile::ReadOnly));
        QVERIFY(jpeg.read(3) == QByteArray("\xFF\xD8\xFF"));
        const char *images[] = {"ico_connect.png", "ico_disconnect.png", "ico_message.png", "ico_join.png",
                                "ico_matrix.png", "ico_admin.png", "ico_language.png", "ico_info.png",
                                "ico_play.png", "ico_address.png", "ico_skin.png", "ico_timer.png",
                                "ico_font.png", "ico_control.png", "rgb.png", "straw.png", "lock.png",
                                "unlock.png", "bg_enable.png", "bg_disable.png", "minus-blue.png",
                                "minus-blue1.png", "plus-blue.png", "plus-blue1.png", "sliderImage.png",
                                "downarrow.png", "title_16.png"};
        for (const char *name : images)
            QVERIFY2(!QImage(QStringLiteral(":/images/staticfile/images/") + name).isNull(), name);
        QCOMPARE(QImage(":/images/staticfile/images/straw.png").size(), QSize(24, 24));
        QCOMPARE(QImage(":/images/staticfile/images/unlock.png").size(), QSize(17, 16));
        QCOMPARE(QImage(":/images/staticfile/images/bg_enable.png").size(), QSize(260, 195));
    }

    void chineseCatalogues()
    {
        GlobalObject::setSimplifiedChinese();
        GlobalObject::setSimplifiedChinese();
        QCOMPARE(appLocale.language(), QLocale::Chinese);
        QCOMPARE(QCoreApplication::translate("MessageBox", "OK"), QString::fromUtf8("确定"));
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "Select All"), QString::fromUtf8("选择全部"));
        // Qt's own catalogue stands alone, without the module catalogues beside it.
        QVERIFY(QCoreApplication::translate("QFileDialog", "Open") != QString("Open"));

        GlobalObject::setTraditionalChinese();
        QCOMPARE(QCoreApplication::translate("MessageBox", "OK"), QString::fromUtf8("確定"));
        QCOMPARE(QCoreApplication::translate("TQ5500_Windows", "Tilemind").isEmpty(), false);

        // Removing each translator once undoes every installation of it.
        for (QTranslator *t : {&qtTranslator, &appTranslator, &widgetsTranslator})
            QCoreApplication::removeTranslator(t);
        QCOMPARE(QCoreApplication::translate("MessageBox", "OK"), QString("OK"));
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "Select All"), QString("Select All"));
    }

    void delayMs()
    {
        QElapsedTimer t;
        t.start();
        GlobalObject::delayMs(0);
        GlobalObject::delayMs(-5);
        QVERIFY(t.elapsed() < 200); // no wait at all; the bound only leaves room for a busy machine
        t.restart();
        GlobalObject::delayMs(30);
        QVERIFY(t.elapsed() >= 30);
    }

    // Events run throughout a wait (a timer due inside it fires), and the
    // wait still lasts until its own deadline.
    void waitRunsEventsUntilItsDeadline()
    {
        QList<qint64> firedAt;
        QElapsedTimer t;
        t.start();
        QTimer::singleShot(10, [&] { firedAt << t.elapsed(); });
        QTimer::singleShot(20, [&] { firedAt << t.elapsed(); });
        GlobalObject::delayMs(60);
        QCOMPARE(firedAt.size(), 2);
        QVERIFY(t.elapsed() >= 60);
    }

    // A wait begun inside another one (a send run by an event during a wait)
    // ends with it at close: abortWaits ends both, the inner one first, and
    // the waits begun afterwards run their whole time again.
    void abortEndsEveryNestedWait()
    {
        QStringList ended;
        QTimer::singleShot(20, [&] {
            GlobalObject::delayMs(60000);
            ended << "inner";
        });
        QTimer::singleShot(60, [] { GlobalObject::abortWaits(); });
        QElapsedTimer t;
        t.start();
        GlobalObject::delayMs(60000);
        ended << "outer";
        QCOMPARE(ended, (QStringList{"inner", "outer"}));
        QVERIFY(t.elapsed() < 30000); // far below either wait: both were cut
        t.restart();
        GlobalObject::delayMs(30);
        QVERIFY(t.elapsed() >= 30);
    }

    // A run of sends that began before the close goes no further.
    void sendSequenceEndsAtAbort()
    {
        const SendSequence before;
        QVERIFY(before.live());
        QVERIFY(before.wait(1));
        QTimer::singleShot(10, [] { GlobalObject::abortWaits(); });
        QVERIFY(!before.wait(60000));
        QVERIFY(!before.live());
        const SendSequence after;
        QVERIFY(after.live());
    }
};

QTEST_MAIN(TestGlobalObject)
#include "tst_globalobject.moc"
