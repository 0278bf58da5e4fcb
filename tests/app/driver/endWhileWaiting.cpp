// The real program, wired as main() wires it (hb::Program), brought by its
// own windows to a moment where something waits (a question, a dialog, the
// results window) and then left to an end request from outside. It writes "waiting" on its
// standard output once that moment is reached; the test then sends the
// request and reads how the program ended.
//   endWhileWaiting SCENE
#include "app/Program.h"
#include "dialogs/newGameForm.h"
#include "game/Module.h"
#include "mainwindow/mainForm.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

using namespace hb;

template <class T> T* child(QWidget* window, const char* name) {
    T* found = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!found) {
        std::fprintf(stderr, "endWhileWaiting: no %s\n", name);
        std::exit(3);
    }
    return found;
}

// Says "waiting" once `reached` holds, looking every 10 ms (inside a
// question's own event loop too).
void announceWhen(std::function<bool()> reached) {
    auto* look = new QTimer(qApp);
    QObject::connect(look, &QTimer::timeout, look, [look, reached = std::move(reached)] {
        if (!reached())
            return;
        look->stop();
        std::puts("waiting");
        std::fflush(stdout);
    });
    look->start(10);
}

bool questionOpen() {
    return QApplication::activeModalWidget() != nullptr;
}

class Driver {
public:
    explicit Driver(AppWindows& windows) : w_(windows) {}

    QAction* item(const char* name) { return child<QAction>(w_.mainForm(), name); }

    void play() { child<QPushButton>(w_.window(Window::newGame), "okButton")->click(); }

    // Types a row of palette positions into the main window, as a player
    // does from the keyboard (a digit a box), and presses Enter for Check.
    void guess(const std::vector<int>& colours) {
        for (int colour : colours)
            key(Qt::Key_1 + colour);
        key(Qt::Key_Return);
    }

    void key(int code) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(w_.mainForm(), &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
        QApplication::sendEvent(w_.mainForm(), &release);
    }

    std::vector<int> wrongGuess() {
        std::vector<int> code = w_.session().hiddenCode();
        code[0] = (code[0] + 1) % w_.session().colours();
        return code;
    }

    // Play, then the scene once the new game dialog has gone, as a player
    // would go on.
    bool run(const std::string& scene) {
        if (!known(scene))
            return false;
        if (scene == "kept-settings-message") {
            // A settings file that could not all be read: the message that
            // it was kept comes over the first window, before any Play.
            announceWhen(questionOpen);
            return true;
        }
        if (scene == "history-error") {
            // The history file is not a database: the main window's first
            // showing reads the history and says so.
            announceWhen(questionOpen);
            play();
            return true;
        }
        play();
        QTimer::singleShot(100, qApp, [this, scene] { act(scene); });
        return true;
    }

    static bool known(const std::string& scene) {
        for (const char* name : {"loss-message", "aid-question", "colour-chooser", "custom-colours-error",
                                 "results-window", "history-error", "new-game-dialog",
                                 "kept-settings-message"})
            if (scene == name)
                return true;
        return false;
    }

    void act(const std::string& scene) {
        if (scene == "loss-message") {
            item("mnuGameStartGame")->trigger();
            for (int row = 1; row < rowCount; ++row)
                guess(wrongGuess());
            announceWhen(questionOpen);
            guess(wrongGuess());
        } else if (scene == "aid-question") {
            announceWhen(questionOpen);
            item("MnuOptionsGameAidsPreview")->trigger();
        } else if (scene == "colour-chooser") {
            announceWhen(questionOpen);
            item("mnuOptionsColoursBackgroundOther")->trigger();
        } else if (scene == "custom-colours-error") {
            item("mnuOptionsGameColoursSelect")->trigger();
            QWidget* form = w_.window(Window::customColours);
            child<QLineEdit>(form, "customColourNames(0)")->clear();
            announceWhen(questionOpen);
            child<QPushButton>(form, "okButton")->click();
        } else if (scene == "results-window") {
            item("mnuGameStartGame")->trigger();
            guess(w_.session().hiddenCode());
            announceWhen(
                [this] { return w_.window(Window::gameEnd) && w_.window(Window::gameEnd)->isVisible(); });
        } else if (scene == "new-game-dialog") {
            item("mnuGameNewGame")->trigger();
            announceWhen(
                [this] { return w_.window(Window::newGame) && w_.window(Window::newGame)->isVisible(); });
        }
    }

private:
    AppWindows& w_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const std::string scene = argv[1];
    hb::setUpApplication();
    hb::Program program;
    program.start();
    Driver driver(program.windows());
    bool known = true;
    QTimer::singleShot(0, &app, [&] { known = driver.run(scene); });
    const int code = QApplication::exec();
    return known ? code : 2;
}
