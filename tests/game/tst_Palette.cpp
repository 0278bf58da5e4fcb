// The colour tables in play: default or own palette, seeding the player's
// palette on a first run, the fixed mark colours, the Game Colours menu
// checks, and a stored own palette that breaks the palette rules.
#include "Fakes.h"
#include "StoredSettings.h"
#include "game/Module.h"
#include "game/Palette.h"

#include <QTest>

using namespace hb;
using namespace hb::test;

using Colours = std::array<ColourValue, 8>;
using Names = std::array<std::string, 8>;
// QTest::addColumn and QFETCH carry Colours inside a QVariant, which needs the type declared here.
// The alias is needed as well: written out, std::array<ColourValue, 8> has a comma that the macro
// would take as an argument separator.
Q_DECLARE_METATYPE(Colours)

namespace {

const Colours defaults = defaultPalette;
const Names defaultNames = defaultPaletteNames;
// Eight different values, none above 0xFFFFFF and none equal to 0x808080. The data rows rely on
// this: each changes one entry, so a refusal can only come from that entry.
const Colours own = {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x010203, 0x040506, 0x070809};
const Names ownNames = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"};

// Works on a copy, so own stays intact for the other rows. The index is not checked and must lie
// in 0..7.
Colours ownWith(int index, ColourValue value) {
    Colours c = own;
    c[index] = value;
    return c;
}

} // namespace

// Cases set fields of the shared theModule, run setupGameColours and then setupColourNames, and
// read the result back from the same object and from the fake window manager.
class TestPalette : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so flags and palettes set by
    // one case cannot reach the next.
    void init() { theModule = Module{}; }

    void defaultPaletteIsTheNamedOne() {
        QVERIFY(defaultColourValues == defaults);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(std::string(defaultColourNames[i]), defaultNames[i]);
        QVERIFY(keepsPaletteRules(defaultColourValues));
    }

    void paletteRules_data() {
        QTest::addColumn<Colours>("colours");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("own colours") << own << true;
        // Entries 0 and 7 are both 0x112233, so comparing neighbours alone would miss this repeat.
        QTest::newRow("first and last equal") << ownWith(7, own[0]) << false;
        QTest::newRow("two neighbours equal") << ownWith(4, own[3]) << false;
        QTest::newRow("the empty box grey") << ownWith(2, 0x808080) << false;
        // With the top bit set this is negative when read as a signed 32-bit number, so a check
        // against the upper limit alone would let it pass.
        QTest::newRow("a system colour") << ownWith(5, static_cast<ColourValue>(0x80000018u)) << false;
        QTest::newRow("above 0xFFFFFF") << ownWith(0, 0x01000000) << false;
        // One step above 0x808080 is accepted: only the exact grey is refused, not similar shades.
        QTest::newRow("a grey next to the empty box") << ownWith(6, 0x808081) << true;
    }
    void paletteRules() {
        QFETCH(Colours, colours);
        QFETCH(bool, keeps);
        QCOMPARE(keepsPaletteRules(colours), keeps);
    }

    void tables_data() {
        QTest::addColumn<bool>("useCustom");
        QTest::addColumn<bool>("seed");
        QTest::addColumn<Colours>("stored");
        QTest::addColumn<bool>("ownInPlay");
        QTest::addColumn<bool>("seeded");
        QTest::newRow("defaults") << false << false << own << false << false;
        QTest::newRow("defaults, first run seeds the own palette") << false << true << own << false << true;
        QTest::newRow("own palette") << true << false << own << true << false;
        // Entry 3 becomes 0x445566, the same as entry 1. The own palette is asked for but the
        // defaults must come into play.
        QTest::newRow("own palette with a repeated colour")
            << true << false << ownWith(3, own[1]) << false << false;
        QTest::newRow("own palette with the grey") << true << false << ownWith(0, 0x808080) << false << false;
    }
    // Both procedures, in the order every caller uses.
    void tables() {
        QFETCH(bool, useCustom);
        QFETCH(bool, seed);
        QFETCH(Colours, stored);
        QFETCH(bool, ownInPlay);
        QFETCH(bool, seeded);
        Module& m = theModule;
        m.useCustomColours = useCustom;
        m.seedCustomColours = seed;
        m.customColours = stored;
        m.customNames = ownNames;
        FakeWindowManager windows;

        setupGameColours(theModule);
        setupColourNames(theModule, windows);

        QVERIFY(m.gameColourValues == (ownInPlay ? stored : defaults));
        QVERIFY(m.gameColourNames == (ownInPlay ? ownNames : defaultNames));
        // The own palette changes only by seeding; a broken one stays for the
        // custom colours dialog to mend.
        QVERIFY(m.customColours == (seeded ? defaults : stored));
        QVERIFY(m.customNames == (seeded ? defaultNames : ownNames));
        // For a broken palette the flag goes in as true and must come out as false, so the setting
        // agrees with the colours really in play.
        QCOMPARE(m.useCustomColours, ownInPlay);
        // Comparing with a filled optional also fails if the menu check was never set, which a
        // plain false would hide.
        QCOMPARE(windows.main.customChecked, std::optional<bool>(ownInPlay));
        QCOMPARE(m.blackMarkColour, 0x000000);
        QCOMPARE(m.whiteMarkColour, 0xFFFFFF);
        QCOMPARE(m.emptyBoxColour, 0x808080);
    }

    // Use Defaults during a run, then the own palette again: nothing of the
    // player's palette is lost on the way.
    void switchingBackAndForthKeepsTheOwnPalette() {
        Module& m = theModule;
        m.useCustomColours = true;
        m.customColours = own;
        m.customNames = ownNames;
        FakeWindowManager windows;
        setupGameColours(theModule);
        setupColourNames(theModule, windows);

        // Only the flag changes between the rounds. customColours and customNames are not assigned
        // again, so the last round passes only if the default round left both alone.
        m.useCustomColours = false;
        setupGameColours(theModule);
        setupColourNames(theModule, windows);
        QVERIFY(m.gameColourValues == defaults);
        QCOMPARE(windows.main.customChecked, std::optional<bool>(false));

        m.useCustomColours = true;
        setupGameColours(theModule);
        setupColourNames(theModule, windows);
        QVERIFY(m.gameColourValues == own);
        QVERIFY(m.gameColourNames == ownNames);
        QCOMPARE(windows.main.customChecked, std::optional<bool>(true));
    }
};

QTEST_GUILESS_MAIN(TestPalette)
#include "tst_Palette.moc"
