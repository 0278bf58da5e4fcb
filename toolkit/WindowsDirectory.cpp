/*
 * Asks Windows for its directory through a fixed stack buffer.
 */
#include "WindowsDirectory.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace hb {

std::string windowsDirectory() {
#ifdef _WIN32
    char buffer[145] = {};
    const UINT length = GetWindowsDirectoryA(buffer, sizeof buffer);
    // When the buffer is too small, the call returns the size needed instead.
    if (length == 0 || length >= sizeof buffer)
        return {};
    return std::string(buffer);
#else
    return {};
#endif
}

} // namespace hb
