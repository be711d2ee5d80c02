#include "VnAtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t mode, std::string* error)
{
    const auto fail = [error](const std::string& what, int code) {
        if (error) *error = what + ": " + std::strerror(code);
        return false;
    };

    // mkstemp creates the file with mode 0600; fchmod then gives it the mode
    // asked for, whatever the process's umask.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return fail("cannot create a temporary file beside " + path, errno);
    const auto abandon = [&](const std::string& what) {
        const int code = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return fail(what, code);
    };
    if (::fchmod(fd, mode) != 0) return abandon("cannot set the permissions of " + temporary);

    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot write " + temporary);
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return abandon("cannot flush " + temporary);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return fail("cannot close " + temporary, code);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return fail("cannot replace " + path, code);
    }

    // Make the rename itself durable. The file is complete and in place
    // already, so a directory that cannot be opened here is not a failure.
    const size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

mode_t DefaultFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
