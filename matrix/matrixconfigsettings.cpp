// The "MatrixConfig" group of config.ini: read at construction, written on close.
#include "matrixconfigurationwindows.h"

#include "configfile.h"
#include "globalobject.h"
#include "ui_matrixconfigurationwindows.h"

#include <QValidator>

#include <algorithm>

namespace {
const QString groupName = QStringLiteral("MatrixConfig");
const QString outputArray = QStringLiteral("MatrixOut");
const QString outputKey = QStringLiteral("out");
const QString responseTimeKey = QStringLiteral("ResponseTime");
const QString intervalTimeKey = QStringLiteral("IntervalTime");
const QString priorityKey = QStringLiteral("priority");

struct TextKey
{
    const char *key;
    QLineEdit *field;
};
struct IndexKey
{
    const char *key;
    QComboBox *box;
};

// The keys in the order they are written.
QList<TextKey> addressKeys(const Ui::MatrixConfigurationWindows *ui)
{
    return {{"VideoId", ui->video_id}, {"DviId", ui->dvi_id}, {"VgaId", ui->vga_id}, {"HdmiId", ui->hdmi_id}};
}
QList<TextKey> inputCountKeys(const Ui::MatrixConfigurationWindows *ui)
{
    return {{"VideoInputNum", ui->vinputnum_le},
            {"DviInputNum", ui->dinputnum_le},
            {"VgaInputNum", ui->vgainputnum_le},
            {"HdmiInputNum", ui->hinputnum_le}};
}
QList<IndexKey> protocolIndexKeys(const Ui::MatrixConfigurationWindows *ui)
{
    return {{"VideoIndex", ui->video_cb},
            {"VgaIndex", ui->vga_cb},
            {"DviIndex", ui->dvi_cb},
            {"HdmiIndex", ui->hdmi_cb},
            {"SdiIndex", ui->sdi_cb}};
}

// A stored count the field itself would refuse (0, 300, "abc") keeps the
// form's default, so a hand-edited file cannot make the main window build
// millions of input names. A missing key still empties the field.
// A text the field would take as typed (its validator does not refuse it).
bool fieldTakes(const QLineEdit *field, QString text)
{
    int position = 0;
    return !field->validator() || field->validator()->validate(text, position) != QValidator::Invalid;
}

bool isUsableInputCount(const QLineEdit *field, QString text)
{
    if (text.isEmpty())
        return true;
    int position = 0;
    return field->validator()->validate(text, position) == QValidator::Acceptable;
}
} // namespace

void MatrixConfigurationWindows::readSettings()
{
    const std::unique_ptr<QSettings> settings = openConfigGroupForReading(groupName);
    if (!settings)
        return;

    // Entries past the stored count keep their value; elements past the map are ignored.
    settings->beginReadArray(outputArray);
    const int count = storedArraySize(*settings, int(OutputMap::entryCount));
    for (int i = 0; i < count; ++i) {
        settings->setArrayIndex(i);
        outputMap.setValue(i, decimalNumber(settings->value(outputKey, 1).toString()));
    }
    settings->endArray();
    matrixOutputList = {outputMap.value(0)};

    // An address the field's rule refuses keeps the form's address.
    for (const TextKey &entry : addressKeys(ui)) {
        const QString text = settings->value(QLatin1String(entry.key)).toString();
        if (fieldTakes(entry.field, text))
            entry.field->setText(text);
    }
    ui->rtime->setValue(storedNumber(settings->value(responseTimeKey)));
    ui->itime->setValue(storedNumber(settings->value(intervalTimeKey)));

    // Any other value leaves the form's choice.
    const int priority = storedNumber(settings->value(priorityKey));
    if (priority == 0)
        ui->spreferred_rbt->setChecked(true);
    else if (priority == 1)
        ui->mpreferred_rbt->setChecked(true);

    for (const TextKey &entry : inputCountKeys(ui)) {
        const QString text = settings->value(QLatin1String(entry.key)).toString();
        if (isUsableInputCount(entry.field, text))
            entry.field->setText(text);
    }
    for (const IndexKey &entry : protocolIndexKeys(ui)) {
        // An index past the list (say an operator's protocol that was not kept)
        // keeps the first built-in name rather than leaving the box empty.
        const int index = storedNumber(settings->value(QLatin1String(entry.key)));
        if (index >= 0 && index < entry.box->count())
            entry.box->setCurrentIndex(index);
    }

    fillOutputTable(ui->matr_tablewidget->rowCount(), ui->matr_tablewidget->columnCount());
}

void MatrixConfigurationWindows::writeSettings()
{
    const std::unique_ptr<QSettings> settings = openConfigGroupForWriting(groupName);
    if (!settings)
        return;
    for (const TextKey &entry : addressKeys(ui))
        settings->setValue(QLatin1String(entry.key), entry.field->text());
    settings->setValue(responseTimeKey, ui->rtime->value());
    settings->setValue(intervalTimeKey, ui->itime->value());
    settings->setValue(priorityKey, ui->spreferred_rbt->isChecked() ? 0 : 1);
    for (const TextKey &entry : inputCountKeys(ui))
        settings->setValue(QLatin1String(entry.key), entry.field->text());
    for (const IndexKey &entry : protocolIndexKeys(ui))
        settings->setValue(QLatin1String(entry.key), entry.box->currentIndex());

    // Only the cells of the current table are kept; elements of a larger wall
    // written before must not linger in the file.
    const int cells = ui->matr_tablewidget->rowCount() * ui->matr_tablewidget->columnCount();
    settings->remove(outputArray);
    settings->beginWriteArray(outputArray, cells);
    for (int i = 0; i < cells; ++i) {
        settings->setArrayIndex(i);
        settings->setValue(outputKey, outputMap.value(i));
    }
    settings->endArray();
}
