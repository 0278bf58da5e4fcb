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

class QtGuessChart final : public QChartView, public GuessChart {
public:
    QtGuessChart(QWidget* parent, const GuessChartLook& look) : QChartView(parent) {
        bars_ = new QBarSet(look.setName);
        bars_->setColor(look.barColour);
        bars_->setLabelColor(Qt::black);
        bars_->setLabelFont(look.valueFont);
        for (qsizetype i = 0; i < look.categories.size(); ++i)
            bars_->append(0);
        auto* series = new QBarSeries;
        series->append(bars_);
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
        valueAxis_ = new QValueAxis;
        valueAxis_->setLabelFormat("%d");
        valueAxis_->setLabelsFont(look.axisFont);
        chart->addAxis(valueAxis_, Qt::AlignLeft);
        series->attachAxis(valueAxis_);
        setChart(chart);
        setRenderHint(QPainter::Antialiasing);
    }

    QWidget* widget() override { return this; }

    void setBars(const std::vector<int>& values, int top, int ticks) override {
        for (std::size_t i = 0; i < values.size() && qsizetype(i) < bars_->count(); ++i)
            bars_->replace(qsizetype(i), values[i]);
        valueAxis_->setRange(0, top);
        valueAxis_->setTickCount(ticks);
    }

private:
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
