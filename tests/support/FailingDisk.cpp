/*
 * Makes SQLite's file system fail on demand, and caps file growth for other writes. FailingDisk
 * registers a VFS called "failingdisk" as the default. It copies the default VFS and wraps each
 * opened file, so every file call is passed down except writes, syncs and main journal opens,
 * which return the code set in the shared Faults while it is set. All instances share one set of
 * file-scope globals. FullDisk lowers the process file size limit and restores it when destroyed.
 */
#include "FailingDisk.h"

#include <csignal>
#include <cstring>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/resource.h>

namespace {
// The codes stay SQLITE_OK until a refusal is set. refused counts refused writes, syncs and
// journal opens together.
struct Faults {
    int writeCode = SQLITE_OK;
    int syncCode = SQLITE_OK;
    bool noJournals = false;
    int refused = 0;
};
Faults faults;
// The default VFS found by the constructor; every layer call goes down to it.
sqlite3_vfs* lower = nullptr;
sqlite3_vfs layer;
// The one method table pointed to by each file the layer opens.
sqlite3_io_methods methods;

// Our file: the lower VFS's file follows the pointer to it.
struct LayerFile {
    sqlite3_file base;
    sqlite3_file* inner;
};

sqlite3_file* innerOf(sqlite3_file* file) {
    return reinterpret_cast<LayerFile*>(file)->inner;
}

// Closes the inner file only if the lower VFS set its methods; otherwise nothing was opened.
int layerClose(sqlite3_file* file) {
    sqlite3_file* inner = innerOf(file);
    const int rc = inner->pMethods ? inner->pMethods->xClose(inner) : SQLITE_OK;
    return rc;
}
int layerRead(sqlite3_file* file, void* into, int n, sqlite3_int64 at) {
    return innerOf(file)->pMethods->xRead(innerOf(file), into, n, at);
}
// Example: after refuseWrites(SQLITE_FULL), each write returns SQLITE_FULL, counts one refusal and
// reaches no file.
int layerWrite(sqlite3_file* file, const void* from, int n, sqlite3_int64 at) {
    if (faults.writeCode != SQLITE_OK) {
        ++faults.refused;
        return faults.writeCode;
    }
    return innerOf(file)->pMethods->xWrite(innerOf(file), from, n, at);
}
int layerTruncate(sqlite3_file* file, sqlite3_int64 size) {
    return innerOf(file)->pMethods->xTruncate(innerOf(file), size);
}
int layerSync(sqlite3_file* file, int flags) {
    if (faults.syncCode != SQLITE_OK) {
        ++faults.refused;
        return faults.syncCode;
    }
    return innerOf(file)->pMethods->xSync(innerOf(file), flags);
}
int layerFileSize(sqlite3_file* file, sqlite3_int64* size) {
    return innerOf(file)->pMethods->xFileSize(innerOf(file), size);
}
int layerLock(sqlite3_file* file, int level) {
    return innerOf(file)->pMethods->xLock(innerOf(file), level);
}
int layerUnlock(sqlite3_file* file, int level) {
    return innerOf(file)->pMethods->xUnlock(innerOf(file), level);
}
int layerCheckReservedLock(sqlite3_file* file, int* reserved) {
    return innerOf(file)->pMethods->xCheckReservedLock(innerOf(file), reserved);
}
int layerFileControl(sqlite3_file* file, int op, void* arg) {
    return innerOf(file)->pMethods->xFileControl(innerOf(file), op, arg);
}
int layerSectorSize(sqlite3_file* file) {
    return innerOf(file)->pMethods->xSectorSize(innerOf(file));
}
int layerDeviceCharacteristics(sqlite3_file* file) {
    return innerOf(file)->pMethods->xDeviceCharacteristics(innerOf(file));
}

// base.pMethods stays null unless the lower open set its own methods, so a refused or failed open
// leaves no file for SQLite to close.
int layerOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* own = reinterpret_cast<LayerFile*>(file);
    own->base.pMethods = nullptr;
    // Points inner at the space after this struct and zeroes it, so its pMethods is null until the
    // lower open fills it.
    own->inner = reinterpret_cast<sqlite3_file*>(own + 1);
    std::memset(own->inner, 0, size_t(lower->szOsFile));
    // Only main journals are refused; the database and other files still open.
    if (faults.noJournals && (flags & SQLITE_OPEN_MAIN_JOURNAL)) {
        ++faults.refused;
        return SQLITE_CANTOPEN;
    }
    const int rc = lower->xOpen(lower, name, own->inner, flags, outFlags);
    if (own->inner->pMethods)
        own->base.pMethods = &methods;
    return rc;
}
int layerDelete(sqlite3_vfs*, const char* name, int syncDir) {
    return lower->xDelete(lower, name, syncDir);
}
int layerAccess(sqlite3_vfs*, const char* name, int flags, int* result) {
    return lower->xAccess(lower, name, flags, result);
}
int layerFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return lower->xFullPathname(lower, name, n, out);
}
} // namespace

FailingDisk::FailingDisk() {
    lower = sqlite3_vfs_find(nullptr);
    if (!lower)
        throw std::runtime_error("no default VFS");
    // Version 1 of the file methods: the rollback journal needs no more.
    methods = {};
    methods.iVersion = 1;
    methods.xClose = layerClose;
    methods.xRead = layerRead;
    methods.xWrite = layerWrite;
    methods.xTruncate = layerTruncate;
    methods.xSync = layerSync;
    methods.xFileSize = layerFileSize;
    methods.xLock = layerLock;
    methods.xUnlock = layerUnlock;
    methods.xCheckReservedLock = layerCheckReservedLock;
    methods.xFileControl = layerFileControl;
    methods.xSectorSize = layerSectorSize;
    methods.xDeviceCharacteristics = layerDeviceCharacteristics;
    layer = *lower; // time, randomness, sleep and the rest from the lower VFS
    layer.zName = "failingdisk";
    // Example: if the lower file needs N bytes, each file gets sizeof(LayerFile) + N bytes.
    layer.szOsFile = int(sizeof(LayerFile)) + lower->szOsFile;
    layer.pNext = nullptr;
    layer.xOpen = layerOpen;
    layer.xDelete = layerDelete;
    layer.xAccess = layerAccess;
    layer.xFullPathname = layerFullPathname;
    // Cleared so that refusals left by an earlier instance do not carry over.
    faults = Faults();
    // The 1 makes this VFS the default, so connections opened after this point use it.
    sqlite3_vfs_register(&layer, 1);
}

FailingDisk::~FailingDisk() {
    sqlite3_vfs_unregister(&layer);
    // Registering the lower VFS again makes it the default once more.
    sqlite3_vfs_register(lower, 1);
    faults = Faults();
}

void FailingDisk::refuseWrites(int resultCode) {
    faults.writeCode = resultCode;
}
void FailingDisk::refuseSyncs(int resultCode) {
    faults.syncCode = resultCode;
}
void FailingDisk::refuseJournals() {
    faults.noJournals = true;
}
// Clears the refusal counter as well as the codes.
void FailingDisk::lift() {
    faults = Faults();
}
int FailingDisk::refusedWrites() const {
    return faults.refused;
}

namespace {
// The limit found before FullDisk lowered it, restored by the destructor.
rlimit fullSizeLimit{};
} // namespace

// The file size limit of the process; the signal it raises would end it.
FullDisk::FullDisk(qint64 room) {
    if (::getrlimit(RLIMIT_FSIZE, &fullSizeLimit) != 0)
        throw std::runtime_error("no file size limit");
    rlimit full = fullSizeLimit;
    // Only the soft limit changes; with room 0, no file can grow at all.
    full.rlim_cur = rlim_t(room);
    // SIGXFSZ is ignored before the limit drops, so a write past the limit returns EFBIG instead
    // of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &full) != 0)
        throw std::runtime_error("the file size limit cannot be set");
}

FullDisk::~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &fullSizeLimit);
    std::signal(SIGXFSZ, SIG_DFL);
}
