#pragma once
#include <functional>
#include <string>
#include <vector>

namespace hb {

// Opens the program's help in the platform's viewer, never through a shell
// and without waiting for the viewer. The platform decides how: the classic
// help viewer on Windows, the help document in the desktop's viewer
// elsewhere.
class Launcher {
public:
    struct Program {
        std::string program;
        std::vector<std::string> arguments;
    };
    struct HelpFailure {
        enum class Reason {
            documentNotFound,    // no help document in any of `searched`
            viewerFailed,        // the viewer did not start, or reported an error, on `document`
            windowsViewerFailed, // the Windows help viewer did not start
        };
        Reason reason;
        std::string document;
        std::vector<std::string> searched;
    };
    using FailureHandler = std::function<void(const HelpFailure&)>;

    virtual ~Launcher() = default;
    // Opens the help; `windowsViewer` is the program started on Windows.
    // `failed` runs once if the help could not be shown, either from within
    // this call or later from the event loop, when the viewer ends.
    virtual void openHelp(const Program& windowsViewer, FailureHandler failed) = 0;
};

} // namespace hb
