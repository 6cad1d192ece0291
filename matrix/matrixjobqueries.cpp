// The snapshots of the window's settings that the main window asks for.
#include "matrixconfigurationwindows.h"

#include "matrixprotocolwindows.h"
#include "ui_matrixconfigurationwindows.h"

// Builds a fresh record from the window's current fields on every call, so a job carries the ids,
// times and priority as they stand when it is asked for. The protocol fields keep their defaults
// unless an operator protocol matches below.
MATRIXCONFIGDATA MatrixConfigurationWindows::matrixConfigData(const QString &type, const QString &model,
                                                              int input) const
{
    MATRIXCONFIGDATA job;
    job.type = type;
    job.model = model;
    job.input = input;
    job.videoId = ui->video_id->text();
    job.dviId = ui->dvi_id->text();
    job.vgaId = ui->vga_id->text();
    job.hdmiId = ui->hdmi_id->text();
    job.responseTime = ui->rtime->value();
    job.intervalTime = ui->itime->value();
    job.priority = ui->mpreferred_rbt->isChecked();

    // The first operator's protocol of this exact type and name wins over a built-in one.
    for (const MATRIXPROTOCOLDATA &protocol : protocolWindow->protocolList) {
        // Both texts must match exactly, so a protocol of the same name under another type is
        // skipped.
        if (protocol.type != type || protocol.model != model)
            continue;
        job.userDefined = true;
        job.format = protocol.format;
        job.fieldWidth = protocol.fieldWidth;
        job.single = protocol.single;
        job.protocol = protocol.protocol;
        job.joiner = protocol.joiner;
        job.end = protocol.end;
        job.saveProtocol = protocol.saveProtocol;
        job.loadProtocol = protocol.loadProtocol;
        // protocolList allows duplicates, so a later record with the same type and name never
        // takes effect while an earlier one is still in the list.
        break;
    }
    return job;
}

// Only the device ids and the interval are copied. Response time, priority and input do not belong
// to a tour pass.
MATRIXBROWSEDATA MatrixConfigurationWindows::matrixBrowseData(const QString &type, const QString &model) const
{
    MATRIXBROWSEDATA pass;
    pass.type = type;
    pass.model = model;
    pass.videoId = ui->video_id->text();
    pass.dviId = ui->dvi_id->text();
    pass.vgaId = ui->vga_id->text();
    pass.hdmiId = ui->hdmi_id->text();
    pass.intervalTime = ui->itime->value();
    return pass;
}

// The type is compared exactly, so "vga" returns an empty string.
QString MatrixConfigurationWindows::modelName(const QString &signalType) const
{
    for (const Typed<QComboBox> &entry : protocolBoxes())
        if (entry.type == signalType)
            return entry.widget->currentText();
    return QString();
}

// The order follows inputCountFields (video, DVI, VGA, HDMI), not matrixTypes. For example, "16"
// gives 16, while "" and "1a" both give 0.
QList<int> MatrixConfigurationWindows::inputNumbers() const
{
    QList<int> counts;
    for (const Typed<QLineEdit> &entry : inputCountFields())
        counts.append(decimalNumber(entry.widget->text()));
    return counts;
}
