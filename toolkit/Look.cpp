/*
 * Builds the fonts and labels the windows share. Both font functions end in styled(), which sets
 * size, weight and slant on whatever family they chose, and the label functions return a new label
 * owned by the given parent.
 */
#include "Look.h"
#include "Twips.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPalette>
#include <QStringList>

namespace hb {

namespace {
QFont styled(QFont font, double pointSize, bool bold, bool italic) {
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
} // namespace

QFont arialFont(double pointSize, bool bold, bool italic) {
    return styled(QFont("Arial"), pointSize, bold, italic);
}

QFont arialNarrowFont(double pointSize, bool bold, bool italic) {
    // The installed families are searched once, on the first call, and the result serves the rest
    // of the run; a font installed later is not noticed. The order of the names is the order of
    // preference.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* name : {"Arial Narrow", "Liberation Sans Narrow"})
            if (installed.contains(name))
                return QString(name);
        return QString();
    }();
    // Empty means neither narrow family was found, so plain Arial is squeezed instead.
    if (family.isEmpty()) {
        QFont condensed("Arial");
        condensed.setStretch(QFont::Condensed);
        return styled(condensed, pointSize, bold, italic);
    }
    return styled(QFont(family), pointSize, bold, italic);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    // Works on a copy of the widget's palette and replaces one role, so its other colours stay.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QString indexed(const QString& name, int index) {
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

QLabel* colouredLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                      const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    setTextColour(label, colour);
    return label;
}

QLabel* placedLabel(QWidget* parent, const QString& name, const QString& text, const QRect& twips,
                    Qt::Alignment alignment, const std::optional<QFont>& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (font)
        label->setFont(*font);
    label->setGeometry(pxRect(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setAlignment(alignment);
    return label;
}

} // namespace hb
