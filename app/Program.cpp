#include "Program.h"

#include "game/LanguageChoice.h"
#include "game/Settings.h"
#include "game/Startup.h"
#include "toolkit/DefaultFont.h"
#include "toolkit/DeferredStyleIcons.h"
#include "toolkit/SvgArt.h"
#include "toolkit/Translations.h"
#include "toolkit/WindowsDirectory.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace hb {

void setUpApplication() {
    // The platform's style, but for an icon it loads from image files for a
    // button the program never shows.
    QApplication::setStyle(new DeferredStyleIcons);
    useProportionalDefaultFont();
    QApplication::setApplicationName("Huebreaker");
    // Ties the running program to its menu entry and icon on the desktop.
    QGuiApplication::setDesktopFileName("example.brindlewax.Huebreaker");
    // Pictures rendered while building, at the sizes the window system asks.
    QApplication::setWindowIcon(programIcon());
    // AppWindows ends the program when its last window closes; Qt's rule
    // would not count the tool windows among them.
    QApplication::setQuitOnLastWindowClosed(false);
}

Program::Program()
    : random_(clock_, clock_.ticks()), history_(historyStore_, questions_, utc_),
      charts_(GuessChartModule::besideProgram()) {
    installTranslations(loadLanguage(store_));
    windows_ = std::make_unique<AppWindows>(module_, store_, clock_, random_, questions_, launcher_, history_,
                                            charts_.maker());
    endRequests_ = std::make_unique<EndRequests>([this] { windows_->endOnRequest(); });
}

void Program::start() {
    Main(module_, windows_->services(), windowsDirectory);
    // A settings file that could not all be read has been kept: the player
    // hears of it once, when the first window is up.
    QTimer::singleShot(0, qApp, [this] { tellOfKeptSettings(store_, questions_); });
}

} // namespace hb
