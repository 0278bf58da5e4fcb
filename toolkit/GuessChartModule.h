#pragma once
#include "toolkit/GuessChart.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

namespace hb {

// The module that draws the program's bar charts on Qt Charts, loaded the
// first time a chart is made and kept for the rest of the run (its widgets
// live in it). Should it be missing or unusable, a chart shows in its place
// a text saying why, and the rest of the window works as ever.
class GuessChartModule {
public:
    // Looks for the module in these folders, in order.
    explicit GuessChartModule(QStringList folders);
    ~GuessChartModule(); // keeps the library loaded: charts may still live

    // Where an installed program, or one run from its build folder, has its
    // module: beside the program's own file.
    static QStringList besideProgram();

    // Makes a chart as a child of `parent`: the module's, else the text.
    GuessChart* make(QWidget* parent, const GuessChartLook& look);
    TrendChart* makeTrend(QWidget* parent, const TrendChartLook& look);
    ChartMakers maker();

    // Why the module could not be used; empty while it could (or was not
    // needed yet).
    QString error() const { return error_; }

private:
    bool load();

    QStringList folders_;
    QLibrary library_;
    bool tried_ = false;
    GuessChartMakeFunction make_ = nullptr;
    TrendChartMakeFunction makeTrend_ = nullptr;
    QString error_;
};

} // namespace hb
