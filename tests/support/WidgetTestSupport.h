#pragma once
// Helpers for tests that drive real windows.
#include "Fakes.h"
#include "game/GameSession.h"
#include "game/Module.h"
#include "game/Services.h"

#include <QObject>
#include <QString>
#include <QTest>
#include <functional>

namespace hb::test {

// The child of `root` with that object name; fails the test when missing.
template <class T> T* named(QObject* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    if (!found)
        QTest::qFail(qPrintable("no child named " + name), __FILE__, __LINE__);
    return found;
}

// Fakes for every boundary, bundled as the Services a window takes, with a
// real game session on them playing on theModule.
struct FakeServices {
    FakeStore store;
    FakeClock clock;
    ScriptedRandom random;
    ScriptedQuestions questions;
    FakeLauncher launcher;
    FakeWindowManager windows;
    GameSession session{theModule, store, clock, random, questions, windows};
    Services services{store, clock, random, questions, launcher, windows, session};
    RecordingListener events; // what the session told

    FakeServices() { session.addListener(events); }
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;
};

// Runs `action` from the event loop as soon as a modal window or popup is
// open (checked every 10 ms), so a test can answer it; closes whatever is
// still open after `watchdogMs`.
void whenModalOpens(const std::function<void(QWidget*)>& action, int watchdogMs = 5000);

} // namespace hb::test
