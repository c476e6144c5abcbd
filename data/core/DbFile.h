#pragma once
// File access of the database: whole files read into memory and parsed with
// bounds-checked readers, whole files replaced atomically (temporary file in
// the same folder, flushed, renamed over the old one), and small writes in
// place. Every open takes an advisory lock (open-file-description fcntl
// locks), so that a file another process is reading or writing counts as
// "cannot be opened", as a file opened without sharing would, once it has
// stayed busy for the busy wait (DbSetBusyWait).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class DbStatus {
    Ok,
    Missing,       // no file of that name
    CannotOpen,    // exists but cannot be opened or read (rights, not a file, read error)
    Locked,        // another process holds a conflicting lock
    CreateFailed,  // the new file (or its temporary file) cannot be created
    WriteFailed,   // writing, flushing or renaming failed; the old file is intact
};

// The file and the system's reason (an errno value) of the last write on
// this thread that failed, so that a message can name both.
struct DbFailure {
    std::string path;
    int error = 0;
};
const DbFailure& DbLastFailure();
// "\n<path>: <reason>" for a message; empty when no file is named.
std::string DbFailureText(const DbFailure& failure);

// Whether a file can be written in `folder`: a small probe file is written,
// flushed and removed. On failure `error` holds the system's reason.
bool DbCanWriteFolder(const std::string& folder, int& error);

// True when the path names a directory (symbolic links followed).
bool DbIsDirectory(const std::string& path);
// True when anything exists under the path.
bool DbExists(const std::string& path);
// Removes a file; true when it is gone afterwards.
bool DbRemoveFile(const std::string& path);
// Renames `from` to `to`, replacing `to`; true on success.
bool DbRename(const std::string& from, const std::string& to);
// Stems of the regular files in `folder` whose names end in "." + ext,
// in the order the folder listing gives them.
std::vector<std::string> DbListFiles(const std::string& folder, const std::string& ext);

// How long a file held by another workstation is waited for before an open
// counts as Locked (a second by default; tests shorten it).
void DbSetBusyWait(int milliseconds);
int DbBusyWait();

// Reads the whole file under a shared lock.
DbStatus DbReadFile(const std::string& path, std::vector<uint8_t>& bytes);
// Replaces the whole file: takes an exclusive lock on the existing file, writes
// path + ".tmp", flushes it, renames it over the file and flushes the folder.
// On any failure the old file is left as it was and the temporary file removed.
DbStatus DbWriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
// Writes `size` bytes at `offset` of an existing file under an exclusive lock
// and flushes it; the rest of the file is not touched. Without `mayGrow` a
// write that would reach past the end is refused (CannotOpen): the file is
// not what the caller takes it for.
DbStatus DbWriteAt(const std::string& path, uint64_t offset, const uint8_t* data, size_t size,
                   bool mayGrow = true);

// Digest of a file image, to tell whether a file changed since it was read.
uint64_t DbDigest(const std::vector<uint8_t>& bytes);

// An exclusive lock on the lock file beside a database file (path + ".lck"),
// held for the span "read the file as it is now, change it, write, rename".
// The data file is replaced by the rename, so a lock on it would not outlive
// the write. The holder removes the lock file when it lets go, while it still
// holds the lock; a taker that finds its locked file no longer under the name
// takes the new one, so two holders never meet.
class CDbUpdateLock {
public:
    explicit CDbUpdateLock(const std::string& path);
    ~CDbUpdateLock();
    CDbUpdateLock(const CDbUpdateLock&) = delete;
    CDbUpdateLock& operator=(const CDbUpdateLock&) = delete;
    // Waits for the lock as long as DbBusyWait(); Ok, Locked, or CreateFailed
    // when the lock file cannot be made.
    DbStatus Take();
    // Lets go of the lock (as the destructor does).
    void Release();

private:
    std::string m_path;
    int m_fd = -1;
};

// Removes the lock file of a database file (path + ".lck") unless someone
// holds it.
void DbRemoveLockFile(const std::string& path);
// Removes the empty lock files ("*.lck") that nobody holds from `folder`
// (left there by versions that kept them).
void DbRemoveFreeLockFiles(const std::string& folder);

// Exclusive access to an existing file in place, from reading it to writing
// into it (the opened mark of an order: read, decide, mark under one lock).
class CDbFileSpan {
public:
    CDbFileSpan() = default;
    ~CDbFileSpan();
    CDbFileSpan(const CDbFileSpan&) = delete;
    CDbFileSpan& operator=(const CDbFileSpan&) = delete;
    // Opens the file and waits for its exclusive lock; then reads it whole.
    DbStatus Open(const std::string& path, std::vector<uint8_t>& bytes);
    // Writes within the file's present size and flushes.
    DbStatus WriteAt(uint64_t offset, const uint8_t* data, size_t size);

private:
    int m_fd = -1;
    uint64_t m_size = 0;
};

// Removes temporary files left by a killed write (names "<stem>.<ext>.tmp"
// with one of `exts`) from `folder`; a file a live writer still holds is kept.
void DbRemoveStaleTemporaries(const std::string& folder, const std::vector<std::string>& exts);

// Little-endian writer appending to a byte buffer.
class CByteWriter {
public:
    explicit CByteWriter(std::vector<uint8_t>& out) : m_out(out) {}
    void PutBytes(const uint8_t* data, size_t size) { m_out.insert(m_out.end(), data, data + size); }
    void PutZeros(size_t size) { m_out.insert(m_out.end(), size, 0); }
    void PutU8(uint8_t v) { m_out.push_back(v); }
    void PutU16(uint16_t v);
    void PutU32(uint32_t v);
    void PutI32(int32_t v) { PutU32(static_cast<uint32_t>(v)); }
    void PutF32(float v);
    // A fixed text field of `size` bytes (stored code page, zero-terminated,
    // zero-filled); false when a character could not be represented.
    bool PutText(const std::string& utf8, size_t size);
    size_t Size() const { return m_out.size(); }
    std::vector<uint8_t>& Buffer() { return m_out; }

private:
    std::vector<uint8_t>& m_out;
};

// Little-endian reader over a byte range; every read checks the bounds and
// fails (returning false, the value untouched) past the end.
class CByteReader {
public:
    CByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    explicit CByteReader(const std::vector<uint8_t>& bytes) : m_data(bytes.data()), m_size(bytes.size()) {}
    size_t Pos() const { return m_pos; }
    size_t Size() const { return m_size; }
    size_t Left() const { return m_size - m_pos; }
    bool Seek(size_t pos);
    // Pointer to the next `size` bytes, consumed; nullptr when fewer are left.
    const uint8_t* Take(size_t size);
    bool Skip(size_t size) { return Take(size) != nullptr; }
    bool GetU16(uint16_t& v);
    bool GetU32(uint32_t& v);
    bool GetI32(int32_t& v);
    bool GetF32(float& v);
    // A fixed text field: the text up to its first zero byte or the field's end.
    bool GetText(std::string& utf8, size_t size);

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Little-endian field access in a fixed image.
uint32_t LoadU32(const uint8_t* p);
int32_t LoadI32(const uint8_t* p);
float LoadF32(const uint8_t* p);
uint16_t LoadU16(const uint8_t* p);
void StoreU32(uint8_t* p, uint32_t v);
void StoreI32(uint8_t* p, int32_t v);
void StoreF32(uint8_t* p, float v);
void StoreU16(uint8_t* p, uint16_t v);
