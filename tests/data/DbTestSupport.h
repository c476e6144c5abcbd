#pragma once
// Support of the database tests: a database object over a fresh folder, a
// working directory of its own, expected file images built by hand, and a
// lock held by "another workstation".
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CDataBase.h"
#include "CScriptedPlatform.h"
#include "TempDir.h"

using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
inline std::string ToString(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Expected bytes, written at explicit offsets (at() catches a wrong one).
class Golden {
public:
    explicit Golden(size_t size = 0) : m_b(size, 0) {}
    Golden& U8(size_t off, uint32_t v) { Grow(off + 1); m_b.at(off) = static_cast<uint8_t>(v); return *this; }
    Golden& U16(size_t off, uint32_t v) { return Le(off, v, 2); }
    Golden& I32(size_t off, int32_t v) { return Le(off, static_cast<uint32_t>(v), 4); }
    Golden& F32(size_t off, float v)
    {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        return Le(off, u, 4);
    }
    Golden& Text(size_t off, const std::string& bytes)
    {
        for (size_t i = 0; i < bytes.size(); ++i) U8(off + i, static_cast<uint8_t>(bytes[i]));
        return *this;
    }
    Golden& Header(size_t off = 0, int32_t version = 410) { Text(off, "dbvr"); return I32(off + 4, version); }
    Golden& Size(size_t n) { m_b.resize(n, 0); return *this; }
    const Bytes& bytes() const { return m_b; }
    std::string str() const { return ToString(m_b); }

private:
    void Grow(size_t n)
    {
        if (m_b.size() < n) m_b.resize(n, 0);
    }
    Golden& Le(size_t off, uint32_t v, int n)
    {
        for (int i = 0; i < n; ++i) U8(off + static_cast<size_t>(i), (v >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes m_b;
};

inline int32_t I32At(const std::string& bytes, size_t off)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes.at(off + static_cast<size_t>(i)));
    return static_cast<int32_t>(v);
}
inline float F32At(const std::string& bytes, size_t off)
{
    const uint32_t u = static_cast<uint32_t>(I32At(bytes, off));
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

// Runs the test inside a folder of its own (the parameter file lives in the
// working directory) and goes back afterwards.
class CWorkingDir {
public:
    explicit CWorkingDir(const std::filesystem::path& dir) : m_old(std::filesystem::current_path())
    {
        std::filesystem::current_path(dir);
    }
    ~CWorkingDir() { std::filesystem::current_path(m_old); }
    CWorkingDir(const CWorkingDir&) = delete;
    CWorkingDir& operator=(const CWorkingDir&) = delete;

private:
    std::filesystem::path m_old;
};

// A lock as another process holds it: an open file description of its own
// with an exclusive (or shared) fcntl lock on the whole file.
class CForeignLock {
public:
    CForeignLock(const std::filesystem::path& path, bool exclusive)
    {
        m_fd = ::open(path.c_str(), exclusive ? O_RDWR : O_RDONLY);
        EXPECT_GE(m_fd, 0) << path;
        struct flock fl;
        std::memset(&fl, 0, sizeof fl);
        fl.l_type = exclusive ? F_WRLCK : F_RDLCK;
        fl.l_whence = SEEK_SET;
        EXPECT_EQ(::fcntl(m_fd, F_OFD_SETLK, &fl), 0);
    }
    ~CForeignLock()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    CForeignLock(const CForeignLock&) = delete;
    CForeignLock& operator=(const CForeignLock&) = delete;

private:
    int m_fd = -1;
};

// A shorter wait for busy files while it lives: a test holding a lock in
// the way needs no full second per refusal.
class CShortBusyWait {
public:
    explicit CShortBusyWait(int milliseconds = 50) : m_old(DbBusyWait()) { DbSetBusyWait(milliseconds); }
    ~CShortBusyWait() { DbSetBusyWait(m_old); }
    CShortBusyWait(const CShortBusyWait&) = delete;
    CShortBusyWait& operator=(const CShortBusyWait&) = delete;

private:
    int m_old;
};

// A database object over a fresh, usable database folder and a working
// directory of its own. The object is pDB while the fixture lives.
class DbTest : public ::testing::Test {
protected:
    CShortBusyWait m_busyWait;
    DbTest() : m_cwd(m_work.Path())
    {
        m_platform.SetSetting("Settings", "PathDataBase", m_dir.Folder());
        EXPECT_TRUE(m_db.IsAccess());
    }
    std::filesystem::path File(const std::string& name) const { return m_dir.Path() / name; }
    std::string Read(const std::string& name) const { return ReadFileBytes(File(name)); }
    void Write(const std::string& name, const std::string& bytes) const { WriteFileBytes(File(name), bytes); }

    CScriptedPlatform m_platform;
    TempDir m_dir;   // the database folder
    TempDir m_work;  // the working directory
    CWorkingDir m_cwd;
    CDataBase m_db;
};

// Another workstation: a child process running `body` once the gate opens;
// its exit code is what `body` returns.
class CWorkstations {
public:
    CWorkstations() { EXPECT_EQ(::pipe(m_gate), 0); }
    ~CWorkstations()
    {
        CloseGate();
        for (pid_t pid : m_children) ::waitpid(pid, nullptr, 0);
    }
    CWorkstations(const CWorkstations&) = delete;
    CWorkstations& operator=(const CWorkstations&) = delete;

    void Start(const std::function<int()>& body)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(m_gate[1]);
            char c;
            while (::read(m_gate[0], &c, 1) < 0) {
            }
            ::_exit(body());  // no test framework teardown in the child
        }
        m_children.push_back(pid);
    }
    // Lets every child go at once and returns their exit codes.
    std::vector<int> Run()
    {
        CloseGate();
        std::vector<int> codes;
        for (pid_t pid : m_children) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        }
        m_children.clear();
        return codes;
    }

private:
    void CloseGate()
    {
        for (int& fd : m_gate)
            if (fd >= 0) {
                ::close(fd);
                fd = -1;
            }
    }
    int m_gate[2] = {-1, -1};
    std::vector<pid_t> m_children;
};
