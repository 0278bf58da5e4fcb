#include "DefaultFont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace hb {

namespace {

bool isFixedPitch(const QFont& font) {
    return QFontInfo(font).fixedPitch();
}

// The sans faces of Debian's font packages first, DejaVu (fonts-dejavu-core,
// a dependency) before Liberation; else any proportional family installed.
QString proportionalFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const char* name : {"DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans"})
        if (installed.contains(name) && !QFontDatabase::isFixedPitch(name))
            return name;
    for (const QString& family : installed)
        if (!QFontDatabase::isFixedPitch(family) && !isFixedPitch(QFont(family)))
            return family;
    return {};
}

QFont withFamily(QFont font, const QString& family) {
    font.setFamilies({family});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

void useProportionalDefaultFont() {
    // A desktop theme may give these classes fonts of their own.
    static const char* const classes[] = {"QMenu", "QMenuBar", "QMessageBox"};
    QString family;
    auto chosen = [&family] {
        if (family.isEmpty())
            family = proportionalFamily();
        return !family.isEmpty();
    };
    if (isFixedPitch(QApplication::font()) && chosen())
        QApplication::setFont(withFamily(QApplication::font(), family));
    for (const char* name : classes)
        if (isFixedPitch(QApplication::font(name)) && chosen())
            QApplication::setFont(withFamily(QApplication::font(name), family), name);
}

} // namespace hb
