/*
 * Parses from the outside in: lineupFromText cuts the text into units, unitOf cuts off the cards,
 * and namedLevel reads the name and level of both. One bad unit or card rejects the whole text, so
 * no partial line-up comes out. The pieces are views into the caller's text until their names are
 * copied into the records.
 */
#include "game/campaign/lineup_text.h"

#include <charconv>
#include <vector>

namespace zorvak {

namespace {

constexpr char kUnitSeparator = '|';
constexpr char kCardsMark = ':';
constexpr char kCardSeparator = ',';
constexpr char kLevelMark = '=';

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // Empty pieces are kept, so an empty text yields one empty piece and the callers decide
        // what that means.
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

/// "name=level" with a name and a whole-number level.
std::optional<std::pair<std::string_view, int>> namedLevel(std::string_view text)
{
    const std::size_t mark = text.find(kLevelMark);
    if (mark == 0 || mark == std::string_view::npos)
        return std::nullopt;
    const std::string_view digits = text.substr(mark + 1);
    int level = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // The end check refuses trailing characters, as in "3x" or "3=1"; a number too large for an
    // int sets the fault.
    if (digits.empty() || fault != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return std::pair{text.substr(0, mark), level};
}

std::optional<StageHero> unitOf(std::string_view text)
{
    const std::size_t cardsAt = text.find(kCardsMark);
    const auto head = namedLevel(text.substr(0, cardsAt));
    if (!head)
        return std::nullopt;
    StageHero unit{.heroName = std::string(head->first), .heroLv = head->second};
    if (cardsAt == std::string_view::npos)
        return unit;
    // A colon promises at least one card: "Hero_001=3:" yields one empty item, which fails.
    for (std::string_view item : split(text.substr(cardsAt + 1), kCardSeparator)) {
        const auto card = namedLevel(item);
        if (!card)
            return std::nullopt;
        unit.skillList.push_back({.CardName = std::string(card->first), .CardLv = card->second});
    }
    return unit;
}

} // namespace

std::optional<SamllStagePlayerData> lineupFromText(std::string_view text)
{
    SamllStagePlayerData lineup;
    for (std::string_view piece : split(text, kUnitSeparator)) {
        // Skipping empty pieces allows a trailing separator and turns an empty text into an empty
        // line-up rather than a failure.
        if (piece.empty())
            continue;
        auto unit = unitOf(piece);
        if (!unit)
            return std::nullopt;
        lineup.curHeroList.push_back(std::move(*unit));
    }
    return lineup;
}

} // namespace zorvak
