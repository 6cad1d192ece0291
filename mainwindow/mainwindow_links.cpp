/*
 * Opens, closes and watches the links to the wall processor and its two matrices, and keeps the
 * window's controls in step with them. openSerial reads the link settings fresh from the port
 * window each time. In network mode it connects only the splice link; in serial mode it opens the
 * splice port first, then each enabled matrix port that differs from it. Any failure closes what
 * may be open and prompts. applyLinkState is the single place that sets portOpen, the buttons and
 * the status text, and closeSerial and onLinkLost both end there.
 */
#include "tq5500_windows.h"

#include "communication.h"
#include "globalobject.h"
#include "languagewords.h"
#include "messagebox.h"
#include "picturecontrolwindows.h"
#include "portsettingwindows.h"
#include "ui_tq5500_windows.h"

#include <QDebug>

// For example, "com3" is shown as "COM3".
static QString portForMessage(const QString &port)
{
    // A device path is shown as it stands: upper-casing it would name another file.
    return port.contains(QLatin1Char('/')) ? port : port.toUpper();
}

void TQ5500_Windows::openSerial()
{
    // Stored in a member so that routingState later compares the same port names that were opened
    // here.
    portConfig = portSetWindow->linkSettings();
    const auto prompt = [this](const QString &message) {
        MessageBox box;
        box.setMessage(tr("Prompt"), message);
        box.exec();
    };
    const QString missingPort = tr("Please confirm whether %1 exists or has been occupied!");

    // A true conMethod means a network link: only the splice link connects, and the matrix flags
    // are left as they are.
    if (portConfig.conMethod) {
        if (!spliceLink->connectToServer(portConfig.addr, portConfig.port)) {
            prompt(tr("Please confirm that the IP address or port is correct!"));
            return;
        }
        applyLinkState(true);
        networkMode = true;
        return;
    }

    // The matrix links are closed too, so a failed open leaves no port held from an earlier
    // attempt.
    if (!spliceLink->openSerialPort(portConfig, portConfig.lPort)) {
        videoMatrixLink->closeSerialPort();
        rgbMatrixLink->closeSerialPort();
        prompt(missingPort.arg(portForMessage(portConfig.lPort)));
        return;
    }
    // Both matrices on one port other than the processor's are refused: with vPort and dPort both
    // "COM4" and lPort "COM3" the open is undone, but all three on "COM3" is allowed.
    if (portConfig.vLink && portConfig.dLink && portConfig.vPort == portConfig.dPort
        && portConfig.vPort != portConfig.lPort) {
        spliceLink->closeSerialPort();
        prompt(tr("Please check whether the serial number is in conflict!"));
        return;
    }
    if (portConfig.vLink) {
        videoMatrixEnabled = true;
        // A matrix on the processor's port opens nothing of its own; its enabled flag alone lets
        // routing send its commands through the splice link.
        if (portConfig.vPort != portConfig.lPort && !videoMatrixLink->openSerialPort(portConfig, portConfig.vPort)) {
            videoMatrixEnabled = false;
            spliceLink->closeSerialPort();
            rgbMatrixLink->closeSerialPort();
            prompt(missingPort.arg(portForMessage(portConfig.vPort)));
            return;
        }
    }
    if (portConfig.dLink) {
        rgbMatrixEnabled = true;
        if (portConfig.dPort != portConfig.lPort && !rgbMatrixLink->openSerialPort(portConfig, portConfig.dPort)) {
            // The video flag is cleared and its port closed as well, so a failed RGB open leaves
            // every link closed.
            videoMatrixEnabled = false;
            rgbMatrixEnabled = false;
            spliceLink->closeSerialPort();
            videoMatrixLink->closeSerialPort();
            prompt(missingPort.arg(portForMessage(portConfig.dPort)));
            return;
        }
    }
    // This is reached only after every requested port has opened.
    applyLinkState(true);
}

void TQ5500_Windows::closeSerial()
{
    if (networkMode) {
        spliceLink->closeSocket();
        networkMode = false;
    } else {
        // All three links are closed whichever of them were opened, so nothing depends on
        // remembering which ones were.
        for (Communication *link : {spliceLink, videoMatrixLink, rgbMatrixLink})
            link->closeSerialPort();
        videoMatrixEnabled = false;
        rgbMatrixEnabled = false;
    }
    applyLinkState(false);
}

void TQ5500_Windows::applyLinkState(bool opened)
{
    imageAdjustWindow->setResetEnabled(opened);
    for (QWidget *control : std::initializer_list<QWidget *>{ui->beginmatrix_btn, ui->beginplan_btn,
                             ui->port_close_btn, ui->on_btn,
                             ui->off_btn})
        control->setEnabled(opened);
    ui->port_open_btn->setEnabled(!opened);
    portOpen = opened;
    // If the language index has no word table, the previous status text is kept.
    if (const LanguageWords *words = wordsOf(languageIndex))
        portStatusText = QString::fromUtf8(opened ? words->opened : words->closed);
    showPortStatus();
}

void TQ5500_Windows::updateComShow()
{
    // While a link is open, the status shown by applyLinkState is left untouched.
    if (portOpen)
        return;
    showPortStatus();
}

void TQ5500_Windows::onLinkLost(const QString &reason)
{
    // Several links can fail together (one adapter for all): close once, prompt once.
    if (!portOpen)
        return;
    qDebug() << "link lost:" << reason;
    // closeSerial clears portOpen through applyLinkState, so any further loss reports return at
    // the check above.
    closeSerial();
    MessageBox box;
    box.setMessage(tr("Prompt"), tr("The connection to the device was lost!"));
    box.exec();
}

