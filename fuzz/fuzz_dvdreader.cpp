// Navigation files of any content are read into facts or a message, never a
// crash: the input is a VIDEO_TS.IFO and a VTS_01_0.IFO, the first's length
// in the input's first two bytes, written into a VIDEO_TS folder.
#include "DvdProposal.h"
#include "DvdReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

namespace {

QTemporaryDir* folder = nullptr;

void write(const QString& name, const char* data, qsizetype size) {
    QFile file(folder->filePath(QStringLiteral("VIDEO_TS/") + name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data, size);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    folder = new QTemporaryDir;
    QDir(folder->path()).mkdir(QStringLiteral("VIDEO_TS"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const qsizetype first = std::min<qsizetype>((data[0] << 8) | data[1], qsizetype(size) - 2);
    const char* bytes = reinterpret_cast<const char*>(data) + 2;
    write(QStringLiteral("VIDEO_TS.IFO"), bytes, first);
    write(QStringLiteral("VTS_01_0.IFO"), bytes + first, qsizetype(size) - 2 - first);
    const DvdReadResult result = DvdReader::read(folder->path());
    if (result.ok())
        proposeFields(result.facts, DiscValues{}, {{1, QStringLiteral("Region 0")}});
    return 0;
}
