/*
 * Declares a fixture that opens TQ5500_Windows over a config.ini in a QTemporaryDir, pointing the
 * global appPath there when it is constructed. Tests write PortConfig settings first and then call
 * open(). After that they find widgets by object name, click buttons, read the log pane and select
 * table cells. reset(), which the destructor also runs, closes the window's serial connection when
 * the port is open and closes all three global links. It then restores the global flags and the
 * selection so the next test starts from the same state.
 */
#ifndef MAINWINDOWFIXTURE_H
#define MAINWINDOWFIXTURE_H

#include "communication.h"
#include "globalobject.h"
#include "tq5500_windows.h"

#include <QAbstractButton>
#include <QItemSelectionModel>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

// A main window over a config.ini of the test's own, in a temporary directory.
class MainWindowFixture
{
public:
    // appPath is set before any window exists, so windows opened later see this directory.
    MainWindowFixture() { appPath = dir.path(); }
    ~MainWindowFixture() { reset(); }

    QString iniPath() const { return dir.path() + "/config.ini"; }

    // Connection settings as the port window stores them.
    void writeTcpSettings(quint16 port, const QString &host = "127.0.0.1")
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.beginGroup("PortConfig");
        // ConMethod is 1 for TCP here and 0 for serial below; the port is stored as a string.
        ini.setValue("ConMethod", 1);
        ini.setValue("Addr", host);
        ini.setValue("Port", QString::number(port));
        ini.endGroup();
    }
    // Serial settings: the three ports are indexes into the stored port list.
    void writeSerialSettings(const QStringList &ports, int lPort, int vPort = 0, int dPort = 0, bool vLink = false,
                             bool dLink = false)
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.beginGroup("PortConfig");
        ini.setValue("ConMethod", 0);
        // LPort, VPort and DPort are indexes into ComList; VLink and DLink are stored as 1 or 0.
        ini.setValue("LPort", lPort);
        ini.setValue("VPort", vPort);
        ini.setValue("DPort", dPort);
        ini.setValue("VLink", vLink ? 1 : 0);
        ini.setValue("DLink", dLink ? 1 : 0);
        ini.beginWriteArray("ComList");
        // Writes a QSettings array in which entry i holds its port under the key Com.
        for (int i = 0; i < ports.size(); ++i) {
            ini.setArrayIndex(i);
            ini.setValue("Com", ports.at(i));
        }
        ini.endArray();
        ini.endGroup();
    }

    TQ5500_Windows *open()
    {
        // Any earlier window is destroyed before the new one is built.
        window.reset(new TQ5500_Windows);
        window->show();
        return window.get();
    }

    template <typename T = QWidget> T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        // A missing child only produces a warning, and the function returns nullptr.
        if (!found)
            qWarning("no child %s", name);
        return found;
    }
    void click(const char *name) const { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    QStringList logLines() const
    {
        const QString text = child<QTextEdit>("com_textedit")->toPlainText();
        // An empty pane gives an empty list rather than one empty line.
        return text.isEmpty() ? QStringList() : text.split('\n');
    }
    // Selects the rectangle of cells from (top, left) to (bottom, right), 0-based.
    void selectCells(int top, int left, int bottom, int right) const
    {
        auto *table = child<QTableWidget>("cent_tablewidget");
        // Clearing first makes the new rectangle replace any earlier selection instead of adding
        // to it.
        table->clearSelection();
        table->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
    }

    void reset()
    {
        // closeSerial is called only while a window exists and the port is open.
        if (window && portOpen)
            window->closeSerial();
        for (Communication *link : {spliceLink, videoMatrixLink, rgbMatrixLink}) {
            link->closeSerialPort();
            link->closeSocket();
        }
        portOpen = false;
        networkMode = false;
        videoMatrixEnabled = false;
        rgbMatrixEnabled = false;
        selectedAddresses = QStringList{"11"};
        // The window is destroyed last, after its links are closed.
        window.reset();
    }

    QTemporaryDir dir;
    std::unique_ptr<TQ5500_Windows> window;
};

#endif // MAINWINDOWFIXTURE_H
