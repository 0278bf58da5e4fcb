/*
 * Measures whether the texts of a window fit their controls, and widens the window until they do.
 * The first pass over a control stores its geometry as a dynamic property on the control itself.
 * Later widths are computed from those stored values and one factor, so repeated passes do not
 * pile up rounding errors. After each step the texts are measured again, by a check chosen for the
 * kind of control. The search for clashing access keys uses the same walk over the window's
 * widgets but changes nothing.
 */
#include "TextFit.h"

#include "LineWidget.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLine>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace hb {

namespace {

// The text as drawn: "&&" is one "&", a single "&" marks the access key.
QString withoutAccessKey(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An "&" at the very end has no character to mark and is kept. "Save && E&xit" becomes
        // "Save & Exit".
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            out += text[i];
            continue;
        }
        out += text[i];
    }
    return out;
}

// The access key of a text, lower case; a null character when it has none.
QChar accessKey(const QString& text) {
    // Stops one short of the end, so that looking at the next character stays inside the text and
    // a trailing "&" gives no key.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // Both characters of "&&" are stepped over; otherwise the second would be taken for a
        // mark. "A && &B" gives 'b'.
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

// Line breaks split the text, and the longest line decides. An empty text counts as one empty line
// of width 0.
int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Records a misfit only when the need exceeds the room; a text that fills its room exactly fits.
// The two numbers may be widths or heights, as long as both are the same.
void check(QList<TextMisfit>& out, QWidget* control, const QString& text, int needed, int available) {
    if (needed > available)
        out.append({control, text, needed, available});
}

void checkLabel(QList<TextMisfit>& out, QLabel* label) {
    // Font metrics would count the markup of rich text as drawn characters, so such labels are not
    // measured.
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return;
    // A label treats "&" as an access key mark only when it has a buddy; without one the character
    // is drawn and takes up width.
    const QString text = label->buddy() ? withoutAccessKey(label->text()) : label->text();
    // A wrapped text adapts to the width it gets, so it is the height at the present width that
    // can run out.
    if (label->wordWrap()) {
        check(out, label, text, label->heightForWidth(label->width()), label->height());
        return;
    }
    const QFontMetrics metrics(label->font());
    // Qt reports a negative indent when none was set; that must not reduce the need.
    const int indent = label->indent() > 0 ? label->indent() : 0;
    const int needed = widestLine(metrics, text) + 2 * label->margin() + indent;
    int available = label->contentsRect().width();
    // A control made after the label lies over it: a left-aligned text must
    // end before a box or button that starts inside the label. (A caption spaced
    // out with blanks around its neighbours places its pieces itself.)
    if ((label->alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft &&
        !text.contains(QLatin1String("   ")) && label->parentWidget()) {
        const QRect own = label->geometry();
        const QObjectList& siblings = label->parentWidget()->children();
        // Children are kept in stacking order, so only the siblings after the label can cover it.
        for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
            // Boxes and buttons; lines, pictures and the room around
            // another label's text may pass behind a text.
            auto* w = qobject_cast<QWidget*>(siblings[i]);
            if (!w || w->isWindow() || w->isHidden() ||
                !(qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                  qobject_cast<QAbstractButton*>(w)))
                continue;
            const QRect other = w->geometry();
            // The other control must start to the right of the label's left edge, within the
            // label, and share some of its height. With a label at left 10 and 100 wide and a box
            // starting at 80, 70 pixels remain if the label has no left contents margin.
            if (other.left() > own.left() && other.left() <= own.right() && other.top() <= own.bottom() &&
                other.bottom() >= own.top())
                available = std::min(available, other.left() - own.left() - label->contentsMargins().left());
        }
    }
    check(out, label, text, needed, available);
}

// Compares the widest line plus any icon with the contents rectangle that the style reports for
// this kind of button. Asking the style keeps the measure right when the style or its padding
// changes.
void checkButton(QList<TextMisfit>& out, QAbstractButton* button) {
    if (button->text().isEmpty())
        return;
    const QString text = withoutAccessKey(button->text());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // Check boxes and radio buttons have contents rectangles of their own, which leave out the
    // mark beside the text. Other buttons are measured as push buttons.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int indicator = 0;
    if (qobject_cast<QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    if (contents == QStyle::SE_PushButtonContents && qobject_cast<QPushButton*>(button) &&
        !qobject_cast<QPushButton*>(button)->isFlat())
        option.features = QStyleOptionButton::None;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    // An icon shares the contents rectangle with the text: one 16 pixels wide takes 20, counting
    // the gap of 4.
    if (!button->icon().isNull())
        indicator = button->iconSize().width() + 4;
    const QFontMetrics metrics(button->font());
    check(out, button, text, widestLine(metrics, text) + indicator, room.width());
}

// Lets the style place the title and then checks that its right end, plus a margin, lies within
// the box. A checkable box needs its flag in the option, because the check mark pushes the title
// to the right.
void checkGroupBox(QList<TextMisfit>& out, QGroupBox* box) {
    if (box->title().isEmpty())
        return;
    const QString text = withoutAccessKey(box->title());
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = text;
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    // A title placed at left 9 and 60 wide ends at pixel 68, so the box needs 68 + 1 + 9 = 78
    // pixels.
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The title keeps the same room on its right as the style gives it on its
    // left.
    check(out, box, text, label.right() + 1 + std::max(0, label.left()), box->width());
}

// Measures every entry, not just the current one, since any of them may be chosen later. One combo
// box can therefore add several misfits, one for each entry that is too long.
void checkComboBox(QList<TextMisfit>& out, QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics metrics(combo->font());
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    if (!combo->placeholderText().isEmpty())
        texts << combo->placeholderText();
    for (const QString& text : texts)
        check(out, combo, text, metrics.horizontalAdvance(text) + 2, field.width());
}

void checkLineEdit(QList<TextMisfit>& out, QLineEdit* edit) {
    // In the other echo modes the characters drawn are not the text itself, so its width would say
    // nothing.
    if (edit->echoMode() != QLineEdit::Normal)
        return;
    const QFontMetrics metrics(edit->font());
    // The frame takes its width on both sides. A framed edit 100 wide with a frame of 2 and no
    // text margins has 100 - 4 - 4 = 92 pixels for its text.
    const int frame = edit->hasFrame() ? 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QMargins margins = edit->textMargins();
    // A line edit keeps two pixels free on each side of its text.
    const int room = edit->width() - frame - margins.left() - margins.right() - 4;
    for (const QString& text : {edit->text(), edit->placeholderText()})
        if (!text.isEmpty())
            check(out, edit, text, metrics.horizontalAdvance(text), room);
}

// Compares each visible section's heading with that section's own size, so a wide header can still
// have a misfit in one narrow column. A hidden header shows no headings and is skipped.
void checkHeader(QList<TextMisfit>& out, QHeaderView* header) {
    if (!header->model() || header->isHidden())
        return;
    QFont font = header->font();
    const QFontMetrics metrics(font);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        const QString text = header->model()->headerData(i, header->orientation()).toString();
        if (!text.isEmpty())
            check(out, header, text, metrics.horizontalAdvance(text) + 2 * margin, header->sectionSize(i));
    }
}

void checkMenuBar(QList<TextMisfit>& out, QMenuBar* bar) {
    // The titles of a menu bar share its width; the bar folds the ones that
    // do not fit behind an extension button.
    const QFontMetrics metrics(bar->font());
    int needed = 0;
    QStringList titles;
    for (QAction* action : bar->actions()) {
        if (!action->isVisible())
            continue;
        // The geometry of an action includes the padding the style puts around its title, so the
        // sum is compared with the full width of the bar. A misfit names all visible titles
        // together.
        needed += bar->actionGeometry(action).width();
        titles << withoutAccessKey(action->text());
    }
    check(out, bar, titles.join(u' '), needed, bar->width());
}

// The widgets of a window, the window itself included, without the windows
// of their own (menus pop up and fit themselves).
QList<QWidget*> windowWidgets(QWidget* root) {
    QList<QWidget*> widgets{root};
    // This search goes through all levels, so it also returns widgets that lie inside a nested
    // window.
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (child->isWindow() || qobject_cast<QMenu*>(child))
            continue;
        // Being no window itself is not enough: the list inside a combo box's popup is an ordinary
        // child of a window. Climbing the parents up to the root finds such cases.
        bool inPopup = false;
        for (QWidget* up = child->parentWidget(); up && up != root; up = up->parentWidget())
            if (up->isWindow())
                inPopup = true;
        if (!inPopup)
            widgets << child;
    }
    return widgets;
}

// These are the same kinds of control that textMisfits measures. Keep the two in step: a control
// that is measured but not listed here could report a misfit and yet keep its width while the
// window grows.
bool holdsText(QWidget* w) {
    return qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QHeaderView*>(w) ||
           qobject_cast<QMenuBar*>(w);
}

// A control that widens with the window: one that shows text, or a frame
// that holds one. Pictures, coloured boxes and frames of them keep their
// width and move with their centre.
bool widens(QWidget* w) {
    if (holdsText(w))
        return true;
    // A rule across the window spans it whatever its width.
    if (auto* frame = qobject_cast<QFrame*>(w); frame && frame->frameShape() == QFrame::HLine)
        return true;
    // Searches at any depth, so a frame around a frame that holds a label widens too.
    for (QWidget* child : w->findChildren<QWidget*>())
        if (holdsText(child))
            return true;
    return false;
}

// Names of the dynamic properties that carry the layout state. The geometry and line ends sit on
// the controls, the size and the last factor on the window, so the state goes away together with
// the widget it describes.
const char* const englishGeometry = "hbEnglishGeometry";
const char* const englishLine = "hbEnglishLine";
const char* const englishSize = "hbEnglishSize";
const char* const widening = "hbWidening";

// Stores each value only once. Overwriting it on a later call would take an already widened layout
// for the English one and widen it twice. A control added later is recorded as it stands at the
// next call, so it must have its English position by then.
void remember(QWidget* window) {
    if (!window->property(englishSize).isValid())
        window->setProperty(englishSize, window->size());
    for (QWidget* w : windowWidgets(window))
        if (w != window && !w->property(englishGeometry).isValid()) {
            w->setProperty(englishGeometry, w->geometry());
            if (auto* line = qobject_cast<LineWidget*>(w))
                line->setProperty(englishLine, QLine(line->x1(), line->y1(), line->x2(), line->y2()));
        }
}

int scaled(int value, double factor) {
    return static_cast<int>(std::lround(value * factor));
}

// Applies a factor counted from the English layout, not from the present one, so calling it again
// with the same factor gives the same positions. Needs remember to have run first, because it
// reads the stored properties.
void widen(QWidget* window, double factor) {
    for (QWidget* w : windowWidgets(window)) {
        if (w == window)
            continue;
        // Controls that a layout places, and those inside a control that
        // keeps its width, stay where they are.
        QWidget* parent = w->parentWidget();
        if (!parent || parent->layout())
            continue;
        // The children of a container that keeps its width would be pushed out of it if they were
        // scaled.
        if (parent != window && !widens(parent))
            continue;
        // A drawn line keeps its place in twips: its ends move as the
        // window widens.
        if (auto* line = qobject_cast<LineWidget*>(w)) {
            const QLine ends = line->property(englishLine).toLine();
            line->setLine(scaled(ends.x1(), factor), ends.y1(), scaled(ends.x2(), factor), ends.y2());
            continue;
        }
        const QRect english = w->property(englishGeometry).toRect();
        QRect now = english;
        if (widens(w)) {
            // Both edges are scaled and the width is their difference, so controls that touched
            // still touch. With left 11, width 11 and factor 1.5 the edges become 17 and 33, a
            // width of 16; scaling the width alone gives 17 and would overlap a neighbour starting
            // at 33.
            const int left = scaled(english.left(), factor);
            now.setLeft(left);
            now.setWidth(scaled(english.left() + english.width(), factor) - left);
        } else {
            // Works with twice the centre to stay in whole numbers. Left 20 and width 30 at factor
            // 1.5 give 70, scaled 105, halved 52, so the new left is 52 - 15 = 37.
            const int centre = scaled(2 * english.left() + english.width(), factor) / 2;
            now.moveLeft(centre - english.width() / 2);
        }
        w->setGeometry(now);
    }
    const QSize english = window->property(englishSize).toSize();
    const QSize size(scaled(english.width(), factor), english.height());
    if (size == window->size())
        return;
    // Taken before the size changes, so that the window can be put back around the same middle.
    const QPoint centre = window->geometry().center();
    // A window whose limits are equal has a fixed size, and a plain resize would be held to the
    // old limits; both limits have to move with it.
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(size);
    else
        window->resize(size);
    // Only a top-level window is centred again; one embedded in a parent keeps its place there.
    if (window->isWindow())
        window->move(centre - window->rect().center());
}

} // namespace

QList<TextMisfit> textMisfits(QWidget* root) {
    QList<TextMisfit> out;
    for (QWidget* w : windowWidgets(root)) {
        if (auto* label = qobject_cast<QLabel*>(w))
            checkLabel(out, label);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            checkButton(out, button);
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            checkGroupBox(out, box);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            checkComboBox(out, combo);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            checkLineEdit(out, edit);
        else if (auto* header = qobject_cast<QHeaderView*>(w))
            checkHeader(out, header);
        else if (auto* bar = qobject_cast<QMenuBar*>(w))
            checkMenuBar(out, bar);
    }
    return out;
}

QStringList accessKeyClashes(QWidget* root) {
    QStringList clashes;
    // Keys arrive in lower case, so "&Open" and "&Options" meet under 'o' and give one line naming
    // both texts.
    const auto report = [&clashes](const QString& where, const QMap<QChar, QStringList>& keys) {
        for (auto k = keys.begin(); k != keys.end(); ++k)
            if (k.value().size() > 1)
                clashes
                    << QStringLiteral("%1: key %2: %3").arg(where, QString(k.key()), k.value().join(", "));
    };
    QMap<QChar, QStringList> window;
    for (QWidget* w : windowWidgets(root)) {
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            text = label->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            text = box->title();
        // Controls of other kinds leave the text empty, which yields no key and drops them here.
        if (const QChar key = accessKey(text); !key.isNull())
            window[key] << text;
    }
    report(root->objectName(), window);
    // The menu bar and each menu get a map of their own: the same key in two different menus is no
    // clash.
    QList<QWidget*> menus;
    for (QMenuBar* bar : root->findChildren<QMenuBar*>())
        menus << bar;
    for (QMenu* menu : root->findChildren<QMenu*>())
        menus << menu;
    for (QWidget* menu : menus) {
        QMap<QChar, QStringList> keys;
        for (QAction* action : menu->actions())
            if (const QChar key = accessKey(action->text()); !key.isNull() && !action->isSeparator())
                keys[key] << action->text();
        report(menu->objectName().isEmpty() ? QString::fromLatin1(menu->metaObject()->className())
                                            : menu->objectName(),
               keys);
    }
    return clashes;
}

void fitTextsAndGrow(QWidget* window) {
    if (!translationActive())
        return;
    // Must come before the first widening, while newly added controls still have their English
    // geometry.
    remember(window);
    // Starting from the factor reached last time keeps the window from shrinking when its texts
    // become shorter.
    double factor = window->property(widening).isValid() ? window->property(widening).toDouble() : 1.0;
    // Applied even before measuring, so that controls recorded just now move to the factor the
    // window already has.
    widen(window, factor);
    while (!textMisfits(window).isEmpty() && factor < largestWidening) {
        // Grows in steps of 0.05 of the English width. The minimum makes the last step land on the
        // limit itself, which ends the loop even if some text still does not fit.
        factor = std::min(largestWidening, factor + 0.05);
        widen(window, factor);
    }
    window->setProperty(widening, factor);
}

} // namespace hb
