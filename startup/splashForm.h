#pragma once
#include "game/Splash.h"

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QTimer;

namespace hb {

class ColourBox;
class Picture;
struct Services;

// The splash screen: the title picture, maker, version and a progress meter
// of six blocks. It closes itself after about six seconds (about one after a
// click on any of its texts or pictures) and opens the new game dialog; a
// click on the lamp pauses and resumes it.
class SplashForm : public QWidget {
    Q_OBJECT
public:
    explicit SplashForm(Services& services);

    // Handler of `theTimer`.
    void timerTick();
    void showProgress();
    void closeSplash();
    void lampClicked();

    const Splash& progress() const { return splash_; }
    QTimer* timer() const { return theTimer_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildProgress();
    void buildLamps();
    void buildTexts();
    void load();
    void applyProgress();
    void finish();
    // Sizes a label to its text and ends it on the column where the version
    // texts end.
    void placeRightAligned(QLabel* label, int topTwips);

    Services& services_;
    Splash splash_;
    bool finishing_ = false;

    QTimer* theTimer_;
    QFrame* mainFrame_;
    QFrame* progressBar_;
    std::array<ColourBox*, Splash::meterBlocks> progressMeter_{};
    QLabel* progressLabel_;
    std::array<Picture*, 2> theLight_{};
    QLabel* compileDate_;
    QLabel* majorVersion_;
    Picture* huebreakerImage_;
    QLabel* platformLabel_;
    QLabel* majorAndMinorVersion_;
    QLabel* copyRightLabel_;
    QLabel* brindlewaxLabel_;
};

} // namespace hb
