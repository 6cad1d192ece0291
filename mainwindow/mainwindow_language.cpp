/*
 * Handles the main window's language, skin and login state. Menu actions switch the translators or
 * the style sheet, and login and logout enable or disable controls and refresh the permission
 * text. The shared texts userTypeText and portStatusText are rebuilt from the LanguageWords row
 * for languageIndex, using userType and portOpen. A LanguageChange then retranslates the form
 * while keeping the operator's entries. closeEvent stops the tours before settings are written and
 * ends the waits last.
 */
#include "tq5500_windows.h"

#include "changenamewindows.h"
#include "globalobject.h"
#include "languagewords.h"
#include "matrixconfigurationwindows.h"
#include "portsettingwindows.h"
#include "ui_tq5500_windows.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

void TQ5500_Windows::showPermissionText()
{
    // userTypeText is set by login, logout and the language switch; this method only formats it.
    ui->usertype_lb->setText(tr("Permission : %1").arg(userTypeText));
}

void TQ5500_Windows::showPortStatus()
{
    // The port text ends with a blank, so the status word follows directly, as in "/dev/ttyUSB0
    // Closed".
    ui->show_comstatus->setText(QStringLiteral("%1%2").arg(portSetWindow->portText(), portStatusText));
}

void TQ5500_Windows::languageSwitch()
{
    const QObject *source = sender();
    // A sender other than the three actions leaves every setting unchanged.
    int index = -1;
    if (source == simplifiedChineseAction)
        index = 0;
    else if (source == traditionalChineseAction)
        index = 1;
    else if (source == englishAction)
        index = 2;
    if (index < 0)
        return;
    languageIndex = index;
    const LanguageWords *words = wordsOf(index);
    // The shared texts are set before the translators change, so they are ready when changeEvent
    // refills the labels.
    userTypeText = QString::fromUtf8(userType != 0 ? words->administrator : words->user);
    portStatusText = QString::fromUtf8(portOpen ? words->opened : words->closed);
    if (index == 0) {
        GlobalObject::setSimplifiedChinese();
    } else if (index == 1) {
        GlobalObject::setTraditionalChinese();
    } else {
        // English has no translator: removing all three makes tr return the texts written in the
        // code.
        appLocale = QLocale(QLocale::English, QLocale::AnyCountry);
        QCoreApplication::removeTranslator(&appTranslator);
        QCoreApplication::removeTranslator(&qtTranslator);
        QCoreApplication::removeTranslator(&widgetsTranslator);
    }
}

void TQ5500_Windows::skinSwitch()
{
    if (sender() == blueSkinAction) {
        skinIndex = 0;
        GlobalObject::loadSkin(QString::fromLatin1(blueSkinPath));
    } else if (sender() == blackSkinAction) {
        skinIndex = 1;
        GlobalObject::loadSkin(QString::fromLatin1(blackSkinPath));
    }
}

void TQ5500_Windows::userLoginChange(int mode, int type)
{
    userType = type;
    // wordsOf gives null for an index outside 0..2, which leaves the old text in place.
    if (const LanguageWords *words = wordsOf(languageIndex))
        userTypeText = QString::fromUtf8(type != 0 ? words->administrator : words->user);
    showPermissionText();
    // Modes outside 0..3 change only the permission. Mode 2 only marks the stitching menu as shown
    // and leaves the log and controls alone.
    if (mode < 0 || mode > 3)
        return;
    if (mode == 2) {
        stitchingMenuShown = true;
        return;
    }
    ui->com_textedit->clear();
    ui->mat_set_btn->setEnabled(true);
    imageAdjustAction->setEnabled(true);
    ui->save_btn->setEnabled(true);
    // Only mode 3 also enables play and control, and modes 1 and 3 switch the stack to page 1.
    if (mode == 3) {
        ui->play_set_btn->setEnabled(true);
        ui->control_btn->setEnabled(true);
    }
    if (mode == 1 || mode == 3)
        ui->stackedWidget->setCurrentIndex(1);
}

void TQ5500_Windows::userLogoutChange()
{
    userType = 0;
    if (const LanguageWords *words = wordsOf(languageIndex))
        userTypeText = QString::fromUtf8(words->user);
    showPermissionText();
    for (QWidget *control : std::initializer_list<QWidget *>{ui->mat_set_btn, ui->play_set_btn,
                             ui->control_btn, ui->save_btn})
        control->setEnabled(false);
    imageAdjustAction->setEnabled(false);
    ui->stackedWidget->setCurrentIndex(0);
}

void TQ5500_Windows::showLanguageMenu()
{
    // The language names stay in their own scripts whatever language is active, so they are set
    // without tr.
    simplifiedChineseAction->setText(QString::fromUtf8("简体中文"));
    traditionalChineseAction->setText(QString::fromUtf8("繁体中文"));
    englishAction->setText(QStringLiteral("English"));
}

void TQ5500_Windows::showToolButtonMenu()
{
    blueSkinAction->setText(tr("Blue"));
    blackSkinAction->setText(tr("Black"));
}

void TQ5500_Windows::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    // The selections, fan values and matrix entries are read before retranslateUi and set again
    // after it, so a language switch keeps what the operator chose and typed.
    const int signalIndex = ui->signal_type_cb->currentIndex();
    const int sceneIndex = ui->scene_cb->currentIndex();
    const int sceneBegin = ui->bscene_cb->currentIndex();
    const int sceneEnd = ui->sscene_cb->currentIndex();
    const int fan1 = ui->fan_sp1->value();
    const int fan2 = ui->fan_sp2->value();
    const QString beginIn = ui->matrix_bin_le->text();
    const QString beginOut = ui->matrix_bout_le->text();
    const QString endIn = ui->matrix_ein_le->text();
    const QString endOut = ui->matrix_eout_le->text();

    ui->retranslateUi(this);

    ui->signal_type_cb->setCurrentIndex(signalIndex);
    ui->scene_cb->setCurrentIndex(sceneIndex);
    ui->bscene_cb->setCurrentIndex(sceneBegin);
    ui->sscene_cb->setCurrentIndex(sceneEnd);
    ui->fan_sp1->setValue(fan1);
    ui->fan_sp2->setValue(fan2);
    ui->matrix_bin_le->setText(beginIn);
    ui->matrix_bout_le->setText(beginOut);
    ui->matrix_ein_le->setText(endIn);
    ui->matrix_eout_le->setText(endOut);
    // The model name depends on the signal type, so it is set only after that box's index is
    // restored.
    ui->linktitle_lb_2->setText(matrixSetWindow->modelName(ui->signal_type_cb->currentText()));

    // Labels filled from code rather than from the form are refilled last, from the shared texts
    // the switch already set.
    ui->show_username->setText(userName);
    showPermissionText();
    showPortStatus();
    updateTime();
}

bool TQ5500_Windows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // A double click on the title label calls maxBottonClick. On the matrix name field, only
        // while it is enabled, a double click opens the rename window with the current name.
        if (watched == ui->label_title) {
            maxBottonClick();
        } else if (watched == ui->matrix_type_cb->lineEdit() && ui->matrix_type_cb->isEnabled()) {
            ui->matrix_type_cb->lineEdit()->selectAll();
            inputNameWindow->setCurrentName(ui->matrix_type_cb->currentText());
            inputNameWindow->raise();
            inputNameWindow->show();
        }
    } else if (event->type() == QEvent::Show && (watched == skinMenu || watched == languageMenu)) {
        // Each time the skin or language menu is shown, it moves 48 pixels right and 25 up from
        // where it was placed.
        auto *menu = static_cast<QMenu *>(watched);
        menu->move(menu->pos() + QPoint(48, -25));
    }
    // Every event, handled here or not, is passed on to the base class's filter.
    return QWidget::eventFilter(watched, event);
}

void TQ5500_Windows::closeEvent(QCloseEvent *event)
{
    // Nothing may go on sending once the window is gone: end the tours first,
    // so no step is still under way while the settings are written.
    stopTours();
    // An open tool window writes its own settings group as it closes.
    closeToolWindows();
    writeSettings();
    // Last, end every wait of a send loop still running; each sequence of
    // sends stops there.
    GlobalObject::abortWaits();
    event->accept();
}
