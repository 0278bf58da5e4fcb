// Loading and saving the settings over an in-memory store: the conversions,
// what a read failure resets and what it leaves, the best-time records, the
// order of the keys and a failing save.
#include "Fakes.h"
#include "StoredSettings.h"
#include "game/Module.h"
#include "game/Settings.h"

#include <QRegularExpression>
#include <QTest>

using namespace hb;
using namespace hb::test;

namespace {

const char* const errorText = "A Registry Write Error has occurred. Some settings may not have been saved.";

FakeStore storeWith(const StoredValues& values) {
    FakeStore store;
    store.values = values;
    return store;
}

// The full store with one key changed.
FakeStore fullStoreWith(const QString& key, const QByteArray& text) {
    FakeStore store = storeWith(fullStore());
    const std::string k = key.toStdString();
    // Matches the key name alone and ignores the section, so a name has to be unique in the full
    // store.
    auto it = std::find_if(store.values.begin(), store.values.end(),
                           [&](const auto& entry) { return entry.first.second == k; });
    // A misspelt key ends the run here; otherwise the test would go on with an unchanged store and
    // might pass for nothing.
    if (it == store.values.end())
        qFatal("no key %s in the full store", qPrintable(key));
    // The conversion keeps the full length, so a zero byte inside the text reaches the store.
    it->second = text.toStdString();
    return store;
}

// A stored best time with one field replaced by the text of its key.
BestTimeRecord withField(BestTimeRecord r, const QString& field, const QByteArray& text) {
    // Text that is no number gives 0 here, and 40000 does not fit the type. That does no harm,
    // since bestTimes replaces the whole record with an unset one in those cases.
    const auto number = static_cast<std::int16_t>(text.toInt());
    // The field is what follows the digit in the key, such as Hr in BT2Hr. Whatever matches none
    // of the names below, GmA among them, is taken as the game aids text.
    if (field == "Nm")
        r.name = text.toStdString();
    else if (field == "Hr")
        r.hours = number;
    else if (field == "Mn")
        r.minutes = number;
    else if (field == "Sc")
        r.seconds = number;
    else if (field == "Gs")
        r.guesses = number;
    else
        r.gameAids = text.toStdString();
    return r;
}

// Reads back the field that belongs to a key used in numbers_data. A new key in that table needs a
// branch here, or the run ends at qFatal.
qlonglong numberAt(const QString& key) {
    const Module& m = theModule;
    if (key == "Game Size")
        return m.gameSize;
    if (key == "Background Colour")
        return m.backgroundColour;
    if (key == "Custom Colour 3")
        return m.customColours[3];
    qFatal("no number global for %s", qPrintable(key));
}

} // namespace

// The tests move settings between the global theModule and a FakeStore and compare the outcome as
// text: persisted() for the module, lines() for the store. A full comparison of that kind also
// catches changes to fields the test did not mean to touch. The expected module is mostly built
// from fullSettings() and withDefaults(), then adjusted for whatever a failing key keeps from
// being read.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // Runs before every data row too, so nothing loaded for one row reaches the next.
    void init() { theModule = Module{}; }

    void loadsEveryStoredValue() {
        FakeStore store = storeWith(fullStore());
        loadSettings(theModule, store);
        QCOMPARE(persisted(theModule), persisted(fullSettings()));
        // The flag goes up when a read fails, as readFailure shows, so a clean load has to leave
        // it down.
        QVERIFY(!store.keptAsFound);
    }

    // Another copy saved a record after this run read the store: the save,
    // under the store's lock, keeps it beside this run's own new record, and
    // a second save in the run keeps both again.
    void saveKeepsARecordAnotherCopySet() {
        FakeStore store = storeWith(fullStore());
        loadSettings(theModule, store);
        // Changed in the store after the load, so theModule still holds the old record 1 and would
        // write it back if the save did not read the store again.
        store.values[{"BT", "BT1Nm"}] = "Other copy";
        store.values[{"BT", "BT1Mn"}] = "0";
        theModule.bestTimes[2] = {"This run", 0, 0, 1, 3, "Off"};
        ScriptedQuestions questions;
        QVERIFY(saveSettings(theModule, store, questions));
        QCOMPARE(store.beginSaves, 1);
        QCOMPARE(store.value("BT", "BT1Nm"), std::string("Other copy"));
        QCOMPARE(store.value("BT", "BT2Nm"), std::string("This run"));
        // The merged record also lands in the module. Without that, the second save would start
        // from the old record 1.
        QCOMPARE(theModule.bestTimes[1].name, std::string("Other copy"));
        QVERIFY(saveSettings(theModule, store, questions));
        QCOMPARE(store.value("BT", "BT1Nm"), std::string("Other copy"));
        QCOMPARE(store.value("BT", "BT2Nm"), std::string("This run"));
    }

    // The save writes exactly what a load reads: the same keys, in the key
    // table's order, with the same encodings.
    void savesEveryKeyInOrderAsItWasRead() {
        theModule = fullSettings();
        FakeStore store;
        ScriptedQuestions questions;
        QVERIFY(saveSettings(theModule, store, questions));
        // The accessibility choices follow the 53 keys.
        const StoreKey symbols{"Accessibility", "Colour Symbols"};
        const StoreKey contrast{"Accessibility", "High Contrast"};
        StoredValues expected = fullStore();
        expected[symbols] = "False";
        expected[contrast] = "False";
        std::vector<StoreKey> order = keysInOrder();
        order.push_back(symbols);
        order.push_back(contrast);
        QCOMPARE(lines(store.values), lines(expected));
        // Comparing the contents says nothing about the order of writing, which saveOrder records.
        QVERIFY(store.saveOrder == order);
        QCOMPARE(store.commits, 1);
        QCOMPARE(questions.asked.size(), std::size_t(0));
    }

    void savesDefaultsInTheirEncodings() {
        setDefaultSettings(theModule);
        theModule.installedVersion = "2.0";
        FakeStore store;
        ScriptedQuestions questions;
        QVERIFY(saveSettings(theModule, store, questions));
        // Colours are saved as signed decimal numbers: 0x80000018 has its top bit set and becomes
        // -2147483624, while 0x004000 is simply 16384.
        QCOMPARE(store.value("Game Settings", "Game Board Colour"), std::string("-2147483624"));
        QCOMPARE(store.value("Game Settings", "Background Colour"), std::string("16384"));
        QCOMPARE(store.value("Game Settings", "Colour Repetition"), std::string("True"));
        QCOMPARE(store.value("Game Settings", "Colour Preview"), std::string("False"));
        QCOMPARE(store.value("BT", "BT3Gs"), std::string("0"));
        QCOMPARE(store.value("BT", "BT3Nm"), std::string());
        QVERIFY(store.has("BT", "BT3Nm"));
    }

    // The defaults cover the settings only: the version, the palette and the
    // best times are left as they were.
    void defaultsTouchOnlyTheSettings() {
        // Starts from the full settings, not an empty module, so a version, palette or best time
        // that got cleared would show.
        theModule = fullSettings();
        setDefaultSettings(theModule);
        QCOMPARE(persisted(theModule), persisted(withDefaults(fullSettings())));
    }

    // Each row gives a key, the stored text, whether it converts, and the number expected. The
    // three keys stand for three ranges: signed 16-bit, signed 32-bit, and 0 to 0xFFFFFF for
    // custom colours.
    void numbers_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<qlonglong>("value");
        QTest::newRow("int16 plain") << "Game Size" << QByteArray("4") << true << 4LL;
        // Loading checks that the text is a number in the type's range, not that the dialog offers
        // it.
        QTest::newRow("int16 out of the dialog's choices") << "Game Size" << QByteArray("5") << true << 5LL;
        QTest::newRow("int16 lowest") << "Game Size" << QByteArray("-32768") << true << -32768LL;
        QTest::newRow("int16 highest") << "Game Size" << QByteArray("32767") << true << 32767LL;
        QTest::newRow("int16 leading zeros") << "Game Size" << QByteArray("006") << true << 6LL;
        // One past the highest value is refused rather than wrapped: cast to 16 bits it would
        // become -32768.
        QTest::newRow("int16 above range") << "Game Size" << QByteArray("32768") << false << 0LL;
        QTest::newRow("int16 below range") << "Game Size" << QByteArray("-32769") << false << 0LL;
        QTest::newRow("empty") << "Game Size" << QByteArray("") << false << 0LL;
        // Blanks, a plus sign, fractions and other notations are refused; the accepted form is an
        // optional minus and decimal digits, leading zeros included.
        QTest::newRow("leading blank") << "Game Size" << QByteArray(" 6") << false << 0LL;
        QTest::newRow("trailing blank") << "Game Size" << QByteArray("6 ") << false << 0LL;
        QTest::newRow("plus sign") << "Game Size" << QByteArray("+6") << false << 0LL;
        QTest::newRow("minus alone") << "Game Size" << QByteArray("-") << false << 0LL;
        QTest::newRow("fraction") << "Game Size" << QByteArray("6.0") << false << 0LL;
        QTest::newRow("hexadecimal") << "Game Size" << QByteArray("0x6") << false << 0LL;
        QTest::newRow("exponent") << "Game Size" << QByteArray("6e0") << false << 0LL;
        // The length is given because the constructor would otherwise stop at the zero byte and
        // test a plain 6.
        QTest::newRow("trailing zero byte") << "Game Size" << QByteArray("6\0", 2) << false << 0LL;
        QTest::newRow("arabic-indic digit") << "Game Size" << QByteArray("\xd9\xa6") << false << 0LL;
        QTest::newRow("int32 default board colour")
            << "Background Colour" << QByteArray("-2147483624") << true << -2147483624LL;
        QTest::newRow("int32 lowest")
            << "Background Colour" << QByteArray("-2147483648") << true << -2147483648LL;
        QTest::newRow("int32 highest")
            << "Background Colour" << QByteArray("2147483647") << true << 2147483647LL;
        QTest::newRow("int32 above range") << "Background Colour" << QByteArray("2147483648") << false << 0LL;
        // Too long even for a 64-bit integer, so reading into a wider type and then checking the
        // range must cope with that overflow as well.
        QTest::newRow("int32 far above range")
            << "Background Colour" << QByteArray("99999999999999999999999") << false << 0LL;
        QTest::newRow("custom colour white")
            << "Custom Colour 3" << QByteArray("16777215") << true << 16777215LL;
        QTest::newRow("custom colour black") << "Custom Colour 3" << QByteArray("0") << true << 0LL;
        QTest::newRow("custom colour above 0xFFFFFF")
            << "Custom Colour 3" << QByteArray("16777216") << false << 0LL;
        // The palette takes no negative numbers: -2147483624 loads as a background colour, yet the
        // same text is refused for a custom colour.
        QTest::newRow("custom colour negative") << "Custom Colour 3" << QByteArray("-1") << false << 0LL;
        QTest::newRow("custom colour system colour")
            << "Custom Colour 3" << QByteArray("-2147483624") << false << 0LL;
    }
    // A value that does not convert is a read failure, which applies the
    // defaults (configurationCreated says so).
    void numbers() {
        QFETCH(QString, key);
        QFETCH(QByteArray, text);
        QFETCH(bool, converts);
        QFETCH(qlonglong, value);
        FakeStore store = fullStoreWith(key, text);
        loadSettings(theModule, store);
        QCOMPARE(theModule.configurationCreated, !converts);
        if (converts)
            QCOMPARE(numberAt(key), value);
    }

    // The words True and False count in any letter case, and a whole number counts as true unless
    // it is zero.
    void flags_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<bool>("value");
        QTest::newRow("True") << QByteArray("True") << true << true;
        QTest::newRow("true") << QByteArray("true") << true << true;
        QTest::newRow("TRUE") << QByteArray("TRUE") << true << true;
        QTest::newRow("fAlSe") << QByteArray("fAlSe") << true << false;
        QTest::newRow("1") << QByteArray("1") << true << true;
        QTest::newRow("0") << QByteArray("0") << true << false;
        QTest::newRow("-1") << QByteArray("-1") << true << true;
        QTest::newRow("000") << QByteArray("000") << true << false;
        QTest::newRow("-0") << QByteArray("-0") << true << false;
        // Does not fit a 64-bit integer, yet it is a valid number that is not zero, so it has to
        // read as true instead of failing on overflow.
        QTest::newRow("number beyond 64 bits")
            << QByteArray("123456789012345678901234567890") << true << true;
        QTest::newRow("yes") << QByteArray("yes") << false << false;
        QTest::newRow("empty") << QByteArray("") << false << false;
        QTest::newRow("blank before True") << QByteArray(" True") << false << false;
        // The word must match as a whole: neither a shortened nor a lengthened one is taken.
        QTest::newRow("Tru") << QByteArray("Tru") << false << false;
        QTest::newRow("Truee") << QByteArray("Truee") << false << false;
        QTest::newRow("fraction") << QByteArray("1.5") << false << false;
        QTest::newRow("minus alone") << QByteArray("-") << false << false;
    }
    // "Timed Game" is stored as False in the full store, so a True read
    // shows, and a failure shows as the defaults.
    void flags() {
        QFETCH(QByteArray, text);
        QFETCH(bool, converts);
        QFETCH(bool, value);
        FakeStore store = fullStoreWith("Timed Game", text);
        loadSettings(theModule, store);
        QCOMPARE(theModule.configurationCreated, !converts);
        if (converts) {
            QCOMPARE(theModule.timedGame, value);
            // The custom names are read after this flag, so finding them loaded shows that the
            // load did not stop at it.
            QCOMPARE(persisted(theModule).filter("customNames"),
                     persisted(fullSettings()).filter("customNames"));
        }
    }

    // coloursRead is how many custom colours load before the failure. Colours 0 to 4 come before
    // Custom Colour 5, which gives 5; the other keys fail before the palette is reached, which
    // gives 0.
    void readFailure_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("coloursRead");
        QTest::newRow("game size garbage") << "Game Size" << QByteArray("six") << 0;
        QTest::newRow("background colour empty") << "Background Colour" << QByteArray() << 0;
        QTest::newRow("use custom colours yes") << "Use Custom Colours" << QByteArray("yes") << 0;
        QTest::newRow("custom colour 5 too large") << "Custom Colour 5" << QByteArray("16777216") << 5;
    }
    // After the first failure the settings go to their defaults, the keys
    // after it in the settings and palette sections stay unread, and the
    // best times are read all the same.
    void readFailure() {
        QFETCH(QString, key);
        QFETCH(QByteArray, text);
        QFETCH(int, coloursRead);
        FakeStore store = fullStoreWith(key, text);
        loadSettings(theModule, store);
        QVERIFY(store.keptAsFound); // the save will write the defaults over it

        // withDefaults() resets the settings but keeps the palette and best times of the full set,
        // so what was not read is cleared by hand below.
        Module expected = withDefaults(fullSettings());
        // With coloursRead at 5, colours 5 to 7 go back to 0 and colours 0 to 4 keep their stored
        // values. The names follow the colours, so they are unread in each case.
        for (int n = coloursRead; n < 8; ++n)
            expected.customColours[n] = 0;
        expected.customNames = {};
        QCOMPARE(persisted(theModule), persisted(expected));
    }

    void emptyOrUnreadableStore_data() {
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("empty") << false;
        QTest::newRow("unreadable") << true;
    }
    // A store with no keys and one that cannot be read have to give the same result: defaults on
    // an otherwise new module, with no palette and no best times.
    void emptyOrUnreadableStore() {
        QFETCH(bool, unreadable);
        FakeStore store;
        store.unreadable = unreadable;
        loadSettings(theModule, store);
        QCOMPARE(persisted(theModule), persisted(withDefaults(Module{})));
    }

    // unsetRecord names the record that must come back empty, and defaults says whether the
    // settings are reset too. The two differ because a number out of range unsets its record
    // without counting as a read failure.
    void bestTimes_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("unsetRecord"); // -1: every record as stored
        QTest::addColumn<bool>("defaults");
        QTest::newRow("BT2Hr empty") << "BT2Hr" << QByteArray() << 2 << true;
        QTest::newRow("BT2Hr garbage") << "BT2Hr" << QByteArray("twelve") << 2 << true;
        QTest::newRow("BT1Hr beyond int16") << "BT1Hr" << QByteArray("40000") << 1 << true;
        QTest::newRow("BT0Gs empty, the first record") << "BT0Gs" << QByteArray() << 0 << true;
        // Text fields have no conversion that could fail, so an empty one is kept and the record
        // stays set.
        QTest::newRow("BT3GmA empty is a text") << "BT3GmA" << QByteArray() << -1 << false;
        // These convert but lie outside what the field allows: minutes end at 59, guesses at 10,
        // and negative hours or seconds are out.
        QTest::newRow("BT0Mn 60") << "BT0Mn" << QByteArray("60") << 0 << false;
        QTest::newRow("BT1Sc -1") << "BT1Sc" << QByteArray("-1") << 1 << false;
        QTest::newRow("BT3Hr -1") << "BT3Hr" << QByteArray("-1") << 3 << false;
        QTest::newRow("BT3Gs 11") << "BT3Gs" << QByteArray("11") << 3 << false;
        QTest::newRow("BT2Gs 10 highest") << "BT2Gs" << QByteArray("10") << -1 << false;
        QTest::newRow("BT1Mn 59 highest") << "BT1Mn" << QByteArray("59") << -1 << false;
        QTest::newRow("BT0Hr 32767 highest") << "BT0Hr" << QByteArray("32767") << -1 << false;
        // A failure before the best times does not stop them from being read, so no record is
        // unset.
        QTest::newRow("game size garbage before them") << "Game Size" << QByteArray("x") << -1 << true;
    }
    // Each record is read on its own: a field that does not convert (a read
    // failure, so the defaults apply) or a value out of range (no failure)
    // leaves that record unset and the others as stored.
    void bestTimes() {
        QFETCH(QString, key);
        QFETCH(QByteArray, text);
        QFETCH(int, unsetRecord);
        QFETCH(bool, defaults);
        FakeStore store = fullStoreWith(key, text);
        loadSettings(theModule, store);

        QCOMPARE(theModule.configurationCreated, defaults);
        Module expected = defaults ? withDefaults(fullSettings()) : fullSettings();
        // For BT2Hr the character at index 2 is the record number 2, and the text from index 3 on
        // is the field Hr.
        if (key.startsWith("BT"))
            expected.bestTimes[key.mid(2, 1).toInt()] =
                withField(expected.bestTimes[key.mid(2, 1).toInt()], key.mid(3), text);
        // Has to come after withField, because a bad field drops the whole record, its good fields
        // included.
        if (unsetRecord >= 0)
            expected.bestTimes[unsetRecord] = BestTimeRecord{};
        // Only a failing setting clears the palette here. A failing best time comes after the
        // palette has been read, so the palette stays.
        if (defaults && !key.startsWith("BT")) {
            // The failing game setting stops the palette being read.
            expected.customColours = {};
            expected.customNames = {};
        }
        QCOMPARE(persisted(theModule), persisted(expected));
    }

    // "Colour Symbols" and "High Contrast" are read after the 53 keys and
    // each on its own: whatever one holds, the 53 keys and the other choice
    // read exactly as they would without it.
    void accessibilityChoices_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("failingKey"); // empty: the 53 keys read cleanly
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("on");
        for (const char* key : {"Colour Symbols", "High Contrast"}) {
            // Starts a row with its key filled in; the caller streams the other four columns. The
            // return type is spelled out because auto would try to return a copy of the row, which
            // its type does not allow.
            auto row = [key](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", key, name) << QString(key);
            };
            row("absent") << QString() << false << QByteArray() << false;
            row("True") << QString() << true << QByteArray("True") << true;
            row("False") << QString() << true << QByteArray("False") << false;
            row("true in lower case") << QString() << true << QByteArray("true") << true;
            row("empty text") << QString() << true << QByteArray() << false;
            row("garbage") << QString() << true << QByteArray("yes please") << false;
            row("huge garbage") << QString() << true << QByteArray(100000, 'x') << false;
            // The failing keys come from the settings, the best times and the palette in turn, so
            // a failure in any of these sections is covered.
            row("True after a failing key") << "Game Size" << true << QByteArray("True") << true;
            row("garbage after a failing key") << "BT2Hr" << true << QByteArray("on") << false;
            row("absent after a failing key") << "Custom Colour 5" << false << QByteArray() << false;
        }
    }
    void accessibilityChoices() {
        QFETCH(QString, key);
        QFETCH(QString, failingKey);
        QFETCH(bool, stored);
        QFETCH(QByteArray, text);
        QFETCH(bool, on);
        const bool symbols = key == "Colour Symbols";
        // Keeps the lines that do not begin with the choice under test, so the rest can be
        // compared between two loads.
        const QRegularExpression others(symbols ? "^(?!colourSymbols=)" : "^(?!highContrast=)");
        auto flag = [symbols] { return symbols ? theModule.colourSymbols : theModule.highContrast; };
        // The text x is no number, so it makes any of the failing keys in the table fail.
        FakeStore without = failingKey.isEmpty() ? storeWith(fullStore()) : fullStoreWith(failingKey, "x");
        // The other choice is stored on: it stays on whatever this one holds.
        without.values[{"Accessibility", symbols ? "High Contrast" : "Colour Symbols"}] = "True";
        loadSettings(theModule, without);
        const QStringList otherKeys = persisted(theModule).filter(others);
        QCOMPARE(flag(), false);
        QCOMPARE(symbols ? theModule.highContrast : theModule.colourSymbols, true);

        // Without this reset, values of the first load could pass for values of the second.
        theModule = Module{};
        FakeStore with = without;
        if (stored)
            with.values[{"Accessibility", key.toStdString()}] = text.toStdString();
        loadSettings(theModule, with);
        QCOMPARE(flag(), on);
        QCOMPARE(persisted(theModule).filter(others), otherKeys);
        // The loads so far were compared with each other; this compares them with fixed settings,
        // so an error common to both would show.
        if (failingKey.isEmpty()) {
            Module expected = fullSettings();
            (symbols ? expected.highContrast : expected.colourSymbols) = true;
            QCOMPARE(otherKeys, persisted(expected).filter(others));
        }
    }

    // The choices are written after the 53 keys and read back.
    void accessibilityRoundTrip_data() {
        QTest::addColumn<bool>("symbols");
        QTest::addColumn<bool>("contrast");
        QTest::newRow("symbols on") << true << false;
        QTest::newRow("high contrast on") << false << true;
        QTest::newRow("both on") << true << true;
        QTest::newRow("both off") << false << false;
    }
    void accessibilityRoundTrip() {
        QFETCH(bool, symbols);
        QFETCH(bool, contrast);
        theModule = fullSettings();
        theModule.colourSymbols = symbols;
        theModule.highContrast = contrast;
        FakeStore store;
        ScriptedQuestions questions;
        QVERIFY(saveSettings(theModule, store, questions));
        QCOMPARE(store.value("Accessibility", "Colour Symbols"), std::string(symbols ? "True" : "False"));
        QCOMPARE(store.value("Accessibility", "High Contrast"), std::string(contrast ? "True" : "False"));
        // Guards the index below, since size() - 2 on an unsigned size wraps round when there are
        // fewer than two entries.
        QVERIFY(store.saveOrder.size() >= 2);
        QVERIFY(store.saveOrder[store.saveOrder.size() - 2] == (StoreKey{"Accessibility", "Colour Symbols"}));
        QVERIFY(store.saveOrder.back() == (StoreKey{"Accessibility", "High Contrast"}));
        // Drops the saved values, so what is read afterwards can only come from the store.
        theModule = Module{};
        loadSettings(theModule, store);
        QCOMPARE(theModule.colourSymbols, symbols);
        QCOMPARE(theModule.highContrast, contrast);
    }

    // Saving switched off writes only the version and the switch; whatever
    // else the store held stays.
    void saveSwitchedOff_data() {
        QTest::addColumn<bool>("storeWasFull");
        QTest::newRow("on an empty store") << false;
        QTest::newRow("on a full store") << true;
    }
    void saveSwitchedOff() {
        QFETCH(bool, storeWasFull);
        FakeStore store = storeWith(storeWasFull ? fullStore() : StoredValues{});
        StoredValues expected = store.values;
        expected[{"Game Settings", "Version Installed"}] = "2.0";
        expected[{"Game Settings", "Save Settings"}] = "False";

        theModule = withDefaults(Module{});
        theModule.installedVersion = "2.0";
        theModule.saveSettingsOnExit = false;
        theModule.colourSymbols = true; // unwritten like the rest
        theModule.highContrast = true;
        ScriptedQuestions questions;
        QVERIFY(saveSettings(theModule, store, questions));
        QCOMPARE(lines(store.values), lines(expected));
        // Counts the writes themselves, so a key rewritten with the value it already had would be
        // noticed.
        QCOMPARE(store.saveOrder.size(), std::size_t(2));
    }

    // An empty section and the word lock are markers for this test, not sections of the store:
    // they select a failing commit and a failing lock.
    void writeFailure_data() {
        QTest::addColumn<QString>("section"); // empty: the commit fails
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("saveOnExit");
        QTest::newRow("the version") << "Game Settings"
                                     << "Version Installed" << true;
        QTest::newRow("the player name") << "Game Settings"
                                         << "Player Name" << true;
        QTest::newRow("a custom colour") << "Custom Colours"
                                         << "Custom Colour 4" << true;
        QTest::newRow("the last key") << "BT"
                                      << "BT3GmA" << true;
        QTest::newRow("the switch, saving off") << "Game Settings"
                                                << "Save Settings" << false;
        QTest::newRow("the commit") << ""
                                    << "" << true;
        QTest::newRow("the commit, saving off") << ""
                                                << "" << false;
        QTest::newRow("the store's lock") << "lock"
                                          << "" << true;
    }
    // One message, nothing after the failing key, and the store as it was.
    void writeFailure() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(bool, saveOnExit);
        FakeStore store = storeWith(fullStore());
        const StoredValues before = store.values;
        if (section.isEmpty())
            store.failCommit = true;
        else if (section == "lock")
            store.failBeginSave = true;
        else
            store.failSaveAt = StoreKey{section.toStdString(), key.toStdString()};

        // Unlike what the store holds, so a partly written save would show in the comparison.
        theModule = withDefaults(Module{});
        theModule.installedVersion = "2.0";
        theModule.saveSettingsOnExit = saveOnExit;
        ScriptedQuestions questions;
        QVERIFY(!saveSettings(theModule, store, questions));

        QCOMPARE(questions.asked.size(), std::size_t(1));
        QCOMPARE(questions.asked[0].text, std::string(errorText));
        QCOMPARE(questions.asked[0].style, int(styleOk));
        QCOMPARE(questions.asked[0].title, std::string("Registry Write Error"));
        QCOMPARE(lines(store.values), lines(before));
        // Nothing of the failed save is left queued for a later commit.
        store.failCommit = false;
        // With the commit working again, this would push through any write the failed save had
        // left behind.
        store.commit();
        QCOMPARE(lines(store.values), lines(before));
        // A second failing save in the same run shows nothing more.
        if (section.isEmpty())
            store.failCommit = true;
        // The key and lock faults are still armed from before, so this save fails in the same way.
        QVERIFY(!saveSettings(theModule, store, questions));
        QCOMPARE(questions.asked.size(), std::size_t(1));
        QCOMPARE(lines(store.values), lines(before));
        if (section == "lock") {
            QVERIFY(store.saveOrder.empty());
        } else if (!section.isEmpty()) {
            // A failing write is recorded too, so finding it last shows that the save stopped
            // there.
            QVERIFY(store.saveOrder.back() == *store.failSaveAt);
            QCOMPARE(store.commits, 1); // only the one above
        }
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_Settings.moc"
