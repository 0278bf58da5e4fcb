#pragma once
#include "game/Launcher.h"

#include <memory>

namespace hb {

// Starts programs detached, never through a shell.
class QtLauncher : public Launcher {
public:
    bool start(const std::string& program, const std::vector<std::string>& arguments) override;
    void openDocument(const std::string& path, std::function<void()> failed) override;
    // The desktop openers started by openDocument that have not ended yet.
    int openersRunning() const;

private:
    // Shared with the openers' handlers, which may outlive the launcher.
    std::shared_ptr<int> openers_ = std::make_shared<int>(0);
};

} // namespace hb
