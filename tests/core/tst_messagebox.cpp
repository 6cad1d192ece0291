/*
 * Qt Test cases for MessageBox check its fixed size, frameless movable form and named child
 * widgets, then close it each of four ways inside a modal exec(). execAndClose queues the closing
 * action on a zero-delay timer, so it runs only after exec() has shown the dialog and started its
 * loop. A three-second guard timer rejects the dialog if the action fails to close it. A case
 * passes only when the prompt was visible as the action ran and the guard never fired.
 */
#include "messagebox.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Drives the real prompt: it shows title and message and every way out closes it.
class TestMessageBox : public QObject
{
    Q_OBJECT
private:
    // Runs exec() and lets close() act once the prompt is up.
    static bool execAndClose(MessageBox &box, const std::function<void()> &close)
    {
        bool wasVisible = false;
        // A zero delay defers this lambda until exec() processes events, so isVisible() reflects
        // the shown dialog.
        QTimer::singleShot(0, &box, [&] {
            wasVisible = box.isVisible();
            close();
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &box, &QDialog::reject);
        guard.start(3000);
        box.exec();
        // guard.isActive() is false only if the 3000 ms timeout already rejected the dialog,
        // meaning the close action did nothing.
        return wasVisible && guard.isActive();
    }

private slots:
    void formAndMessage()
    {
        MessageBox box;
        QCOMPARE(box.size(), QSize(261, 129));
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(box.property("CanMove").toBool(), true);
        box.setMessage("Prompt", "Serial port open failed!");
        QCOMPARE(box.findChild<QLabel *>("label_title")->text(), QString("Prompt"));
        auto *text = box.findChild<QLabel *>("text_lb");
        QCOMPARE(text->text(), QString("Serial port open failed!"));
        QVERIFY(text->wordWrap());
        QCOMPARE(text->geometry(), QRect(10, 20, 241, 41));
        auto *ok = box.findChild<QPushButton *>("ok");
        QCOMPARE(ok->text(), QString("OK"));
        QCOMPARE(ok->shortcut(), QKeySequence("Ctrl+S"));
        QVERIFY(!box.findChild<QPushButton *>("close_pbtn")->icon().isNull());
    }

    void longMessageDoesNotGrowThePrompt()
    {
        MessageBox box;
        // Inserting a space after every nine x gives word wrap break points: 400 chars become 44
        // spaced groups plus four x, 444 chars.
        box.setMessage("Prompt", QString(400, 'x').replace(QRegularExpression("(x{9})"), "\\1 "));
        box.show();
        // The form keeps its size although the wrapped text overflows the label's 241x41 area.
        QCOMPARE(box.size(), QSize(261, 129));
        QCOMPARE(box.findChild<QLabel *>("text_lb")->size(), QSize(241, 41));
    }

    void everyWayOutCloses_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("OK") << 0;
        QTest::newRow("Ctrl+S") << 1;
        QTest::newRow("close button") << 2;
        QTest::newRow("Escape") << 3;
    }
    void everyWayOutCloses()
    {
        QFETCH(int, way);
        MessageBox box;
        box.setMessage("Prompt", "");
        const bool closed = execAndClose(box, [&] {
            switch (way) {
            case 0:
                QTest::mouseClick(box.findChild<QPushButton *>("ok"), Qt::LeftButton);
                break;
            case 1:
                // Shortcuts reach only the active window.
                box.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&box));
                QTest::keyClick(&box, Qt::Key_S, Qt::ControlModifier);
                break;
            case 2:
                QTest::mouseClick(box.findChild<QPushButton *>("close_pbtn"), Qt::LeftButton);
                break;
            default:
                QTest::keyClick(&box, Qt::Key_Escape);
            }
        });
        QVERIFY(closed);
        QVERIFY(!box.isVisible());
    }

    void languageChangeRetranslatesTheForm()
    {
        MessageBox box;
        box.setMessage("Prompt", "text");
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&box, &change);
        // Retranslation resets the texts that setMessage applied, so the title and message labels
        // come back empty.
        QCOMPARE(box.windowTitle(), QString("Dialog"));
        QCOMPARE(box.findChild<QLabel *>("label_title")->text(), QString());
        QCOMPARE(box.findChild<QLabel *>("text_lb")->text(), QString());
    }
};

// Each row of everyWayOutCloses_data runs everyWayOutCloses once with its own way value.
QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
