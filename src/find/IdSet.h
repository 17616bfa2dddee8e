#pragma once

#include <QtGlobal>
#include <vector>

// A set of DVD ids asked "contains" once per row of a tree: a bitmap by id
// while the ids are dense enough for it, a sorted vector otherwise.
class IdSet {
public:
    // Holds exactly these ids (in any order, without repeats).
    void assign(const std::vector<qint32>& ids);
    void insert(qint32 id);
    void clear();
    bool contains(qint32 id) const;
    int size() const { return m_size; }

private:
    bool useBitmap(qint64 highest, qint64 count) const;

    std::vector<bool> m_bits;  // by id, when dense
    std::vector<qint32> m_ids; // sorted, when sparse
    bool m_bitmap = true;
    int m_size = 0;
};
