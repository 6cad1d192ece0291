#ifndef NAMEINDEX_H
#define NAMEINDEX_H

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

// Entries found by their name (a C string in the member `name`): sorted once,
// then looked up by a binary search.
template <typename Entry>
class NameIndex
{
public:
    explicit NameIndex(std::vector<Entry> entries) : sorted(std::move(entries))
    {
        std::sort(sorted.begin(), sorted.end(), [](const Entry &a, const Entry &b) { return before(a.name, b.name); });
    }

    // The entry of that name, or null.
    const Entry *find(const char *name) const
    {
        const auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                                         [](const Entry &e, const char *n) { return before(e.name, n); });
        return it != sorted.end() && std::strcmp(it->name, name) == 0 ? &*it : nullptr;
    }

private:
    static bool before(const char *a, const char *b) { return std::strcmp(a, b) < 0; }

    std::vector<Entry> sorted;
};

#endif // NAMEINDEX_H
