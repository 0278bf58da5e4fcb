#include "FrameColourName.h"

#include "game/Dimensions.h"
#include "toolkit/HighContrast.h"
#include "toolkit/Look.h"
#include "toolkit/OuterRing.h"
#include "toolkit/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace hb {

namespace {

// The gap, in logical pixels, between the highlight's ring and the name, and after the name.
constexpr int nameGap = 2;

// Where the name starts: clear of the ring round a colour of the second column.
int nameLeft() {
    const TwipPlace second = colourChoicePlace(1);
    return px(second.left + boxSize) + OuterRing::width() + nameGap;
}

} // namespace

FrameColourName::FrameColourName(QWidget* frame)
    : label_(colouredLabel(frame, QStringLiteral("frameColourName"), QString(), arialFont(8.25, true),
                           Qt::black)) {
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_->hide();
}

int FrameColourName::nameWidth(const QStringList& names) const {
    const QFontMetrics metrics(label_->font());
    int widest = 0;
    for (const QString& name : names)
        widest = std::max(widest, metrics.horizontalAdvance(name));
    return widest + nameGap;
}

int FrameColourName::frameWidth(int width, int fullWidth, const QStringList& names) const {
    if (!highContrast() || width < fullWidth)
        return width;
    return std::max(width, nameLeft() + nameWidth(names) + nameGap);
}

void FrameColourName::show(int highlight, const QStringList& names) {
    const bool shown = highContrast() && highlight >= 0 && highlight < names.size();
    if (shown) {
        label_->setText(names[highlight]);
        label_->setGeometry(nameLeft(), px(colourChoicePlace(highlight).top), nameWidth(names), px(boxSize));
    }
    label_->setVisible(shown);
}

} // namespace hb
