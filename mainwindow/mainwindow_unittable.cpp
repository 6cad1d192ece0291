/*
 * Keeps the splicing-wall unit table and what depends on it in step. Selected cells become unit
 * addresses, which the matrix window and, while it is shown, the image-adjust window work on.
 * upDateTableWidgetContent writes a signal label into the cells. The join settings resize both
 * this table and the matrix output table.
 */
#include "tq5500_windows.h"

#include "globalobject.h"
#include "matrixconfigurationwindows.h"
#include "picturecontrolwindows.h"
#include "ui_tq5500_windows.h"
#include "wallsize.h"

void TQ5500_Windows::collectSelectedAddresses()
{
    // Rebuilt from scratch on each call, so a cleared selection leaves the list empty. The
    // addresses keep the order selectedIndexes returns and are not sorted by row or column; first
    // and last below depend on that order.
    selectedAddresses.clear();
    const QModelIndexList selected = ui->cent_tablewidget->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        selectedAddresses.append(unitAddress(index.row(), index.column()));
    matrixSetWindow->collectMatrixOutputs(selectedAddresses);
}

void TQ5500_Windows::tableWidgetChanged()
{
    collectSelectedAddresses();
    // A hidden image-adjust window gets no range here. showImageAdjustWindow sets the range again
    // when the window opens.
    if (imageAdjustWindow->isVisible() && !selectedAddresses.isEmpty())
        imageAdjustWindow->setAddressRange(selectedAddresses.first(), selectedAddresses.last());
}

void TQ5500_Windows::upDateTableWidgetContent()
{
    QString text = ui->signal_type_cb->currentText();
    // With linkage checked, the matrix type follows after one space: signal text "X" and matrix
    // type "Y" give "X Y".
    if (ui->link_cb->isChecked())
        text += QLatin1Char(' ') + ui->matrix_type_cb->currentText();
    QTableWidget *table = ui->cent_tablewidget;
    const auto writeCell = [table, &text](int row, int column) {
        // Each cell gets a new item, and the table takes ownership of it.
        auto *item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        table->setItem(row, column, item);
    };
    // The label's text is compared even while the label is hidden. With that model name, every
    // cell is overwritten whatever the selection; otherwise only the selected cells change.
    if (ui->linktitle_lb_2->text() == QLatin1String("AE-VGA-T")) {
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                writeCell(row, column);
    } else {
        const QModelIndexList selected = table->selectionModel()->selectedIndexes();
        for (const QModelIndex &index : selected)
            writeCell(index.row(), index.column());
    }
}

void TQ5500_Windows::getJoinSettingWindowsData(QHash<QString, QString> data)
{
    // Also refreshes the user picture and name shown, from userImage and userName.
    GlobalObject::setLogoPicture(ui->show_image, userImage);
    ui->show_username->setText(userName);
    // Both sizes go through wallSizeFromText. The same pair goes to the table and to the matrix
    // output table, so the two stay the same size.
    const int rows = wallSizeFromText(data.value(QStringLiteral("joinrow")));
    const int columns = wallSizeFromText(data.value(QStringLiteral("joincolumn")));
    ui->cent_tablewidget->setRowCount(rows);
    ui->cent_tablewidget->setColumnCount(columns);
    matrixSetWindow->setOutputTableSize(rows, columns);
}

