/*
 * Irregular placement window. Any change to the eight input fields runs placementResults, which
 * fills the four result fields. Each of the four Apply buttons sends its result as high-byte and
 * low-byte frames built by placementSteps. Results that could not be computed are held in
 * uncomputedResults, so their Apply is refused through commandRefused, and an operator edit clears
 * that mark. The enable checkbox switches the group box and sends a power on or off frame. All
 * twelve field texts are loaded at construction and saved on close.
 */
#include "alienadjustwindows.h"

#include "alienplacement.h"
#include "configfile.h"
#include "globalobject.h"
#include "ui_alienadjustwindows.h"
#include "windowpattern.h"

#include <QCloseEvent>
#include <QDebug>
#include <QRegExpValidator>

namespace {
const char *const settingsGroup = "AlienSetting";

// The keys in the order they are written: the four results, then the eight inputs.
const char *const resultKeys[] = {"HorizontalStart", "HorizontalSize", "VerticalStart", "VerticalSize"};
const char *const inputKeys[] = {"WResolution",   "HResolution",   "TotalLenghtL",   "TotalLenghtH",
                                 "SingleLenghtL", "SingleLenghtH", "IntervalLength", "IntervalHeight"};

// An "Apply" button, its result field and the commands of the high and low byte.
struct ApplyRow
{
    const QObject *button;
    const QLineEdit *field;
    const char *highCommand;
    const char *lowCommand;
    const char *value; // the value it sends, as a refusal names it
};

// A stored result the window could itself have shown: empty or a whole number
// that two bytes carry.
bool isStorableResult(const QString &text)
{
    // An empty result is what a failed computation shows, so it is accepted back.
    if (text.isEmpty())
        return true;
    // The five-digit cap keeps toInt from overflowing. For example, "70000" passes the pattern but
    // fails the limit, while "-5" or " 12" fail the pattern.
    if (text.size() > 5 || !QRegExp(QStringLiteral("\\d+")).exactMatch(text))
        return false;
    return text.toInt() <= largestPlacementValue;
}
} // namespace

// readSettings runs after initConnections, so the loaded inputs trigger calculateAdjustValues.
AlienAdjustWindows::AlienAdjustWindows(QWidget *parent) : QWidget(parent), ui(new Ui::AlienAdjustWindows)
{
    ui->setupUi(this);
    initForm();
    initConnections();
    initValidator();
    readSettings();
}

AlienAdjustWindows::~AlienAdjustWindows()
{
    delete ui;
}

QList<QLineEdit *> AlienAdjustWindows::inputFields() const
{
    // This order is the index order of inputKeys and the order placementInputsFrom reads.
    return {ui->RW, ui->RH, ui->PL, ui->PH, ui->OPL, ui->OPH, ui->IL, ui->IH};
}

QList<QLineEdit *> AlienAdjustWindows::resultFields() const
{
    // This order is the index order of resultKeys and the order of placementResults.
    return {ui->had_le, ui->hsize_le, ui->vad_le, ui->vsize_ld};
}

void AlienAdjustWindows::initForm()
{
    setUpToolWindow(this, ui->close_pbtn);
}

void AlienAdjustWindows::initConnections()
{
    connect(ui->startadjust_cb, &QCheckBox::stateChanged, this, &AlienAdjustWindows::changeEnabled);
    for (QPushButton *button : {ui->hok_btn, ui->hsizeok_btn, ui->vok_btn, ui->vsizeok_btn})
        connect(button, &QPushButton::clicked, this, &AlienAdjustWindows::sendInstructionOperation);
    for (QLineEdit *field : inputFields())
        connect(field, &QLineEdit::textChanged, this, &AlienAdjustWindows::calculateAdjustValues);
    // A value the operator types is sent as typed, even where a computation failed.
    for (QLineEdit *field : resultFields())
        connect(field, &QLineEdit::textEdited, this, [this, field] { uncomputedResults.remove(field); });
}

void AlienAdjustWindows::initValidator()
{
    // The pattern checks only typed text. Texts set by calculateAdjustValues or readSettings
    // bypass it, so a computed "640" or "65535" still shows.
    resultValidator = new QRegExpValidator(QRegExp(QStringLiteral("^\\d{4}$")), this);
    for (QLineEdit *field : resultFields())
        field->setValidator(resultValidator);
}

void AlienAdjustWindows::calculateAdjustValues()
{
    QStringList texts;
    for (const QLineEdit *field : inputFields())
        texts << field->text();
    // For example, RW 1920, PL 4000 and IL 1000 give a horizontal start of 1000 / 4000 x 1920 =
    // 480.
    const QStringList results = placementResults(placementInputsFrom(texts));
    const QList<QLineEdit *> fields = resultFields();
    // placementResults returns four entries, one per result field, so index i pairs each text with
    // its field.
    for (int i = 0; i < fields.size(); ++i) {
        fields.at(i)->setText(results.at(i));
        if (results.at(i).isEmpty())
            uncomputedResults.insert(fields.at(i));
        else
            uncomputedResults.remove(fields.at(i));
    }
    qDebug().noquote() << "irregular placement:" << results.join(QLatin1Char(' '));
}

void AlienAdjustWindows::sendInstructionOperation()
{
    const ApplyRow rows[] = {
        {ui->hok_btn, ui->had_le, "hor_begin_adjust", "hor_begin_adjust1", "horizontal start"},
        {ui->hsizeok_btn, ui->hsize_le, "hor_size_adjust", "hor_size_adjust1", "horizontal size"},
        {ui->vok_btn, ui->vad_le, "ver_begin_adjust", "ver_begin_adjust1", "vertical start"},
        {ui->vsizeok_btn, ui->vsize_ld, "ver_size_adjust", "ver_size_adjust1", "vertical size"},
    };
    for (const ApplyRow &row : rows) {
        if (row.button != sender())
            continue;
        // This is checked before parsing, because placementSteps reads an empty field as 0 and
        // would send that.
        if (uncomputedResults.contains(row.field)) {
            emit commandRefused(QStringLiteral("irregular placement: the %1 could not be computed")
                                    .arg(QLatin1String(row.value)));
            return;
        }
        const QList<SpliceStep> steps = placementSteps(row.field->text(), commandTable[QLatin1String(row.highCommand)],
                                                       commandTable[QLatin1String(row.lowCommand)]);
        // The list is empty only when the field's number lies outside 0 to 65535.
        if (steps.isEmpty()) {
            emit commandRefused(QStringLiteral("irregular placement: the %1 %2 does not fit two bytes (0 to %3)")
                                    .arg(QLatin1String(row.value), row.field->text())
                                    .arg(largestPlacementValue));
            return;
        }
        sendSpliceSteps(steps);
        return;
    }
}

void AlienAdjustWindows::changeEnabled(int status)
{
    // PartiallyChecked is ignored, so no frame is sent for it.
    if (status != Qt::Checked && status != Qt::Unchecked)
        return;
    const bool on = status == Qt::Checked;
    ui->Alienadjust_gb->setEnabled(on);
    // A frame is sent on every plain switch, with pow_on or pow_off as its data depending on the
    // new state.
    sendSpliceStep({commandTable[QStringLiteral("Different_adjust")],
                    commandTable[on ? QStringLiteral("pow_on") : QStringLiteral("pow_off")], 0, QString()});
}

void AlienAdjustWindows::readSettings()
{
    const auto settings = openConfigGroupForReading(QLatin1String(settingsGroup));
    if (!settings)
        return;
    // Results are loaded before inputs, so any input that changes its field recomputes all four
    // results over the stored ones. Stored results survive only while no loaded input changes a
    // field.
    const QList<QLineEdit *> results = resultFields();
    for (int i = 0; i < results.size(); ++i) {
        const QString text = settings->value(QLatin1String(resultKeys[i])).toString();
        // A result the window could not have shown falls back to the empty start.
        results.at(i)->setText(isStorableResult(text) ? text : QString());
    }
    // Each changed input recomputes the results, as typing would.
    const QList<QLineEdit *> inputs = inputFields();
    for (int i = 0; i < inputs.size(); ++i)
        inputs.at(i)->setText(settings->value(QLatin1String(inputKeys[i])).toString());
}

void AlienAdjustWindows::writeSettings()
{
    const auto settings = openConfigGroupForWriting(QLatin1String(settingsGroup));
    if (!settings)
        return;
    const QList<QLineEdit *> results = resultFields();
    // Texts are saved as shown, including results the operator typed over computed ones.
    for (int i = 0; i < results.size(); ++i)
        settings->setValue(QLatin1String(resultKeys[i]), results.at(i)->text());
    const QList<QLineEdit *> inputs = inputFields();
    for (int i = 0; i < inputs.size(); ++i)
        settings->setValue(QLatin1String(inputKeys[i]), inputs.at(i)->text());
}

void AlienAdjustWindows::closeEvent(QCloseEvent *event)
{
    // Settings are written on each close, before the event is accepted.
    writeSettings();
    event->accept();
}

void AlienAdjustWindows::changeEvent(QEvent *event)
{
    // The field texts are not part of the translated form, so a language
    // switch keeps the inputs and results as typed.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
