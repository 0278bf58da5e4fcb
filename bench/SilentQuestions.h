#pragma once
// The benchmarks' answer to every question: it prints the message and says
// OK, so that a fault shows in the output without a window waiting.
#include "game/PlayerQuestions.h"

#include <cstdio>

namespace hb::bench {

class SilentQuestions : public Questions {
public:
    int messageBox(const std::string& text, int, const std::string& title) override {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        return answerOk;
    }
    std::optional<ColourValue> chooseColour(ColourValue) override { return std::nullopt; }
};

} // namespace hb::bench
