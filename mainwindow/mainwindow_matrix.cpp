/*
 * Sends matrix and wall-processor commands from the main window: manual switching, saving and
 * recalling scenes, and the steps of scene and matrix tours that worker threads deliver. When the
 * link box is ticked, runLinked sends a matrix part and a wall part in the order the job's
 * priority chooses, with a response wait between them. routingState takes a snapshot of the open
 * links, which routeMatrixCommand and routeTourStep use to pick the link for each send. Input
 * names are kept per signal type and scene names per index, and both are kept in step with their
 * combo boxes.
 */
#include "tq5500_windows.h"

#include "aboutdialog.h"
#include "communication.h"
#include "globalobject.h"
#include "hexcodec.h"
#include "matrixconfigurationwindows.h"
#include "sendsequence.h"
#include "threadworker.h"
#include "ui_tq5500_windows.h"

#include <QCompleter>

namespace {
// Scene numbers are one byte on the wire.
constexpr int maximumScenes = 255;

// Option names of the signal types, by index of the signal type box.
const char *const signalOptions[] = {"video", "vga", "dvi", "hdmi", "sdi", "yuv", "video2"};

// numberedNames(3) gives "1", "2", "3"; a count of zero or less gives an empty list.
QStringList numberedNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QString::number(i));
    return names;
}
} // namespace

// Taken again at each send, so routing follows the links as they are open at that moment.
LinkRoutingState TQ5500_Windows::routingState() const
{
    LinkRoutingState state;
    state.networkMode = networkMode;
    state.videoMatrixEnabled = videoMatrixEnabled;
    state.rgbMatrixEnabled = rgbMatrixEnabled;
    state.videoSharesProcessorPort = portConfig.vPort == portConfig.lPort;
    state.rgbSharesProcessorPort = portConfig.dPort == portConfig.lPort;
    return state;
}

void TQ5500_Windows::sendMatrixPart(MatrixCommandUse use, const MATRIXCONFIGDATA &job, int scene, int mode)
{
    // A null link means no link for this use and type; nothing is built and no refusal is shown.
    Communication *link = linkOf(routeMatrixCommand(use, job.type, routingState()));
    if (!link)
        return;
    const QList<QByteArray> frames =
        use == MatrixCommandUse::Linkage ? link->buildMatrixCommand(job) : link->buildPlanCommand(job, scene, mode);
    // The refusal list is read after the build. During a scene tour, reasons collect in
    // sceneTourRefusals for the whole run; otherwise they repeat only within this call.
    showRefusals(link->matrixRefusalList, use == MatrixCommandUse::SceneTour ? &sceneTourRefusals : nullptr);
    link->sendCommandList(frames, job.intervalTime, true);
}

void TQ5500_Windows::runLinked(const MATRIXCONFIGDATA &job, const std::function<void()> &matrixPart,
                               const std::function<void()> &wallPart)
{
    // A nonzero priority sends the matrix part first; zero sends the wall part first.
    const std::function<void()> &first = job.priority ? matrixPart : wallPart;
    const std::function<void()> &second = job.priority ? wallPart : matrixPart;
    // The console may begin to close during the first part or the response
    // wait; the second part is then dropped.
    const SendSequence sequence;
    first();
    // The second part runs only if the wait returns true.
    if (sequence.wait(job.responseTime))
        second();
}

void TQ5500_Windows::spliceOrMatrix()
{
    // Other buttons share this slot; only run_btn sends a single switch.
    const bool single = sender() == ui->run_btn;
    const int index = ui->signal_type_cb->currentIndex();
    const QString command = commandTable.value(QStringLiteral("chan_Selec"));
    // An index outside the table, such as -1 for an empty box, gives an empty option.
    const QString option =
        index >= 0 && index < int(sizeof signalOptions / sizeof *signalOptions)
            ? commandTable.value(QLatin1String(signalOptions[index]))
            : QString();
    const auto wallPart = [this, single, command, option] {
        // For a single switch, an upStatus of true sends a fixed option text instead of the signal
        // type's option.
        if (single && aboutWindow->upStatus())
            sendWallCommand(command, QStringLiteral("11"), false, 0, 50);
        else
            sendWallCommand(command, option, single, 0, 50);
    };

    // Unlinked, the update signal fires before the wall command; linked, it fires after.
    if (!ui->link_cb->isChecked()) {
        emit upDateTWContent();
        wallPart();
        return;
    }
    // The input number is the box index plus one: index 0 gives input 1.
    const MATRIXCONFIGDATA job = matrixSetWindow->matrixConfigData(
        ui->signal_type_cb->currentText(), ui->linktitle_lb_2->text(), ui->matrix_type_cb->currentIndex() + 1);
    // Both lambdas capture locals by reference, and runLinked calls them before it returns.
    runLinked(
        job, [this, &job] { sendMatrixPart(MatrixCommandUse::Linkage, job, 0, 0); },
        [this, &wallPart] {
            wallPart();
            emit upDateTWContent();
        });
}

// Returns a reference so callers edit the stored list. Any type other than these four, SDI for
// example, shares the general list.
QStringList &TQ5500_Windows::inputNamesOf(const QString &signalType)
{
    if (signalType == QLatin1String("VIDEO"))
        return videoInputNames;
    if (signalType == QLatin1String("VGA"))
        return vgaInputNames;
    if (signalType == QLatin1String("DVI"))
        return dviInputNames;
    if (signalType == QLatin1String("HDMI"))
        return hdmiInputNames;
    return generalInputNames;
}

void TQ5500_Windows::updateMatrixTypeName(const QString &text)
{
    ui->linktitle_lb_2->setText(matrixSetWindow->modelName(text));
    ui->matrix_type_cb->clear();
    ui->matrix_type_cb->addItems(inputNamesOf(text));
}

void TQ5500_Windows::updateMatrixModelText(const QString &name, const QString &text)
{
    if (ui->signal_type_cb->currentText() == name)
        ui->linktitle_lb_2->setText(text);
}

void TQ5500_Windows::updateMatrixInputSize(const QString &name, int size)
{
    // Only these four types follow the matrix's input count; the general list keeps its own size.
    static const char *const sizedTypes[] = {"VIDEO", "DVI", "VGA", "HDMI"};
    bool known = false;
    for (const char *type : sizedTypes)
        known = known || name == QLatin1String(type);
    if (!known || size < 0)
        return;
    QStringList &names = inputNamesOf(name);
    if (names.size() == size)
        return;
    // Growing appends numbers: ["1","2","A"] resized to 5 gains "4" and "5". Shrinking removes
    // from the end, so edited names of the remaining inputs stay.
    while (names.size() < size)
        names.append(QString::number(names.size() + 1));
    while (names.size() > size)
        names.removeLast();
    // The box is refilled only if it shows this type, and refilling it drops its current
    // selection.
    if (ui->signal_type_cb->currentText() == name) {
        ui->matrix_type_cb->clear();
        ui->matrix_type_cb->addItems(names);
    }
}

void TQ5500_Windows::updateMInputName(const QString &text)
{
    const int index = ui->matrix_type_cb->currentIndex();
    QStringList &names = inputNamesOf(ui->signal_type_cb->currentText());
    // Without a current input there is no name to change.
    if (index < 0 || index >= ui->matrix_type_cb->count())
        return;
    ui->matrix_type_cb->setItemText(index, text);
    // The stored list can be shorter than the box, so only an index it holds is renamed there.
    if (index < names.size())
        names[index] = text;
}

void TQ5500_Windows::initMatrixInputNames()
{
    // A missing count reads as 0 and gives an empty list; the general list is always 32 entries.
    const QList<int> counts = matrixSetWindow->inputNumbers();
    generalInputNames = numberedNames(32);
    videoInputNames = numberedNames(counts.value(0));
    dviInputNames = numberedNames(counts.value(1));
    vgaInputNames = numberedNames(counts.value(2));
    hdmiInputNames = numberedNames(counts.value(3));
    // The box starts with the video list, the first signal type.
    ui->matrix_type_cb->addItems(videoInputNames);
    // The completer uses the box's own model, so later refills are offered without resetting it.
    inputCompleter->setModel(ui->matrix_type_cb->model());
    inputCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    ui->matrix_type_cb->setCompleter(inputCompleter);
}

// --- scenes --------------------------------------------------------------------

// A scene number is one byte of the frame: one that does not fit (only a
// hand-made scene list could give it) builds no frame at all.
static bool isSceneNumber(int scene)
{
    return scene >= 1 && scene <= maximumScenes;
}

void TQ5500_Windows::sendSceneWallFrame(const char *command, int scene, int waitMs)
{
    if (!isSceneNumber(scene))
        return;
    // The scene goes out as the text of one hex byte.
    sendWallCommand(commandTable.value(QLatin1String(command)), HexCodec::hexByteText(scene), false, 1, waitMs);
}

void TQ5500_Windows::sendPlanOperation()
{
    const bool save = sender() == ui->save_btn;
    const char *command = save ? "plan_save" : "plan_transfer";
    // Saving uses mode 0 and recall uses mode 1, both in the matrix build and in the wall command
    // chosen above.
    const int mode = save ? 0 : 1;
    // No scene chosen (an empty scene list): there is no scene number to send.
    if (ui->scene_cb->currentIndex() < 0)
        return;
    // Index 0 gives scene 1; index 255 would give 256, which the next check refuses.
    const int scene = ui->scene_cb->currentIndex() + 1;
    if (!isSceneNumber(scene))
        return;
    if (!ui->link_cb->isChecked()) {
        sendSceneWallFrame(command, scene, 50);
        return;
    }
    const MATRIXCONFIGDATA job =
        matrixSetWindow->matrixConfigData(ui->signal_type_cb->currentText(), ui->linktitle_lb_2->text(), 0);
    runLinked(
        job, [this, &job, scene, mode] { sendMatrixPart(MatrixCommandUse::SceneButton, job, scene, mode); },
        [this, command, scene] { sendSceneWallFrame(command, scene, 50); });
}

void TQ5500_Windows::sendPlanCom(const QString &d5, int index)
{
    // A step from a worker that is no longer the current one (the tour was
    // stopped, or the console is closing) was queued before the stop: dropped.
    if (!sceneWorker || sender() != static_cast<QObject *>(sceneWorker))
        return;
    // Only scenes 1 to 255 with a two-character d5 are sent.
    if (!isSceneNumber(index) || d5.size() != 2)
        return;
    // The wall frame goes straight to the splice link with no interval.
    const auto wallPart = [d5] {
        spliceLink->sendCommandList(
            spliceLink->buildSpliceCommand(commandTable.value(QStringLiteral("plan_transfer")), d5, false, 1), 0,
            false);
    };
    if (!ui->link_cb->isChecked()) {
        wallPart();
        return;
    }
    const MATRIXCONFIGDATA job =
        matrixSetWindow->matrixConfigData(ui->signal_type_cb->currentText(), ui->linktitle_lb_2->text(), 0);
    runLinked(
        job, [this, &job, index] { sendMatrixPart(MatrixCommandUse::SceneTour, job, index, 1); }, wallPart);
}

void TQ5500_Windows::updateSceneName(const QString &text)
{
    const int index = ui->scene_cb->currentIndex();
    if (index < 0)
        return;
    // The three scene boxes hold the same list, so each is renamed at the same index if it has
    // one.
    for (QComboBox *box : {ui->scene_cb, ui->bscene_cb, ui->sscene_cb})
        if (index < box->count())
            box->setItemText(index, text);
    if (index < sceneNames.size())
        sceneNames[index] = text;
}

// --- matrix tour steps -------------------------------------------------------

void TQ5500_Windows::sendMatrixCom(const QList<QString> &matrixComList, int type, int signal, int msec)
{
    // Steps from a stopped or replaced matrix worker are dropped.
    if (!matrixWorker || sender() != static_cast<QObject *>(matrixWorker))
        return;
    // The link is chosen by the step's signal type.
    Communication *link = linkOf(routeTourStep(signal, routingState()));
    if (!link)
        return;
    // Type 0 decodes the list as hex, type 1 as ASCII, and any other type as mixed; the original
    // texts go along with the frames.
    const QList<QByteArray> frames = type == 0   ? Communication::hexListToBytes(matrixComList)
                                     : type == 1 ? Communication::asciiListToBytes(matrixComList)
                                                 : Communication::mixedListToBytes(matrixComList);
    link->sendMatrixCommandList(frames, matrixComList, msec);
}

void TQ5500_Windows::showMatrixTourRefusals(const QStringList &reasons)
{
    if (!matrixWorker || sender() != static_cast<QObject *>(matrixWorker))
        return;
    // Reasons collect in matrixTourRefusals, which is cleared when a matrix tour starts, so each
    // shows once per run.
    showRefusals(reasons, &matrixTourRefusals);
}
