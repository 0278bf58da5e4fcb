/*
 * Picks round tick steps by trying 1, 2, 5, 10, 20 and so on.
 */
#include "ChartScale.h"

#include <algorithm>
#include <climits>

namespace hb {

AxisScale roundScale(int largest, int intervals) {
    largest = std::max(1, largest);
    intervals = std::max(1, intervals);
    for (long long power = 1; power <= INT_MAX; power *= 10)
        for (const long long times : {1, 2, 5}) {
            const long long step = power * times;
            // Rounds up: for 37 in 5 intervals, step 5 needs 8 and fails, step 10 needs 4, giving
            // top 40.
            const long long steps = (largest + step - 1) / step;
            if (steps <= intervals && steps * step <= INT_MAX)
                return {int(steps * step), int(step)};
        }
    return {largest, largest};
}

} // namespace hb
