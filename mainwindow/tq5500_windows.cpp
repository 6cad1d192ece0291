/*
 * Builds the main console window. It creates the tool windows, menus, actions, completers and
 * clock timer, connects their signals to this window's slots, and shows each tool window centred
 * over itself. The constructor's order matters: setupUi and initForm create the objects whose
 * pointers initCommandRoutes uses as keys and initConnections connects, and readSettings runs
 * after them. Tool windows and most menus and actions are created without a parent, so the
 * destructor deletes them one by one after stopping the tours. The table's context menu gets its
 * translated texts again each time it opens.
 */
#include "tq5500_windows.h"

#include "aboutdialog.h"
#include "addersetwindows.h"
#include "alienadjustwindows.h"
#include "changenamewindows.h"
#include "communication.h"
#include "debugwindows.h"
#include "drawaddersetwindows.h"
#include "edgemeltingwindows.h"
#include "factorytest.h"
#include "fontsetwindows.h"
#include "framelesshelper.h"
#include "globalobject.h"
#include "joinsettingwindows.h"
#include "loginwindows.h"
#include "matrixconfigurationwindows.h"
#include "picturecontrolwindows.h"
#include "playsetwindows.h"
#include "portsettingwindows.h"
#include "remotecontrolwindows.h"
#include "samplecontrol.h"
#include "timingsetwindows.h"
#include "ui_tq5500_windows.h"
#include "windowpattern.h"

#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QCursor>
#include <QDesktopWidget>
#include <QListView>
#include <QMenu>
#include <QRegExpValidator>
#include <QScreen>
#include <QTimer>

TQ5500_Windows::TQ5500_Windows(QWidget *parent) : QWidget(parent), ui(new Ui::TQ5500_Windows)
{
    // Registered before any queued signal carries a MATRIXBROWSEDATA across threads, such as the
    // matrix tour's argument.
    qRegisterMetaType<MATRIXBROWSEDATA>("MATRIXBROWSEDATA");
    ui->setupUi(this);
    // Decoded meanwhile on a worker thread; readSettings shows it.
    GlobalObject::decodeLabelPictureAhead(savedLogoPath(), ui->show_image->size());
    initForm();
    // Must come after initForm, which creates the actions whose pointers become route keys; run
    // earlier, the keys would be null.
    initCommandRoutes();
    // Also after initForm, since a connect to a null sender makes no connection.
    initConnections();
    // Fills the clock label at once instead of waiting for the timer's first tick.
    updateTime();
    initValidators();
    readSettings();
    // Parented to this window, so it is deleted with the window.
    auto *frameless = new FramelessHelper(this);
    frameless->setDraggableMargins(3, 3, 3, 3);
    frameless->setMaximizedMargins(3, 3, 3, 3);
    frameless->setTitleBarHeight(10);
    // Every widget asks to be polished in the first pass of the event loop,
    // which would style all the hidden tool windows (the picture window's 252
    // swatches among them) before the console answers. A window is polished
    // as it is shown, this one included, so each tool window waits for its
    // first showing.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
}

// The tool windows have no parent; the ones this window made go with it, so
// that a window built again (the benches, the tests) does not leave a second
// set behind.
TQ5500_Windows::~TQ5500_Windows()
{
    // Tours stop first, before the objects their signals reach are deleted.
    stopTours();
    // Deleting a null entry does nothing.
    for (QWidget *window : toolWindows())
        delete window;
    // These objects have no parent, so they are deleted by hand here. languageMenu, skinMenu and
    // tableMenu are not listed because a widget is their parent.
    for (QObject *object : std::initializer_list<QObject *>{
             clockTimer, inputCompleter, sceneCompleter, beginSceneCompleter, endSceneCompleter, signalPatternMenu,
             agingModeMenu, flipModelMenu, stitchingModeMenu, powerMenu, stillAction, imageAdjustAction,
             colorCalibrationAction, localSaveAction, borderEffectAction, blackScreenAction, blueScreenAction,
             specialRegulationAction, modeOpenAction, modeOffAction, positiveAction, inverseAction, updateAction,
             mode2kAction, mode4kAction, manyScreensAction, factoryTestAction, powerOnAction, powerOffAction,
             simplifiedChineseAction, traditionalChineseAction, englishAction, blueSkinAction, blackSkinAction})
        delete object;
    // Deletes only the generated form object; the widgets it created are children of this window.
    delete ui;
}

QList<QWidget *> TQ5500_Windows::toolWindows() const
{
    // Every tool window created in initForm is listed here, so both the destructor and
    // closeToolWindows reach all of them.
    return {
        portSetWindow,     joinSetWindow,        matrixSetWindow,     loginWindow,       aboutWindow,
        playSetWindow,     adderSetWindow,       drawAdderSetWindow,  timingSetWindow,   fontSetWindow,
        imageAdjustWindow, colorAdjustWindow,    remoteControlWindow, sceneNameWindow,   inputNameWindow,
        alienAdjustWindow, edgeMeltingWindow,    debugWindow,         factoryTestWindow,
    };
}

void TQ5500_Windows::initForm()
{
    // Each tool window is created without a parent, so each is a top-level window of its own.
    portSetWindow = new PortSettingWindows;
    joinSetWindow = new JoinSettingWindows;
    matrixSetWindow = new MatrixConfigurationWindows;
    loginWindow = new LoginWindows;
    aboutWindow = new AboutDialog;
    playSetWindow = new PlaySetWindows;
    adderSetWindow = new AdderSetWindows;
    drawAdderSetWindow = new DrawAdderSetWindows;
    timingSetWindow = new TimingSetWindows;
    fontSetWindow = new FontSetWindows;
    imageAdjustWindow = new PictureControlWindows;
    colorAdjustWindow = new SampleControl;
    remoteControlWindow = new RemoteControlWindows;
    sceneNameWindow = new ChangeNameWindows;
    inputNameWindow = new ChangeNameWindows;
    alienAdjustWindow = new AlienAdjustWindows;
    edgeMeltingWindow = new EdgeMeltingWindows;
    debugWindow = new DebugWindows;
    factoryTestWindow = new FactoryTest;

    clockTimer = new QTimer;
    inputCompleter = new QCompleter;
    sceneCompleter = new QCompleter;
    beginSceneCompleter = new QCompleter;
    endSceneCompleter = new QCompleter;

    // Creates the table-menu actions used below and, later, by initCommandRoutes.
    createMenus();

    // Parented to its button, which is why the destructor's list leaves it out.
    languageMenu = new QMenu(ui->language_btn);
    simplifiedChineseAction = new QAction;
    traditionalChineseAction = new QAction;
    englishAction = new QAction;
    languageMenu->addActions({simplifiedChineseAction, traditionalChineseAction, englishAction});
    ui->language_btn->setMenu(languageMenu);
    skinMenu = new QMenu(ui->skin_btn);
    blueSkinAction = new QAction;
    blackSkinAction = new QAction;
    skinMenu->addActions({blueSkinAction, blackSkinAction});
    ui->skin_btn->setMenu(skinMenu);

    ui->show_username->setText(userName);
    showPermissionText();
    showPortStatus();

    for (QComboBox *box : {ui->signal_type_cb, ui->matrix_type_cb, ui->scene_cb, ui->bscene_cb, ui->sscene_cb})
        box->setView(new QListView);
    // A scene number is one byte on the wire: typing a new name into a full
    // scene box adds no 256th scene.
    for (QComboBox *box : {ui->scene_cb, ui->bscene_cb, ui->sscene_cb})
        box->setMaxCount(255);
    // A wall runs for weeks: the log keeps its most recent lines only.
    ui->com_textedit->document()->setMaximumBlockCount(maximumLogLines);

    QTableWidget *table = ui->cent_tablewidget;
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The table starts at 2 by 2 until the join settings resize it.
    table->setRowCount(2);
    table->setColumnCount(2);
    table->horizontalHeader()->setVisible(true);
    table->verticalHeader()->setVisible(true);
    table->horizontalHeader()->setFixedHeight(18);
    table->setCurrentCell(0, 0);

    ui->linktitle_lb->hide();
    ui->linktitle_lb_2->hide();
    // Set although the label starts hidden, since upDateTableWidgetContent compares this text
    // either way.
    ui->linktitle_lb_2->setText(matrixSetWindow->modelName(ui->signal_type_cb->currentText()));

    // Matches checkBox's state at startup; stateChanged only reports later changes.
    ui->num_le_2->setEnabled(ui->checkBox->isChecked());

    // Default names are scene1 to scene16.
    for (int i = 1; i <= 16; ++i)
        sceneNames.append(QStringLiteral("scene%1").arg(i));
    const QList<QPair<QComboBox *, QCompleter *>> sceneBoxes = {
        {ui->scene_cb, sceneCompleter}, {ui->bscene_cb, beginSceneCompleter}, {ui->sscene_cb, endSceneCompleter}};
    for (const auto &pair : sceneBoxes) {
        pair.first->addItems(sceneNames);
        // Each completer uses its own box's model, so a name added to a box becomes a completion
        // in that box.
        pair.second->setModel(pair.first->model());
        pair.second->setCaseSensitivity(Qt::CaseInsensitive);
        pair.first->setCompleter(pair.second);
    }

    // Gives the matrix window the table's starting size.
    matrixSetWindow->setOutputTableSize(table->rowCount(), table->columnCount());
    imageAdjustAction->setEnabled(false);
    // A tick every 1000 ms drives updateTime.
    clockTimer->start(1000);

    const QList<QPair<QToolButton *, const char *>> icons = {
        {ui->port_open_btn, "ico_connect.png"},   {ui->port_close_btn, "ico_disconnect.png"},
        {ui->port_set_btn, "ico_message.png"},    {ui->spl_set_btn, "ico_join.png"},
        {ui->mat_set_btn, "ico_matrix.png"},      {ui->admin_btn, "ico_admin.png"},
        {ui->language_btn, "ico_language.png"},   {ui->about_btn, "ico_info.png"},
        {ui->play_set_btn, "ico_play.png"},       {ui->addr_set_btn, "ico_address.png"},
        {ui->addr_set_btn_2, "ico_address.png"},  {ui->skin_btn, "ico_skin.png"},
        {ui->timi_btn, "ico_timer.png"},          {ui->control_btn, "ico_control.png"},
        {ui->font_set_btn, "ico_font.png"},
    };
    for (const auto &icon : icons)
        icon.first->setIcon(QIcon(QStringLiteral(":/images/staticfile/images/") + QLatin1String(icon.second)));

    // This window's eventFilter sees the events of these four objects.
    ui->label_title->installEventFilter(this);
    ui->matrix_type_cb->lineEdit()->installEventFilter(this);
    skinMenu->installEventFilter(this);
    languageMenu->installEventFilter(this);

    initMatrixInputNames();

    autoOpen = portSetWindow->isAutoOpen();

    // normalGeometry holds the starting geometry until maxBottonClick saves a new one.
    normalGeometry = geometry();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->geometry();
        // Centres the window on the primary screen: a 1920-wide screen and a 1200-wide window give
        // x = 360.
        move(desk.width() / 2 - width() / 2, desk.height() / 2 - height() / 2);
    }

    GlobalObject::setTitleButtonIcon(ui->min_pbtn, QStringLiteral("min"));
    GlobalObject::setTitleButtonIcon(ui->max_pbtn, QStringLiteral("max"));
    GlobalObject::setTitleButtonIcon(ui->close_pbtn, QStringLiteral("close"));
    GlobalObject::setLabelPicture(ui->show_image, userImage);

    // Closing this window counts toward quitting the application.
    setAttribute(Qt::WA_QuitOnClose, true);
    setProperty("CanMove", true);
    setFramelessWindowFlags(this, Qt::WindowMinimizeButtonHint);
}

void TQ5500_Windows::createMenus()
{
    // Only the table menu has a widget parent; the five submenus are deleted in the destructor.
    tableMenu = new QMenu(ui->cent_tablewidget);
    signalPatternMenu = new QMenu;
    agingModeMenu = new QMenu;
    flipModelMenu = new QMenu;
    stitchingModeMenu = new QMenu;
    powerMenu = new QMenu;

    // Pointers to the member fields, so one loop creates all 19 actions.
    QAction **actions[] = {&stillAction,       &imageAdjustAction, &colorCalibrationAction, &localSaveAction,
                           &borderEffectAction, &blackScreenAction, &blueScreenAction,       &specialRegulationAction,
                           &modeOpenAction,     &modeOffAction,     &positiveAction,         &inverseAction,
                           &updateAction,       &mode2kAction,      &mode4kAction,           &manyScreensAction,
                           &factoryTestAction,  &powerOnAction,     &powerOffAction};
    for (QAction **action : actions)
        *action = new QAction;

    signalPatternMenu->addActions({blackScreenAction, blueScreenAction});
    agingModeMenu->addActions({modeOpenAction, modeOffAction});
    flipModelMenu->addActions({positiveAction, inverseAction});
    stitchingModeMenu->addActions({mode2kAction, mode4kAction, manyScreensAction});
    powerMenu->addActions({powerOnAction, powerOffAction});
}

void TQ5500_Windows::initValidators()
{
    // Tour fields accept exactly three digits, such as "007". A shorter entry such as "07" is only
    // intermediate input, so the field can still be left short.
    auto *tourField = new QRegExpValidator(QRegExp(QStringLiteral("^[0-9]{3}$")), this);
    for (QLineEdit *edit : {ui->matrix_bin_le, ui->matrix_ein_le, ui->matrix_bout_le, ui->matrix_eout_le})
        edit->setValidator(tourField);
    // Address fields accept zero to five digits, so an empty field passes here.
    auto *addressField = new QRegExpValidator(QRegExp(QStringLiteral("^\\d{0,5}$")), this);
    for (QLineEdit *edit : {ui->num_le1, ui->num_le_2, ui->x_le1, ui->y_le1})
        edit->setValidator(addressField);
}

void TQ5500_Windows::initConnections()
{
    connect(ui->close_pbtn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->min_pbtn, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(ui->max_pbtn, &QPushButton::clicked, this, &TQ5500_Windows::maxBottonClick);
    connect(ui->port_set_btn, &QToolButton::clicked, this, &TQ5500_Windows::showPortSetWindow);
    connect(ui->spl_set_btn, &QToolButton::clicked, this, &TQ5500_Windows::showJoinSetWindow);
    connect(ui->mat_set_btn, &QToolButton::clicked, this, &TQ5500_Windows::showMatrixSetWindow);
    connect(ui->admin_btn, &QToolButton::clicked, this, &TQ5500_Windows::showLoginWindow);
    connect(ui->about_btn, &QToolButton::clicked, this, &TQ5500_Windows::showAboutWindow);
    connect(ui->addr_set_btn, &QToolButton::clicked, this, &TQ5500_Windows::showAdderSetWindow);
    connect(ui->addr_set_btn_2, &QToolButton::clicked, this, &TQ5500_Windows::showDrawAdderSetWindow);
    connect(ui->play_set_btn, &QToolButton::clicked, this, &TQ5500_Windows::showPlaySetWindow);
    connect(ui->timi_btn, &QToolButton::clicked, this, &TQ5500_Windows::showTimingSetWindow);
    connect(ui->font_set_btn, &QToolButton::clicked, this, &TQ5500_Windows::showFontSetWindow);
    connect(ui->name_btn, &QPushButton::clicked, this, &TQ5500_Windows::showChangeNameWindow);
    connect(ui->control_btn, &QToolButton::clicked, this, &TQ5500_Windows::showRemoteControlWindow);
    connect(imageAdjustAction, &QAction::triggered, this, &TQ5500_Windows::showImageAdjustWindow);
    connect(colorCalibrationAction, &QAction::triggered, this, &TQ5500_Windows::showColorAdjustWindow);
    connect(specialRegulationAction, &QAction::triggered, this, &TQ5500_Windows::showAlienAdjustWindow);
    connect(borderEffectAction, &QAction::triggered, this, &TQ5500_Windows::showEdgeMeltingWindow);
    connect(factoryTestAction, &QAction::triggered, this, &TQ5500_Windows::showFactoryTestWindow);
    connect(ui->manual_debug_btn, &QPushButton::clicked, this, &TQ5500_Windows::showDebugWindow);
    connect(ui->cent_tablewidget, &QWidget::customContextMenuRequested, this, &TQ5500_Windows::showTableWidgetMenu);
    connect(blueSkinAction, &QAction::triggered, this, &TQ5500_Windows::skinSwitch);
    connect(blackSkinAction, &QAction::triggered, this, &TQ5500_Windows::skinSwitch);
    connect(skinMenu, &QMenu::aboutToShow, this, &TQ5500_Windows::showToolButtonMenu);
    for (QAction *action : {simplifiedChineseAction, traditionalChineseAction, englishAction})
        connect(action, &QAction::triggered, this, &TQ5500_Windows::languageSwitch);
    connect(languageMenu, &QMenu::aboutToShow, this, &TQ5500_Windows::showLanguageMenu);
    connect(ui->checkBox, &QCheckBox::stateChanged, this, &TQ5500_Windows::checkStatusChanged);
    connect(ui->port_open_btn, &QToolButton::clicked, this, &TQ5500_Windows::openSerial);
    connect(ui->port_close_btn, &QToolButton::clicked, this, &TQ5500_Windows::closeSerial);
    // These actions and the buttons below all reach sendInstructionOperation, which tells them
    // apart by sender().
    for (QAction *action : {stillAction, localSaveAction, powerOnAction, powerOffAction, blackScreenAction,
                            blueScreenAction, modeOpenAction, modeOffAction, positiveAction, inverseAction, updateAction,
                            mode2kAction, mode4kAction, manyScreensAction})
        connect(action, &QAction::triggered, this, &TQ5500_Windows::sendInstructionOperation);
    using Buttons = std::initializer_list<QAbstractButton *>;
    for (QAbstractButton *button :
         Buttons{ui->on_btn, ui->off_btn, ui->fan_apply, ui->ti_apply, ui->group_apply, ui->ad_apply, ui->software_btn,
                 ui->pupdate_btn, ui->setadder_btn1, ui->lookadd_btn1, ui->lock_btn1, ui->unlock_btn1,
                 ui->getnum_btn1, ui->age_open, ui->age_close, ui->logo_open, ui->logo_close, ui->joinmodel_btn,
                 ui->alonemodel_btn, ui->amd_btn, ui->common_btn})
        connect(button, &QAbstractButton::clicked, this, &TQ5500_Windows::sendInstructionOperation);
    connect(ui->save_btn, &QPushButton::clicked, this, &TQ5500_Windows::sendPlanOperation);
    connect(ui->load_btn, &QPushButton::clicked, this, &TQ5500_Windows::sendPlanOperation);
    connect(ui->single_btn, &QPushButton::clicked, this, &TQ5500_Windows::spliceOrMatrix);
    connect(ui->run_btn, &QPushButton::clicked, this, &TQ5500_Windows::spliceOrMatrix);
    connect(ui->beginplan_btn, &QPushButton::clicked, this, &TQ5500_Windows::startThreads);
    connect(ui->stopplan_btn, &QPushButton::clicked, this, &TQ5500_Windows::stopThreads);
    connect(ui->beginmatrix_btn, &QPushButton::clicked, this, &TQ5500_Windows::startMatrixThreads);
    connect(ui->stopmatrix_btn, &QPushButton::clicked, this, &TQ5500_Windows::stopMatrixThreads);
    connect(ui->cent_tablewidget, &QTableWidget::itemSelectionChanged, this, &TQ5500_Windows::tableWidgetChanged);
    connect(ui->signal_type_cb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { updateMatrixTypeName(ui->signal_type_cb->itemText(index)); });
    connect(ui->retard_btn, &QCheckBox::stateChanged, this, &TQ5500_Windows::CheckStatus);
    connect(ui->link_cb, &QCheckBox::stateChanged, this, &TQ5500_Windows::CheckStatus);
    connect(ui->fan_manual, &QRadioButton::toggled, this, &TQ5500_Windows::RadioStatus);
    connect(clockTimer, &QTimer::timeout, this, &TQ5500_Windows::updateTime);
    connect(this, &TQ5500_Windows::upDateTWContent, this, &TQ5500_Windows::upDateTableWidgetContent);
    // All three links report to the same slots, so the log, link-loss handling and unsent-frame
    // reports are shared.
    for (Communication *link : {spliceLink, videoMatrixLink, rgbMatrixLink}) {
        connect(link, &Communication::sendComData, this, &TQ5500_Windows::updateTextEditContent);
        connect(link, &Communication::linkLost, this, &TQ5500_Windows::onLinkLost);
        connect(link, &Communication::sendStopped, this, [this](int count) { reportUnsentFrames(count); });
    }
    connect(adderSetWindow, &AdderSetWindows::commandRefused, this, &TQ5500_Windows::showRefusal);
    connect(alienAdjustWindow, &AlienAdjustWindows::commandRefused, this, &TQ5500_Windows::showRefusal);
    connect(portSetWindow, &PortSettingWindows::comSelectChange, this, &TQ5500_Windows::updateComShow);
    connect(sceneNameWindow, &ChangeNameWindows::setname, this, &TQ5500_Windows::updateSceneName);
    connect(inputNameWindow, &ChangeNameWindows::setname, this, &TQ5500_Windows::updateMInputName);
    connect(joinSetWindow, &JoinSettingWindows::senddata, this, &TQ5500_Windows::getJoinSettingWindowsData);
    connect(aboutWindow, &AboutDialog::processorQuery, this, [](const QString &command, const QString &data) {
        // Queries from the about window go straight to the processor link with a 50 ms wait,
        // without sendWallCommand's empty check.
        spliceLink->sendCommandList(spliceLink->buildSpliceCommand(command, data, false, 0), 50, false);
    });
    connect(loginWindow, &LoginWindows::userLogin, this, &TQ5500_Windows::userLoginChange);
    connect(loginWindow, &LoginWindows::userLogout, this, &TQ5500_Windows::userLogoutChange);
    connect(matrixSetWindow, &MatrixConfigurationWindows::matrixSelectChange, this,
            &TQ5500_Windows::updateMatrixModelText);
    connect(matrixSetWindow, &MatrixConfigurationWindows::matrixInputSizeChange, this,
            &TQ5500_Windows::updateMatrixInputSize);
}

// --- showing the other windows ---------------------------------------------

void TQ5500_Windows::centerOver(QWidget *window) const
{
    // For example, this window at x 100 and 1000 wide, with a tool window 400 wide, puts the tool
    // window at x 400.
    window->move(x() + width() / 2 - window->width() / 2, y() + height() / 2 - window->height() / 2);
}

void TQ5500_Windows::raiseShowAndCenter(QWidget *window)
{
    window->raise();
    // Raised and shown, then centred over this window's current position.
    window->show();
    centerOver(window);
}

void TQ5500_Windows::showPortSetWindow()
{
    raiseShowAndCenter(portSetWindow);
}

void TQ5500_Windows::showJoinSetWindow()
{
    joinSetWindow->setUserName(ui->show_username->text());
    joinSetWindow->setJoinRowColumn(ui->cent_tablewidget->rowCount(), ui->cent_tablewidget->columnCount());
    raiseShowAndCenter(joinSetWindow);
}

void TQ5500_Windows::showMatrixSetWindow()
{
    matrixSetWindow->setOutputTableSize(ui->cent_tablewidget->rowCount(), ui->cent_tablewidget->columnCount());
    raiseShowAndCenter(matrixSetWindow);
}

void TQ5500_Windows::showLoginWindow()
{
    // The login window opens through its own showWindow and is only centred here.
    loginWindow->showWindow();
    centerOver(loginWindow);
}

void TQ5500_Windows::showAboutWindow()
{
    raiseShowAndCenter(aboutWindow);
}

void TQ5500_Windows::showPlaySetWindow()
{
    raiseShowAndCenter(playSetWindow);
}

void TQ5500_Windows::showAdderSetWindow()
{
    adderSetWindow->showWindow();
    centerOver(adderSetWindow);
}

void TQ5500_Windows::showDrawAdderSetWindow()
{
    raiseShowAndCenter(drawAdderSetWindow);
}

void TQ5500_Windows::showTimingSetWindow()
{
    raiseShowAndCenter(timingSetWindow);
}

void TQ5500_Windows::showFontSetWindow()
{
    raiseShowAndCenter(fontSetWindow);
}

void TQ5500_Windows::showImageAdjustWindow()
{
    // A resized table can leave nothing selected; the window then shows an empty range.
    const QString first = selectedAddresses.isEmpty() ? QString() : selectedAddresses.first();
    const QString last = selectedAddresses.isEmpty() ? QString() : selectedAddresses.last();
    // Sets the range before showing, since tableWidgetChanged skips the window while it is hidden.
    imageAdjustWindow->setAddressRange(first, last);
    raiseShowAndCenter(imageAdjustWindow);
}

void TQ5500_Windows::showColorAdjustWindow()
{
    raiseShowAndCenter(colorAdjustWindow);
}

void TQ5500_Windows::showRemoteControlWindow()
{
    raiseShowAndCenter(remoteControlWindow);
}

void TQ5500_Windows::showChangeNameWindow()
{
    sceneNameWindow->setCurrentName(ui->scene_cb->currentText());
    raiseShowAndCenter(sceneNameWindow);
}

void TQ5500_Windows::showAlienAdjustWindow()
{
    raiseShowAndCenter(alienAdjustWindow);
}

void TQ5500_Windows::showEdgeMeltingWindow()
{
    raiseShowAndCenter(edgeMeltingWindow);
}

void TQ5500_Windows::showDebugWindow()
{
    debugWindow->showWindow();
    centerOver(debugWindow);
}

void TQ5500_Windows::showFactoryTestWindow()
{
    // Raised and shown but not centred, unlike the other tool windows.
    factoryTestWindow->raise();
    factoryTestWindow->show();
}

// --- title bar, clock and menus --------------------------------------------

void TQ5500_Windows::maxBottonClick()
{
    if (!maximized) {
        // The current geometry is saved before maximising, so restoring returns to it.
        // QDesktopWidget's geometry can cover more than one screen.
        normalGeometry = geometry();
        setGeometry(QApplication::desktop()->geometry());
        GlobalObject::setTitleButtonIcon(ui->max_pbtn, QStringLiteral("normal"));
    } else {
        setGeometry(normalGeometry);
        GlobalObject::setTitleButtonIcon(ui->max_pbtn, QStringLiteral("max"));
    }
    // A single flag tracks the state, with no query of the window itself.
    maximized = !maximized;
}

void TQ5500_Windows::updateTime()
{
    // Also kept in currentDateTime. appLocale decides the language of the weekday name.
    currentDateTime = QDateTime::currentDateTime();
    ui->time_label->setText(appLocale.toString(currentDateTime, QStringLiteral("yyyy/MM/dd hh:mm:ss dddd")));
}

void TQ5500_Windows::showTableWidgetMenu()
{
    // Texts are set on each opening through tr, so a language switch shows the next time the menu
    // opens. The entries without QT_TR_NOOP still pass through tr but are not marked for
    // extraction.
    const QList<QPair<QAction *, const char *>> entries = {
        {stillAction, QT_TR_NOOP("Still")},
        {imageAdjustAction, QT_TR_NOOP("Image adjustment")},
        {colorCalibrationAction, QT_TR_NOOP("Color Calibration")},
        {localSaveAction, QT_TR_NOOP("Local save")},
        {borderEffectAction, QT_TR_NOOP("Border effect")},
        {blackScreenAction, QT_TR_NOOP("No signal black screen")},
        {blueScreenAction, QT_TR_NOOP("No signal blue screen")},
        {specialRegulationAction, QT_TR_NOOP("Special regulation")},
        {modeOpenAction, QT_TR_NOOP("Mode open")},
        {modeOffAction, QT_TR_NOOP("Mode off")},
        {positiveAction, QT_TR_NOOP("Positive")},
        {inverseAction, QT_TR_NOOP("Inverse")},
        {updateAction, QT_TR_NOOP("Update")},
        {mode2kAction, "2K"},
        {mode4kAction, "4K"},
        {manyScreensAction, QT_TR_NOOP("Multi screen")},
        {factoryTestAction, "工厂测试"},
        {powerOnAction, "开机"},
        {powerOffAction, "关机"},
    };
    for (const auto &entry : entries)
        entry.first->setText(tr(entry.second));
    const QList<QPair<QMenu *, const char *>> submenus = {
        {signalPatternMenu, QT_TR_NOOP("Signal pattern")}, {agingModeMenu, QT_TR_NOOP("Aging Mode")},
        {flipModelMenu, QT_TR_NOOP("Flip model")},         {stitchingModeMenu, QT_TR_NOOP("Stitching mode")},
        {powerMenu, "电源管理"},
    };
    for (const auto &submenu : submenus)
        submenu.first->setTitle(tr(submenu.second));

    // Added again on every opening. A widget never holds the same action twice, and addMenu adds
    // the submenu's own action, so nothing is duplicated.
    tableMenu->addActions({stillAction, imageAdjustAction, colorCalibrationAction, localSaveAction, borderEffectAction});
    tableMenu->addMenu(signalPatternMenu);
    tableMenu->addAction(specialRegulationAction);
    tableMenu->addMenu(agingModeMenu);
    tableMenu->addMenu(flipModelMenu);
    // When stitchingMenuShown is set, the stitching submenu takes the place of the Update entry.
    if (!stitchingMenuShown) {
        tableMenu->addAction(updateAction);
    } else {
        tableMenu->removeAction(updateAction);
        tableMenu->addMenu(stitchingModeMenu);
    }
    // exec blocks until the menu closes, and the menu opens at the cursor.
    tableMenu->exec(QCursor::pos());
}

void TQ5500_Windows::closeToolWindows()
{
    // Closes only the windows that are open, and skips null entries.
    for (QWidget *window : toolWindows())
        if (window && window->isVisible())
            window->close();
}
