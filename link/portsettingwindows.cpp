#include "portsettingwindows.h"

#include "configfile.h"
#include "portscan.h"
#include "ui_portsettingwindows.h"
#include "windowpattern.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFileInfo>
#include <QListView>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSerialPortInfo>

#include <algorithm>

namespace {
const QString groupName = QStringLiteral("PortConfig");

// Four numbers from 0 to 255 joined by dots.
const QString addressPattern = QStringLiteral(
    "(?=(\\b|\\D))(((\\d{1,2})|(1\\d{1,2})|(2[0-4]\\d)|(25[0-5]))\\.){3}((\\d{1,2})|(1\\d{1,2})|(2[0-4]\\d)|(25[0-5]))"
    "(?=(\\b|\\D))");
// 0 to 59999 without leading zeros, and the 6xxxx numbers whose digits stay within 65535's.
const QString portPattern = QStringLiteral("([0-9]|[1-9]\\d{1,3}|[1-5]\\d{4}|6[0-5]{2}[0-3][0-5])");

int flag(bool on)
{
    return on ? 1 : 0;
}

// A stored check state: 0 and 1 apply, anything else leaves the box alone.
void applyCheckState(QAbstractButton *box, int value)
{
    if (value == 0 || value == 1)
        box->setChecked(value == 1);
}

// Whether the device a port box names is there now, listed by the scan or not.
bool deviceExists(const QString &portName)
{
    if (portName.isEmpty())
        return false;
    // A name without a directory is one under /dev, as the serial port opens it;
    // a link is followed, so a link whose adapter is unplugged counts as gone.
    return QFileInfo::exists(portName.contains(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName);
}
} // namespace

QStringList sortedPortNames(QStringList names)
{
    // QString's operator< compares UTF-16 code units, without locale or case folding.
    std::sort(names.begin(), names.end());
    return names;
}

QStringList systemPortNames()
{
    QStringList names;
    // Linux names its ports by device path; that is what opens them.
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names.append(info.systemLocation());
    return names;
}

QStringList firstStartPortNames(const QStringList &systemPorts)
{
    // Without any port found, the boxes still offer the names a USB adapter
    // and the first built-in port get, so the operator has something to pick.
    if (systemPorts.isEmpty())
        return {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyS0")};
    return sortedPortNames(systemPorts);
}

PortSettingWindows::PortSettingWindows(QWidget *parent) : QWidget(parent), ui(new Ui::PortSettingWindows)
{
    ui->setupUi(this);

    // Until the settings hold a list of their own, the ports this machine has.
    portNames = firstStartPortNames(collectPortScan());
    fillPortBoxes();
    // A view of its own lets the skins style the drop-down items.
    for (QComboBox *box : portBoxes())
        box->setView(new QListView(box));
    setUpToolWindow(this, ui->close_pbtn);

    connect(ui->pt_ok_btn, &QPushButton::clicked, this, &PortSettingWindows::sendSignal);
    connect(ui->seri_rbtn, &QRadioButton::clicked, this, &PortSettingWindows::conn_type_choice);
    connect(ui->wire_rbtn, &QRadioButton::clicked, this, &PortSettingWindows::conn_type_choice);
    connect(ui->refresh_btn, &QPushButton::clicked, this, &PortSettingWindows::updataComList);
    connect(ui->vlink_cb, &QCheckBox::stateChanged, this, &PortSettingWindows::CheckStatus);
    connect(ui->dlink_cb, &QCheckBox::stateChanged, this, &PortSettingWindows::CheckStatus);

    ui->addrip_lb->setValidator(new QRegularExpressionValidator(QRegularExpression(addressPattern), this));
    ui->port_lb->setValidator(new QRegularExpressionValidator(QRegularExpression(portPattern), this));

    readSettings();
}

PortSettingWindows::~PortSettingWindows()
{
    delete ui;
}

PORTCONFIGDATA PortSettingWindows::linkSettings()
{
    PORTCONFIGDATA record;
    record.conMethod = ui->wire_rbtn->isChecked();
    record.baudRate = 9600;
    record.dataBits = 3;
    record.parity = 0;
    record.stopBits = 0;
    record.flowControl = 0;
    // toUShort gives 0 for a text that is no number or does not fit a TCP port.
    record.port = ui->port_lb->text().toUShort(nullptr, 10);
    record.lPort = ui->lcd_port_cb->currentText();
    record.vPort = ui->video_cb->currentText();
    record.dPort = ui->rvd_cb->currentText();
    record.addr = ui->addrip_lb->text();
    record.vLink = ui->vlink_cb->isChecked();
    record.dLink = ui->dlink_cb->isChecked();
    config = record;
    return record;
}

QString PortSettingWindows::portText() const
{
    if (!ui->seri_rbtn->isChecked())
        return QStringLiteral("WIRELESS ");
    QString text = ui->lcd_port_cb->currentText() + QLatin1Char(' ');
    if (ui->vlink_cb->isChecked())
        text += ui->video_cb->currentText() + QLatin1Char(' ');
    if (ui->dlink_cb->isChecked())
        text += ui->rvd_cb->currentText() + QLatin1Char(' ');
    return text;
}

bool PortSettingWindows::isAutoOpen() const
{
    return ui->auto_cb->isChecked();
}

void PortSettingWindows::conn_type_choice()
{
    setConnectionMode(sender() != ui->seri_rbtn);
}

void PortSettingWindows::updataComList()
{
    const QStringList found = systemPortNames();
    for (const QString &name : found)
        qDebug().noquote().nospace() << "Name: " << name;
    // The scan lists neither pseudo-terminals nor the /dev/serial/by-id links
    // by which Linux names a USB adapter for good: a box keeps its port as
    // long as the device is there, listed or not.
    const QList<QComboBox *> boxes = portBoxes();
    QStringList kept;
    for (const QComboBox *box : boxes)
        kept.append(deviceExists(box->currentText()) ? box->currentText() : QString());
    portNames = sortedPortNames(found);
    for (const QString &name : kept)
        if (!name.isEmpty() && !portNames.contains(name))
            portNames.append(name);
    fillPortBoxes();
    for (int i = 0; i < boxes.size(); ++i)
        if (!kept.at(i).isEmpty())
            boxes.at(i)->setCurrentIndex(portNames.indexOf(kept.at(i)));
}

void PortSettingWindows::sendSignal()
{
    emit comSelectChange();
    close();
}

void PortSettingWindows::CheckStatus(int status)
{
    const bool enable = status != 0;
    if (sender() == ui->vlink_cb) {
        ui->label_4->setEnabled(enable);
        ui->video_cb->setEnabled(enable);
    } else if (sender() == ui->dlink_cb) {
        ui->label_5->setEnabled(enable);
        ui->rvd_cb->setEnabled(enable);
    }
}

void PortSettingWindows::closeEvent(QCloseEvent *event)
{
    writeSettings();
    event->accept();
}

void PortSettingWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateKeepingPorts();
    else
        QWidget::changeEvent(event);
}

// The translation step puts back the default address and port; the
// operator's list, entries, address and port must survive it.
void PortSettingWindows::retranslateKeepingPorts()
{
    keepTypedPortNames();
    const QList<QComboBox *> boxes = portBoxes();
    QList<int> indexes;
    for (const QComboBox *box : boxes)
        indexes.append(box->currentIndex());
    const QString address = ui->addrip_lb->text();
    const QString port = ui->port_lb->text();
    portNames = itemTexts(ui->lcd_port_cb);

    ui->retranslateUi(this);

    fillPortBoxes();
    for (int i = 0; i < boxes.size(); ++i)
        boxes.at(i)->setCurrentIndex(indexes.at(i));
    ui->addrip_lb->setText(address);
    ui->port_lb->setText(port);
}

void PortSettingWindows::readSettings()
{
    const std::unique_ptr<QSettings> settings = openConfigGroupForReading(groupName);
    if (!settings)
        return;

    const int conMethod = storedNumber(settings->value(QStringLiteral("ConMethod")));
    const int lPort = storedNumber(settings->value(QStringLiteral("LPort")));
    const int vPort = storedNumber(settings->value(QStringLiteral("VPort")));
    const int dPort = storedNumber(settings->value(QStringLiteral("DPort")));
    const int vLink = storedNumber(settings->value(QStringLiteral("VLink")));
    const int dLink = storedNumber(settings->value(QStringLiteral("DLink")));
    const QString address = settings->value(QStringLiteral("Addr")).toString();
    const QString port = settings->value(QStringLiteral("Port")).toString();
    const int autoOpen = storedNumber(settings->value(QStringLiteral("AutoOpen")));

    // Every stored element, at most the 255 a port box is given.
    settings->beginReadArray(QStringLiteral("ComList"));
    const int count = storedArraySize(*settings, 255);
    if (count > 0) {
        portNames.clear();
        for (int i = 0; i < count; ++i) {
            settings->setArrayIndex(i);
            portNames.append(settings->value(QStringLiteral("Com"), QStringLiteral("1")).toString());
        }
    }
    settings->endArray();

    fillPortBoxes();
    ui->lcd_port_cb->setCurrentIndex(lPort);
    ui->video_cb->setCurrentIndex(vPort);
    ui->rvd_cb->setCurrentIndex(dPort);
    ui->addrip_lb->setText(address);
    ui->port_lb->setText(port);

    // Checking a radio button from code emits no click, so the mode is applied here.
    if (conMethod == 0 || conMethod == 1) {
        (conMethod == 1 ? ui->wire_rbtn : ui->seri_rbtn)->setChecked(true);
        setConnectionMode(conMethod == 1);
    }
    // The link boxes' state changes reach CheckStatus, which enables their ports.
    applyCheckState(ui->vlink_cb, vLink);
    applyCheckState(ui->dlink_cb, dLink);
    applyCheckState(ui->auto_cb, autoOpen);
}

void PortSettingWindows::writeSettings()
{
    keepTypedPortNames();
    const std::unique_ptr<QSettings> settings = openConfigGroupForWriting(groupName);
    if (!settings)
        return;
    settings->setValue(QStringLiteral("ConMethod"), flag(!ui->seri_rbtn->isChecked()));
    settings->setValue(QStringLiteral("LPort"), ui->lcd_port_cb->currentIndex());
    settings->setValue(QStringLiteral("VPort"), ui->video_cb->currentIndex());
    settings->setValue(QStringLiteral("DPort"), ui->rvd_cb->currentIndex());
    settings->setValue(QStringLiteral("VLink"), flag(ui->vlink_cb->isChecked()));
    settings->setValue(QStringLiteral("DLink"), flag(ui->dlink_cb->isChecked()));
    settings->setValue(QStringLiteral("Addr"), ui->addrip_lb->text());
    settings->setValue(QStringLiteral("Port"), ui->port_lb->text());
    settings->setValue(QStringLiteral("AutoOpen"), flag(ui->auto_cb->isChecked()));
    // Without a size in advance, so the array's size is the number of names.
    settings->beginWriteArray(QStringLiteral("ComList"));
    const QStringList names = itemTexts(ui->lcd_port_cb);
    for (int i = 0; i < names.size(); ++i) {
        settings->setArrayIndex(i);
        settings->setValue(QStringLiteral("Com"), names.at(i));
    }
    settings->endArray();
}

QList<QComboBox *> PortSettingWindows::portBoxes() const
{
    return {ui->lcd_port_cb, ui->video_cb, ui->rvd_cb};
}

QStringList PortSettingWindows::itemTexts(const QComboBox *box) const
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

// All three boxes hold the same names; each then shows the first of them.
void PortSettingWindows::fillPortBoxes()
{
    for (QComboBox *box : portBoxes()) {
        box->clear();
        box->addItems(portNames);
    }
}

void PortSettingWindows::setConnectionMode(bool network)
{
    ui->serialset_gb->setEnabled(!network);
    ui->wir_gb->setEnabled(network);
}

// The settings keep each box's entry as an index into the shared list, so a
// device path the operator typed joins the list; otherwise the next start
// would select whatever item the stale index points to.
void PortSettingWindows::keepTypedPortNames()
{
    const QList<QComboBox *> boxes = portBoxes();
    QStringList typed;
    for (const QComboBox *box : boxes)
        typed.append(box->currentText());

    QStringList names = itemTexts(ui->lcd_port_cb);
    for (const QString &text : typed) {
        if (!text.isEmpty() && !names.contains(text))
            names.append(text);
    }
    if (names.size() != ui->lcd_port_cb->count()) {
        portNames = names;
        fillPortBoxes();
    }
    for (int i = 0; i < boxes.size(); ++i)
        boxes.at(i)->setCurrentIndex(typed.at(i).isEmpty() ? -1 : names.indexOf(typed.at(i)));
}
