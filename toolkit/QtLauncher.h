#pragma once
#include "game/Launcher.h"

namespace hb {

// Starts programs detached, never through a shell.
class QtLauncher : public Launcher {
public:
    bool start(const std::string& program, const std::vector<std::string>& arguments) override;
    bool openDocument(const std::string& path) override;
};

} // namespace hb
