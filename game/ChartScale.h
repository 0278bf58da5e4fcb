#pragma once
// The value axis of a chart on round numbers.

namespace hb {

// An axis from 0 to `top` with a tick every `step`: the step 1, 2 or 5
// times a power of ten.
struct AxisScale {
    int top = 1;
    int step = 1;
    int ticks() const { return top / step + 1; }
    bool operator==(const AxisScale&) const = default;
};

// The smallest round step that reaches `largest` (at least 1) in at most
// `intervals` steps, and the first of its multiples at or above it.
AxisScale roundScale(int largest, int intervals = 5);

} // namespace hb
