#pragma once
// Faults inside a file write, for the tests of the writers' failure branch:
// a file-size limit (its signal ignored, so the write fails with EFBIG), a
// failing flush and a failing rename. A fault lasts while its guard lives;
// everything is as before afterwards.
//
// The flush and the rename are failed by this test program's own fsync and
// rename, which take the place of the C library's for the whole program and
// pass every call through while no fault is set.
#include <signal.h>
#include <sys/resource.h>

enum class FileFault { SizeLimit, Flush, Rename };

const char* FileFaultName(FileFault fault);

class CFileFault {
public:
    explicit CFileFault(FileFault fault);
    ~CFileFault();
    CFileFault(const CFileFault&) = delete;
    CFileFault& operator=(const CFileFault&) = delete;

private:
    FileFault m_fault;
    struct rlimit m_limit {};
    struct sigaction m_sigxfsz {};
};
