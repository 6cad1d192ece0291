/*
 * Runs the caption settings window. The constructor fills the background list with colour
 * swatches, wires the buttons, then loads the stored text, interval, check boxes and colour index
 * from the "FontSetting" group; every close writes them back. Font and text colour come from
 * dialogs and live only in members, so they are never stored. Each press of the add button with
 * non-empty text opens a new scrolling caption window built from the form as it stands.
 */
#include "fontsetwindows.h"

#include "captiontext.h"
#include "charactercut.h"
#include "configfile.h"
#include "rollcaptionwindows.h"
#include "ui_fontsetwindows.h"
#include "windowpattern.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDebug>
#include <QFontDialog>
#include <QFontInfo>
#include <QListView>
#include <QPixmap>

namespace {
const QString groupName = QStringLiteral("FontSetting");
// Used both to paint each swatch and as the drop-down's icon size, so the swatches are shown at
// the size they were painted.
const QSize swatchSize(70, 20);

// The toolkit's named colours, "aliceblue" first; the background list shows
// them in this order and stores an index into it.
const QStringList &backgroundColorNames()
{
    // A function-local static, so the form and showCaption read one list and the stored index
    // means the same colour in both.
    static const QStringList names = QColor::colorNames();
    return names;
}
} // namespace

FontSetWindows::FontSetWindows(QWidget *parent) : QWidget(parent), ui(new Ui::FontSetWindows)
{
    ui->setupUi(this);
    initForm();
    initConnections();
    readSettings();
}

FontSetWindows::~FontSetWindows()
{
    delete ui;
}

void FontSetWindows::initForm()
{
    for (const QString &name : backgroundColorNames()) {
        QPixmap swatch(swatchSize);
        swatch.fill(QColor(name));
        // Items carry no text, only a swatch, so the item's index is the only link back to the
        // colour name.
        ui->colorlist_cb->addItem(QIcon(swatch), QString());
    }
    // The list view takes the swatch size for its icons, so the drop-down shows full-size
    // swatches.
    auto *view = new QListView;
    view->setIconSize(swatchSize);
    ui->colorlist_cb->setView(view);
    // The edit's limit matches the one readSettings cuts stored text to, so loaded text always
    // fits.
    ui->fonttext_te->setMaximumLength(maximumCaptionLength);
    setUpToolWindow(this, ui->close_pbtn);
}

void FontSetWindows::initConnections()
{
    connect(ui->close_btn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->setfont_btn, &QPushButton::clicked, this, &FontSetWindows::showFontDialog);
    connect(ui->setcolor_btn, &QPushButton::clicked, this, &FontSetWindows::showColorDialog);
    connect(ui->addfont_btn, &QPushButton::clicked, this, &FontSetWindows::showCaption);
}

void FontSetWindows::readSettings()
{
    // Without a readable group nothing is loaded and the form keeps the defaults from its design.
    const std::unique_ptr<QSettings> settings = openConfigGroupForReading(groupName);
    if (!settings)
        return;
    // Stored text that is too long is cut at a character boundary rather than in the middle of a
    // pair.
    ui->fonttext_te->setPlainText(
        cutToWholeCharactersOfABox(settings->value(QStringLiteral("Text")).toString(), maximumCaptionLength));
    // The spin box clamps a stored interval to its own range.
    ui->msvalue_sp->setValue(storedNumber(settings->value(QStringLiteral("TDelay"))));
    // Any non-zero stored number checks the box; writeSettings itself only ever writes 1 or 0.
    ui->transparent_cb->setChecked(storedNumber(settings->value(QStringLiteral("Transparent"))) != 0);
    ui->ver_cb->setChecked(storedNumber(settings->value(QStringLiteral("Vertical"))) != 0);
    // An index outside the list falls back to its first colour.
    const int index = storedNumber(settings->value(QStringLiteral("BgColorIndex")));
    // For example, a stored -1 or a count past the end selects index 0.
    ui->colorlist_cb->setCurrentIndex(index >= 0 && index < ui->colorlist_cb->count() ? index : 0);
}

void FontSetWindows::writeSettings()
{
    // Without a writable group the close goes ahead and nothing is saved.
    const std::unique_ptr<QSettings> settings = openConfigGroupForWriting(groupName);
    if (!settings)
        return;
    settings->setValue(QStringLiteral("Text"), ui->fonttext_te->toPlainText());
    settings->setValue(QStringLiteral("TDelay"), ui->msvalue_sp->value());
    settings->setValue(QStringLiteral("Transparent"), ui->transparent_cb->isChecked() ? 1 : 0);
    settings->setValue(QStringLiteral("Vertical"), ui->ver_cb->isChecked() ? 1 : 0);
    settings->setValue(QStringLiteral("BgColorIndex"), ui->colorlist_cb->currentIndex());
}

void FontSetWindows::showFontDialog()
{
    // The program font is a substitution here: opened on its name, the
    // dialog would show some other family and OK unchanged would take that.
    // It opens on the family the font really is drawn with.
    QFont initial = QApplication::font();
    initial.setFamily(QFontInfo(initial).family());
    bool ok = false;
    // If the dialog is cancelled, ok stays false and captionFont keeps its previous value.
    const QFont font = QFontDialog::getFont(&ok, initial);
    if (ok)
        captionFont = font;
}

void FontSetWindows::showColorDialog()
{
    // The dialog always opens on black, not on the current captionColor; a cancel returns an
    // invalid colour, which leaves the member unchanged.
    const QColor color = QColorDialog::getColor(Qt::black);
    if (color.isValid())
        captionColor = color;
}

void FontSetWindows::showCaption()
{
    QString text = ui->fonttext_te->toPlainText();
    // Empty text opens no caption window.
    if (text.isEmpty())
        return;

    auto *caption = new RollCaptionWindows;
    caption->setCaptionFont(captionFont);
    // Until a colour has been picked, captionColor is invalid and black is used.
    caption->setCaptionColor(captionColor.isValid() ? captionColor : QColor(Qt::black));
    caption->setInterval(ui->msvalue_sp->value());
    // The window is switched to vertical and the text is rewritten for vertical layout before the
    // text is set.
    if (ui->ver_cb->isChecked()) {
        caption->setVertical();
        text = verticalCaptionText(text);
    }
    qDebug() << "caption text" << text << text.size();
    caption->setCaptionText(text);
    if (ui->transparent_cb->isChecked()) {
        caption->setTransparent();
    } else {
        // Clamped to the name list, so -1 (no current item) falls back to the first name.
        const int index = qBound(0, ui->colorlist_cb->currentIndex(), backgroundColorNames().size() - 1);
        caption->setBackgroundColor(QColor(backgroundColorNames().at(index)));
    }
    caption->show();
}

void FontSetWindows::closeEvent(QCloseEvent *event)
{
    // Runs on every close, including the one from close_btn, which is connected to QWidget::close.
    writeSettings();
    event->accept();
}

void FontSetWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi can reset the edit from the form's own strings, so the typed text is saved
        // first and put back afterwards.
        const QString text = ui->fonttext_te->toPlainText();
        ui->retranslateUi(this);
        ui->fonttext_te->setPlainText(text);
    } else {
        QWidget::changeEvent(event);
    }
}
