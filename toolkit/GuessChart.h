#pragma once
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace hb {

// What a bar chart shows besides its values, chosen by the window it sits in.
struct GuessChartLook {
    QString title;
    QStringList categories; // one per bar, along the bottom
    QString setName;        // what the bars count
    QColor barColour;
    QColor lastBarColour; // the last bar's own colour (the games lost)
    QFont titleFont;
    QFont axisFont;
    QFont valueFont; // the value written over each bar
};

// A bar chart control. It is a child widget of the window that made it and
// goes with it. Qt Charts draws it from a module of its own, which the
// program loads only when the first chart is made: no start of the
// program pays for Qt Charts (see GuessChartModule).
class GuessChart {
public:
    virtual QWidget* widget() = 0;
    // The bars' values, in the order of the look's categories; the value axis
    // runs from 0 to `top` with `ticks` tick marks.
    virtual void setBars(const std::vector<int>& values, int top, int ticks) = 0;

protected:
    ~GuessChart() = default; // deleted as the widget it is
};

// Makes a chart as a child of `parent`.
using GuessChartMaker = std::function<GuessChart*(QWidget* parent, const GuessChartLook& look)>;

// What a line chart of two lines over the games shows besides its values:
// a percentage against the left axis (0 to 100) and a count of rows
// against the right one (0 to 10), both over game numbers along the bottom.
struct TrendChartLook {
    QString title;
    QString percentName, rowsName; // the legend's
    QColor percentColour, rowsColour;
    QString gamesAxisTitle;
    QFont titleFont;
    QFont axisFont;
};

// A line chart control, a child widget like GuessChart.
class TrendChart {
public:
    virtual QWidget* widget() = 0;
    // The lines' points (game number, value); the bottom axis runs from 0
    // to `lastGame` with a tick at every multiple of `gamesStep`.
    virtual void setLines(const std::vector<QPointF>& percent, const std::vector<QPointF>& rows, int lastGame,
                          int gamesStep) = 0;

protected:
    ~TrendChart() = default;
};

using TrendChartMaker = std::function<TrendChart*(QWidget* parent, const TrendChartLook& look)>;

// The charts a window makes; the module's, or in their place a text.
struct ChartMakers {
    GuessChartMaker bars;
    TrendChartMaker trend;
};

// The module's entry points; the module and the program agree on them
// through this number, raised with every change to the classes above.
inline constexpr int guessChartInterface = 2;
using GuessChartInterfaceFunction = int (*)();
using GuessChartMakeFunction = GuessChart* (*)(QWidget* parent, const GuessChartLook& look);
using TrendChartMakeFunction = TrendChart* (*)(QWidget* parent, const TrendChartLook& look);
inline constexpr char guessChartInterfaceSymbol[] = "hb_guessChartInterface";
inline constexpr char guessChartMakeSymbol[] = "hb_makeGuessChart";
inline constexpr char trendChartMakeSymbol[] = "hb_makeTrendChart";

} // namespace hb
