#pragma once
#include "game/PlayerQuestions.h"

namespace hb {

// Message boxes and the colour chooser, modal over the active window.
class QtQuestions : public Questions {
public:
    int messageBox(const std::string& text, int style, const std::string& title) override;
    // The message's label reads out its text and then `spoken`; the window
    // is described by `spoken` alone.
    int messageBoxSpoken(const std::string& text, int style, const std::string& title,
                         const std::string& spoken) override;
    std::optional<ColourValue> chooseColour(ColourValue initial) override;
    const Wording& wording() const override;
};

} // namespace hb
