/*
 * Finds the chart library on the first request for a chart and passes requests on to the factory
 * functions resolved from it, or builds a text label in the chart's place. Both make functions go
 * through load(), which searches the folders once and leaves its outcome in make_, makeTrend_ and
 * error_ for later calls. Callers get a GuessChart or TrendChart either way, so they need not ask
 * whether loading worked.
 */
#include "GuessChartModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>

namespace hb {
namespace {

// The module's base name; QLibrary adds the platform's prefix and suffix.
constexpr char moduleName[] = "huebreaker-charts";

// Stands in for a chart the module cannot draw.
class UnavailableText : public QLabel {
public:
    UnavailableText(QWidget* parent, const QString& title, const QFont& font, const QString& why)
        : QLabel(title + "\n\n" +
                     QCoreApplication::translate("hb::GuessChartModule", "The chart cannot be shown:") +
                     "\n" + why,
                 parent) {
        setObjectName("guessChartUnavailable");
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        setFont(font);
    }
};

class UnavailableChart final : public UnavailableText, public GuessChart {
public:
    UnavailableChart(QWidget* parent, const GuessChartLook& look, const QString& why)
        : UnavailableText(parent, look.title, look.axisFont, why) {}
    QWidget* widget() override { return this; }
    // Data is dropped: the text stays as built, and callers can go on feeding it like a real
    // chart.
    void setBars(const std::vector<int>&, int, int) override {}
};

class UnavailableTrend final : public UnavailableText, public TrendChart {
public:
    UnavailableTrend(QWidget* parent, const TrendChartLook& look, const QString& why)
        : UnavailableText(parent, look.title, look.axisFont, why) {}
    QWidget* widget() override { return this; }
    void setLines(const std::vector<QPointF>&, const std::vector<QPointF>&, int, int) override {}
};

} // namespace

GuessChartModule::GuessChartModule(QStringList folders) : folders_(std::move(folders)) {}

GuessChartModule::~GuessChartModule() = default;

QStringList GuessChartModule::besideProgram() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {QDir(programFolder).filePath(HB_CHARTS_FROM_PROGRAM), programFolder};
}

bool GuessChartModule::load() {
    if (tried_)
        return make_ != nullptr;
    // Set before the search, so a failure is final too: later charts reuse error_ without
    // searching the disk or warning again.
    tried_ = true;
    QStringList failures;
    for (const QString& folder : folders_) {
        library_.setFileName(QDir(folder).filePath(moduleName));
        if (!library_.load()) {
            failures << library_.errorString();
            continue;
        }
        // Not named "interface": Windows headers define that word.
        const auto interfaceOf =
            reinterpret_cast<GuessChartInterfaceFunction>(library_.resolve(guessChartInterfaceSymbol));
        const auto make = reinterpret_cast<GuessChartMakeFunction>(library_.resolve(guessChartMakeSymbol));
        const auto makeTrend =
            reinterpret_cast<TrendChartMakeFunction>(library_.resolve(trendChartMakeSymbol));
        // These two symbols tell a chart module from some other library. They are tested first
        // because interfaceOf is called in the next check.
        if (!interfaceOf || !make) {
            failures << library_.fileName() + ": not a chart module of this program";
            // One QLibrary object serves the folders in turn, so a refused library is let go
            // before the next file name is set.
            library_.unload();
            continue;
        }
        // A module without the trend function is treated like one with a different interface
        // number, so both factories are known to exist past this point.
        if (interfaceOf() != guessChartInterface || !makeTrend) {
            failures << library_.fileName() + ": made for another version of the program";
            library_.unload();
            continue;
        }
        // Assigned only after every check: a non-null make_ implies a non-null makeTrend_, which
        // makeTrend() relies on, as load() reports make_ alone.
        make_ = make;
        makeTrend_ = makeTrend;
        error_.clear();
        return true;
    }
    // One entry per folder tried, in search order, so two failing folders give two messages.
    error_ = failures.isEmpty() ? QStringLiteral("no folder to look in") : failures.join('\n');
    qWarning("Huebreaker: the chart module cannot be used: %s", qUtf8Printable(error_));
    return false;
}

GuessChart* GuessChartModule::make(QWidget* parent, const GuessChartLook& look) {
    if (load())
        return make_(parent, look);
    return new UnavailableChart(parent, look, error_);
}

TrendChart* GuessChartModule::makeTrend(QWidget* parent, const TrendChartLook& look) {
    if (load())
        return makeTrend_(parent, look);
    return new UnavailableTrend(parent, look, error_);
}

ChartMakers GuessChartModule::maker() {
    // Both functions capture this module by pointer, so it must outlive the returned makers.
    return {[this](QWidget* parent, const GuessChartLook& look) { return make(parent, look); },
            [this](QWidget* parent, const TrendChartLook& look) { return makeTrend(parent, look); }};
}

} // namespace hb
