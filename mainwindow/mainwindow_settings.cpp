#include "tq5500_windows.h"

#include "beforewindows.h"
#include "configfile.h"
#include "globalobject.h"
#include "matrixconfigurationwindows.h"
#include "ui_tq5500_windows.h"
#include "wallsize.h"
#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QValidator>

namespace {
const char *const group = "MainSetting";

void writeArray(QSettings &settings, const char *name, const char *key, const QStringList &values)
{
    settings.beginWriteArray(QLatin1String(name));
    for (int i = 0; i < values.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QLatin1String(key), values.at(i));
    }
    settings.endArray();
}

// The scene boxes and the matrix input box hold at most this many entries:
// scene numbers and input counts are one byte on the wire (1 to 255).
constexpr int maximumListEntries = 255;
// Longer stored texts (a hand-edited file) are cut: the labels and boxes show
// no more, and laying out megabytes of text would stall the start.
constexpr int maximumNameLength = 255;
// A path no file system resolves beyond.
constexpr int maximumPathLength = 4096;

QString storedUserImage(const QSettings &settings)
{
    return boundedText(settings.value(QStringLiteral("Userimage")).toString(), maximumPathLength);
}

QStringList readArray(QSettings &settings, const char *name, const char *key)
{
    QStringList values;
    settings.beginReadArray(QLatin1String(name));
    const int size = storedArraySize(settings, maximumListEntries);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        values.append(boundedText(settings.value(QLatin1String(key), QStringLiteral("1")).toString(),
                                  maximumNameLength));
    }
    settings.endArray();
    return values;
}

// The text the field would take as typed (its validator does not refuse it);
// otherwise the field keeps its start-up text.
void setTextIfValid(QLineEdit *edit, const QString &text)
{
    QString candidate = text;
    int position = 0;
    if (!edit->validator() || edit->validator()->validate(candidate, position) != QValidator::Invalid)
        edit->setText(text);
}

QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

QList<QRect> availableScreenAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

// An index a combo box can show; anything else keeps the box's current one.
void setIndexIfValid(QComboBox *box, int index)
{
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

void tickFromValue(QCheckBox *box, int value)
{
    if (value == 0 || value == 1)
        box->setChecked(value == 1);
}
} // namespace

void TQ5500_Windows::writeSettings()
{
    auto settings = openConfigGroupForWriting(QLatin1String(group));
    if (!settings)
        return;
    settings->setValue("Language", languageIndex);
    settings->setValue("Skin", skinIndex);
    settings->setValue("Row", ui->cent_tablewidget->rowCount());
    settings->setValue("Column", ui->cent_tablewidget->columnCount());
    settings->setValue("Username", userName);
    settings->setValue("Userimage", userImage);
    settings->setValue("SignalIndex", ui->signal_type_cb->currentIndex());
    settings->setValue("MatrixInputIndex", ui->matrix_type_cb->currentIndex());
    settings->setValue("SceneIndex", ui->scene_cb->currentIndex());
    settings->setValue("DelayOn", ui->retard_btn->isChecked() ? 1 : 0);
    settings->setValue("MatrixSelect", ui->link_cb->isChecked() ? 1 : 0);
    settings->setValue("AddrCheck", ui->checkBox->isChecked() ? 1 : 0);
    settings->setValue("Fan1", ui->fan_sp1->value());
    settings->setValue("Fan2", ui->fan_sp2->value());
    settings->setValue("MatrixBeginIn", ui->matrix_bin_le->text());
    settings->setValue("MatrixEndIn", ui->matrix_ein_le->text());
    settings->setValue("MatrixBeginOut", ui->matrix_bout_le->text());
    settings->setValue("MatrixEndOut", ui->matrix_eout_le->text());
    settings->setValue("MatrixSec", ui->matrix_sec->value());
    settings->setValue("SceneBegin", ui->bscene_cb->currentIndex());
    settings->setValue("SceneEnd", ui->sscene_cb->currentIndex());
    settings->setValue("SceneSec", ui->scene_sec->value());
    settings->setValue("ExitRect", geometry());
    writeArray(*settings, "VideoMatrixIn", "In", videoInputNames);
    writeArray(*settings, "DviMatrixIn", "In", dviInputNames);
    writeArray(*settings, "VgaMatrixIn", "In", vgaInputNames);
    writeArray(*settings, "HdmiMatrixIn", "In", hdmiInputNames);
    writeArray(*settings, "GeneralMatrixIn", "In", generalInputNames);
    writeArray(*settings, "SceneList", "Scene", itemTexts(ui->scene_cb));
}

// The saved logo's path as readSettings reads it, so that its picture can be
// decoded while the tool windows are built.
QString TQ5500_Windows::savedLogoPath()
{
    const auto settings = openConfigGroupForReading(QLatin1String(group));
    return settings ? storedUserImage(*settings) : QString();
}

void TQ5500_Windows::readSettings()
{
    auto settings = openConfigGroupForReading(QLatin1String(group));
    if (!settings)
        return;
    const auto number = [&settings](const char *key) { return storedNumber(settings->value(QLatin1String(key))); };
    const auto text = [&settings](const char *key) { return settings->value(QLatin1String(key)).toString(); };

    const int language = number("Language");
    const int skin = number("Skin");
    const int rows = number("Row");
    const int columns = number("Column");
    const int signalIndex = number("SignalIndex");
    const int matrixInputIndex = number("MatrixInputIndex");
    const int sceneIndex = number("SceneIndex");
    const int delayOn = number("DelayOn");
    const int matrixSelect = number("MatrixSelect");
    const int addrCheck = number("AddrCheck");
    const int fan1 = number("Fan1");
    const int fan2 = number("Fan2");
    const int sceneBegin = number("SceneBegin");
    const int sceneEnd = number("SceneEnd");
    const int matrixSec = number("MatrixSec");
    const int sceneSec = number("SceneSec");
    const QString savedUserName = boundedText(text("Username"), maximumNameLength);
    const QString savedUserImage = storedUserImage(*settings);
    const QString matrixBeginIn = text("MatrixBeginIn");
    const QString matrixBeginOut = text("MatrixBeginOut");
    const QString matrixEndIn = text("MatrixEndIn");
    const QString matrixEndOut = text("MatrixEndOut");
    const QRect exitRect = settings->value("ExitRect").toRect();

    generalInputNames = readArray(*settings, "GeneralMatrixIn", "In");
    videoInputNames = readArray(*settings, "VideoMatrixIn", "In");
    dviInputNames = readArray(*settings, "DviMatrixIn", "In");
    vgaInputNames = readArray(*settings, "VgaMatrixIn", "In");
    hdmiInputNames = readArray(*settings, "HdmiMatrixIn", "In");
    sceneNames = readArray(*settings, "SceneList", "Scene");
    settings.reset();

    languageIndex = language;
    userName = savedUserName;
    // The operator's path stays even while its file is away (a share not yet
    // mounted, a USB stick plugged in later); only this run shows the built-in logo.
    userImage = savedUserImage;
    GlobalObject::setLogoPicture(ui->show_image, userImage);
    const QRect restored = restorableWindowRect(exitRect, minimumSize(), availableScreenAreas());
    if (!restored.isNull())
        setGeometry(restored);
    // An index outside the seven signal types keeps the first one.
    setIndexIfValid(ui->signal_type_cb, signalIndex);
    // Only a wall the unit addresses can name is restored; otherwise the table
    // keeps its start-up size.
    if (rows >= 1 && rows <= maxWallSize && columns >= 1 && columns <= maxWallSize) {
        ui->cent_tablewidget->setRowCount(rows);
        ui->cent_tablewidget->setColumnCount(columns);
        matrixSetWindow->setOutputTableSize(rows, columns);
    }
    ui->fan_sp1->setValue(fan1);
    ui->fan_sp2->setValue(fan2);
    setTextIfValid(ui->matrix_bin_le, matrixBeginIn);
    setTextIfValid(ui->matrix_ein_le, matrixEndIn);
    setTextIfValid(ui->matrix_bout_le, matrixBeginOut);
    setTextIfValid(ui->matrix_eout_le, matrixEndOut);
    ui->matrix_sec->setValue(matrixSec);
    const QList<QPair<QComboBox *, int>> sceneBoxes = {
        {ui->scene_cb, sceneIndex}, {ui->bscene_cb, sceneBegin}, {ui->sscene_cb, sceneEnd}};
    for (const auto &box : sceneBoxes) {
        box.first->clear();
        box.first->addItems(sceneNames);
        setIndexIfValid(box.first, box.second);
    }
    ui->scene_sec->setValue(sceneSec);
    ui->show_username->setText(userName);
    ui->matrix_type_cb->clear();
    ui->matrix_type_cb->addItems(inputNamesOf(ui->signal_type_cb->currentText()));
    setIndexIfValid(ui->matrix_type_cb, matrixInputIndex);
    tickFromValue(ui->retard_btn, delayOn);
    tickFromValue(ui->link_cb, matrixSelect);
    tickFromValue(ui->checkBox, addrCheck);

    if (!claimLanguageInstalledBeforeWindows(languageIndex))
        installSavedLanguage(languageIndex);
    skinIndex = skin;
    if (skinIndex == 0)
        GlobalObject::loadSkin(QString::fromLatin1(blueSkinPath));
    else if (skinIndex == 1)
        GlobalObject::loadSkin(QString::fromLatin1(blackSkinPath));
}
