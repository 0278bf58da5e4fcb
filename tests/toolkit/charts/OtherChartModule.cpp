// Stand-ins for a charts' module that the program must refuse: one made for
// another version of the chart interface, one without the entry points.
#include "toolkit/GuessChart.h"

#include <QtGlobal>

#ifdef HB_OTHER_INTERFACE
extern "C" Q_DECL_EXPORT int hb_guessChartInterface() {
    return hb::guessChartInterface + 1;
}

extern "C" Q_DECL_EXPORT hb::GuessChart* hb_makeGuessChart(QWidget*, const hb::GuessChartLook&) {
    qFatal("a chart module of another version was used");
}
#else
extern "C" Q_DECL_EXPORT int hb_somethingElse() {
    return 0;
}
#endif
