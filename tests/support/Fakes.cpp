#include "Fakes.h"

namespace hb::test {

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
    asked.push_back({text, style, title});
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    return (style & 0x0F) == styleYesNo ? answerNo : answerOk;
}

std::optional<ColourValue> ScriptedQuestions::chooseColour(ColourValue) {
    ++colourChoosers;
    if (colours.empty())
        return std::nullopt;
    auto c = colours.front();
    colours.pop_front();
    return c;
}

} // namespace hb::test
