#pragma once
#include <optional>
#include <string>

namespace hb {

// The per-user settings store, addressed by section and key under the
// application "Huebreaker"; every value is text.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text; the empty text when the key or its section is absent.
    // std::nullopt when the store cannot be read at all.
    virtual std::optional<std::string> get(const std::string& section, const std::string& key) = 0;

    // Queues one value. False when the store already knows it cannot take it;
    // the caller then stops saving.
    virtual bool save(const std::string& section, const std::string& key, const std::string& text) = 0;

    // Writes everything queued since the last commit in one step: afterwards
    // the store holds either all of it or none of it. False on failure.
    virtual bool commit() = 0;

    // Drops everything queued since the last commit.
    virtual void discard() = 0;

    // Starts a save: takes the store's lock, held until commit() or discard(),
    // so that another copy of the program cannot save in between, and makes
    // get() read what is stored now. False when the store cannot be locked;
    // the save then fails. A store nobody else writes needs nothing here.
    virtual bool beginSave() { return true; }

    // What was read could not all be used: the store keeps its content as it
    // was found, beside it, before the next commit writes over it.
    virtual void keepAsFound() {}

    // Where the store was kept as it was found because its values could not
    // all be used, when that copy was made in this run; empty otherwise.
    virtual std::string keptCopy() const { return {}; }
};

} // namespace hb
