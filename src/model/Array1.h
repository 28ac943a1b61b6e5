#pragma once

#include <array>
#include <cassert>

namespace fluvix {

// A fixed-capacity array indexed from 1, so loops read like the procedures
// they implement. Index 0 exists but is never used.
template <typename T, int Capacity> struct Array1 {
    std::array<T, Capacity + 1> Items{};

    T& operator[](int I) {
        assert(I >= 1 && I <= Capacity);
        return Items[static_cast<std::size_t>(I)];
    }
    const T& operator[](int I) const {
        assert(I >= 1 && I <= Capacity);
        return Items[static_cast<std::size_t>(I)];
    }
    static constexpr int Size() { return Capacity; }
    bool operator==(const Array1&) const = default;
};

// A 1-based two-index table: first index the point, second the flow.
template <typename T, int Rows, int Columns> struct Array2 {
    std::array<T, (Rows + 1) * (Columns + 1)> Items{};

    T& operator()(int Row, int Column) {
        assert(Row >= 1 && Row <= Rows && Column >= 1 && Column <= Columns);
        return Items[static_cast<std::size_t>(Row * (Columns + 1) + Column)];
    }
    const T& operator()(int Row, int Column) const {
        assert(Row >= 1 && Row <= Rows && Column >= 1 && Column <= Columns);
        return Items[static_cast<std::size_t>(Row * (Columns + 1) + Column)];
    }
};

} // namespace fluvix
