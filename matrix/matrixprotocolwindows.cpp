/*
 * Edits the operator's own matrix protocols and stores them in the "MatrixProtocolConfig" group of
 * the config file. The constructor builds three exclusive two-button groups, centres the window
 * and loads protocolList from the stored array. Add and Remove change protocolList in memory and
 * emit the type and name of the record they touched. The whole list is written back only when the
 * window closes, so the config file changes at that point and no earlier.
 */
#include "matrixprotocolwindows.h"

#include "configfile.h"
#include "messagebox.h"
#include "ui_matrixprotocolwindows.h"
#include "windowpattern.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {
const QString groupName = QStringLiteral("MatrixProtocolConfig");
const QString protocolArray = QStringLiteral("protocollist");
// This is the id makeButtonGroups gives to radioButton_5, the "Normal" button of the mode group.
constexpr int normalMode = 0;

// Operator protocols kept in config.ini; a hand-edited size or index beyond
// it reads nothing more.
constexpr int maximumStoredProtocols = 255;

// A stored text no longer than a line edit holds (QLineEdit's own maximum).
QString storedText(const QSettings &settings, const char *key)
{
    return boundedText(settings.value(QLatin1String(key)).toString(), 32767);
}
} // namespace

MatrixProtocolWindows::MatrixProtocolWindows(QWidget *parent) : QWidget(parent), ui(new Ui::MatrixProtocolWindows)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The window is centred on the whole screen geometry, not the available area. With no
        // primary screen it stays where it was placed.
        move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
    }
    makeButtonGroups();
    // The group stays hidden until a mode button with an id other than normalMode is clicked.
    ui->groupBox->hide();

    connect(ui->pushButton, &QPushButton::clicked, this, &MatrixProtocolWindows::addProtocol);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &MatrixProtocolWindows::deleteProtocol);
    // The joiner and end texts belong to Splicing only.
    connect(modeGroup, &QButtonGroup::idClicked, this, [this](int id) { ui->groupBox->setVisible(id != normalMode); });

    // readSettings appends without clearing, so it must run once, on an empty list; a second call
    // would duplicate every stored record.
    readSettings();
}

MatrixProtocolWindows::~MatrixProtocolWindows()
{
    delete ui;
}

void MatrixProtocolWindows::makeButtonGroups()
{
    // In each group the first button gets id 0 and the second gets id 1, which are the ids the
    // header lists for each group.
    const auto makeGroup = [this](QAbstractButton *first, QAbstractButton *second) {
        auto *group = new QButtonGroup(this);
        group->setExclusive(true);
        group->addButton(first, 0);
        group->addButton(second, 1);
        return group;
    };
    formatGroup = makeGroup(ui->radioButton, ui->radioButton_2);
    fieldWidthGroup = makeGroup(ui->radioButton_3, ui->radioButton_4);
    modeGroup = makeGroup(ui->radioButton_5, ui->radioButton_6);
}

void MatrixProtocolWindows::addProtocol()
{
    // A definition needs a name and a switch template; every other field may be empty.
    if (ui->lineEdit->text().isEmpty() || ui->lineEdit_2->text().isEmpty())
        return;
    MATRIXPROTOCOLDATA protocol;
    protocol.type = ui->comboBox->currentText();
    // Whenever the first button of a pair is unchecked, the value is 1, and that includes the case
    // where neither button is checked.
    protocol.format = ui->radioButton->isChecked() ? 0 : 1;
    protocol.fieldWidth = ui->radioButton_3->isChecked() ? 0 : 1;
    // single is true only when the Normal button is checked.
    protocol.single = ui->radioButton_5->isChecked();
    protocol.model = ui->lineEdit->text();
    protocol.protocol = ui->lineEdit_2->text();
    // Kept even in Normal mode, where the fields are hidden.
    protocol.joiner = ui->lineEdit_5->text();
    protocol.end = ui->lineEdit_6->text();
    protocol.saveProtocol = ui->lineEdit_3->text();
    protocol.loadProtocol = ui->lineEdit_4->text();
    // Nothing checks for an existing type and name, so repeated adds create duplicates;
    // matrixConfigData uses the first of them.
    protocolList.append(protocol);
    emit addMatrixProtocol(protocol.type, protocol.model);
    showPrompt(tr("successfully added!"));
}

void MatrixProtocolWindows::deleteProtocol()
{
    // The record is found by the typed name and the chosen type alone; the other fields on the
    // form play no part.
    const QString model = ui->lineEdit->text();
    if (model.isEmpty())
        return;
    const QString type = ui->comboBox->currentText();
    const auto found = std::find_if(protocolList.begin(), protocolList.end(), [&](const MATRIXPROTOCOLDATA &p) {
        return p.type == type && p.model == model;
    });
    // When nothing matches, no signal is emitted and no prompt is shown.
    if (found == protocolList.end())
        return;
    // Only the first match is removed, so a duplicate with the same type and name stays in the
    // list.
    protocolList.erase(found);
    emit deleteMatrixProtocol(type, model);
    showPrompt(tr("successfully delete!"));
}

void MatrixProtocolWindows::showPrompt(const QString &message)
{
    // exec is modal and blocks until the operator dismisses the prompt.
    MessageBox prompt;
    prompt.setMessage(tr("Prompt"), message);
    prompt.exec();
}

void MatrixProtocolWindows::readSettings()
{
    const std::unique_ptr<QSettings> settings = openConfigGroupForReading(groupName);
    // If the config cannot be opened, protocolList stays as it was.
    if (!settings)
        return;
    settings->beginReadArray(protocolArray);
    // The stored number of records, at most as many as a protocol box is given.
    const int count = storedArraySize(*settings, maximumStoredProtocols);
    for (int i = 0; i < count; ++i) {
        settings->setArrayIndex(i);
        MATRIXPROTOCOLDATA protocol;
        // format and fieldWidth go through storedNumber, while single uses QVariant::toBool.
        protocol.format = storedNumber(settings->value(QStringLiteral("format")));
        protocol.fieldWidth = storedNumber(settings->value(QStringLiteral("fieldWidth")));
        protocol.single = settings->value(QStringLiteral("single")).toBool();
        protocol.type = storedText(*settings, "type");
        protocol.model = storedText(*settings, "model");
        protocol.protocol = storedText(*settings, "protocol");
        protocol.joiner = storedText(*settings, "joiner");
        protocol.end = storedText(*settings, "end");
        protocol.saveProtocol = storedText(*settings, "saveProtocol");
        protocol.loadProtocol = storedText(*settings, "loadProtocol");
        protocolList.append(protocol);
    }
    settings->endArray();
}

void MatrixProtocolWindows::writeSettings() const
{
    const std::unique_ptr<QSettings> settings = openConfigGroupForWriting(groupName);
    if (!settings)
        return;
    // Removed records must not linger behind the new, shorter array.
    settings->remove(protocolArray);
    // Every record is written, but readSettings reads back at most 255 of them.
    settings->beginWriteArray(protocolArray, protocolList.size());
    for (int i = 0; i < protocolList.size(); ++i) {
        const MATRIXPROTOCOLDATA &protocol = protocolList.at(i);
        settings->setArrayIndex(i);
        settings->setValue(QStringLiteral("format"), protocol.format);
        settings->setValue(QStringLiteral("fieldWidth"), protocol.fieldWidth);
        settings->setValue(QStringLiteral("single"), protocol.single);
        settings->setValue(QStringLiteral("type"), protocol.type);
        settings->setValue(QStringLiteral("model"), protocol.model);
        settings->setValue(QStringLiteral("protocol"), protocol.protocol);
        settings->setValue(QStringLiteral("joiner"), protocol.joiner);
        settings->setValue(QStringLiteral("end"), protocol.end);
        settings->setValue(QStringLiteral("saveProtocol"), protocol.saveProtocol);
        settings->setValue(QStringLiteral("loadProtocol"), protocol.loadProtocol);
    }
    settings->endArray();
}

void MatrixProtocolWindows::closeEvent(QCloseEvent *event)
{
    // This is the only place that saves, and the file is written before the close is accepted.
    writeSettings();
    event->accept();
}

// The Type choice and the typed texts are no translatable texts and stay, so
// a definition half typed before a language switch keeps its type.
void MatrixProtocolWindows::changeEvent(QEvent *event)
{
    // A LanguageChange is handled here and not passed on; every other event goes to QWidget.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
