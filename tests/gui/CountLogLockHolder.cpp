// CountLogLockHolder.cpp - a second process for the GUI tests that takes a write lock on a
// file, as a program writing it would.
//   CountLogLockHolder hold <file>      locks the file, prints "locked" and keeps the lock
//                                       until its standard input ends
//   CountLogLockHolder try-write <file> exits 0 when it can lock the file for writing, 1 when
//                                       another process holds it, 2 on any other failure
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

int LockForWriting(int fd, bool wait) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return fcntl(fd, wait ? F_SETLKW : F_SETLK, &lock);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const int fd = open(argv[2], O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return 2;
    if (std::strcmp(argv[1], "try-write") == 0) {
        if (LockForWriting(fd, false) == 0)
            return 0;
        return errno == EAGAIN || errno == EACCES ? 1 : 2;
    }
    if (std::strcmp(argv[1], "hold") != 0 || LockForWriting(fd, true) != 0)
        return 2;
    std::printf("locked\n");
    std::fflush(stdout);
    char buffer[64];
    while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    close(fd);
    return 0;
}
