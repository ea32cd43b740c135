#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace caretide::hospitaldb {

// A small deterministic random source (splitmix64): the same seed gives the same demo hospital on every
// machine and compiler, which the standard distributions do not promise.
class DemoRandom {
public:
    explicit DemoRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A whole number from low to high, both included.
    int between(int low, int high) { return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <typename List> const auto &pick(const List &list) { return list[between(0, static_cast<int>(list.size()) - 1)]; }

private:
    std::uint64_t m_state;
};

} // namespace caretide::hospitaldb
