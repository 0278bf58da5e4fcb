// The bar chart control on Qt Charts, built as the module that the program
// loads when its first chart is made.
#include "toolkit/GuessChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

namespace hb {
namespace {

// The chart and the parts of it that change with the values.
struct ChartParts {
    QChart* chart;
    QBarSet* bars;
    QValueAxis* valueAxis;
};

QValueAxis* valueAxis(const QFont& font, qreal top, int ticks) {
    auto* axis = new QValueAxis;
    axis->setLabelFormat("%d");
    axis->setLabelsFont(font);
    axis->setRange(0, top);
    axis->setTickCount(ticks);
    return axis;
}

// A chart without animation, frame or margins, under its title.
QChart* plainChart(const QString& title, const QFont& titleFont) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(0, 2, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setTitle(title);
    chart->setTitleFont(titleFont);
    return chart;
}

ChartParts makeChart(const GuessChartLook& look) {
    auto* bars = new QBarSet(look.setName);
    bars->setColor(look.barColour);
    bars->setLabelColor(Qt::black);
    bars->setLabelFont(look.valueFont);
    for (qsizetype i = 0; i < look.categories.size(); ++i)
        bars->append(0);
    // The last bar in a colour of its own: a set draws its selected bars
    // in the selected colour.
    if (look.lastBarColour.isValid() && !look.categories.isEmpty()) {
        bars->setSelectedColor(look.lastBarColour);
        bars->selectBar(int(look.categories.size() - 1));
    }
    auto* series = new QBarSeries;
    series->append(bars);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat("@value");
    QChart* chart = plainChart(look.title, look.titleFont);
    chart->addSeries(series);
    chart->legend()->hide();
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(look.categories);
    categoryAxis->setLabelsFont(look.axisFont);
    // Qt cuts a label a little narrower than its bar's place; the labels
    // are short and fit with the space between bars.
    categoryAxis->setTruncateLabels(false);
    chart->addAxis(categoryAxis, Qt::AlignBottom);
    series->attachAxis(categoryAxis);
    QValueAxis* counts = valueAxis(look.axisFont, 1, 2);
    chart->addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);
    return {chart, bars, counts};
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

struct TrendParts {
    QChart* chart;
    QLineSeries* percent;
    QLineSeries* rows;
    QValueAxis* games;
};

TrendParts makeTrend(const TrendChartLook& look) {
    QChart* chart = plainChart(look.title, look.titleFont);
    chart->legend()->setFont(look.axisFont);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* games = valueAxis(look.axisFont, 1, 2);
    games->setTickType(QValueAxis::TicksDynamic);
    games->setTickAnchor(0);
    games->setTickInterval(1);
    games->setTitleText(look.gamesAxisTitle);
    games->setTitleFont(look.axisFont);
    chart->addAxis(games, Qt::AlignBottom);
    // Both value axes in five steps, so that their ticks meet one grid.
    auto* percentAxis = valueAxis(look.axisFont, 100, 6);
    percentAxis->setLinePenColor(look.percentColour);
    percentAxis->setLabelsColor(look.percentColour);
    chart->addAxis(percentAxis, Qt::AlignLeft);
    auto* rowsAxis = valueAxis(look.axisFont, 10, 6);
    rowsAxis->setGridLineVisible(false);
    rowsAxis->setLinePenColor(look.rowsColour);
    rowsAxis->setLabelsColor(look.rowsColour);
    chart->addAxis(rowsAxis, Qt::AlignRight);
    auto line = [&](const QString& name, const QColor& colour, QValueAxis* against) {
        auto* series = new QLineSeries;
        series->setName(name);
        QPen pen(colour);
        pen.setWidthF(2);
        series->setPen(pen);
        chart->addSeries(series);
        series->attachAxis(games);
        series->attachAxis(against);
        return series;
    };
    QLineSeries* percent = line(look.percentName, look.percentColour, percentAxis);
    QLineSeries* rows = line(look.rowsName, look.rowsColour, rowsAxis);
    return {chart, percent, rows, games};
}

class QtTrendChart final : public QChartView, public TrendChart {
public:
    QtTrendChart(QWidget* parent, const TrendChartLook& look) : QtTrendChart(parent, makeTrend(look)) {}

    QWidget* widget() override { return this; }

    void setLines(const std::vector<QPointF>& percent, const std::vector<QPointF>& rows, int lastGame,
                  int gamesStep) override {
        percent_->replace(QList<QPointF>(percent.begin(), percent.end()));
        rows_->replace(QList<QPointF>(rows.begin(), rows.end()));
        games_->setRange(0, std::max(1, lastGame));
        games_->setTickInterval(std::max(1, gamesStep));
    }

private:
    QtTrendChart(QWidget* parent, TrendParts parts)
        : QChartView(parts.chart, parent), percent_(parts.percent), rows_(parts.rows), games_(parts.games) {
        setRenderHint(QPainter::Antialiasing);
    }

    QLineSeries* percent_;
    QLineSeries* rows_;
    QValueAxis* games_;
};

} // namespace
} // namespace hb

extern "C" Q_DECL_EXPORT int hb_guessChartInterface() {
    return hb::guessChartInterface;
}

extern "C" Q_DECL_EXPORT hb::GuessChart* hb_makeGuessChart(QWidget* parent, const hb::GuessChartLook& look) {
    return new hb::QtGuessChart(parent, look);
}

extern "C" Q_DECL_EXPORT hb::TrendChart* hb_makeTrendChart(QWidget* parent, const hb::TrendChartLook& look) {
    return new hb::QtTrendChart(parent, look);
}
