#ifndef UNPRIVILEGED_H
#define UNPRIVILEGED_H

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <optional>

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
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

// Between fork and exec, or in a forked child: system calls only, no memory
// is allocated. False when the user could not be taken on.
inline bool becomeUser(const UnprivilegedUser &user)
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0
           && ::geteuid() == user.uid;
}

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

// Runs a part of a test case in a forked child as the user and tells whether
// it passed. The child's checks are those of Qt Test: a failing one prints
// its message as usual and fails the child. The folder the part works in
// must be reachable by the user.
inline bool passesAsUser(const UnprivilegedUser &user, const std::function<void()> &part)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (!becomeUser(user)) {
            std::fputs("could not become the unprivileged user\n", stderr);
            ::_exit(2);
        }
        part();
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(QTest::currentTestFailed() ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

#endif // UNPRIVILEGED_H
