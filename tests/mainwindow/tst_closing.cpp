#include "mainwindowfixture.h"
#include "receivers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QThread>
#include <QtTest>

// Once the main window closes, nothing more reaches the device: not the rest
// of a run of sends, not a tour step already queued. The processor is a
// QTcpServer on 127.0.0.1.
class TestClosing : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TcpReceiver> tcp;
    std::unique_ptr<MainWindowFixture> f;

    void openOverTcp()
    {
        f->writeTcpSettings(tcp->port());
        f->open();
        f->click("port_open_btn");
        QVERIFY(portOpen && networkMode);
        QVERIFY(tcp->waitForPeer());
    }
    // Whatever a dropped send would have written has long arrived by then.
    QByteArray receivedAfterSettling()
    {
        QTest::qWait(400);
        return tcp->all();
    }

private slots:
    void init()
    {
        tcp.reset(new TcpReceiver);
        f.reset(new MainWindowFixture);
    }
    void cleanup()
    {
        f.reset();
        tcp.reset();
    }

    // Matrix first, then a one-second response wait, then the wall: the console
    // closes during the wait, and the wall frame never goes out.
    void closeDuringALinkedResponseWait()
    {
        {
            QSettings ini(f->iniPath(), QSettings::IniFormat);
            ini.beginGroup("MatrixConfig");
            ini.setValue("ResponseTime", 1000);
            ini.setValue("IntervalTime", 0);
            ini.setValue("priority", 1);
            ini.endGroup();
        }
        openOverTcp();
        f->child<QComboBox>("signal_type_cb")->setCurrentIndex(2); // DVI
        f->child<QCheckBox>("link_cb")->setChecked(true);
        QVERIFY(tcp->all().isEmpty());
        QTimer::singleShot(300, f->window.get(), &QWidget::close);
        f->click("run_btn");
        const QByteArray matrixPart = receivedAfterSettling();
        QVERIFY(!matrixPart.isEmpty());
        QVERIFY2(!matrixPart.contains(QByteArray::fromHex("C6")), matrixPart.toHex().constData());
    }

    // Runs of several sends from one button: the first frame goes, the close
    // comes during its 200 ms wait, and the rest stays unsent.
    void closeDuringARunOfSends_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("fan in manual mode") << "fan_apply";
        QTest::newRow("address set") << "setadder_btn1";
    }
    void closeDuringARunOfSends()
    {
        QFETCH(QString, button);
        openOverTcp();
        f->child<QRadioButton>("fan_manual")->setChecked(true);
        f->child<QLineEdit>("num_le1")->setText("12");
        f->child<QLineEdit>("x_le1")->setText("3");
        f->child<QLineEdit>("y_le1")->setText("4");
        QTimer::singleShot(100, f->window.get(), &QWidget::close);
        f->click(button.toLatin1().constData());
        QCOMPARE(receivedAfterSettling().size(), 6);
    }

    // The worker's step is queued while the GUI thread is busy; Close runs
    // before the queue does, and the step is dropped.
    void queuedSceneStepAfterCloseIsDropped()
    {
        openOverTcp();
        f->child<QSpinBox>("scene_sec")->setValue(1);
        f->click("beginplan_btn");
        QThread::msleep(1500); // the first step (after one second) waits in the queue
        f->window->close();
        QVERIFY(receivedAfterSettling().isEmpty());
    }

    // A step of a stopped tour that was already queued is not sent by the
    // tour started after it.
    void queuedStepOfAStoppedTourIsDropped()
    {
        openOverTcp();
        f->child<QSpinBox>("scene_sec")->setValue(1);
        f->click("beginplan_btn");
        QThread::msleep(1500);
        f->click("stopplan_btn");
        f->child<QSpinBox>("scene_sec")->setValue(30);
        f->click("beginplan_btn");
        QVERIFY(receivedAfterSettling().isEmpty());
        f->click("stopplan_btn");
    }
};

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
