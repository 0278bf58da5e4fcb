#pragma once
#include <functional>
#include <string>
#include <vector>

namespace hb {

// Starts another program without waiting for it and without a shell.
class Launcher {
public:
    virtual ~Launcher() = default;
    // False when the program could not be started.
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments) = 0;
    // Opens a document in the desktop's viewer for its type. `failed` runs
    // when no viewer could be started for it: at once, or later, when the
    // desktop's opener ends without having found one.
    virtual void openDocument(const std::string& path, std::function<void()> failed) = 0;
};

} // namespace hb
