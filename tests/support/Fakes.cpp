#include "Fakes.h"

#include <algorithm>
#include <cstdio>

namespace hb::test {

// An absent key reads as an empty string; nullopt comes only with `unreadable`. Saves still
// pending are not seen.
std::optional<std::string> FakeStore::get(const std::string& section, const std::string& key) {
    if (unreadable)
        return std::nullopt;
    auto it = values.find({section, key});
    return it == values.end() ? std::string() : it->second;
}

bool FakeStore::save(const std::string& section, const std::string& key, const std::string& text) {
    saveOrder.push_back({section, key});
    if (failSaveAt && *failSaveAt == Key{section, key})
        return false;
    pending_[{section, key}] = text;
    return true;
}

bool FakeStore::commit() {
    ++commits;
    // A failed commit drops what was pending, so `values` stays as it was and a second commit has
    // nothing left to write.
    if (failCommit) {
        pending_.clear();
        return false;
    }
    for (auto& [k, v] : pending_)
        values[k] = v;
    pending_.clear();
    return true;
}

void FakeStore::discard() {
    pending_.clear();
}

bool FakeStore::beginSave() {
    ++beginSaves;
    return !failBeginSave;
}

bool FakeStore::has(const std::string& section, const std::string& key) const {
    return values.count({section, key}) != 0;
}

std::string FakeStore::value(const std::string& section, const std::string& key) const {
    auto it = values.find({section, key});
    return it == values.end() ? std::string() : it->second;
}

float ScriptedRandom::next() {
    ++draws;
    // A reseed covers one draw: reseed, next, next counts two draws, one of them without a reseed.
    if (!reseeded_)
        ++drawsWithoutReseed;
    reseeded_ = false;
    if (script.empty())
        return fallback;
    float r = script.front();
    script.pop_front();
    return r;
}

int ScriptedQuestions::messageBox(const std::string& text, int style, const std::string& title) {
    // Recorded before `whileAsking` runs, and the answer is taken after it, so the callback can
    // look at the question and still script its answer.
    asked.push_back({text, style, title, std::string()});
    if (whileAsking)
        whileAsking();
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    return (style & 0x0F) == styleYesNo ? answerNo : answerOk;
}

int ScriptedQuestions::messageBoxSpoken(const std::string& text, int style, const std::string& title,
                                        const std::string& spoken) {
    const int answer = messageBox(text, style, title);
    asked.back().spoken = spoken;
    return answer;
}

std::optional<ColourValue> ScriptedQuestions::chooseColour(ColourValue) {
    ++colourChoosers;
    if (whileAsking)
        whileAsking();
    if (colours.empty())
        return std::nullopt;
    auto c = colours.front();
    colours.pop_front();
    return c;
}

HistoryFault FakeHistoryStore::write() {
    // With `failFrom` 2 the writes numbered 0 and 1 pass and later ones fail; a failed write uses
    // up a number too.
    const int n = writes++;
    return n >= failFrom ? failWrites : HistoryFault::none;
}

HistoryFault FakeHistoryStore::addGame(const GameStart& start, GameId& id) {
    if (const HistoryFault f = write(); f != HistoryFault::none)
        return f;
    games_.push_back({start, {}, std::nullopt});
    id = static_cast<GameId>(games_.size());
    return HistoryFault::none;
}

HistoryFault FakeHistoryStore::addRow(GameId id, const CheckedRow& row) {
    if (const HistoryFault f = write(); f != HistoryFault::none)
        return f;
    games_.at(static_cast<std::size_t>(id - 1)).rows.push_back(row);
    return HistoryFault::none;
}

HistoryFault FakeHistoryStore::endGame(GameId id, const GameEnd& end) {
    if (const HistoryFault f = write(); f != HistoryFault::none)
        return f;
    games_.at(static_cast<std::size_t>(id - 1)).end = end;
    return HistoryFault::none;
}

std::vector<GameSummary> FakeHistoryStore::games(const HistoryChoice&) {
    std::vector<GameSummary> list;
    // Newest first: for three games i runs 2, 1, 0, giving ids 3, 2, 1. The choice is not applied,
    // and a game without an end is listed as abandoned.
    for (std::size_t i = games_.size(); i-- > 0;) {
        GameSummary g;
        g.id = static_cast<GameId>(i + 1);
        g.player = games_[i].start.player;
        g.outcome = games_[i].end ? games_[i].end->outcome : Outcome::abandoned;
        g.rows = static_cast<int>(games_[i].rows.size());
        list.push_back(g);
    }
    return list;
}

std::optional<GameRecord> FakeHistoryStore::game(GameId id) {
    if (id < 1 || id > static_cast<GameId>(games_.size()))
        return std::nullopt;
    const Game& g = games_[static_cast<std::size_t>(id - 1)];
    return GameRecord{id, g.start, g.rows, g.end};
}

std::optional<GameId> FakeHistoryStore::lastEndedGame() {
    for (std::size_t i = games_.size(); i-- > 0;)
        if (games_[i].end)
            return static_cast<GameId>(i + 1);
    return std::nullopt;
}

std::string FakeUtcClock::nowUtc() {
    const int s = readings++;
    char text[32];
    // Reading 75 gives 09:01:15; minutes wrap, so reading 3600 is 09:00:00 again.
    std::snprintf(text, sizeof text, "2026-12-20T09:%02d:%02dZ", s / 60 % 60, s % 60);
    return text;
}

} // namespace hb::test

namespace hb::test {

int RecordingListener::count(const std::string& event) const {
    // Whole entries are compared: "rowChecked" alone does not match "rowChecked 3 1 2".
    return static_cast<int>(std::count(log.begin(), log.end(), event));
}

} // namespace hb::test
