#include "WindowsShell.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QDir>

// shellapi.h needs the types of windows.h.
#include <windows.h>

#include <shellapi.h>
#endif

namespace hb {

bool openWithShell([[maybe_unused]] const QString& document) {
#ifdef Q_OS_WIN
    const QString native = QDir::toNativeSeparators(document);
    // The shell may start the handler through COM (a browser registered as
    // a DDE or COM server); it asks for the apartment it expects.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = nullptr; // the type's default verb, "open" for a document
    info.lpFile = reinterpret_cast<const wchar_t*>(native.utf16());
    info.nShow = SW_SHOWNORMAL;
    const bool started = ShellExecuteExW(&info) != FALSE;
    if (SUCCEEDED(com))
        CoUninitialize();
    return started;
#else
    return false;
#endif
}

} // namespace hb
