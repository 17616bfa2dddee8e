#pragma once

#include <QFuture>
#include <QPromise>
#include <QThread>
#include <memory>

// Runs work(promise) on a thread of its own and gives its result through the
// future; the work may report progress through the promise. The caller's
// thread only receives the future's signals (through a QFutureWatcher).
template <typename Result, typename Work> QFuture<Result> runInOwnThread(Work work) {
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    QThread* thread = QThread::create([promise, work = std::move(work)]() mutable {
        promise->addResult(work(*promise));
        promise->finish();
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    return future;
}
