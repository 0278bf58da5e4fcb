// The application style that loads the menu bar's extension icon late must
// look exactly like the style it wraps, and must not load that icon while a
// menu bar is only being made.
#include "toolkit/DeferredStyleIcons.h"

#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace hb;

namespace {

// The style underneath, counting the icons asked of it.
class CountingStyle : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        ++asked[icon];
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    mutable QHash<int, int> asked;
};

QImage pixels(const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A menu bar too narrow for its menus, so that its extension button shows.
std::unique_ptr<QMenuBar> crowdedMenuBar(QStyle* style) {
    auto bar = std::make_unique<QMenuBar>();
    bar->setStyle(style);
    for (const char* caption : {"&Game", "&Options", "&Help", "&Statistics", "&Analysis", "&Window"})
        bar->addMenu(caption)->addAction("Item");
    bar->resize(120, bar->sizeHint().height());
    bar->show();
    return bar;
}

} // namespace

class TestDeferredStyleIcons : public QObject {
    Q_OBJECT
private slots:
    void makingAMenuBarLoadsNoExtensionIcon() {
        // A menu bar takes its extension icon from the application's style
        // as it is made.
        auto* counting = new CountingStyle;
        QApplication::setStyle(new DeferredStyleIcons(counting));
        {
            QMenuBar bar;
            bar.addMenu("&Game")->addAction("&Start Game");
            auto* button = bar.findChild<QToolButton*>();
            QVERIFY(button);
            QCOMPARE(counting->asked.value(QStyle::SP_ToolBarHorizontalExtensionButton), 0);

            // Loaded once, when the icon is first wanted.
            QVERIFY(!button->icon().pixmap(16).isNull());
            button->icon().pixmap(8);
            QCOMPARE(counting->asked.value(QStyle::SP_ToolBarHorizontalExtensionButton), 1);
        }
        QApplication::setStyle("Fusion");
    }

    void iconsAreTheWrappedStylesOwn_data() {
        QTest::addColumn<int>("icon");
        QTest::newRow("horizontal extension") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical extension") << int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("any other icon") << int(QStyle::SP_MessageBoxWarning);
    }
    void iconsAreTheWrappedStylesOwn() {
        QFETCH(int, icon);
        const auto which = QStyle::StandardPixmap(icon);
        DeferredStyleIcons style(QStyleFactory::create("Fusion"));
        const std::unique_ptr<QStyle> plain(QStyleFactory::create("Fusion"));
        const QIcon ours = style.standardIcon(which), theirs = plain->standardIcon(which);
        QCOMPARE(ours.isNull(), theirs.isNull());
        QCOMPARE(ours.availableSizes(), theirs.availableSizes());
        for (int s : {8, 16, 24, 32}) {
            QCOMPARE(ours.actualSize(QSize(s, s)), theirs.actualSize(QSize(s, s)));
            QCOMPARE(pixels(ours.pixmap(s)), pixels(theirs.pixmap(s)));
            QCOMPARE(pixels(ours.pixmap(QSize(s, s), QIcon::Disabled)),
                     pixels(theirs.pixmap(QSize(s, s), QIcon::Disabled)));
            QCOMPARE(pixels(ours.pixmap(QSize(s, s), 2.0)), pixels(theirs.pixmap(QSize(s, s), 2.0)));
        }
    }

    void aShownExtensionButtonLooksTheSame() {
        DeferredStyleIcons style(QStyleFactory::create("Fusion"));
        const std::unique_ptr<QStyle> plain(QStyleFactory::create("Fusion"));
        const auto ours = crowdedMenuBar(&style), theirs = crowdedMenuBar(plain.get());
        auto* button = ours->findChild<QToolButton*>();
        QVERIFY(button && button->isVisible());
#ifdef Q_OS_WIN
        // Each bar is a window of its own there, drawn as active only while
        // it is: each is grabbed active.
        ours->activateWindow();
        QTRY_VERIFY(ours->isActiveWindow());
        const QImage oursDrawn = pixels(ours->grab());
        theirs->activateWindow();
        QTRY_VERIFY(theirs->isActiveWindow());
        QCOMPARE(oursDrawn, pixels(theirs->grab()));
#else
        QCOMPARE(pixels(ours->grab()), pixels(theirs->grab()));
#endif
    }
};

QTEST_MAIN(TestDeferredStyleIcons)
#include "tst_DeferredStyleIcons.moc"
