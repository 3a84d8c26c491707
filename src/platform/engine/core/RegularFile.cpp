/*
 * Reads a whole file into a string once the open descriptor has shown it to be a regular file
 * within the size limit. The status check and the reads share that one descriptor, so replacing
 * the path in between cannot swap in another file. Refusals and system errors leave through Fail
 * as a FileReadError, and Descriptor closes the file on the way out.
 */
#include "platform/engine/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/engine/scene/PathText.h"

namespace engine {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& reason) { throw FileReadError(PrintablePath(file), reason); }

std::string SystemReason(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

}  // namespace

std::string RegularFile::Read(const std::filesystem::path& file, std::size_t maxBytes, std::string_view kind) {
    // Non-blocking, so that opening a pipe with no writer returns at once and is refused below.
    const Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (in.get() < 0) {
        // Saved first, since later calls, such as those that build the message, may change errno.
        const int error = errno;
        if (error == ELOOP) Fail(file, "cannot open the file: its links form a loop");
        Fail(file, SystemReason("cannot open the file", error));
    }
    struct stat status {};
    if (::fstat(in.get(), &status) != 0) Fail(file, SystemReason("cannot read its status", errno));
    if (S_ISDIR(status.st_mode)) Fail(file, "is a folder, not a " + std::string(kind));
    if (!S_ISREG(status.st_mode)) Fail(file, "is not a regular file (a device, a pipe or a socket)");
    const auto size = static_cast<unsigned long long>(status.st_size);
    if (size > maxBytes) Fail(file, "has " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " it may have");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    // One byte more than the file said it held, to notice a file that grows while it is read.
    char extra = 0;
    // A read may return fewer bytes than asked for, so the loop goes on from `done` until a read
    // gives 0. For a 10-byte file, `done` reaches 10 and the next read aims at `extra`; a byte
    // arriving there means the file grew.
    while (true) {
        char* target = done < bytes.size() ? bytes.data() + done : &extra;
        const std::size_t want = done < bytes.size() ? bytes.size() - done : 1;
        const ssize_t got = ::read(in.get(), target, want);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(file, SystemReason("cannot read the file", errno));
        }
        if (got == 0) break;
        if (done >= bytes.size()) Fail(file, "grew while it was read");
        done += static_cast<std::size_t>(got);
    }
    // A file that shrank after fstat ends early, and this cuts off the unfilled zero bytes.
    bytes.resize(done);
    return bytes;
}

}  // namespace engine
