/*
 * Builds the English texts and numbers: counted() picks the singular or general pattern and
 * inserts the count through the virtual number(), so a derived class can change the digits alone.
 * tenths() and hundredths() share one integer-only formatter, and fill() replaces numbered
 * placeholders in a single pass.
 */
#include "Wording.h"

#include <vector>

namespace hb {

std::string Wording::text(const char* source) const {
    return source;
}

std::string Wording::counted(const char* source, const char* one, long long n) const {
    const std::string pattern = n == 1 ? one : source;
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'n') {
            out += number(n);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string Wording::number(long long n) const {
    return std::to_string(n);
}

namespace {

// `n` divided by 10 to the `places`, written with that many decimals.
std::string withDecimals(long long n, int places) {
    long long unit = 1;
    for (int k = 0; k < places; ++k)
        unit *= 10;
    const long long magnitude = n < 0 ? -n : n;
    std::string fraction = std::to_string(magnitude % unit);
    // The sign comes from n, since the whole part may be zero: -5 tenths gives "-0.5".
    std::string out = n < 0 ? "-" : "";
    out += std::to_string(magnitude / unit);
    out += '.';
    // Restores zeros the remainder lost: 1005 hundredths leaves 5, padded to "05" for "10.05".
    // Needs at least one place, or the subtraction would wrap.
    out.append(static_cast<std::size_t>(places) - fraction.size(), '0');
    out += fraction;
    return out;
}

} // namespace

std::string Wording::tenths(long long n) const {
    return withDecimals(n, 1);
}

std::string Wording::hundredths(long long n) const {
    return withDecimals(n, 2);
}

const Wording& englishWording() {
    static const Wording english;
    return english;
}

std::string fill(const std::string& pattern, std::initializer_list<std::string> arguments) {
    const std::vector<std::string> args(arguments);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A placeholder without an argument stays as written. Inserted text is not scanned
            // again, so an argument holding "%2" is kept; "%12" reads as %1 followed by 2.
            if (k < args.size()) {
                out += args[k];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace hb
