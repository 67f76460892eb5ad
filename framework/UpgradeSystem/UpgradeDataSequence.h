/*
 * Walks an upgrade's stages with just a pointer and an index, asking the upgrade for the data at
 * each dereference. The count is fixed when the sequence is built, while a stage's contents are
 * read at the moment of the dereference.
 */
#pragma once

#include "framework/UpgradeSystem/UpgradeData.h"

#include <cstddef>
#include <iterator>

namespace Tallowmere::UpgradeSystem {

// Only declared, because Upgrade.h itself includes this header.
class Upgrade;

// Every stage of an upgrade as presented data, made one at a time as the range is walked. Valid while
// the upgrade lives.
class UpgradeDataSequence {
public:
    class Iterator {
    public:
        using value_type = UpgradeData;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::input_iterator_tag;

        Iterator() = default;
        Iterator(const Upgrade* upgrade, int index) : m_upgrade(upgrade), m_index(index) {}

        // Returns a fresh value, as there is no stored element to refer to.
        UpgradeData operator*() const;
        Iterator& operator++() {
            ++m_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++m_index;
            return before;
        }
        // Compares positions alone, so only iterators over the same upgrade can be compared
        // meaningfully.
        bool operator==(const Iterator& other) const { return m_index == other.m_index; }

    private:
        const Upgrade* m_upgrade = nullptr;
        int m_index = 0;
    };

    UpgradeDataSequence(const Upgrade& upgrade, int count) : m_upgrade(&upgrade), m_count(count) {}

    Iterator begin() const { return Iterator(m_upgrade, 0); }
    // One past the last stage: a count of 3 reads 0, 1 and 2, and a count of 0 makes the range
    // empty.
    Iterator end() const { return Iterator(m_upgrade, m_count); }
    int size() const { return m_count; }

private:
    const Upgrade* m_upgrade;
    int m_count;
};

} // namespace Tallowmere::UpgradeSystem
