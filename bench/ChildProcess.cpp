/*
 * Runs the bench's own executable again as a child with the given arguments, through posix_spawn
 * of /proc/self/exe in an offscreen environment with its own settings folder. When a stderr file
 * is given, the child's standard output goes into a pipe. The parent reads it to end of file, then
 * reaps the child with wait4 to get its peak resident size. The key=value lines read back become
 * figures, an error text and a success flag.
 */
#include "ChildProcess.h"

#include "BenchClock.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
// The environment of the bench, with the offscreen platform for the child and
// settings of its own, so that what a user's window remembers (a grouped view,
// say) changes no measurement.
std::vector<QByteArray> childEnvironment() {
    // Static, so one temporary settings folder serves every child and is removed when the bench
    // exits.
    static const QTemporaryDir settingsFolder;
    std::vector<QByteArray> entries;
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0 &&
            std::strncmp(*entry, "XDG_CONFIG_HOME=", 16) != 0)
            entries.emplace_back(*entry);
    entries.emplace_back("QT_QPA_PLATFORM=offscreen");
    entries.emplace_back("XDG_CONFIG_HOME=" + QFile::encodeName(settingsFolder.path()));
    return entries;
}

QByteArray readAll(int fd) {
    QByteArray output;
    char buffer[4096];
    ssize_t n;
    // Reading stops at end of file, which comes once every write end is closed, and a read
    // interrupted by a signal is retried.
    while ((n = read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            output.append(buffer, n);
    return output;
}

void readFigures(const QByteArray& output, qint64 spawnNs, ChildResult& result) {
    for (const QByteArray& line : output.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QString key = QString::fromUtf8(line.left(equals));
        const QByteArray value = line.mid(equals + 1);
        if (key == QLatin1String("error"))
            result.errorText = QString::fromUtf8(value);
        else if (key == QLatin1String("ready_ns"))
            result.figures.insert(QStringLiteral("from_spawn_ms"),
                                  millisecondsBetween(spawnNs, value.toLongLong()));
        else
            result.figures.insert(key, value.toDouble());
    }
}
} // namespace

ChildResult runChild(const QStringList& arguments, const QString& stderrFile) {
    ChildResult result;
    std::vector<QByteArray> args{QByteArray("/proc/self/exe")};
    for (const QString& argument : arguments)
        args.push_back(argument.toLocal8Bit());
    std::vector<char*> argv, envp;
    for (QByteArray& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> env = childEnvironment();
    for (QByteArray& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    int pipeFds[2];
    // O_CLOEXEC keeps both pipe ends out of the child, except the write end duplicated onto its
    // standard output.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        result.errorText = QStringLiteral("no pipe");
        return result;
    }
    const QByteArray stderrPath = stderrFile.toLocal8Bit();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With no stderr file, the child keeps the bench's output streams and holds no write end of
    // the pipe. readAll then returns as soon as the parent closes its own end, leaving no figures.
    if (!stderrFile.isEmpty()) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrPath.constData(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    pid_t pid = 0;
    const qint64 spawnNs = monotonicNs();
    const int rc = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed here, or readAll would never see end of file.
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        result.errorText = QString::fromLocal8Bit(std::strerror(rc));
        return result;
    }
    const QByteArray output = readAll(pipeFds[0]);
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    // wait4 is retried on EINTR. On Linux its rusage reports ru_maxrss in kilobytes, hence the
    // division by 1024.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    readFigures(output, spawnNs, result);
    result.peakMB = double(usage.ru_maxrss) / 1024.0;
    // A child fails when it exits non-zero or is killed, or when it printed an error line even
    // with status 0.
    result.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0 && result.errorText.isEmpty();
    if (!result.succeeded && result.errorText.isEmpty())
        result.errorText = WIFSIGNALED(status)
                               ? QStringLiteral("killed by signal %1").arg(WTERMSIG(status))
                               : QStringLiteral("exit status %1").arg(WEXITSTATUS(status));
    return result;
}
