/*
 * Turns one row of seven sheet cells into a passport or a reason for rejecting it. readImportRow
 * clips every cell, skips a row of blanks, and parses the birth date, species, group and herd with
 * the helpers here. It then asks rejection for the first fault. Only when there is none does it
 * fill the passport with the picked holding and farm. The parsers return nullopt for unreadable
 * text and zero for an empty cell, so an empty column reaches the passport as 0.
 */
#include "exchange/import_row.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/core/dates.h"
#include "platform/core/text.h"

namespace vx::exchange {
namespace {

constexpr Byte kYoungStock = 1;
constexpr Byte kMainHerd = 2;
// Codes must lie within -99999..99999 after rounding.
const Decimal kLargestCode(99999);

// A number with a point or a comma; nullopt when the text is none.
std::optional<Decimal> numberOf(std::string text) {
    // A comma separator becomes a point before parsing: 2,5 reads as 2.5.
    std::replace(text.begin(), text.end(), ',', '.');
    return Decimal::parse(text);
}

std::optional<int> digits(std::string_view text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole part must be consumed, so "12a" or an empty part fails.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// dd.mm.yyyy (one-digit day and month too); 0 for an empty text.
std::optional<int32_t> dateOf(const std::string& text) {
    if (text.empty()) return 0;
    const std::size_t first = text.find('.');
    // npos carries through, so a text without two points fails on the next line.
    const std::size_t second = first == std::string::npos ? first : text.find('.', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const auto day = digits(std::string_view(text).substr(0, first));
    const auto month = digits(std::string_view(text).substr(first + 1, second - first - 1));
    const std::string_view yearText = std::string_view(text).substr(second + 1);
    // Only a four-digit year is read: 1.2.23 fails.
    const auto year = yearText.size() == 4 ? digits(yearText) : std::nullopt;
    if (!day || !month || !year) return std::nullopt;
    const int32_t date = makeDate(*month, *day, *year);
    // An impossible date such as 31.02.2020 is refused when the day or month read back from the
    // day number differs from the one written.
    if (!validDayNumber(date) || dayOf(date) != *day || monthOf(date) != *month) return std::nullopt;
    return date;
}

std::optional<Decimal> codeOf(const std::string& text) {
    if (text.empty()) return Decimal();
    const std::optional<Decimal> n = numberOf(text);
    // Rounded before the range test, so 99999.4 passes and 99999.5 fails.
    if (!n || n->rounded(0) > kLargestCode || n->rounded(0) < -kLargestCode) return std::nullopt;
    return n->rounded(0);
}

std::optional<Byte> herdOf(const std::string& text) {
    if (text.empty()) return 0;
    const std::optional<Decimal> n = numberOf(text);
    if (!n) return std::nullopt;
    // The fraction is dropped before the test, so 2.7 counts as 2.
    const int64_t whole = n->toInt64();
    if (whole != kYoungStock && whole != kMainHerd) return std::nullopt;
    return static_cast<Byte>(whole);
}

// A cell's text in a message, cut when long.
std::string quoted(const std::string& text) {
    constexpr std::size_t kShown = 20;
    // Counted in characters rather than bytes, so Cyrillic text is cut at 20 letters, followed by
    // an ellipsis.
    return "«" + firstChars(text, kShown) + (charCount(text) > kShown ? "…»" : "»");
}

// Why the codes do not fit the books; "" when they do. An empty code (0) names nothing to look up.
std::string outsideBooks(const ImportBooks& books, const Decimal& species, const Decimal& group) {
    // Species is checked first. When the pair of group and species is not in the book, a species
    // of 0 gets the group-without-species message.
    if (!species.isZero() && !books.species.contains(species))
        return "вида " + species.plain() + " нет в справочнике";
    if (group.isZero() || books.groups.contains({group, species})) return {};
    if (species.isZero()) return "группа " + group.plain() + " указана без вида";
    return "группа " + group.plain() + " не относится к виду " + species.plain();
}

// Why the row's cells cannot be read or taken; "" when they can.
std::string rejection(const std::string* text, const std::optional<int32_t>& birth,
                      const std::optional<Decimal>& species, const std::optional<Decimal>& group,
                      const std::optional<Byte>& herd, const ImportBooks& books) {
    // The checks run in this order and only the first fault is reported; an unreadable date hides
    // a bad species code. text[1], [2], [3] and [6] are columns C, D, E and H.
    if (!birth) return "дата рождения " + quoted(text[1]) + " не в виде дд.мм.гггг";
    const std::string notACode = " не число до " + kLargestCode.plain();
    if (!species) return "код вида " + quoted(text[2]) + notACode;
    if (!group) return "код группы " + quoted(text[3]) + notACode;
    if (!herd) return "в столбце H " + quoted(text[6]) + " вместо 1 или 2";
    // An empty date is 0 and never lies after today.
    if (*birth > books.today) return "дата рождения " + text[1] + " позже сегодняшней";
    return outsideBooks(books, *species, *group);
}

}  // namespace

ImportedRow readImportRow(const std::string* cells, const Decimal& holding, const Decimal& farm,
                          const ImportBooks& books) {
    ImportedRow out;
    std::string text[kImportColumns];
    // Trailing blanks are clipped here, and the emptiness test also trims, so a row of spaces
    // counts as empty.
    for (int i = 0; i < kImportColumns; ++i) text[i] = clip(cells[i]);
    // out starts as Empty, so returning it here skips the row.
    if (std::all_of(text, text + kImportColumns, [](const std::string& t) { return trim(t).empty(); })) return out;

    const auto birth = dateOf(text[1]);
    const auto species = codeOf(text[2]);
    const auto group = codeOf(text[3]);
    const auto herd = herdOf(text[6]);
    out.reason = rejection(text, birth, species, group, herd, books);
    if (!out.reason.empty()) {
        out.verdict = RowVerdict::Rejected;
        return out;
    }

    dct::PASPORTRecord& p = out.passport;
    p.IDHOZ = holding;
    p.IDFERMA = farm;
    // The text fields come from the unclipped cells, not the clipped copies.
    p.IDANIM = cells[0];
    p.DATAROG = *birth;
    p.VIDANIM = *species;
    p.IDPOL = *group;
    p.FIO = cells[4];
    p.ADRES = cells[5];
    p.OSNMOL = *herd;
    out.verdict = RowVerdict::Add;
    return out;
}

}  // namespace vx::exchange
