/*
 * Builds the structure-aware mutator for JSON inputs. The words of the seeds are gathered once;
 * each call then parses the input, lists every value of the tree, changes one picked at random and
 * writes the tree out again. The output is well-formed JSON, so it gets past the parser and tests
 * the code that interprets the values.
 */
#include "tests/fuzz/json_mutations.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "tests/fuzz/telling_numbers.h"

namespace carom::fuzz {

namespace {

using Json = nlohmann::json;

// Scaling goes through double, so an integer field comes back as a floating-point number: 2 times
// 10 is written as 20.0.
const double kFactors[] = {-1, 10, 0.1, 1e5, 1e30, 0, 1.0001};

// The strings and keys of every seed that parses: component types, field names, entity paths and
// resource paths the readers know.
std::vector<std::string> wordsOf(const std::vector<std::string>& seeds) {
    // Duplicates stay in, so a word common in the seeds is picked more often.
    std::vector<std::string> words;
    // A lambda cannot name itself, so the walk is handed itself as `self` to recurse.
    auto walk = [&words](const Json& j, auto& self) -> void {
        if (j.is_string()) words.push_back(j.get<std::string>());
        if (j.is_object())
            for (const auto& [key, value] : j.items()) {
                words.push_back(key);
                self(value, self);
            }
        if (j.is_array())
            for (const Json& item : j) self(item, self);
    };
    for (const std::string& seed : seeds) {
        const Json doc = Json::parse(seed, nullptr, false);
        if (!doc.is_discarded()) walk(doc, walk);
    }
    // Callers index the list with below(), which gives 0 for an empty one, so there must be at
    // least one word.
    if (words.empty()) words.push_back("");
    return words;
}

// Every value of the tree, parents before their children.
void collect(Json& j, std::vector<Json*>& out) {
    // The pointers lead into the tree itself and hold only until it is restructured. The root is
    // listed too, so `out` is never left empty.
    out.push_back(&j);
    if (j.is_structured())
        for (Json& item : j) collect(item, out);
}

Json tellingNumber(Rng& rng) {
    const TellingNumber& n = kTellingNumbers[below(rng, kTellingNumbers.size())];
    // Non-negative integers go through uint64, which reaches beyond int64's maximum. Keeping
    // integers as integers writes them without a fraction.
    if (n.text[0] != '-' && n.integer) return Json(static_cast<std::uint64_t>(n.value));
    if (n.integer) return Json(static_cast<std::int64_t>(n.value));
    return Json(n.value);
}

// Picks without looking at the value being replaced, so the kind may turn out the same.
Json otherKind(Rng& rng, const std::vector<std::string>& words) {
    switch (rng() % 7) {
        case 0:
            return nullptr;
        case 1:
            return rng() % 2 == 0;
        case 2:
            return Json::array();
        case 3:
            return Json::object();
        case 4:
            return Json::array({tellingNumber(rng), tellingNumber(rng)});
        case 5:
            return std::string(1 + below(rng, 4096), 'a');
        default:
            return words[below(rng, words.size())];
    }
}

// Changes the value `at` in place; `all` lists the tree (for copies of other parts).
void change(Json& at, const std::vector<Json*>& all, Rng& rng, const std::vector<std::string>& words) {
    // Numbers are changed most: most fields take another number, so the input still reads and
    // reaches the scene.
    if (at.is_number() && rng() % 2) {
        at = rng() % 2 ? tellingNumber(rng)
                       : Json(at.get<double>() * kFactors[below(rng, std::size(kFactors))]);
        return;
    }
    switch (rng() % 8) {
        case 0:
            at = tellingNumber(rng);
            break;
        case 1:
            at = words[below(rng, words.size())];
            break;
        case 2:
            at = otherKind(rng, words);
            break;
        // The part may contain `at` itself: with {"a":1}, copying the root over the 1 gives
        // {"a":{"a":1}}. The copy is complete before `at` is overwritten.
        case 3:
            // A copy of another part of the tree (not of one inside this value, which it replaces).
            at = Json(*all[below(rng, all.size())]);
            break;
        case 4:
            if (at.is_array() && !at.empty()) {
                static const std::size_t kRepeats[] = {1, 2, 10, 100, 1000};
                // Copied out first, because push_back can reallocate the array the item lives in.
                // Three items and 1000 repeats make 1003.
                const Json item = at[below(rng, at.size())];
                for (std::size_t n = kRepeats[below(rng, 5)]; n > 0; --n) at.push_back(item);
            }
            break;
        case 5:
            if (at.is_array() && !at.empty())
                at.erase(below(rng, at.size()));
            else if (at.is_object() && !at.empty())
                at.erase(std::next(at.begin(), static_cast<std::ptrdiff_t>(below(rng, at.size()))).key());
            break;
        case 6:
            if (at.is_object())
                at[words[below(rng, words.size())]] = rng() % 2 ? tellingNumber(rng) : otherKind(rng, words);
            else if (at.is_array())
                at.push_back(rng() % 2 ? tellingNumber(rng) : otherKind(rng, words));
            break;
        default:
            at = at.is_number() ? Json(at.get<double>() * kFactors[below(rng, std::size(kFactors))])
                                : tellingNumber(rng);
            break;
    }
}

}  // namespace

Mutator jsonMutations(const std::vector<std::string>& seeds) {
    // Shared, so copies of the returned function use one word list, and it does not depend on
    // `seeds` staying alive.
    auto words = std::make_shared<const std::vector<std::string>>(wordsOf(seeds));
    return [words](const std::string& input, Rng& rng) {
        Json doc = Json::parse(input, nullptr, false);
        // A byte-wise mutation stacked before this one may have broken the JSON; such text passes
        // through unchanged.
        if (doc.is_discarded()) return input;
        std::vector<Json*> all;
        collect(doc, all);
        change(*all[below(rng, all.size())], all, rng, *words);
        // Invalid UTF-8 is replaced instead of throwing, and a number scaled to infinity is
        // written as null.
        return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
    };
}

}  // namespace carom::fuzz
