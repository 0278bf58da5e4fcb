// The bar chart control on Qt Charts, built as the module that the program
// loads when its first chart is made.
#include "toolkit/GuessChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QValueAxis>

namespace hb {
namespace {

// The chart and the parts of it that change with the values.
struct ChartParts {
    QChart* chart;
    QBarSet* bars;
    QValueAxis* valueAxis;
};

ChartParts makeChart(const GuessChartLook& look) {
    auto* bars = new QBarSet(look.setName);
    bars->setColor(look.barColour);
    bars->setLabelColor(Qt::black);
    bars->setLabelFont(look.valueFont);
    for (qsizetype i = 0; i < look.categories.size(); ++i)
        bars->append(0);
    auto* series = new QBarSeries;
    series->append(bars);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat("@value");
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(0, 2, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setTitle(look.title);
    chart->setTitleFont(look.titleFont);
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(look.categories);
    categoryAxis->setLabelsFont(look.axisFont);
    chart->addAxis(categoryAxis, Qt::AlignBottom);
    series->attachAxis(categoryAxis);
    auto* valueAxis = new QValueAxis;
    valueAxis->setLabelFormat("%d");
    valueAxis->setLabelsFont(look.axisFont);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(valueAxis);
    return {chart, bars, valueAxis};
}

class QtGuessChart final : public QChartView, public GuessChart {
public:
    QtGuessChart(QWidget* parent, const GuessChartLook& look) : QtGuessChart(parent, makeChart(look)) {}

    QWidget* widget() override { return this; }

    void setBars(const std::vector<int>& values, int top, int ticks) override {
        for (std::size_t i = 0; i < values.size() && qsizetype(i) < bars_->count(); ++i)
            bars_->replace(qsizetype(i), values[i]);
        valueAxis_->setRange(0, top);
        valueAxis_->setTickCount(ticks);
    }

private:
    // The view owns the chart it is made with (a chart set later would
    // leave the view's own first chart unowned).
    QtGuessChart(QWidget* parent, ChartParts parts)
        : QChartView(parts.chart, parent), bars_(parts.bars), valueAxis_(parts.valueAxis) {
        setRenderHint(QPainter::Antialiasing);
    }

    QBarSet* bars_ = nullptr;
    QValueAxis* valueAxis_ = nullptr;
};

} // namespace
} // namespace hb

extern "C" Q_DECL_EXPORT int hb_guessChartInterface() {
    return hb::guessChartInterface;
}

extern "C" Q_DECL_EXPORT hb::GuessChart* hb_makeGuessChart(QWidget* parent, const hb::GuessChartLook& look) {
    return new hb::QtGuessChart(parent, look);
}
