/*
 * Declares the main window widget. It holds a pointer for each tool window it opens, the menus and
 * actions of its toolbar, the lists of input and scene names, and two thread-and-worker pairs, one
 * for scene plans and one for matrix tasks. Controls are tied to wall commands through two hashes
 * keyed by the control's object pointer, so a control's pointer finds the command and option it
 * stands for. Tours report through the planBrowse and matrixBrowse signals. The refusal sets keep
 * a running tour from showing the same reason twice.
 */
#ifndef TQ5500_WINDOWS_H
#define TQ5500_WINDOWS_H

#include "matrixjobrecords.h"
#include "matrixrouting.h"
#include "portconfigdata.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>

// Forward declarations are enough because the window holds these types only through pointers. This
// keeps their headers out of every file that includes this one.
class AboutDialog;
class AdderSetWindows;
class AlienAdjustWindows;
class ChangeNameWindows;
class DebugWindows;
class DrawAdderSetWindows;
class EdgeMeltingWindows;
class FactoryTest;
class FontSetWindows;
class JoinSettingWindows;
class LoginWindows;
class MatrixConfigurationWindows;
class PictureControlWindows;
class PlaySetWindows;
class PortSettingWindows;
class QAction;
class QCompleter;
class QMenu;
class QThread;
class QTimer;
class ThreadWorker;
class RemoteControlWindows;
class SampleControl;
class TimingSetWindows;

namespace Ui {
// The form class is only forward-declared here, so only the source file needs the generated form
// header. The window reaches the form through the ui pointer.
class TQ5500_Windows;
}

// The main window: the wall as a table of units, the commands sent to the
// selected units, the links to the devices and the log of every frame sent.
class TQ5500_Windows : public QWidget
{
    Q_OBJECT
public:
    explicit TQ5500_Windows(QWidget *parent = nullptr);
    // QTextDocument's block limit for the log pane.
    static constexpr int maximumLogLines = 100000;
    ~TQ5500_Windows() override;

    bool autoOpen = false;

signals:
    void upDateTWContent();
    void planBrowse(int begin, int end, int sec);
    void matrixBrowse(int b_in, int e_in, int b_out, int e_out, int sec, MATRIXBROWSEDATA matrixborwsedata);

public slots:
    void showPortSetWindow();
    void showJoinSetWindow();
    void showMatrixSetWindow();
    void showLoginWindow();
    void showAboutWindow();
    void showPlaySetWindow();
    void showAdderSetWindow();
    void showDrawAdderSetWindow();
    void showTimingSetWindow();
    void showFontSetWindow();
    void showImageAdjustWindow();
    void showColorAdjustWindow();
    void showRemoteControlWindow();
    void showChangeNameWindow();
    void showAlienAdjustWindow();
    void showEdgeMeltingWindow();
    void showDebugWindow();
    void showFactoryTestWindow();
    void updateTime();
    void CheckStatus(int status);
    void RadioStatus();
    void openSerial();
    void closeSerial();
    void tableWidgetChanged();
    void showTableWidgetMenu();
    void showLanguageMenu();
    void showToolButtonMenu();
    void sendInstructionOperation();
    void sendPlanOperation();
    void spliceOrMatrix();
    void getJoinSettingWindowsData(QHash<QString, QString> data);
    void updateTextEditContent(const QString &command, bool result, bool matrix);
    void maxBottonClick();
    void upDateTableWidgetContent();
    void updateSceneName(const QString &text);
    void updateMInputName(const QString &text);
    void updateMatrixTypeName(const QString &text);
    void updateMatrixModelText(const QString &name, const QString &text);
    void updateMatrixInputSize(const QString &name, int size);
    void updateComShow();
    void languageSwitch();
    void skinSwitch();
    void userLoginChange(int mode, int type);
    void userLogoutChange();
    void startThreads();
    void stopThreads();
    void startMatrixThreads();
    void stopMatrixThreads();
    void activationMatrixTask();
    void activationPlanTask();
    void sendPlanCom(const QString &d5, int index);
    void sendMatrixCom(const QList<QString> &matrixComList, int type, int signal, int msec);
    void showMatrixTourRefusals(const QStringList &reasons);
    void checkStatusChanged(int states);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A control or menu entry that sends one command with one option code.
    struct WallCommandRoute
    {
        const char *command;
        const char *option; // an option name, or the data itself when literalData is set
        int selector;
        bool literalData;
    };
    // An "Apply" button that sends the option of whichever radio button is checked.
    struct RadioCommandRoute
    {
        const char *command;
        // Each pair is a radio button and the option sent while that button is checked.
        QList<QPair<const QObject *, const char *>> options;
    };

    void initForm();
    void initMatrixInputNames();
    static QString savedLogoPath();
    void readSettings();
    void writeSettings();
    void initCommandRoutes();
    void sendWallCommand(const QString &command, const QString &data, bool perUnit, int selector, int waitMs);
    void initConnections();
    void initValidators();
    void createMenus();
    void centerOver(QWidget *window) const;
    void raiseShowAndCenter(QWidget *window);
    void collectSelectedAddresses();
    void applyLinkState(bool opened);
    void onLinkLost(const QString &reason);
    void reportUnsentFrames(int count);
    void appendLogLine(const QString &line);
    void showRefusal(const QString &reason);
    // A tour passes its own set, sceneTourRefusals or matrixTourRefusals, as shownThisTour. The
    // argument defaults to null for refusals raised outside a tour.
    void showRefusals(const QStringList &reasons, QSet<QString> *shownThisTour = nullptr);
    void sendPowerManagementFrame(const char *hexFrame);
    void sendAddressSet(int waitMs);
    LinkRoutingState routingState() const;
    void sendMatrixPart(MatrixCommandUse use, const MATRIXCONFIGDATA &job, int scene, int mode);
    void sendSceneWallFrame(const char *command, int scene, int waitMs);
    void runLinked(const MATRIXCONFIGDATA &job, const std::function<void()> &matrixPart,
                   const std::function<void()> &wallPart);
    // Returns a reference, so a caller's edits change the stored list it names rather than a copy.
    QStringList &inputNamesOf(const QString &signalType);
    MATRIXBROWSEDATA currentTourData() const;
    void emitMatrixBrowse();
    void stopTours();
    void closeToolWindows();
    QList<QWidget *> toolWindows() const;
    void showPermissionText();
    void showPortStatus();
    Ui::TQ5500_Windows *ui;
    // Each tool window pointer starts null, so a window that was never opened has no object yet.
    PortSettingWindows *portSetWindow = nullptr;
    JoinSettingWindows *joinSetWindow = nullptr;
    MatrixConfigurationWindows *matrixSetWindow = nullptr;
    LoginWindows *loginWindow = nullptr;
    AboutDialog *aboutWindow = nullptr;
    PlaySetWindows *playSetWindow = nullptr;
    AdderSetWindows *adderSetWindow = nullptr;
    DrawAdderSetWindows *drawAdderSetWindow = nullptr;
    TimingSetWindows *timingSetWindow = nullptr;
    FontSetWindows *fontSetWindow = nullptr;
    PictureControlWindows *imageAdjustWindow = nullptr;
    SampleControl *colorAdjustWindow = nullptr;
    RemoteControlWindows *remoteControlWindow = nullptr;
    ChangeNameWindows *sceneNameWindow = nullptr;
    ChangeNameWindows *inputNameWindow = nullptr;
    AlienAdjustWindows *alienAdjustWindow = nullptr;
    EdgeMeltingWindows *edgeMeltingWindow = nullptr;
    DebugWindows *debugWindow = nullptr;
    FactoryTest *factoryTestWindow = nullptr;
    QCompleter *inputCompleter = nullptr;
    QCompleter *sceneCompleter = nullptr;
    QCompleter *beginSceneCompleter = nullptr;
    QCompleter *endSceneCompleter = nullptr;
    QTimer *clockTimer = nullptr;
    QDateTime currentDateTime;
    QMenu *tableMenu = nullptr;
    QMenu *languageMenu = nullptr;
    QAction *englishAction = nullptr;
    QAction *simplifiedChineseAction = nullptr;
    QAction *traditionalChineseAction = nullptr;
    QMenu *skinMenu = nullptr;
    QAction *blueSkinAction = nullptr;
    QAction *blackSkinAction = nullptr;
    QMenu *signalPatternMenu = nullptr;
    QMenu *agingModeMenu = nullptr;
    QMenu *flipModelMenu = nullptr;
    QMenu *stitchingModeMenu = nullptr;
    QMenu *powerMenu = nullptr;
    QAction *stillAction = nullptr;
    QAction *imageAdjustAction = nullptr;
    QAction *colorCalibrationAction = nullptr;
    QAction *localSaveAction = nullptr;
    QAction *borderEffectAction = nullptr;
    QAction *blackScreenAction = nullptr;
    QAction *blueScreenAction = nullptr;
    QAction *specialRegulationAction = nullptr;
    QAction *modeOpenAction = nullptr;
    QAction *modeOffAction = nullptr;
    QAction *positiveAction = nullptr;
    QAction *inverseAction = nullptr;
    QAction *updateAction = nullptr;
    QAction *mode2kAction = nullptr;
    QAction *mode4kAction = nullptr;
    QAction *manyScreensAction = nullptr;
    QAction *factoryTestAction = nullptr;
    QAction *powerOnAction = nullptr;
    QAction *powerOffAction = nullptr;
    int skinIndex = 0;
    int languageIndex = 2;
    int userType = 0;
    bool stitchingMenuShown = false;
    bool maximized = false;
    QStringList generalInputNames;
    // The four typed lists match the VIDEO, DVI, VGA and HDMI input counts of the matrix
    // configuration window. A falling input count cuts the renamed names past it, which is why
    // that window keeps passing values from the main window while it retranslates.
    QStringList videoInputNames;
    QStringList dviInputNames;
    QStringList vgaInputNames;
    QStringList hdmiInputNames;
    QStringList sceneNames;
    QRect normalGeometry;
    PORTCONFIGDATA portConfig;
    // The scene pair and the matrix pair are separate, so startThreads/stopThreads and
    // startMatrixThreads/stopMatrixThreads can run one without the other.
    QThread *sceneThread = nullptr;
    ThreadWorker *sceneWorker = nullptr;
    QThread *matrixThread = nullptr;
    ThreadWorker *matrixWorker = nullptr;
    // QPointer turns null when its QThread is destroyed, so an entry whose thread has already gone
    // reads as null instead of dangling.
    QList<QPointer<QThread>> tourThreads;
    // The refusals a running tour has shown: each reason once per run.
    QSet<QString> sceneTourRefusals;
    QSet<QString> matrixTourRefusals;
    // Keys are raw object pointers used only as identities. An entry is not removed when its
    // control is destroyed; it stays until the hash itself drops it.
    QHash<const QObject *, WallCommandRoute> wallCommandRoutes;
    QHash<const QObject *, RadioCommandRoute> radioCommandRoutes;
};

#endif // TQ5500_WINDOWS_H
