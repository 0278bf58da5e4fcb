#pragma once
// The player-facing texts of the core and the words they are put in.
//
// The core writes its texts in English. Each one is marked with HB_TEXT (or
// HB_TEXT_N for a text with a count), which the translation tools read as
// Qt's QT_TRANSLATE_NOOP (QT_TRANSLATE_N_NOOP), all in the context "game".
// A procedure that builds a text from pieces takes a Wording: the English
// one by default, and in the windows one that puts every marked piece into
// the player's language and writes numbers as the player's locale does.
#include <initializer_list>
#include <string>

#define HB_TEXT(context, text) text
#define HB_TEXT_N(context, text) text

namespace hb {

// The translation context of every text marked in the core.
inline constexpr const char* coreTextContext = "game";

class Wording {
public:
    virtual ~Wording() = default;
    // A marked text.
    virtual std::string text(const char* source) const;
    // A marked text holding %n for a count; `one` is its English form for a
    // count of 1, `source` the form for every other count, zero included.
    virtual std::string counted(const char* source, const char* one, long long n) const;
    // A whole number.
    virtual std::string number(long long n) const;
    // A number given in tenths, written with one decimal: 45 is "4.5".
    virtual std::string tenths(long long n) const;
    // A number given in hundredths, written with two decimals: 1034 is "10.34".
    virtual std::string hundredths(long long n) const;
};

// The core's own English words, as the program has always written them.
const Wording& englishWording();

// `pattern` with %1 .. %9 replaced by the arguments in order; any other
// character, a lone % included, is kept.
std::string fill(const std::string& pattern, std::initializer_list<std::string> arguments);

} // namespace hb
