/*
 * Two SQLite file systems wrap a base one: "unix" for reading and "unix-none" for writing. Each
 * gives the main database file a 64 KB buffer. Every opened file is a BufferedFile followed, in
 * the same allocation, by the base file, and each call in kMethods goes through to that base file.
 * In Read mode, reads are served from a read-ahead window; in Write mode, writes that follow each
 * other are gathered. Any other call first settles the buffer, so the base file and its locks see
 * it written out or forgotten.
 */
#include "SequentialVfs.h"

#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace {
// SQLite's unix file system reads and writes at most 128 KB - 1 in one call.
constexpr int kBufferBytes = 64 * 1024;
// Read-ahead windows start at a multiple of this.
constexpr int kAlignment = 4096;
constexpr const char* kReadName = "reelbox-sequential-read";
constexpr const char* kWriteName = "reelbox-sequential-write";

enum class Mode { Read, Write };

struct SequentialVfs {
    sqlite3_vfs vfs;
    sqlite3_vfs* base;
    Mode mode;
};

// The file as SQLite sees it: the base file system's file follows this struct.
struct BufferedFile {
    sqlite3_file file;
    Mode mode;
    char* buffer;              // null: the file passes every call through
    sqlite3_int64 bufferStart; // file offset of buffer[0]
    int bufferUsed;            // bytes read ahead, or gathered to be written
    // The base file sits right after this struct, in the room that registered adds to szOsFile.
    sqlite3_file* base() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    const sqlite3_io_methods* methods() { return base()->pMethods; }
};

BufferedFile* buffered(sqlite3_file* file) {
    return reinterpret_cast<BufferedFile*>(file);
}

// Writes out what was gathered, or forgets what was read ahead.
int settle(BufferedFile* file) {
    // In Read mode the window is just dropped. In Write mode bufferUsed is cleared before the
    // write, so a failed write also drops the gathered bytes and returns its error.
    if (!file->buffer || file->bufferUsed == 0)
        return SQLITE_OK;
    const int used = file->bufferUsed;
    file->bufferUsed = 0;
    if (file->mode == Mode::Read)
        return SQLITE_OK;
    return file->methods()->xWrite(file->base(), file->buffer, used, file->bufferStart);
}

// Every call but a read or write sees the file settled.
template <typename Call> int settleThen(sqlite3_file* f, Call call) {
    BufferedFile* file = buffered(f);
    if (const int rc = settle(file); rc != SQLITE_OK)
        return rc;
    return call(file->base(), file->methods());
}

bool readAhead(BufferedFile* file, int amount, sqlite3_int64 offset) {
    // Example: offset 70000 gives start 69632 (17 × 4096). On a 1 MB file the chunk is then 65536
    // bytes, covering 69632 up to 135168.
    const sqlite3_int64 start = offset - offset % kAlignment;
    sqlite3_int64 size = 0;
    if (file->methods()->xFileSize(file->base(), &size) != SQLITE_OK || start >= size)
        return false;
    const int chunk = int(std::min<sqlite3_int64>(kBufferBytes, size - start));
    // A request reaching past the chunk, for example near the end of the file, is not served from
    // the buffer; fileRead then reads it directly.
    if (start + chunk < offset + amount ||
        file->methods()->xRead(file->base(), file->buffer, chunk, start) != SQLITE_OK)
        return false;
    file->bufferStart = start;
    file->bufferUsed = chunk;
    return true;
}

int fileRead(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    BufferedFile* file = buffered(f);
    if (file->buffer && file->mode == Mode::Read) {
        // held: the whole request lies inside the bytes already read ahead. Otherwise a new window
        // is read around the offset.
        const bool held =
            offset >= file->bufferStart && offset + amount <= file->bufferStart + file->bufferUsed;
        if (held || readAhead(file, amount, offset)) {
            std::memcpy(data, file->buffer + (offset - file->bufferStart), size_t(amount));
            return SQLITE_OK;
        }
    }
    // Write mode, an unbuffered file or a failed read-ahead reads from the base file. In Read
    // mode, settling first clears the window.
    return settleThen(f,
                      [&](sqlite3_file* b, auto* m) { return m->xRead(b, data, amount, offset); });
}

int fileWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    BufferedFile* file = buffered(f);
    // Writes larger than the buffer, and any write in Read mode, go straight through after
    // settling. Gathered bytes therefore reach the file before them, in order.
    if (!file->buffer || file->mode == Mode::Read || amount > kBufferBytes)
        return settleThen(
            f, [&](sqlite3_file* b, auto* m) { return m->xWrite(b, data, amount, offset); });
    // Example with 4096-byte pages from offset 0: sixteen writes fill 65536 bytes. The seventeenth
    // does not fit, so the first 64 KB are written at 0 and gathering restarts at 65536.
    const bool follows = offset == file->bufferStart + file->bufferUsed;
    if (!follows || file->bufferUsed + amount > kBufferBytes) {
        if (const int rc = settle(file); rc != SQLITE_OK)
            return rc;
        file->bufferStart = offset;
    }
    std::memcpy(file->buffer + file->bufferUsed, data, size_t(amount));
    file->bufferUsed += amount;
    return SQLITE_OK;
}

int fileClose(sqlite3_file* f) {
    BufferedFile* file = buffered(f);
    // Gathered bytes are written before the base file closes. The buffer is freed even when either
    // step fails, and the first error is returned.
    const int settled = settle(file);
    const int rc = file->methods()->xClose(file->base());
    sqlite3_free(file->buffer);
    file->buffer = nullptr;
    return settled != SQLITE_OK ? settled : rc;
}

int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return settleThen(f, [&](sqlite3_file* b, auto* m) { return m->xTruncate(b, size); });
}
int fileSync(sqlite3_file* f, int flags) {
    return settleThen(f, [&](sqlite3_file* b, auto* m) { return m->xSync(b, flags); });
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    return settleThen(f, [&](sqlite3_file* b, auto* m) { return m->xFileSize(b, size); });
}
int fileLock(sqlite3_file* f, int level) {
    return settleThen(f, [&](sqlite3_file* b, auto* m) { return m->xLock(b, level); });
}
int fileUnlock(sqlite3_file* f, int level) {
    return settleThen(f, [&](sqlite3_file* b, auto* m) { return m->xUnlock(b, level); });
}
int fileReservedLock(sqlite3_file* f, int* out) {
    return settleThen(f, [&](sqlite3_file* b, auto* m) { return m->xCheckReservedLock(b, out); });
}
int fileControl(sqlite3_file* f, int op, void* arg) {
    return settleThen(f, [&](sqlite3_file* b, auto* m) { return m->xFileControl(b, op, arg); });
}
int fileSectorSize(sqlite3_file* f) {
    // Sector size and device characteristics touch no data, so they skip settling.
    return buffered(f)->methods()->xSectorSize(buffered(f)->base());
}
int fileCharacteristics(sqlite3_file* f) {
    return buffered(f)->methods()->xDeviceCharacteristics(buffered(f)->base());
}

// Version 1: no shared memory (no WAL) and no memory mapping.
const sqlite3_io_methods kMethods = {1,
                                     fileClose,
                                     fileRead,
                                     fileWrite,
                                     fileTruncate,
                                     fileSync,
                                     fileSize,
                                     fileLock,
                                     fileUnlock,
                                     fileReservedLock,
                                     fileControl,
                                     fileSectorSize,
                                     fileCharacteristics,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr};

int vfsOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    const auto* sequential = reinterpret_cast<SequentialVfs*>(vfs);
    BufferedFile* file = buffered(f);
    // pMethods stays null until the base open succeeds, so SQLite does not call these methods to
    // close a file whose open failed.
    file->file.pMethods = nullptr;
    const int rc = sequential->base->xOpen(sequential->base, name, file->base(), flags, outFlags);
    if (rc != SQLITE_OK)
        return rc;
    file->mode = sequential->mode;
    // Only the main database file gets a buffer. Journals, other files, and a file whose
    // allocation returned null pass every call through.
    file->buffer =
        (flags & SQLITE_OPEN_MAIN_DB) ? static_cast<char*>(sqlite3_malloc(kBufferBytes)) : nullptr;
    file->bufferStart = 0;
    file->bufferUsed = 0;
    file->file.pMethods = &kMethods;
    return SQLITE_OK;
}

const char* registered(SequentialVfs& sequential, const char* name, const char* baseName,
                       Mode mode) {
    // Without the base file system nothing is registered, and the base's name is returned so
    // callers use it unbuffered.
    sequential.base = sqlite3_vfs_find(baseName);
    if (!sequential.base)
        return baseName;
    // The copy keeps the base's other methods. Only the name, the per-file size SQLite allocates
    // and xOpen change.
    sequential.vfs = *sequential.base;
    sequential.vfs.zName = name;
    sequential.vfs.szOsFile = int(sizeof(BufferedFile)) + sequential.base->szOsFile;
    sequential.vfs.xOpen = vfsOpen;
    sequential.vfs.pNext = nullptr;
    sequential.mode = mode;
    // Registered without becoming the default file system.
    sqlite3_vfs_register(&sequential.vfs, 0);
    return name;
}
} // namespace

const char* sequentialReadVfs() {
    static SequentialVfs vfs;
    // The static initialiser runs registered once, even when several threads call at the same
    // moment.
    static const char* name = registered(vfs, kReadName, "unix", Mode::Read);
    return name;
}

const char* sequentialWriteVfs() {
    static SequentialVfs vfs;
    static const char* name = registered(vfs, kWriteName, "unix-none", Mode::Write);
    return name;
}
