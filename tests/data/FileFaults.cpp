/*
 * Makes chosen steps of a file write fail while a CFileFault object lives. Its constructor either
 * lowers the process's file-size limit or sets a flag that the replaced fsync and rename read on
 * each call; the destructor undoes the same step. Both mechanisms act on the whole process, not
 * just the calling thread.
 */
#include "FileFaults.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <gtest/gtest.h>

namespace {
// Plain flags, not counters: guards of the same kind must not overlap, since the first to end
// clears the fault for both.
std::atomic<bool> g_failFlush{false};
std::atomic<bool> g_failRename{false};
}  // namespace

extern "C" int fsync(int fd)
{
    if (g_failFlush) {
        errno = EIO;
        return -1;
    }
    // Goes to the kernel directly, because calling fsync here would call this function again.
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    if (g_failRename) {
        errno = EIO;
        return -1;
    }
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

const char* FileFaultName(FileFault fault)
{
    switch (fault) {
    case FileFault::SizeLimit:
        return "file-size limit";
    case FileFault::Flush:
        return "failing flush";
    case FileFault::Rename:
        return "failing rename";
    }
    return "?";
}

CFileFault::CFileFault(FileFault fault) : m_fault(fault)
{
    switch (fault) {
    case FileFault::SizeLimit: {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        EXPECT_EQ(::sigaction(SIGXFSZ, &ignore, &m_sigxfsz), 0);
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &m_limit), 0);
        struct rlimit none = m_limit;
        none.rlim_cur = 0;  // no byte may be written to any file
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
        break;
    }
    case FileFault::Flush:
        g_failFlush = true;
        break;
    case FileFault::Rename:
        g_failRename = true;
        break;
    }
}

CFileFault::~CFileFault()
{
    switch (m_fault) {
    case FileFault::SizeLimit:
        // The limit goes back before the signal's old action, so no write meets the zero limit
        // with the signal active.
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &m_limit), 0);
        EXPECT_EQ(::sigaction(SIGXFSZ, &m_sigxfsz, nullptr), 0);
        break;
    case FileFault::Flush:
        g_failFlush = false;
        break;
    case FileFault::Rename:
        g_failRename = false;
        break;
    }
}
