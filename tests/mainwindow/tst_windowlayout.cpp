#include "aboutdialog.h"
#include "addersetwindows.h"
#include "alienadjustwindows.h"
#include "appinit.h"
#include "changenamewindows.h"
#include "debugwindows.h"
#include "drawaddersetwindows.h"
#include "edgemeltingwindows.h"
#include "factorytest.h"
#include "fontsetwindows.h"
#include "globalobject.h"
#include "joinsettingwindows.h"
#include "languagewords.h"
#include "layoutcheck.h"
#include "loginwindows.h"
#include "matrixconfigurationwindows.h"
#include "matrixprotocolwindows.h"
#include "messagebox.h"
#include "modifypwdwindows.h"
#include "picturecontrolwindows.h"
#include "playsetwindows.h"
#include "portsettingwindows.h"
#include "remotecontrolwindows.h"
#include "samplecontrol.h"
#include "timingsetwindows.h"
#include "tq5500_windows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

// Makes one window as the console makes it: no parent, hidden until shown.
using MakeWindow = std::function<QWidget *()>;
// Brings a shown window into the state to look at, after the language is set.
using PrepareWindow = std::function<void(QWidget *)>;
Q_DECLARE_METATYPE(MakeWindow)
Q_DECLARE_METATYPE(PrepareWindow)

namespace {

struct WindowRow
{
    const char *name;
    MakeWindow make;
    PrepareWindow prepare;
};

template <class T> MakeWindow make()
{
    return [] { return new T; };
}

// The longest prompt of the console, with the longest port name it names.
void showLongestPrompt(QWidget *window)
{
    const QString message = QCoreApplication::translate("TQ5500_Windows",
                                                        "Please confirm whether %1 exists or has been occupied!")
                                .arg(QStringLiteral("/DEV/TTYUSB0"));
    static_cast<MessageBox *>(window)->setMessage(QCoreApplication::translate("TQ5500_Windows", "Prompt"), message);
}

// Every window of the console. A window of the console that is not here is
// a window whose texts nobody has looked at.
QList<WindowRow> consoleWindows()
{
    return {
        {"main window", make<TQ5500_Windows>(), nullptr},
        {"port setting", make<PortSettingWindows>(), nullptr},
        {"raw command console", make<DebugWindows>(), nullptr},
        {"login", make<LoginWindows>(), nullptr},
        {"password change", make<ModifyPwdWindows>(), nullptr},
        {"about", make<AboutDialog>(), nullptr},
        {"prompt", make<MessageBox>(), showLongestPrompt},
        {"rename", make<ChangeNameWindows>(), nullptr},
        {"matrix configuration 2 x 2", make<MatrixConfigurationWindows>(), nullptr},
        {"matrix configuration 15 x 15", make<MatrixConfigurationWindows>(),
         [](QWidget *w) { static_cast<MatrixConfigurationWindows *>(w)->setOutputTableSize(15, 15); }},
        {"matrix protocol", make<MatrixProtocolWindows>(), nullptr},
        {"join setting", make<JoinSettingWindows>(), nullptr},
        {"address set", make<AdderSetWindows>(), nullptr},
        {"irregular placement", make<AlienAdjustWindows>(), nullptr},
        {"edge blending", make<EdgeMeltingWindows>(), nullptr},
        {"address drawing", make<DrawAdderSetWindows>(), nullptr},
        {"picture adjustment", make<PictureControlWindows>(), nullptr},
        {"colour calibration", make<SampleControl>(), nullptr},
        {"factory test", make<FactoryTest>(), nullptr},
        {"start-up playback", make<PlaySetWindows>(), nullptr},
        {"timed power", make<TimingSetWindows>(), nullptr},
        {"caption settings", make<FontSetWindows>(), nullptr},
        {"remote control", make<RemoteControlWindows>(), nullptr},
    };
}

struct Skin
{
    const char *name;
    const char *const *path;
};
const Skin skins[] = {{"blue", &blueSkinPath}, {"black", &blackSkinPath}};

const char *const languageNames[] = {"Simplified Chinese", "Traditional Chinese", "English"};

// The language as the main window's language menu sets it: the translators,
// and the fixed words of the status texts (the longer account word).
void applyLanguage(int index)
{
    const LanguageWords *words = wordsOf(index);
    userTypeText = QString::fromUtf8(words->administrator);
    portStatusText = QString::fromUtf8(words->closed);
    QCoreApplication::removeTranslator(&appTranslator);
    QCoreApplication::removeTranslator(&qtTranslator);
    QCoreApplication::removeTranslator(&widgetsTranslator);
    if (index == 0)
        GlobalObject::setSimplifiedChinese();
    else if (index == 1)
        GlobalObject::setTraditionalChinese();
    else
        appLocale = QLocale(QLocale::English, QLocale::AnyCountry);
    QCoreApplication::sendPostedEvents();
}

} // namespace

// Every window of the console, in both skins and all three languages: every
// text shows whole and every control lies inside its window.
class TestWindowLayout : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    QString previousDirectory;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // database.db lies in the working directory, initial-passwords beside config.ini.
        previousDirectory = QDir::currentPath();
        QDir::setCurrent(dir.path());
        AppInit init;
        init.start();
        appPath = dir.path();
        QFile passwords(dir.filePath(QStringLiteral("initial-passwords")));
        QVERIFY(passwords.open(QIODevice::WriteOnly));
        passwords.write("0123\n04567\n000890\n13579\n");
    }
    void cleanupTestCase()
    {
        applyLanguage(2);
        GlobalObject::loadSkin(QString::fromLatin1(blueSkinPath));
        QDir::setCurrent(previousDirectory);
    }

    void everyTextShowsWholeAndEveryControlIsInside_data()
    {
        QTest::addColumn<MakeWindow>("make");
        QTest::addColumn<PrepareWindow>("prepare");
        QTest::addColumn<int>("skin");
        QTest::addColumn<int>("language");
        for (const WindowRow &row : consoleWindows()) {
            for (int skin = 0; skin < 2; ++skin) {
                for (int language = 0; language < 3; ++language) {
                    QTest::addRow("%s, %s skin, %s", row.name, skins[skin].name, languageNames[language])
                        << row.make << row.prepare << skin << language;
                }
            }
        }
    }
    void everyTextShowsWholeAndEveryControlIsInside()
    {
        QFETCH(MakeWindow, make);
        QFETCH(PrepareWindow, prepare);
        QFETCH(int, skin);
        QFETCH(int, language);

        GlobalObject::loadSkin(QString::fromLatin1(*skins[skin].path));
        std::unique_ptr<QWidget> window(make());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        applyLanguage(language);
        if (prepare)
            prepare(window.get());

        const QStringList problems = layoutcheck::problemsOf(window.get());
        applyLanguage(2);
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\n  ") + problems.join(QStringLiteral("\n  "))));
    }
};

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
