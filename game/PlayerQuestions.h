#pragma once
#include "Colour.h"
#include "Wording.h"

#include <optional>
#include <string>

namespace hb {

// Message box styles and answers, with the values the program has always used.
enum MessageStyle : int {
    styleOk = 0,
    styleYesNo = 4,
    styleInformation = 64, // OK button with the information icon
};
enum MessageAnswer : int {
    answerOk = 1,
    answerYes = 6,
    answerNo = 7,
};

// Everything that asks the player and waits for the answer.
class Questions {
public:
    virtual ~Questions() = default;
    // Shows a modal message box and returns the button pressed.
    virtual int messageBox(const std::string& text, int style, const std::string& title) = 0;
    // The same message box, with `spoken` read out to a screen reader after
    // the text: what a player who sees the screen learns by looking (the
    // code a lost game uncovers on the board). The text on show is the same.
    // Where nothing reads the screen it is the plain message box.
    virtual int messageBoxSpoken(const std::string& text, int style, const std::string& title,
                                 const std::string& spoken) {
        (void)spoken;
        return messageBox(text, style, title);
    }
    // Modal colour chooser starting at `initial`; nullopt when cancelled.
    virtual std::optional<ColourValue> chooseColour(ColourValue initial) = 0;
    // The words a message built from pieces is put in. A message box
    // translates a whole marked text itself.
    virtual const Wording& wording() const { return englishWording(); }
};

} // namespace hb
