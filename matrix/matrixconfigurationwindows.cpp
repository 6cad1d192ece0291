#include "matrixconfigurationwindows.h"

#include "communication.h"
#include "globalobject.h"
#include "matrixprotocolwindows.h"
#include "protocolnames.h"
#include "ui_matrixconfigurationwindows.h"
#include "windowpattern.h"

#include <QCloseEvent>
#include <QCompleter>
#include <QHeaderView>
#include <QListView>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>

#include <cmath>

namespace {
// Three decimal digits; fewer are accepted only while typing.
const QString deviceAddressPattern = QStringLiteral("[0-9]{3}");
// 1 to 255 without leading zeros.
const QString inputCountPattern = QStringLiteral("25[0-5]|2[0-4][0-9]|1[0-9]{2}|[1-9][0-9]?");

// The processor's "Matrix repair" command and the data byte of each button.
const QString repairCommand = QStringLiteral("EB");
const QString repairOnData = QStringLiteral("46");
const QString repairOffData = QStringLiteral("45");
constexpr int repairWaitMs = 50;
constexpr int repairAddressSelector = 1; // from "11" to "FF"
} // namespace

MatrixConfigurationWindows::MatrixConfigurationWindows(QWidget *parent)
    : QWidget(parent), ui(new Ui::MatrixConfigurationWindows)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
    setUpProtocolBoxes();
    ui->matr_tablewidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->matr_tablewidget->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    reserveRoomForOutputs();

    // Reads the operator's stored protocols, whose names join the built-in ones.
    protocolWindow = new MatrixProtocolWindows;
    addOperatorProtocolNames();

    setUpValidators();
    connectControls();
    readSettings();
}

MatrixConfigurationWindows::~MatrixConfigurationWindows()
{
    delete protocolWindow;
    delete ui;
}

QList<MatrixConfigurationWindows::Typed<QComboBox>> MatrixConfigurationWindows::protocolBoxes() const
{
    return {{QStringLiteral("VIDEO"), ui->video_cb},
            {QStringLiteral("VGA"), ui->vga_cb},
            {QStringLiteral("DVI"), ui->dvi_cb},
            {QStringLiteral("HDMI"), ui->hdmi_cb},
            {QStringLiteral("SDI"), ui->sdi_cb}};
}

QList<MatrixConfigurationWindows::Typed<QLineEdit>> MatrixConfigurationWindows::inputCountFields() const
{
    return {{QStringLiteral("VIDEO"), ui->vinputnum_le},
            {QStringLiteral("DVI"), ui->dinputnum_le},
            {QStringLiteral("VGA"), ui->vgainputnum_le},
            {QStringLiteral("HDMI"), ui->hinputnum_le}};
}

// The SDI box keeps its two built-in names: operators define no SDI protocols.
QComboBox *MatrixConfigurationWindows::operatorProtocolBox(const QString &type) const
{
    if (type == QLatin1String("SDI"))
        return nullptr;
    for (const Typed<QComboBox> &entry : protocolBoxes())
        if (entry.type == type)
            return entry.widget;
    return nullptr;
}

void MatrixConfigurationWindows::setUpProtocolBoxes()
{
    for (const Typed<QComboBox> &entry : protocolBoxes()) {
        QComboBox *box = entry.widget;
        box->addItems(builtInProtocolNames(entry.type));
        auto *completer = new QCompleter(box->model(), box);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        box->setCompleter(completer);
        // A view of its own lets the skins style the drop-down items.
        box->setView(new QListView(box));
    }
}

void MatrixConfigurationWindows::setUpValidators()
{
    for (QLineEdit *field : {ui->video_id, ui->vga_id, ui->dvi_id, ui->hdmi_id})
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(deviceAddressPattern), field));
    for (const Typed<QLineEdit> &entry : inputCountFields())
        entry.widget->setValidator(
            new QRegularExpressionValidator(QRegularExpression(inputCountPattern), entry.widget));
}

void MatrixConfigurationWindows::connectControls()
{
    connect(ui->mat_ok_btn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->matr_tablewidget, &QTableWidget::itemChanged, this, &MatrixConfigurationWindows::updateMNum);
    for (const Typed<QComboBox> &entry : protocolBoxes()) {
        // The text form of the signal carries the new item's text, as the main window wants it.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        connect(entry.widget, QOverload<const QString &>::of(&QComboBox::currentIndexChanged), this,
                &MatrixConfigurationWindows::selectChange);
        QT_WARNING_POP
    }
    for (const Typed<QLineEdit> &entry : inputCountFields())
        connect(entry.widget, &QLineEdit::textChanged, this, &MatrixConfigurationWindows::InputSizeChange);
    connect(ui->one_to_one, &QPushButton::clicked, this, &MatrixConfigurationWindows::setOneToOne);
    connect(ui->on_btn, &QPushButton::clicked, this, &MatrixConfigurationWindows::sendInstructionOperation);
    connect(ui->off_btn, &QPushButton::clicked, this, &MatrixConfigurationWindows::sendInstructionOperation);
    connect(ui->add_protocol, &QPushButton::clicked, this, [this] {
        protocolWindow->raise();
        protocolWindow->show();
    });
    connect(protocolWindow, &MatrixProtocolWindows::addMatrixProtocol, this,
            &MatrixConfigurationWindows::appendOperatorProtocol);
    connect(protocolWindow, &MatrixProtocolWindows::deleteMatrixProtocol, this,
            &MatrixConfigurationWindows::removeOperatorProtocol);
}

void MatrixConfigurationWindows::setOutputTableSize(int rows, int columns)
{
    QTableWidget *table = ui->matr_tablewidget;
    table->clear();
    // The map holds the largest wall only; a larger request gets the largest table.
    table->setRowCount(qBound(0, rows, OutputMap::maxSide));
    table->setColumnCount(qBound(0, columns, OutputMap::maxSide));
    fillOutputTable(table->rowCount(), table->columnCount());
}

void MatrixConfigurationWindows::fillOutputTable(int rows, int columns)
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int output = outputMap.value(OutputMap::entryIndex(row, column, columns));
            auto *item = new QTableWidgetItem(QString::number(output));
            ui->matr_tablewidget->setItem(row, column, item);
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        }
    }
}

// The table is never narrower than fifteen columns of three-digit outputs:
// a cell that is too narrow shows "..." instead of its output. The room
// follows the font, so it is measured again whenever a skin is applied.
void MatrixConfigurationWindows::reserveRoomForOutputs()
{
    QTableWidget *table = ui->matr_tablewidget;
    table->ensurePolished();
    // The delegate elides by the exact width, fractions of a pixel included.
    const QFontMetricsF metrics(table->font());
    qreal digit = 0;
    for (char c = '0'; c <= '9'; ++c)
        digit = qMax(digit, metrics.horizontalAdvance(QLatin1Char(c)));
    const int number = int(std::ceil(OutputMap::maxOutputDigits * digit));
    // The item delegate keeps this margin on either side of a cell's text.
    const int textMargin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const int gridLine = 1;
    const int cell = number + 2 * textMargin + gridLine;
    table->setMinimumWidth(OutputMap::maxSide * cell + 2 * table->frameWidth());
}

void MatrixConfigurationWindows::updateMNum(QTableWidgetItem *item)
{
    const int index = OutputMap::entryIndex(item->row(), item->column(), ui->matr_tablewidget->columnCount());
    outputMap.setValue(index, decimalNumber(item->text()));
}

void MatrixConfigurationWindows::setOneToOne()
{
    outputMap.setOneToOne();
    QTableWidget *table = ui->matr_tablewidget;
    table->clearContents();
    fillOutputTable(table->rowCount(), table->columnCount());
}

void MatrixConfigurationWindows::collectMatrixOutputs(const QStringList &addresses)
{
    matrixOutputList.clear();
    for (const QString &address : addresses) {
        int row = 0;
        int column = 0;
        const QTableWidgetItem *item =
            unitCellOf(address, &row, &column) ? ui->matr_tablewidget->item(row, column) : nullptr;
        // A unit outside the table has no output, and keeps its place in the list.
        matrixOutputList.append(item ? decimalNumber(item->text()) : 0);
    }
}

void MatrixConfigurationWindows::selectChange(const QString &text)
{
    for (const Typed<QComboBox> &entry : protocolBoxes())
        if (entry.widget == sender())
            emit matrixSelectChange(entry.type, text);
}

void MatrixConfigurationWindows::InputSizeChange(const QString &text)
{
    for (const Typed<QLineEdit> &entry : inputCountFields())
        if (entry.widget == sender())
            emit matrixInputSizeChange(entry.type, decimalNumber(text));
}

void MatrixConfigurationWindows::sendInstructionOperation()
{
    QString data;
    if (sender() == ui->on_btn)
        data = repairOnData;
    else if (sender() == ui->off_btn)
        data = repairOffData;
    else
        return;
    const QList<QByteArray> frames = spliceLink->buildSpliceCommand(repairCommand, data, false, repairAddressSelector);
    spliceLink->sendCommandList(frames, repairWaitMs, false);
}

void MatrixConfigurationWindows::addOperatorProtocolNames()
{
    for (const MATRIXPROTOCOLDATA &protocol : protocolWindow->protocolList)
        appendOperatorProtocol(protocol.type, protocol.model);
}

void MatrixConfigurationWindows::appendOperatorProtocol(const QString &type, const QString &model)
{
    if (QComboBox *box = operatorProtocolBox(type))
        box->addItem(model);
}

void MatrixConfigurationWindows::removeOperatorProtocol(const QString &type, const QString &model)
{
    QComboBox *box = operatorProtocolBox(type);
    if (!box)
        return;
    const int index = box->findText(model, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->removeItem(index);
}

void MatrixConfigurationWindows::closeEvent(QCloseEvent *event)
{
    // Edits of the table reach the next matrix command.
    collectMatrixOutputs(QStringList(selectedAddresses));
    writeSettings();
    event->accept();
}

// The translation step touches neither the protocol lists, which are filled
// by code, nor the fields, whose defaults are no translatable texts: the
// operator's choices, addresses and input counts stay, and the main window sees
// no passing values (a passing input count would cut its lists of renamed
// matrix inputs).
void MatrixConfigurationWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        reserveRoomForOutputs();
    QWidget::changeEvent(event);
}
