/*
 * Passes each call straight to the operating system, with no retry and no translation of errors;
 * handling partial writes and interruptions is left to the caller.
 */
#include "platform/framework/save/FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace framework {

int FileCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileCalls::Write(int descriptor, const void* data, std::size_t size) { return ::write(descriptor, data, size); }
int FileCalls::Sync(int descriptor) { return ::fsync(descriptor); }
int FileCalls::Close(int descriptor) { return ::close(descriptor); }
int FileCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }
int FileCalls::Unlink(const char* path) { return ::unlink(path); }

FileCalls& FileCalls::System() {
    // Made on first use and shared by all callers; it holds no state.
    static FileCalls calls;
    return calls;
}

}  // namespace framework
