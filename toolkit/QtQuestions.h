#pragma once
#include "game/PlayerQuestions.h"

namespace hb {

// Message boxes and the colour chooser, modal over the active window.
class QtQuestions : public Questions {
public:
    int messageBox(const std::string& text, int style, const std::string& title) override;
    std::optional<ColourValue> chooseColour(ColourValue initial) override;
    const Wording& wording() const override;
};

} // namespace hb
