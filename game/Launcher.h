#pragma once
#include <string>
#include <vector>

namespace hb {

// Starts another program without waiting for it and without a shell.
class Launcher {
public:
    virtual ~Launcher() = default;
    // False when the program could not be started.
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments) = 0;
    // Opens a document in the desktop's viewer for its type; false on failure.
    virtual bool openDocument(const std::string& path) = 0;
};

} // namespace hb
