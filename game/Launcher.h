#pragma once
#include <functional>
#include <string>
#include <vector>

namespace hb {

// Opens the program's help document with the platform's program for it,
// never through a shell and without waiting for that program: on Windows
// the shell's default handler for the document's type, elsewhere the
// desktop's viewer.
class Launcher {
public:
    struct HelpFailure {
        enum class Reason {
            documentNotFound, // no help document in any of `searched`
            viewerFailed,     // no program for `document` started, or it reported an error
        };
        Reason reason;
        std::string document;
        std::vector<std::string> searched;
    };
    using FailureHandler = std::function<void(const HelpFailure&)>;

    virtual ~Launcher() = default;
    // Opens the help document. `failed` runs once if it could not be shown,
    // either from within this call or later from the event loop, when the
    // viewer ends.
    virtual void openHelp(FailureHandler failed) = 0;
};

} // namespace hb
