/*
 * One SQLite file system wraps "unix-none" and gathers consecutive writes to the main database
 * file into a 64 KB buffer. Each opened file is a BufferedFile followed by the base file. A write
 * that follows the gathered bytes is added to them; a gap, an overflow, or a read, truncate, sync,
 * size or control call writes them out first. Lock calls, sector size and device characteristics
 * pass through without flushing. Registration happens once, under std::call_once, on the first
 * call of sequentialWriteVfs.
 */
#include "SequentialWriteVfs.h"

#include <cstring>
#include <mutex>
#include <sqlite3.h>

namespace {
// SQLite's unix file system writes at most 128 KB - 1 in one call.
constexpr int kBufferBytes = 64 * 1024;
constexpr const char* kName = "reelbox-sequential";

// Set once at registration; null when "unix-none" was not found, in which case g_vfs is never
// registered.
sqlite3_vfs* g_base = nullptr;
// Lives at namespace scope, since SQLite keeps the registered pointer for as long as it is
// registered.
sqlite3_vfs g_vfs;

// The file as SQLite sees it: the base file system's file follows this struct.
struct BufferedFile {
    sqlite3_file file;
    char* buffer;              // null: the file writes through
    sqlite3_int64 bufferStart; // file offset of buffer[0]
    int bufferUsed;
    // The base file lies right after this struct, in the room added to szOsFile.
    sqlite3_file* base() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

BufferedFile* buffered(sqlite3_file* file) {
    return reinterpret_cast<BufferedFile*>(file);
}

int flush(BufferedFile* file) {
    if (!file->buffer || file->bufferUsed == 0)
        return SQLITE_OK;
    const int rc = file->base()->pMethods->xWrite(file->base(), file->buffer, file->bufferUsed,
                                                  file->bufferStart);
    // Cleared whether or not the write succeeded, so a failed flush drops the gathered bytes and
    // returns the error.
    file->bufferUsed = 0;
    return rc;
}

int fileClose(sqlite3_file* f) {
    BufferedFile* file = buffered(f);
    const int flushed = flush(file);
    const int rc = file->base()->pMethods->xClose(file->base());
    sqlite3_free(file->buffer);
    file->buffer = nullptr;
    // The buffer is freed even if the flush or the close fails; the flush's error comes first.
    return flushed != SQLITE_OK ? flushed : rc;
}

int fileWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    BufferedFile* file = buffered(f);
    if (!file->buffer)
        return file->base()->pMethods->xWrite(file->base(), data, amount, offset);
    // Example with 4096-byte pages from offset 0: the seventeenth page does not fit in 65536
    // bytes. The first sixteen are written at 0 and gathering restarts at 65536. A write at any
    // other offset flushes in the same way.
    const bool follows = offset == file->bufferStart + file->bufferUsed;
    if (!follows || file->bufferUsed + amount > kBufferBytes) {
        if (const int rc = flush(file); rc != SQLITE_OK)
            return rc;
        // Any write larger than the buffer reaches this branch, since bufferUsed + amount then
        // exceeds it. It goes straight through after the flush.
        if (amount > kBufferBytes)
            return file->base()->pMethods->xWrite(file->base(), data, amount, offset);
        file->bufferStart = offset;
    }
    std::memcpy(file->buffer + file->bufferUsed, data, size_t(amount));
    file->bufferUsed += amount;
    return SQLITE_OK;
}

// Every other call sees the file as written so far.
template <typename Call> int flushThen(sqlite3_file* f, Call call) {
    BufferedFile* file = buffered(f);
    if (const int rc = flush(file); rc != SQLITE_OK)
        return rc;
    return call(file->base());
}

int fileRead(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    // Reads flush first so they see bytes still held in the buffer.
    return flushThen(f,
                     [&](sqlite3_file* b) { return b->pMethods->xRead(b, data, amount, offset); });
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return flushThen(f, [&](sqlite3_file* b) { return b->pMethods->xTruncate(b, size); });
}
int fileSync(sqlite3_file* f, int flags) {
    return flushThen(f, [&](sqlite3_file* b) { return b->pMethods->xSync(b, flags); });
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    return flushThen(f, [&](sqlite3_file* b) { return b->pMethods->xFileSize(b, size); });
}
int fileControl(sqlite3_file* f, int op, void* arg) {
    return flushThen(f, [&](sqlite3_file* b) { return b->pMethods->xFileControl(b, op, arg); });
}
int fileLock(sqlite3_file* f, int level) {
    // Lock calls do not flush, so gathered bytes stay held across them.
    return buffered(f)->base()->pMethods->xLock(buffered(f)->base(), level);
}
int fileUnlock(sqlite3_file* f, int level) {
    return buffered(f)->base()->pMethods->xUnlock(buffered(f)->base(), level);
}
int fileReservedLock(sqlite3_file* f, int* out) {
    return buffered(f)->base()->pMethods->xCheckReservedLock(buffered(f)->base(), out);
}
int fileSectorSize(sqlite3_file* f) {
    return buffered(f)->base()->pMethods->xSectorSize(buffered(f)->base());
}
int fileCharacteristics(sqlite3_file* f) {
    return buffered(f)->base()->pMethods->xDeviceCharacteristics(buffered(f)->base());
}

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

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    BufferedFile* file = buffered(f);
    // pMethods stays null until the base open succeeds, so a failed open is not closed through
    // kMethods.
    file->file.pMethods = nullptr;
    const int rc = g_base->xOpen(g_base, name, file->base(), flags, outFlags);
    if (rc != SQLITE_OK)
        return rc;
    // Only the main database file is buffered. Journals, other files, and a failed allocation
    // write through.
    file->buffer =
        (flags & SQLITE_OPEN_MAIN_DB) ? static_cast<char*>(sqlite3_malloc(kBufferBytes)) : nullptr;
    file->bufferStart = 0;
    file->bufferUsed = 0;
    file->file.pMethods = &kMethods;
    return SQLITE_OK;
}
} // namespace

const char* sequentialWriteVfs() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        g_base = sqlite3_vfs_find("unix-none");
        if (!g_base)
            return;
        g_vfs = *g_base;
        g_vfs.zName = kName;
        g_vfs.szOsFile = int(sizeof(BufferedFile)) + g_base->szOsFile;
        g_vfs.xOpen = vfsOpen;
        g_vfs.pNext = nullptr;
        sqlite3_vfs_register(&g_vfs, 0);
    });
    // With no base found, callers get "unix-none" itself and open the file unbuffered.
    return g_base ? kName : "unix-none";
}
