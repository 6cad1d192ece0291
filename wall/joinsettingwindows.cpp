/*
 * Edits the wall's rows and columns and the user's name and logo. Both combo boxes list the counts
 * 1 to 15, so a count maps to index count - 1. OK commits the name and the pending logo path to
 * the globals userName and userImage, emits the chosen texts and closes; Close changes neither.
 * The shown logo is redrawn from userImage each time the form appears, so an import that was never
 * confirmed is not displayed.
 */
#include "joinsettingwindows.h"

#include "globalobject.h"
#include "ui_joinsettingwindows.h"
#include "windowpattern.h"

#include <QCompleter>
#include <QFileDialog>
#include <QListView>

namespace {
// Highest count offered in both boxes.
const int largestLayoutCount = 15;
// The form opens on a 3 x 3 wall until the main window passes its own size.
const int firstLayoutIndex = 2;
} // namespace

JoinSettingWindows::JoinSettingWindows(QWidget *parent) : QWidget(parent), ui(new Ui::JoinSettingWindows)
{
    ui->setupUi(this);
    fillLayoutChoices();
    // Must follow fillLayoutChoices: before the boxes are filled they hold no item at this index.
    ui->join_row_cb->setCurrentIndex(firstLayoutIndex);
    ui->join_column_cb->setCurrentIndex(firstLayoutIndex);
    initForm();
    initConnections();
}

JoinSettingWindows::~JoinSettingWindows()
{
    delete ui;
}

void JoinSettingWindows::setJoinRowColumn(int row, int column)
{
    // A count of 4 selects index 3, whose text is "4".
    ui->join_row_cb->setCurrentIndex(row - 1);
    ui->join_column_cb->setCurrentIndex(column - 1);
}

void JoinSettingWindows::setUserName(const QString &name)
{
    ui->username_lb->setText(name);
    // With the name selected and focused, typing replaces it at once.
    ui->username_lb->selectAll();
    ui->username_lb->setFocus();
}

void JoinSettingWindows::pictureImport()
{
    // The dialog opens at the filesystem root; a cancel returns an empty path, which resets the
    // pending logo to the committed one while the label keeps whatever it already shows.
    imagePath = QFileDialog::getOpenFileName(this, tr("Open"), QStringLiteral("/"),
                                             QStringLiteral("Image Files(*.png *.jpg *.bmp)"));
    if (imagePath.isEmpty())
        imagePath = userImage;
    else
        GlobalObject::setLabelPicture(ui->show_image, imagePath);
}

void JoinSettingWindows::confirmButton()
{
    QHash<QString, QString> data;
    // The boxes' texts are sent as they stand, without parsing; the receiver must turn them into
    // counts.
    data.insert(QStringLiteral("joinrow"), ui->join_row_cb->currentText());
    data.insert(QStringLiteral("joincolumn"), ui->join_column_cb->currentText());
    // The main window's slot runs inside the emission and reads both globals.
    userName = ui->username_lb->text();
    userImage = imagePath;
    emit senddata(data);
    // Closes only after the emission, so the receiver runs while the form is still open.
    close();
}

void JoinSettingWindows::showEvent(QShowEvent *event)
{
    // The committed logo, not a pending import that was closed away.
    GlobalObject::setLabelPicture(ui->show_image, userImage);
    QWidget::showEvent(event);
}

void JoinSettingWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        fillLayoutChoices();
    } else {
        QWidget::changeEvent(event);
    }
}

void JoinSettingWindows::initForm()
{
    // The pending logo starts as the committed one, so OK without an import keeps the current
    // logo.
    imagePath = userImage;

    // Both completers read the combo boxes' own models, so refilling a box refills its completions
    // too.
    rowCompleter = new QCompleter(ui->join_row_cb->model(), this);
    ui->join_row_cb->setCompleter(rowCompleter);
    columnCompleter = new QCompleter(ui->join_column_cb->model(), this);
    ui->join_column_cb->setCompleter(columnCompleter);

    // The combo box takes ownership of the view it is given.
    ui->join_row_cb->setView(new QListView);
    ui->join_column_cb->setView(new QListView);

    setUpToolWindow(this, ui->close_pbtn);
    GlobalObject::setLabelPicture(ui->show_image, userImage);
}

void JoinSettingWindows::initConnections()
{
    connect(ui->close_btn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->confirm_btn, &QPushButton::clicked, this, &JoinSettingWindows::confirmButton);
    connect(ui->pic_import_btn, &QPushButton::clicked, this, &JoinSettingWindows::pictureImport);
}

// A language switch refills the boxes too, dropping typed entries and leaving "1" chosen.
void JoinSettingWindows::fillLayoutChoices()
{
    QStringList counts;
    for (int count = 1; count <= largestLayoutCount; ++count)
        counts << QString::number(count);
    for (QComboBox *box : {ui->join_row_cb, ui->join_column_cb}) {
        // Clearing drops the selection; after the refill the current index is 0, the item "1".
        box->clear();
        box->addItems(counts);
    }
}
