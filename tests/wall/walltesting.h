#ifndef WALLTESTING_H
#define WALLTESTING_H

#include "communication.h"
#include "globalobject.h"
#include "portconfigdata.h"
#include "receivers.h"

#include <QByteArray>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The processor link of a test: spliceLink opened on the slave side of a pty
// pair (or, with tcp, connected to a server on 127.0.0.1), the links marked
// open, and every frame the link reports recorded as the log pane would get it.
class SpliceWire
{
public:
    explicit SpliceWire(bool tcp = false) : tcp(tcp)
    {
        selectedAddresses = QStringList{"11"};
        if (tcp) {
            tcpEnd.reset(new TcpReceiver);
            opened = spliceLink->connectToServer(QStringLiteral("127.0.0.1"), tcpEnd->port()) && tcpEnd->waitForPeer();
            networkMode = true;
        } else {
            ptyEnd.reset(new PtyReceiver);
            opened = ptyEnd->isValid() && spliceLink->openSerialPort(PORTCONFIGDATA{}, ptyEnd->path());
            networkMode = false;
        }
        portOpen = opened;
        QObject::connect(spliceLink, &Communication::sendComData, &context,
                         [this](const QString &text, bool written, bool) { reports << (written ? text : "-" + text); });
    }
    ~SpliceWire()
    {
        portOpen = false;
        networkMode = false;
        spliceLink->closeSerialPort();
        spliceLink->closeSocket();
        selectedAddresses = QStringList{"11"};
    }

    ArrivalLog &arrived() { return tcp ? static_cast<ArrivalLog &>(*tcpEnd) : static_cast<ArrivalLog &>(*ptyEnd); }

    // Frames given as spaced hex ("C6 FF 23 03 E8 BB"), as one run of bytes.
    static QByteArray bytesOf(const QStringList &frames)
    {
        QByteArray out;
        for (const QString &frame : frames)
            out += QByteArray::fromHex(frame.toLatin1());
        return out;
    }
    // The texts the link reported for the frames, as the frame builder writes them.
    static QStringList textsOf(const QStringList &frames)
    {
        QStringList out;
        for (const QString &frame : frames)
            out << QString(frame).remove(' ');
        return out;
    }

    // Waits for the frames, then a little longer, so that a frame too many shows.
    QByteArray received(const QStringList &frames)
    {
        const QByteArray expected = bytesOf(frames);
        if (!expected.isEmpty())
            arrived().waitForBytes(expected.size());
        QTest::qWait(30);
        return arrived().all();
    }
    void clear()
    {
        arrived().clear();
        reports.clear();
    }

    bool opened = false;
    QStringList reports;

private:
    bool tcp;
    std::unique_ptr<PtyReceiver> ptyEnd;
    std::unique_ptr<TcpReceiver> tcpEnd;
    QObject context;
};

// Compares what reached the wire and the log with the expected frames.
#define COMPARE_WIRE(wire, frames)                                                                                   \
    do {                                                                                                             \
        QCOMPARE((wire).received(frames).toHex(' ').toUpper(), SpliceWire::bytesOf(frames).toHex(' ').toUpper());    \
        QCOMPARE((wire).reports, SpliceWire::textsOf(frames));                                                       \
    } while (false)

// A config.ini of the test's own: appPath points at a fresh temporary directory.
class ConfigDir
{
public:
    ConfigDir() { appPath = dir.path(); }
    ~ConfigDir() { appPath.clear(); }
    QString iniPath() const { return dir.path() + "/config.ini"; }
    void write(const QString &group, const QVariantMap &values) const
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.beginGroup(group);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            ini.setValue(it.key(), it.value());
    }
    QVariant read(const QString &group, const QString &key) const
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        return ini.value(group + '/' + key);
    }
    QTemporaryDir dir;
};

#endif // WALLTESTING_H
