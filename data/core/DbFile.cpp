/*
 * Reads, writes and locks files that several programs or workstations share, and converts numbers
 * and text to and from byte images. A whole-file write fills a locked temporary file, flushes it
 * and renames it over the target; smaller writes change bytes in place under a write lock. A busy
 * file is retried until a common waiting time has passed. As a rename or unlink can part a locked
 * file from its name, several paths compare the two after locking. DbWriteFile and DbWriteAt note
 * the path and error of a failure for a later message.
 */
#include "DbFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "StoredText.h"

namespace {

// Closes a descriptor when it goes out of scope.
class CFd {
public:
    explicit CFd(int fd = -1) : m_fd(fd) {}
    ~CFd() { Close(); }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }
    // Takes over the descriptor of another holder.
    void Take(CFd& other)
    {
        Close();
        m_fd = other.m_fd;
        // Emptied so that only one destructor closes the descriptor; a lock on it moves along.
        other.m_fd = -1;
    }
    // Gives the descriptor up without closing it.
    int Release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    // Closes and reports whether the close succeeded (NFS reports late errors here).
    bool Close()
    {
        if (m_fd < 0) return true;
        const int rc = ::close(m_fd);
        // Given up even if close failed: on Linux the number is already free then, and closing it
        // again could hit another file.
        m_fd = -1;
        return rc == 0;
    }

private:
    int m_fd;
};

enum class LockResult { Taken, Held, Unsupported };

// Open-file-description locks conflict between any two opens, also within
// one process, and are not dropped when another descriptor of the file closes.
LockResult Lock(int fd, short type)
{
    struct flock fl;
    // Also zeroes l_pid, which F_OFD_SETLK requires.
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;  // the whole file, also as it grows
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return LockResult::Taken;
    if (errno == EAGAIN || errno == EACCES) return LockResult::Held;
    // A file system without lock support (some network mounts): go on unlocked,
    // as the folder's other users could not lock either.
    return LockResult::Unsupported;
}

std::atomic<int> g_busyWaitMs{1000};

// Retries a busy open until the busy wait has passed.
class CBusyDeadline {
public:
    CBusyDeadline() : m_end(std::chrono::steady_clock::now() + std::chrono::milliseconds(g_busyWaitMs.load())) {}
    // False once the wait is over; else sleeps a little and returns true.
    bool WaitMore() const
    {
        // Checked before sleeping, so a wait of 0 ms gives up at the first refusal; 1000 ms allows
        // up to about 100 retries.
        if (std::chrono::steady_clock::now() >= m_end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return true;
    }

private:
    std::chrono::steady_clock::time_point m_end;
};

LockResult LockWaiting(int fd, short type)
{
    const CBusyDeadline deadline;
    for (;;) {
        const LockResult r = Lock(fd, type);
        if (r != LockResult::Held || !deadline.WaitMore()) return r;
    }
}

// Also false when the name no longer exists, as stat then fails. The device is compared because
// inode numbers are unique only within one file system.
bool SameFile(int fd, const std::string& path)
{
    struct stat own, named;
    return ::fstat(fd, &own) == 0 && ::stat(path.c_str(), &named) == 0 && own.st_ino == named.st_ino &&
           own.st_dev == named.st_dev;
}

bool ReadAll(int fd, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            bytes.clear();
            return false;
        }
        if (n == 0) return true;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
}

bool WriteAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may accept fewer bytes than asked: of 10 bytes with 4 taken, the next pass sends
        // the remaining 6.
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool PWriteAll(int fd, uint64_t offset, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
        offset += static_cast<uint64_t>(n);
    }
    return true;
}

void SyncFolderOf(const std::string& path)
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    CFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A rename is sure to survive a power loss only once the folder itself is flushed. The result
    // is ignored: the file already has its new name.
    if (dir.Valid()) ::fsync(dir.Get());
}

DbStatus OpenFailure(int err) { return err == ENOENT ? DbStatus::Missing : DbStatus::CannotOpen; }

// Opens and locks the temporary file of a whole-file write. The name is fixed,
// so a second writer finds the first one's lock; the inode check makes sure
// the locked file is still the one under the name (the first writer may have
// renamed it over the target meanwhile).
DbStatus OpenTemporary(const std::string& tmp, CFd& fd)
{
    const CBusyDeadline deadline;
    // The first three passes need no pause, since a file that lost its name can be replaced by
    // opening the name again; after that the deadline limits the retries.
    for (int attempt = 0; attempt < 3 || deadline.WaitMore(); ++attempt) {
        // Opened without O_TRUNC: the file may belong to a writer at work, so it is emptied only
        // below, after the lock step. O_NOFOLLOW refuses a link under that name.
        CFd f(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (!f.Valid()) return DbStatus::CreateFailed;
        struct stat own;
        if (::fstat(f.Get(), &own) != 0 || !S_ISREG(own.st_mode)) return DbStatus::CreateFailed;
        if (Lock(f.Get(), F_WRLCK) == LockResult::Held) {
            if (!deadline.WaitMore()) return DbStatus::Locked;
            continue;
        }
        struct stat named;
        if (::stat(tmp.c_str(), &named) == 0 && named.st_ino == own.st_ino && named.st_dev == own.st_dev) {
            if (::ftruncate(f.Get(), 0) != 0) return DbStatus::WriteFailed;
            fd.Take(f);
            return DbStatus::Ok;
        }
    }
    return DbStatus::Locked;
}

}  // namespace

bool DbIsDirectory(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// lstat does not follow links, so a link that leads nowhere exists as well; WriteWholeFile then
// fails to open it instead of replacing it.
bool DbExists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool DbRemoveFile(const std::string& path)
{
    if (::unlink(path.c_str()) == 0) return true;
    // A file that is already gone counts as removed.
    return errno == ENOENT;
}

bool DbRename(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncFolderOf(to);
    return true;
}

std::vector<std::string> DbListFiles(const std::string& folder, const std::string& ext)
{
    std::vector<std::string> stems;
    const std::string suffix = "." + ext;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec);
    if (ec) return stems;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        // Needs a stem before the suffix: with ext dat, a.dat gives a, while .dat is skipped.
        if (name.size() <= suffix.size()) continue;
        if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        std::error_code fec;
        if (!entry.is_regular_file(fec)) continue;
        stems.push_back(name.substr(0, name.size() - suffix.size()));
    }
    return stems;
}

DbStatus DbReadFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    // A file another workstation is writing is tried again for a moment: it
    // may be renamed over meanwhile, so each try opens the name afresh.
    const CBusyDeadline deadline;
    for (;;) {
        CFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (!fd.Valid()) return OpenFailure(errno);
        struct stat st;
        if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return DbStatus::CannotOpen;
        // Read locks are compatible with each other, so only a write lock elsewhere causes Held.
        if (Lock(fd.Get(), F_RDLCK) == LockResult::Held) {
            if (deadline.WaitMore()) continue;
            return DbStatus::Locked;
        }
        return ReadAll(fd.Get(), bytes) ? DbStatus::Ok : DbStatus::CannotOpen;
    }
}

namespace {
thread_local DbFailure g_lastFailure;

// Keeps the file and the reason of a failed write for its message.
DbStatus Noted(DbStatus status, const std::string& path, int error)
{
    // A success leaves the entry of an earlier failure in place, so DbLastFailure is meaningful
    // only after a failed call that passes through here. The entry is per thread.
    if (status != DbStatus::Ok) g_lastFailure = {path, error};
    return status;
}

DbStatus WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, int& error);
DbStatus WriteInPlace(const std::string& path, uint64_t offset, const uint8_t* data, size_t size, bool mayGrow,
                      int& error);
}  // namespace

const DbFailure& DbLastFailure() { return g_lastFailure; }

std::string DbFailureText(const DbFailure& failure)
{
    if (failure.path.empty()) return {};
    std::string text = "\n" + failure.path;
    if (failure.error != 0) text += ": " + std::string(std::strerror(failure.error));
    return text;
}

DbStatus DbWriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    int error = 0;
    const DbStatus status = WriteWholeFile(path, bytes, error);
    return Noted(status, path, error);
}

DbStatus DbWriteAt(const std::string& path, uint64_t offset, const uint8_t* data, size_t size, bool mayGrow)
{
    int error = 0;
    const DbStatus status = WriteInPlace(path, offset, data, size, mayGrow, error);
    return Noted(status, path, error);
}

namespace {
DbStatus WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, int& error)
{
    // The existing file is locked for the length of the write, so that a
    // reader or writer elsewhere finds it busy.
    CFd target;
    // For a new file there is nothing to lock here, and only the lock on the temporary keeps
    // writers apart.
    if (DbExists(path)) {
        if (DbIsDirectory(path)) return error = EISDIR, DbStatus::CannotOpen;
        // A write lock needs a descriptor open for writing. This also refuses a read-only file,
        // which rename would replace, as it asks only for rights on the folder.
        CFd t(::open(path.c_str(), O_RDWR | O_CLOEXEC));
        if (!t.Valid()) return error = errno, DbStatus::CannotOpen;
        if (LockWaiting(t.Get(), F_WRLCK) == LockResult::Held) return error = EBUSY, DbStatus::Locked;
        target.Take(t);
    }
    const std::string tmp = path + ".tmp";
    CFd fd;
    // Clears older values: OpenTemporary can fail without a failed system call, for instance when
    // the name is not a regular file.
    errno = 0;
    const DbStatus opened = OpenTemporary(tmp, fd);
    if (opened != DbStatus::Ok) return error = errno, opened;
    // The reason is taken from the step that failed, before others run.
    bool ok = WriteAll(fd.Get(), bytes.data(), bytes.size());
    if (!ok) error = errno;
    // Flushed before the rename; otherwise a crash could leave the name on a file whose content
    // never reached the disk.
    if (ok && ::fsync(fd.Get()) != 0) ok = false, error = errno;
    // Close stands first so that it runs in any case; an earlier error is kept.
    if (!fd.Close() && ok) ok = false, error = errno;
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = false, error = errno;
    if (!ok) {
        ::unlink(tmp.c_str());
        return DbStatus::WriteFailed;
    }
    SyncFolderOf(path);
    return DbStatus::Ok;
}

// The file must exist already. Unlike a whole-file write this works on the live file, so a failure
// midway can leave part of the bytes changed.
DbStatus WriteInPlace(const std::string& path, uint64_t offset, const uint8_t* data, size_t size, bool mayGrow,
                      int& error)
{
    CFd fd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
    if (!fd.Valid()) return error = errno, OpenFailure(errno);
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return DbStatus::CannotOpen;
    if (LockWaiting(fd.Get(), F_WRLCK) == LockResult::Held) return error = EBUSY, DbStatus::Locked;
    // Without mayGrow the span has to end within the file: 8 bytes at offset 96 need a size of at
    // least 104.
    if (!mayGrow && offset + size > static_cast<uint64_t>(st.st_size)) return DbStatus::CannotOpen;
    bool ok = PWriteAll(fd.Get(), offset, data, size);
    ok = ok && ::fsync(fd.Get()) == 0;
    if (!ok) error = errno;
    ok = fd.Close() && ok;
    return ok ? DbStatus::Ok : DbStatus::WriteFailed;
}
}  // namespace

// Negative values count as 0.
void DbSetBusyWait(int milliseconds) { g_busyWaitMs.store(std::max(0, milliseconds)); }
int DbBusyWait() { return g_busyWaitMs.load(); }

uint64_t DbDigest(const std::vector<uint8_t>& bytes)
{
    // The length is part of the start value, and the products wrap at 64 bits, as unsigned
    // arithmetic defines.
    uint64_t h = 14695981039346656037ull ^ bytes.size();
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

// The lock sits on a file of its own because the data file is replaced by renames, which would
// leave a lock on the old inode. Nothing is locked until Take.
CDbUpdateLock::CDbUpdateLock(const std::string& path) : m_path(path + ".lck") {}

CDbUpdateLock::~CDbUpdateLock() { Release(); }

// SameFile guards the unlink, so a lock file newly made by another holder keeps its name. Closing
// the descriptor drops the lock.
void CDbUpdateLock::Release()
{
    if (m_fd < 0) return;
    // Removed while still held: whoever waits on this file finds it gone
    // from the name once it gets the lock, and takes the new one.
    if (SameFile(m_fd, m_path)) ::unlink(m_path.c_str());
    ::close(m_fd);
    m_fd = -1;
}

DbStatus CDbUpdateLock::Take()
{
    // Takes are not counted: a second one changes nothing and a single Release frees the lock.
    if (m_fd >= 0) return DbStatus::Ok;
    const CBusyDeadline deadline;
    for (;;) {
        CFd fd(::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (!fd.Valid()) return Noted(DbStatus::CreateFailed, m_path, errno);
        struct stat st;
        if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return DbStatus::CreateFailed;
        const LockResult locked = Lock(fd.Get(), F_WRLCK);
        if (locked == LockResult::Held) {
            if (deadline.WaitMore()) continue;
            return Noted(DbStatus::Locked, m_path, EBUSY);
        }
        // The holder before removed the file as it let go: the lock is on a
        // file no other taker will find any more.
        if (locked == LockResult::Taken && !SameFile(fd.Get(), m_path)) continue;
        m_fd = fd.Release();  // the lock stays with this object
        return DbStatus::Ok;
    }
}

void DbRemoveFreeLockFiles(const std::string& folder)
{
    std::error_code ec;
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec);
    if (ec) return;
    for (const auto& entry : it) {
        const std::string name = entry.path().string();
        if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".lck") != 0) continue;
        // Without O_CREAT, so a name that just vanished is not made again. O_NONBLOCK keeps the
        // open from hanging on a special file.
        CFd fd(::open(name.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (!fd.Valid()) continue;
        struct stat st;
        // Ours are always empty; another file of that name is not ours.
        if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0) continue;
        if (Lock(fd.Get(), F_WRLCK) == LockResult::Taken && SameFile(fd.Get(), name)) ::unlink(name.c_str());
    }
}

// The path is that of the data file, as for CDbUpdateLock. A lock file in use stays, and so does
// one on a file system without locks, where use cannot be told.
void DbRemoveLockFile(const std::string& path)
{
    const std::string name = path + ".lck";
    CFd fd(::open(name.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fd.Valid()) return;
    if (Lock(fd.Get(), F_WRLCK) == LockResult::Taken && SameFile(fd.Get(), name)) ::unlink(name.c_str());
}

CDbFileSpan::~CDbFileSpan()
{
    // Ends the lock taken by a successful Open, which is held until the object goes.
    if (m_fd >= 0) ::close(m_fd);
}

DbStatus CDbFileSpan::Open(const std::string& path, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    const CBusyDeadline deadline;
    for (;;) {
        CFd fd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
        if (!fd.Valid()) return OpenFailure(errno);
        struct stat st;
        if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return DbStatus::CannotOpen;
        if (Lock(fd.Get(), F_WRLCK) == LockResult::Held) {
            if (deadline.WaitMore()) continue;
            return DbStatus::Locked;
        }
        // Replaced by a whole-file write while waiting: lock the new file.
        if (!SameFile(fd.Get(), path)) {
            if (deadline.WaitMore()) continue;
            return DbStatus::Locked;
        }
        if (!ReadAll(fd.Get(), bytes)) return DbStatus::CannotOpen;
        m_size = bytes.size();
        m_fd = fd.Release();
        return DbStatus::Ok;
    }
}

DbStatus CDbFileSpan::WriteAt(uint64_t offset, const uint8_t* data, size_t size)
{
    // Also fails before a successful Open. With 100 bytes read by Open, 10 at offset 90 fit and 11
    // do not, so the file cannot grow here.
    if (m_fd < 0 || offset + size > m_size) return DbStatus::CannotOpen;
    if (!PWriteAll(m_fd, offset, data, size) || ::fsync(m_fd) != 0) return DbStatus::WriteFailed;
    return DbStatus::Ok;
}

void DbRemoveStaleTemporaries(const std::string& folder, const std::vector<std::string>& exts)
{
    std::error_code ec;
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec);
    if (ec) return;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        bool ours = false;
        for (const std::string& ext : exts) {
            // With ext dat this picks a.dat.tmp, the name WriteWholeFile gives the temporary of
            // a.dat; a plain a.tmp stays.
            const std::string suffix = "." + ext + ".tmp";
            ours = ours || (name.size() > suffix.size() &&
                            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0);
        }
        if (!ours) continue;
        const std::string path = entry.path().string();
        CFd fd(::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (!fd.Valid()) continue;
        struct stat st;
        if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // A writer at work holds its temporary file locked.
        if (Lock(fd.Get(), F_WRLCK) != LockResult::Taken) continue;
        // The writer may have renamed the file into place between the open and the lock; a new
        // temporary under the name is then left alone.
        if (SameFile(fd.Get(), path)) ::unlink(path.c_str());
    }
}

// ---- byte images ----

uint32_t LoadU32(const uint8_t* p)
{
    // Lowest byte first on any machine: 01 02 00 00 gives 513. The casts come before the shifts
    // because a high byte shifted as int could reach the sign bit.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
int32_t LoadI32(const uint8_t* p) { return static_cast<int32_t>(LoadU32(p)); }
float LoadF32(const uint8_t* p)
{
    const uint32_t u = LoadU32(p);
    float f;
    // Copies the bit pattern; reading the integer through a float pointer would be undefined.
    std::memcpy(&f, &u, sizeof f);
    return f;
}
uint16_t LoadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
void StoreU32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}
void StoreI32(uint8_t* p, int32_t v) { StoreU32(p, static_cast<uint32_t>(v)); }
void StoreF32(uint8_t* p, float v)
{
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    StoreU32(p, u);
}
void StoreU16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void CByteWriter::PutU16(uint16_t v)
{
    uint8_t b[2];
    StoreU16(b, v);
    PutBytes(b, 2);
}
void CByteWriter::PutU32(uint32_t v)
{
    uint8_t b[4];
    StoreU32(b, v);
    PutBytes(b, 4);
}
void CByteWriter::PutF32(float v)
{
    uint8_t b[4];
    StoreF32(b, v);
    PutBytes(b, 4);
}
bool CByteWriter::PutText(const std::string& utf8, size_t size)
{
    // Kept as an index, since resize may move the storage. The field takes size bytes however
    // short the text is.
    const size_t at = m_out.size();
    m_out.resize(at + size, 0);
    return WriteTextField(m_out.data() + at, size, utf8);
}

bool CByteReader::Seek(size_t pos)
{
    // The end itself is allowed. Keeping m_pos at or below m_size is what stops the subtraction in
    // Take from wrapping.
    if (pos > m_size) return false;
    m_pos = pos;
    return true;
}
const uint8_t* CByteReader::Take(size_t size)
{
    // Compared against what is left, as m_pos + size could overflow. With 2 bytes left, a Take of
    // 3 returns null and does not move.
    if (size > m_size - m_pos) return nullptr;
    const uint8_t* p = m_data + m_pos;
    m_pos += size;
    return p;
}
// On short data the getters return false and leave both the value and the position as they were.
bool CByteReader::GetU16(uint16_t& v)
{
    const uint8_t* p = Take(2);
    if (!p) return false;
    v = LoadU16(p);
    return true;
}
bool CByteReader::GetU32(uint32_t& v)
{
    const uint8_t* p = Take(4);
    if (!p) return false;
    v = LoadU32(p);
    return true;
}
bool CByteReader::GetI32(int32_t& v)
{
    const uint8_t* p = Take(4);
    if (!p) return false;
    v = LoadI32(p);
    return true;
}
bool CByteReader::GetF32(float& v)
{
    const uint8_t* p = Take(4);
    if (!p) return false;
    v = LoadF32(p);
    return true;
}
bool CByteReader::GetText(std::string& utf8, size_t size)
{
    const uint8_t* p = Take(size);
    if (!p) return false;
    utf8 = ReadTextField(p, size);
    return true;
}

// Tries a real write and flush, as permission bits would not reveal a full disk or a read-only
// mount. An empty folder means the current one.
bool DbCanWriteFolder(const std::string& folder, int& error)
{
    std::string probe = folder;
    if (!probe.empty() && probe.back() != '/') probe += '/';
    probe += ".korvo-write-probe.tmp";
    CFd fd(::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (!fd.Valid()) {
        error = errno;
        return false;
    }
    const uint8_t byte = 0;
    bool ok = WriteAll(fd.Get(), &byte, 1) && ::fsync(fd.Get()) == 0;
    if (!ok) error = errno;
    ok = fd.Close() && ok;
    ::unlink(probe.c_str());
    return ok;
}
