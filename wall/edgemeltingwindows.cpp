/*
 * Edits two edge-blending amounts, each shown by a slider and a spin box that mirror one another
 * through cross-connected value signals. Apply sends both slider values as two splice steps. The
 * spin boxes are loaded from the settings group at construction and written back on every close;
 * because loading happens after the connections exist, the stored values reach the sliders too.
 */
#include "edgemeltingwindows.h"

#include "configfile.h"
#include "globalobject.h"
#include "splicesteps.h"
#include "ui_edgemeltingwindows.h"
#include "windowpattern.h"

#include <QCloseEvent>

namespace {
const char *const settingsGroup = "EdgeSetting";
const char *const horizontalKey = "HAdjust";
const char *const verticalKey = "VAdjust";
} // namespace

EdgeMeltingWindows::EdgeMeltingWindows(QWidget *parent) : QWidget(parent), ui(new Ui::EdgeMeltingWindows)
{
    ui->setupUi(this);
    initForm();
    initConnections();
    // Must follow initConnections: the stored values are set on the spin boxes and reach the
    // sliders, which Apply reads, only through those connections.
    readSettings();
}

EdgeMeltingWindows::~EdgeMeltingWindows()
{
    delete ui;
}

void EdgeMeltingWindows::initForm()
{
    setUpToolWindow(this, ui->close_pbtn);
}

void EdgeMeltingWindows::initConnections()
{
    connect(ui->enable_cb, &QCheckBox::stateChanged, this, &EdgeMeltingWindows::changeEnable);
    // Each spin box drives its slider and each slider its spin box; the echo stops because
    // setValue emits valueChanged only when the value actually changes.
    for (QSpinBox *box : {ui->hadjust_sb, ui->vadjust_sb})
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &EdgeMeltingWindows::updateSdValue);
    for (QSlider *slider : {ui->hadjust_sd, ui->vadjust_sd})
        connect(slider, &QSlider::valueChanged, this, &EdgeMeltingWindows::updateSbValue);
    connect(ui->apply_btn, &QPushButton::clicked, this, &EdgeMeltingWindows::sendInstructionOperation);
}

void EdgeMeltingWindows::changeEnable(int status)
{
    // Qt::PartiallyChecked matches neither branch and leaves the group box as it is.
    if (status == Qt::Unchecked)
        ui->fuseadjust_gb->setEnabled(false);
    else if (status == Qt::Checked)
        ui->fuseadjust_gb->setEnabled(true);
}

void EdgeMeltingWindows::updateSbValue(int value)
{
    // One slot serves both sliders; sender tells which spin box to update.
    if (sender() == ui->hadjust_sd)
        ui->hadjust_sb->setValue(value);
    else if (sender() == ui->vadjust_sd)
        ui->vadjust_sb->setValue(value);
}

void EdgeMeltingWindows::updateSdValue(int value)
{
    // The mirror of updateSbValue: one slot for both spin boxes, with sender choosing the slider.
    if (sender() == ui->hadjust_sb)
        ui->hadjust_sd->setValue(value);
    else if (sender() == ui->vadjust_sb)
        ui->vadjust_sd->setValue(value);
}

// Sends the horizontal step, then the vertical one; each pairs a command looked up by name in
// commandTable with the slider value passed through paddedHex at width 2.
void EdgeMeltingWindows::sendInstructionOperation()
{
    // The sliders carry the amounts; the spin boxes always show the same.
    sendSpliceSteps({
        {commandTable[QStringLiteral("hor_border_aj")], paddedHex(ui->hadjust_sd->value(), 2), 0,
         QStringLiteral("horizontal")},
        {commandTable[QStringLiteral("ver_border_aj")], paddedHex(ui->vadjust_sd->value(), 2), 0,
         QStringLiteral("vertical")},
    });
}

void EdgeMeltingWindows::readSettings()
{
    // When the group cannot be opened, both boxes keep the values the form was built with.
    const auto settings = openConfigGroupForReading(QLatin1String(settingsGroup));
    if (!settings)
        return;
    // A missing key or a text that is no number gives the start-up 0; the
    // spin boxes hold a number outside 0 to 100 to the nearer end.
    ui->hadjust_sb->setValue(storedNumber(settings->value(QLatin1String(horizontalKey))));
    ui->vadjust_sb->setValue(storedNumber(settings->value(QLatin1String(verticalKey))));
}

void EdgeMeltingWindows::writeSettings()
{
    // Stores the spin box values, which match the sliders through the mirroring connections.
    const auto settings = openConfigGroupForWriting(QLatin1String(settingsGroup));
    if (!settings)
        return;
    settings->setValue(QLatin1String(horizontalKey), ui->hadjust_sb->value());
    settings->setValue(QLatin1String(verticalKey), ui->vadjust_sb->value());
}

// Settings are written only here, so amounts changed without a close event are not stored.
void EdgeMeltingWindows::closeEvent(QCloseEvent *event)
{
    writeSettings();
    event->accept();
}

void EdgeMeltingWindows::changeEvent(QEvent *event)
{
    // A language change resets the texts from the form; any other change goes to the base class.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
