#pragma once
// Helpers for tests that drive real windows.
#include "Fakes.h"
#include "toolkit/GuessChart.h"

#include <QImage>
#include <QObject>
#include <QPixmap>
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

// Runs `action` from the event loop as soon as a modal window or popup is
// open (checked every 10 ms), so a test can answer it; closes whatever is
// still open after `watchdogMs`.
void whenModalOpens(const std::function<void(QWidget*)>& action, int watchdogMs = 5000);

// How many colours a picture shows, sampling every third pixel both ways: a
// drawn window shows many, a blank one few.
int distinctColours(const QImage& image);

// The main window's lamp as the artwork draws it, lit or unlit, at the
// 540 twips the window keeps it at: what its icon is made from.
QPixmap lampArtwork(bool lit);

// Charts drawn by the real charts' module of this build, loaded as the
// program loads it.
ChartMakers builtCharts();

} // namespace hb::test
