#ifndef FILENODES_H
#define FILENODES_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

// Nodes that are no regular file, made where the console expects its files.
inline bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

// A private node of the null device, the kind `ln -s /dev/null` points at.
// Only root may make one, and some containers refuse it even then.
inline bool makeNullDevice(const QString &path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

// A socket bound to the path and closed again: the node stays.
inline bool makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    qstrcpy(address.sun_path, name.constData());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0)
        return false;
    const bool bound = ::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return bound;
}

// The node a path names, its links followed or not: the same before and
// after means nothing was put in its place.
struct NodeIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    bool operator==(const NodeIdentity &other) const
    {
        return device == other.device && inode == other.inode && mode == other.mode;
    }
};

inline NodeIdentity nodeIdentity(const QString &path, bool followLinks)
{
    struct stat status{};
    const QByteArray name = QFile::encodeName(path);
    if ((followLinks ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status)) != 0)
        return {};
    return {status.st_dev, status.st_ino, status.st_mode};
}

#endif // FILENODES_H
