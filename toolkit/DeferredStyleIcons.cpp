#include "DeferredStyleIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

namespace hb {

namespace {

// An icon that is another, made when it is first needed.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString iconName() override { return icon().name(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override {
        auto* copy = new DeferredIconEngine(make_);
        copy->icon_ = icon_;
        return copy;
    }

private:
    const QIcon& icon() {
        if (!icon_) {
            icon_ = make_();
            make_ = nullptr;
        }
        return *icon_;
    }
    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;
};

} // namespace

DeferredStyleIcons::DeferredStyleIcons() = default;

DeferredStyleIcons::DeferredStyleIcons(QStyle* base) : QProxyStyle(base) {}

QIcon DeferredStyleIcons::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                       const QWidget* widget) const {
    // Only the extension buttons' icons, and only when asked without a
    // style option, as a menu bar asks: nothing then but the widget, kept
    // while it lives, goes into the icon.
    if ((icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton) || option)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Guarded pointers hold no const object; the widget is only read.
    QPointer<QStyle> style = baseStyle();
    QPointer<QWidget> asker = const_cast<QWidget*>(widget);
    return QIcon(new DeferredIconEngine([style, asker, icon]() {
        return style ? style->standardIcon(icon, nullptr, asker.data()) : QIcon();
    }));
}

} // namespace hb
