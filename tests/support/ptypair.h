#ifndef PTYPAIR_H
#define PTYPAIR_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

// A pseudo-terminal pair: the console opens the slave path as its serial port
// and the test reads what arrives on the master side.
class PtyPair
{
public:
    PtyPair()
    {
        int slave = -1;
        char name[256] = {};
        if (::openpty(&masterFd, &slave, name, nullptr, nullptr) != 0)
            return;
        slavePath = QString::fromLocal8Bit(name);
        // Raw on the master side too, so nothing is echoed or translated.
        termios tio {};
        ::tcgetattr(masterFd, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(masterFd, TCSANOW, &tio);
        // Keep the slave open ourselves as well, so the line stays up while the
        // port under test is closed and reopened; its settings are read through it.
        slaveFd = slave;
        ::fcntl(masterFd, F_SETFL, ::fcntl(masterFd, F_GETFL) | O_NONBLOCK);
    }
    ~PtyPair()
    {
        closeMaster();
        if (slaveFd >= 0)
            ::close(slaveFd);
    }
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool isValid() const { return masterFd >= 0; }
    int master() const { return masterFd; }
    QString path() const { return slavePath; }

    // Drops our own slave descriptor, so that closing the master hangs up the line.
    void releaseSlave()
    {
        if (slaveFd >= 0)
            ::close(slaveFd);
        slaveFd = -1;
    }
    void closeMaster()
    {
        if (masterFd >= 0)
            ::close(masterFd);
        masterFd = -1;
    }

    // Reads what has arrived, without blocking.
    QByteArray readAvailable()
    {
        QByteArray out;
        char buf[4096];
        for (;;) {
            const ssize_t n = masterFd >= 0 ? ::read(masterFd, buf, sizeof buf) : -1;
            if (n <= 0)
                break;
            out.append(buf, int(n));
        }
        return out;
    }

    termios slaveSettings() const
    {
        termios tio {};
        ::tcgetattr(slaveFd, &tio);
        return tio;
    }

private:
    int masterFd = -1;
    int slaveFd = -1;
    QString slavePath;
};

#endif // PTYPAIR_H
