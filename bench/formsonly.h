#ifndef FORMSONLY_H
#define FORMSONLY_H

// The start-up bench's second baseline: the same Designer forms the console
// builds at its start, each set up on a plain window with the blue skin and
// the program font applied, and nothing behind them: no settings, accounts,
// links or translations. What the console costs beyond this is its own work.

#include "appinit.h"
#include "showandclose.h"

#include "ui_aboutdialog.h"
#include "ui_addersetwindows.h"
#include "ui_alienadjustwindows.h"
#include "ui_changenamewindows.h"
#include "ui_debugwindows.h"
#include "ui_drawaddersetwindows.h"
#include "ui_edgemeltingwindows.h"
#include "ui_factorytest.h"
#include "ui_fontsetwindows.h"
#include "ui_joinsettingwindows.h"
#include "ui_loginwindows.h"
#include "ui_matrixconfigurationwindows.h"
#include "ui_matrixprotocolwindows.h"
#include "ui_modifypwdwindows.h"
#include "ui_picturecontrolwindows.h"
#include "ui_playsetwindows.h"
#include "ui_portsettingwindows.h"
#include "ui_remotecontrol.h"
#include "ui_rollcaptionwindows.h"
#include "ui_samplecontrol.h"
#include "ui_timingsetwindows.h"
#include "ui_tq5500_windows.h"

#include <QApplication>
#include <QDialog>

#include <memory>
#include <vector>

namespace formsonly {

// One form set up on a window of its own, hidden as the console's tool windows are.
template<typename Form, typename Window = QWidget>
void build(std::vector<std::unique_ptr<QWidget>> &windows)
{
    auto window = std::make_unique<Window>();
    Form form;
    form.setupUi(window.get());
    windows.push_back(std::move(window));
}

inline int run(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    AppInit init;
    init.start();
    QWidget main;
    Ui::TQ5500_Windows mainForm;
    mainForm.setupUi(&main);

    // The tool windows the main window makes at its start, the rename window twice.
    std::vector<std::unique_ptr<QWidget>> windows;
    build<Ui::PortSettingWindows>(windows);
    build<Ui::JoinSettingWindows>(windows);
    build<Ui::MatrixConfigurationWindows>(windows);
    build<Ui::MatrixProtocolWindows>(windows);
    build<Ui::LoginWindows>(windows);
    build<Ui::ModifyPwdWindows>(windows);
    build<Ui::AboutDialog, QDialog>(windows);
    build<Ui::PlaySetWindows>(windows);
    build<Ui::AdderSetWindows>(windows);
    build<Ui::DrawAdderSetWindows>(windows);
    build<Ui::TimingSetWindows>(windows);
    build<Ui::FontSetWindows>(windows);
    build<Ui::RollCaptionWindows>(windows);
    build<Ui::PictureControlWindows>(windows);
    build<Ui::SampleControl>(windows);
    build<Ui::RemoteControl>(windows);
    build<Ui::ChangeNameWindows>(windows);
    build<Ui::ChangeNameWindows>(windows);
    build<Ui::AlienAdjustWindows>(windows);
    build<Ui::EdgeMeltingWindows>(windows);
    build<Ui::DebugWindows>(windows);
    build<Ui::FactoryTest>(windows);
    return showAndClose(main);
}

} // namespace formsonly

#endif // FORMSONLY_H
