#pragma once
#include <QColor>
#include <QFont>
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

// The module's entry points; the module and the program agree on them
// through this number, raised with every change to the classes above.
inline constexpr int guessChartInterface = 1;
using GuessChartInterfaceFunction = int (*)();
using GuessChartMakeFunction = GuessChart* (*)(QWidget* parent, const GuessChartLook& look);
inline constexpr char guessChartInterfaceSymbol[] = "hb_guessChartInterface";
inline constexpr char guessChartMakeSymbol[] = "hb_makeGuessChart";

} // namespace hb
