#pragma once

#include <sys/types.h>

#include <cstddef>

namespace framework {

// The system calls with which AtomicFileWriter replaces a file. Each returns what its POSIX call
// returns and leaves errno set on failure; a test derives from this to make one of them fail.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int descriptor, const void* data, std::size_t size);
    virtual int Sync(int descriptor);
    virtual int Close(int descriptor);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);

    // The plain system calls.
    static FileCalls& System();
};

}  // namespace framework
