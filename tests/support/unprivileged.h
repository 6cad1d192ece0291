#ifndef UNPRIVILEGED_H
#define UNPRIVILEGED_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

// Permission bits do not stop root, and CI runs the tests as root: the cases
// that rest on them run as an unprivileged user there, the same as they run
// for an operator.
struct UnprivilegedUser
{
    uid_t uid;
    gid_t gid;
};

// The user "nobody" when the tests run as root; none otherwise, or where the
// system has no such user.
inline std::optional<UnprivilegedUser> unprivilegedUserForRoot()
{
    if (::geteuid() != 0)
        return std::nullopt;
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0)
        return std::nullopt;
    return UnprivilegedUser{nobody->pw_uid, nobody->pw_gid};
}

// Between fork and exec: system calls only, no memory is allocated. False
// when the user could not be taken on.
inline bool becomeUser(const UnprivilegedUser &user)
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0
           && ::geteuid() == user.uid;
}

// A process that runs as the given user, when there is one; it ends at once
// when it cannot become that user.
class ProcessAsUser : public QProcess
{
public:
    std::optional<UnprivilegedUser> user;

protected:
    void setupChildProcess() override
    {
        if (user && !becomeUser(*user))
            ::_exit(127);
    }
};

// Gives a folder and everything in it to the user, so that it can make and
// remove files there as an operator does in the installation folder.
inline bool giveToUser(const QString &folder, const UnprivilegedUser &user)
{
    bool given = ::lchown(QFile::encodeName(folder).constData(), user.uid, user.gid) == 0;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        given = ::lchown(QFile::encodeName(entries.next()).constData(), user.uid, user.gid) == 0 && given;
    return given;
}

// Set in the test binary that passesAsUser starts.
constexpr char runAsUserVariable[] = "TEST_RUN_AS_UNPRIVILEGED_USER";

// Whether this test binary is the copy that passesAsUser started: there a
// case that permission bits do not stop fails instead of skipping.
inline bool runningAsUnprivilegedUser()
{
    return qEnvironmentVariableIsSet(runAsUserVariable) && ::geteuid() != 0;
}

// Runs the current test case, with its data row, in a new run of this test
// binary as the user, and tells whether it passed there; its output is shown
// when it did not. That run is not root, so the case takes its ordinary
// path. A new process rather than a fork: a lock another thread held at the
// fork would stay held in a forked child for ever. The case makes its own
// files there, in the user's temporary folder. The binary runs from a copy
// in a folder of its own, since the user may not reach the build folder.
inline bool passesAsUser(const UnprivilegedUser &user)
{
    constexpr int runTimeoutMs = 120000;
    QString testCase = QString::fromLatin1(QTest::currentTestFunction());
    if (const char *tag = QTest::currentDataTag())
        testCase += QLatin1Char(':') + QString::fromUtf8(tag);
    QTemporaryDir copyFolder;
    const QString copy = copyFolder.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    const QFileDevice::Permissions reachable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                               | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                               | QFileDevice::ExeOther;
    if (!copyFolder.isValid() || !QFile::copy(QCoreApplication::applicationFilePath(), copy)
        || !QFile::setPermissions(copyFolder.path(), reachable) || !QFile::setPermissions(copy, reachable)) {
        qWarning() << "the test binary could not be copied for the unprivileged user";
        return false;
    }
    ProcessAsUser run;
    run.user = user;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(runAsUserVariable), QStringLiteral("1"));
    // Root's own folders, which the user may not use.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("HOME"), QDir::tempPath());
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(QDir::tempPath());
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(copy, {testCase});
    const bool finished = run.waitForFinished(runTimeoutMs);
    if (!finished)
        run.kill();
    const QString output = QString::fromLocal8Bit(run.readAll());
    // A case that skipped there, or that the run did not find, did not pass.
    const QString passLine = QStringLiteral("PASS   : ");
    const QString passedCase = QStringLiteral("::%1(%2)")
                                   .arg(QString::fromLatin1(QTest::currentTestFunction()),
                                        QString::fromUtf8(QTest::currentDataTag()));
    const bool passed = finished && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0
                        && output.contains(QRegularExpression(QRegularExpression::escape(passLine) + QStringLiteral(".*")
                                                              + QRegularExpression::escape(passedCase)));
    if (!passed)
        qWarning().noquote() << "as the unprivileged user:" << testCase << "\n" << output;
    return passed;
}

// Opens a case that rests on permission bits: under root it runs as the
// unprivileged user in a run of its own and ends here with that run's
// outcome; it skips where root has no such user to run it as.
#define RUN_AS_UNPRIVILEGED_USER_UNDER_ROOT()                                                           \
    do {                                                                                                \
        if (const auto unprivileged = unprivilegedUserForRoot()) {                                      \
            QVERIFY2(passesAsUser(*unprivileged), "the case failed as the unprivileged user");          \
            return;                                                                                     \
        }                                                                                               \
        if (::geteuid() == 0)                                                                           \
            QSKIP("permission bits do not stop root, and there is no unprivileged user");               \
    } while (false)

#endif // UNPRIVILEGED_H
