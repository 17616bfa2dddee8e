#pragma once

#include <QStringView>
#include <memory>
#include <vector>

// Texts kept in a few large blocks rather than in an allocation each, given
// out as views that stay valid while the pool lives: a hash of many short
// keys is then freed in a moment, where freeing each key took long enough
// to hold up the window.
class TextPool {
public:
    QStringView add(QStringView text);
    void clear();

private:
    static constexpr qsizetype kBlockChars = 64 * 1024;

    std::vector<std::unique_ptr<QChar[]>> m_blocks;
    qsizetype m_used = 0;     // characters taken in the last block
    qsizetype m_capacity = 0; // of the last block
};
