#pragma once

#include "DvdFacts.h"

// The facts of a disc, or why they could not be read.
struct DvdReadResult {
    enum class Status { Read, Failed, Cancelled };
    Status status = Status::Failed;
    DvdFacts facts;
    QString error;

    bool ok() const { return status == Status::Read; }
    static DvdReadResult failed(const QString& error) { return {Status::Failed, {}, error}; }
    static DvdReadResult cancelled() { return {Status::Cancelled, {}, {}}; }
};
