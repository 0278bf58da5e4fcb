#pragma once
// Shared set-up for the main window's tests: a run started the way the
// program starts it (defaults, palette, names), the real window on fakes, and
// helpers that play through the window with pointer events as a player does.
#include "WidgetTestSupport.h"
#include "game/Module.h"
#include "game/Palette.h"
#include "game/Settings.h"
#include "mainwindow/mainForm.h"
#include "toolkit/ColourBox.h"
#include "toolkit/Look.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <memory>
#include <vector>

namespace hb::test {

// The global state as Main leaves it on a first run: defaults, version
// constants, the default palette and its names.
inline void startRun(FakeWindowManager& windows) {
    theModule = Module{};
    setDefaultSettings(theModule);
    theModule.versionNumber = "2.0";
    theModule.minorVersion = std::string("8"); // the bare literal: a false -Wrestrict (GCC 12, -O3)
    theModule.releaseSuffix = " r38";
    setupGameColours(theModule);
    setupColourNames(theModule, windows);
}

// Random numbers that draw exactly these palette indices from `colours`.
inline std::deque<float> drawsFor(const std::vector<int>& indices, int colours) {
    std::deque<float> out;
    for (int k : indices)
        out.push_back((static_cast<float>(k) + 0.5f) / static_cast<float>(colours));
    return out;
}

inline ColourBox* guessBox(MainForm& form, int row, int k) {
    return named<ColourBox>(&form, indexed(QString("guessRow%1").arg(row), k));
}
inline ColourBox* colourChoice(MainForm& form, int k) {
    return named<ColourBox>(&form, indexed("selectColour", k));
}
inline QWidget* colourFrame(MainForm& form) {
    return named<QWidget>(&form, "selectColourFrame");
}
inline QTimer* frameTimer(MainForm& form) {
    return named<QTimer>(&form, "openColourFrame");
}
inline QPushButton* checkButton(MainForm& form) {
    return named<QPushButton>(&form, "guessButton");
}
inline QAction* item(MainForm& form, const char* name) {
    return named<QAction>(&form, name);
}

// Moves the pointer to `at` of `widget`.
inline void movePointer(QWidget* widget, QPoint at) {
#ifdef Q_OS_WIN
    // On the windows platform QCursor::setPos moves the real pointer, which
    // the window system reports in its own time: the move is given to the
    // widget's window at once instead, as the offscreen platform gives it.
    QWindow* window = widget->window()->windowHandle();
    QTest::mouseMove(window, window->mapFromGlobal(widget->mapToGlobal(at)));
#else
    QTest::mouseMove(widget, at);
#endif
}

// Moves the pointer onto `widget` at `at` (its centre by default), coming
// from elsewhere so that the move is delivered.
inline void pointAt(QWidget* widget, QPoint at = QPoint(-1, -1)) {
#ifdef Q_OS_WIN
    movePointer(widget, widget->mapFromGlobal(QPoint(1000, 1000)));
#else
    QCursor::setPos(1000, 1000);
#endif
    movePointer(widget, at == QPoint(-1, -1) ? widget->rect().center() : at);
}

// Runs the frame's opening timer until it stops by itself (at most 20 ticks).
inline void openFrameFully(MainForm& form) {
    for (int i = 0; i < 20 && frameTimer(form)->isActive(); ++i)
        form.colourFrameTick();
}

// Points at box k of `row`, lets the frame unroll and clicks colour j.
inline void pickColour(MainForm& form, int row, int k, int j) {
    pointAt(guessBox(form, row, k));
    openFrameFully(form);
    QTest::mouseClick(colourChoice(form, j), Qt::LeftButton);
}

// Fills the row with these palette indices by pointer and presses Check.
inline void playRow(MainForm& form, int row, const std::vector<int>& indices) {
    for (int k = 0; k < static_cast<int>(indices.size()); ++k)
        pickColour(form, row, k, indices[static_cast<std::size_t>(k)]);
    QTest::mouseClick(checkButton(form), Qt::LeftButton);
}

// A main window on fakes, shown the way the new game dialog shows it.
struct FormFixture {
    FakeServices fakes;
    std::unique_ptr<MainForm> form;

    explicit FormFixture(bool show = true) {
        startRun(fakes.windows);
        create(show);
    }
    void create(bool show = true) {
        form.reset();
        form = std::make_unique<MainForm>(fakes.services);
        if (show) {
            form->showWindow();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        }
    }
};

// Answers the next popup menu with `answer` while this object lives; closes
// any popup still open after three seconds, so a test that goes wrong cannot
// hang. Unlike whenModalOpens, nothing of it outlives the scope, so an
// unanswered expectation cannot answer a later test's menu.
struct PopupAnswer {
    QObject guard;
    explicit PopupAnswer(std::function<void(QMenu*)> answer) {
        auto* poll = new QTimer(&guard);
        QObject::connect(poll, &QTimer::timeout, &guard, [poll, answer = std::move(answer)] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                poll->stop();
                answer(menu);
            }
        });
        poll->start(10);
        QTimer::singleShot(3000, &guard, [] {
            if (QWidget* open = QApplication::activePopupWidget())
                open->close();
        });
    }
};

inline void clickItem(QMenu* menu, QAction* action) {
    QVERIFY(menu);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

} // namespace hb::test
