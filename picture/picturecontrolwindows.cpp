#include "picturecontrolwindows.h"

#include "colorgrid.h"
#include "communication.h"
#include "configfile.h"
#include "globalobject.h"
#include "hexcodec.h"
#include "pictureframes.h"
#include "sendsequence.h"
#include "ui_picturecontrolwindows.h"
#include "windowpattern.h"

#include <QCloseEvent>
#include <QFont>
#include <QPushButton>

namespace {

const char *const settingsGroup = "PictureSetting";
const char *const rgbPicture = ":/images/staticfile/images/rgb.png";
const char *const helpFontFamily = "SimSun";

// Every picture frame goes to the range of the selected units, 50 ms apart.
void sendToSelectedUnits(const QString &command, const QString &data)
{
    const QList<QByteArray> frames = spliceLink->buildSpliceCommand(command, data, false, 0);
    spliceLink->sendCommandList(frames, 50, false);
}

// The help text asks for SimSun, which Linux does not have: draw it with the
// families that stand in for the program font, so its Chinese shows.
void substituteHelpFont()
{
    const QString family = QString::fromLatin1(helpFontFamily);
    if (QFont::substitutes(family).isEmpty())
        QFont::insertSubstitutions(family, QFont::substitutes(fontFamily));
}

} // namespace

PictureControlWindows::PictureControlWindows(QWidget *parent)
    : QWidget(parent), ui(new Ui::PictureControlWindows)
{
    ui->setupUi(this);
    initForm();
    initConnections();
    buildColorGrid();
    readSettings();
}

PictureControlWindows::~PictureControlWindows()
{
    delete ui;
}

void PictureControlWindows::initForm()
{
    expanded = false;
    baseWidth = frameGeometry().width();
    setUpToolWindow(this, ui->close_pbtn);
    GlobalObject::setLabelPicture(ui->show_rgb_image_lb, QString::fromLatin1(rgbPicture));
    substituteHelpFont();
}

void PictureControlWindows::initConnections()
{
    connectAdjustGroups();
    connect(ui->close_btn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->extend_btn, &QPushButton::clicked, this, &PictureControlWindows::pageTurning);
    for (QPushButton *button : {ui->autocolor_btn, ui->autopos_btn, ui->blsub_btn, ui->bladd_btn, ui->reset_btn,
                                ui->save_btn, ui->rgbadjust_btn})
        connect(button, &QPushButton::clicked, this, &PictureControlWindows::sendInstructionOperation);
}

void PictureControlWindows::connectAdjustGroups()
{
    for (QWidget *group : {ui->groupBox, ui->groupBox_2, ui->groupBox_3, ui->groupBox_4, ui->groupBox_5,
                           ui->groupBox_6, ui->groupBox_7, ui->groupBox_8, ui->groupBox_9})
        connectGroupButtons(group->children());
}

void PictureControlWindows::connectGroupButtons(const QObjectList &children)
{
    for (QObject *child : children) {
        if (!child->children().isEmpty()) {
            connectGroupButtons(child->children());
            continue;
        }
        if (child->inherits("QPushButton"))
            connect(static_cast<QPushButton *>(child), &QPushButton::clicked, this,
                    &PictureControlWindows::sendInstructionOperation);
    }
}

void PictureControlWindows::buildColorGrid()
{
    // One sheet on the grid, a rule per swatch by its name: 252 sheets of
    // their own would each be parsed and matched apart as the window is
    // first shown. The grid's sheet overrides the skin's like the swatch's
    // own would.
    QString gridSheet;
    for (const ColorSwatch &swatch : colorSwatches()) {
        colorValues.insert(swatch.name, swatch.value);
        auto *button = ui->color_widget->findChild<QPushButton *>(swatch.name);
        if (!button)
            continue;
        button->setToolTip(swatch.toolTip);
        gridSheet += swatchRule(swatch);
        connect(button, &QPushButton::clicked, this, &PictureControlWindows::colorInstructionOperation);
    }
    ui->color_widget->setStyleSheet(gridSheet);
}

void PictureControlWindows::setAddressRange(const QString &first, const QString &last)
{
    ui->showrange_lb->setText(QStringLiteral("%1,%2 ~ %3,%4")
                                  .arg(first.mid(0, 1), first.mid(1, 1), last.mid(0, 1), last.mid(1, 1)));
}

void PictureControlWindows::setResetEnabled(bool enabled)
{
    ui->reset_btn->setEnabled(enabled);
}

QString PictureControlWindows::extendText() const
{
    return expanded ? QStringLiteral("<<") : QStringLiteral(">>");
}

void PictureControlWindows::pageTurning()
{
    const int height = frameGeometry().height();
    expanded = !expanded;
    resize(expanded ? baseWidth * 1285 / 820 : baseWidth, height);
    ui->extend_btn->setText(extendText());
}

void PictureControlWindows::sendInstructionOperation()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button || !isAncestorOf(button))
        return;
    // Each frame's wait lets the console close; no frame of this click may
    // follow once it has begun to.
    SendSequence sequence;

    if (button == ui->rgbadjust_btn) {
        // Each value is read when its own frame is due.
        const struct
        {
            const char *command;
            const QSpinBox *box;
        } channels[] = {{"R", ui->r_sb}, {"G", ui->g_sb}, {"B", ui->b_sb}};
        for (const auto &channel : channels) {
            if (!sequence.live())
                return;
            const QString data = HexCodec::hexByteText(channel.box->value());
            const QString command = commandTable[QString::fromLatin1(channel.command)];
            if (&channel == &channels[2] && command.isEmpty())
                return;
            sendToSelectedUnits(command, data);
        }
        return;
    }

    const QList<NamedFrame> frames = pictureButtonFrames(button->objectName());
    for (int i = 0; i < frames.size(); ++i) {
        if (!sequence.live())
            return;
        const QString command = commandTable[QString::fromLatin1(frames.at(i).command)];
        const QString data = commandTable[QString::fromLatin1(frames.at(i).option)];
        // The last frame goes out only with both codes known.
        if (i == frames.size() - 1 && (command.isEmpty() || data.isEmpty()))
            return;
        sendToSelectedUnits(command, data);
    }
}

void PictureControlWindows::colorInstructionOperation()
{
    const QObject *swatch = sender();
    if (!swatch)
        return;
    const QString name = swatch->objectName();
    const QString data = swatchData(colorValues.value(name, 0));
    SendSequence sequence;
    for (const char *channel : swatchChannels(name)) {
        if (!sequence.live())
            return;
        sendToSelectedUnits(commandTable[QString::fromLatin1(channel)], data);
    }
}

void PictureControlWindows::readSettings()
{
    const auto settings = openConfigGroupForReading(QString::fromLatin1(settingsGroup));
    if (!settings)
        return;
    // The spin boxes hold every value to 0..255; a missing key reads as 0.
    ui->r_sb->setValue(storedNumber(settings->value(QStringLiteral("Red"))));
    ui->g_sb->setValue(storedNumber(settings->value(QStringLiteral("Green"))));
    ui->b_sb->setValue(storedNumber(settings->value(QStringLiteral("Blue"))));
}

void PictureControlWindows::writeSettings()
{
    const auto settings = openConfigGroupForWriting(QString::fromLatin1(settingsGroup));
    if (!settings)
        return;
    settings->setValue(QStringLiteral("Red"), ui->r_sb->value());
    settings->setValue(QStringLiteral("Green"), ui->g_sb->value());
    settings->setValue(QStringLiteral("Blue"), ui->b_sb->value());
}

void PictureControlWindows::closeEvent(QCloseEvent *event)
{
    writeSettings();
    event->accept();
}

void PictureControlWindows::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    // Re-captioning empties the range label and writes ">>" on the width
    // button; neither the addressed units nor the width have changed.
    const QString range = ui->showrange_lb->text();
    ui->retranslateUi(this);
    ui->showrange_lb->setText(range);
    ui->extend_btn->setText(extendText());
}
