// A row of the import sheet into a new passport.

#include <gtest/gtest.h>

#include <array>

#include "exchange/import_row.h"
#include "platform/core/dates.h"
#include "platform/core/picture.h"

namespace vx::exchange {
namespace {

using Row = std::array<std::string, kImportColumns>;

// Species 2 with group 21, species 4 with group 12; today 10.06.2025.
const ImportBooks kBooks{{Decimal(2), Decimal(4)}, {{Decimal(21), Decimal(2)}, {Decimal(12), Decimal(4)}}, makeDate(6, 10, 2025)};

// Reads a row into holding 4, farm 7 against kBooks: species 2 and 4, group 21 of species 2, group
// 12 of species 4.
ImportedRow read(const Row& cells) { return readImportRow(cells.data(), Decimal(4), Decimal(7), kBooks); }

// The number keeps its leading spaces and is cut to 15 characters, species 3.5 rounds to 4 and
// group 12.4 to 12. The owner is cut to 40 characters, the address loses its trailing spaces, and
// column H's 1.9 becomes 1. Species 4 with group 12 is a pair in kBooks, so the row is added.
TEST(ImportRow, ConvertsEachColumnIntoItsPassportField) {
    const ImportedRow r = read({"  A-0001234567890123", "05.03.2019", "3.5", "12.4",
                                "Иванов Иван Иванович, очень длинная фамилия", "ул. Мира 1  ", "1.9"});
    ASSERT_EQ(r.verdict, RowVerdict::Add);
    const dct::PASPORTRecord& p = r.passport;
    EXPECT_EQ(p.IDANIM.padded(), "  A-00012345678");
    EXPECT_EQ(formatDate(p.DATAROG), "05.03.2019");
    EXPECT_EQ(p.VIDANIM.value(), Decimal(4)) << "rounded half away from zero";
    EXPECT_EQ(p.IDPOL.value(), Decimal(12));
    EXPECT_EQ(p.FIO.str(), "Иванов Иван Иванович, очень длинная фами");
    EXPECT_EQ(p.ADRES.str(), "ул. Мира 1");
    EXPECT_EQ(p.OSNMOL, 1) << "the fraction is dropped";
    EXPECT_EQ(p.IDHOZ.value(), Decimal(4));
    EXPECT_EQ(p.IDFERMA.value(), Decimal(7));
    // The row alone gives no id and no mark; both stay 0.
    EXPECT_EQ(p.ID, 0);
    EXPECT_EQ(p.CHEK, 0);
}

TEST(ImportRow, EmptyCellsGiveZero) {
    // Only the number is set: the empty date, species and group read as zero, and an empty column
    // H as 0, which is not checked against 1 or 2.
    const ImportedRow r = read({"77", "", "", "", "", "", ""});
    ASSERT_EQ(r.verdict, RowVerdict::Add);
    EXPECT_EQ(r.passport.DATAROG, 0);
    EXPECT_TRUE(r.passport.VIDANIM.value().isZero());
    EXPECT_TRUE(r.passport.IDPOL.value().isZero());
    EXPECT_EQ(r.passport.OSNMOL, 0) << "neither young stock nor main herd";
}

// Cells of spaces count as empty, and any content adds the row, even an owner alone. A date needs
// a real day and a four-digit year, but one-digit day and month pass, and '2,0' reads as 2. Codes
// must be numbers up to 99999, a group needs a species it belongs to, and a birth date may be
// today but not later.
TEST(ImportRow, SkipsEmptyRowsAndRejectsWhatCannotBeRead) {
    const struct {
        Row cells;
        RowVerdict verdict;
        const char* reason;
    } cases[] = {
        {{"", "", "", "", "", "", ""}, RowVerdict::Empty, ""},
        {{"  ", " ", "", "", "", "   ", ""}, RowVerdict::Empty, ""},
        {{"1", "", "", "", "", "", "7"}, RowVerdict::Rejected, "в столбце H «7» вместо 1 или 2"},
        {{"1", "", "", "", "", "", "0"}, RowVerdict::Rejected, "в столбце H «0» вместо 1 или 2"},
        {{"1", "", "", "", "", "", "да"}, RowVerdict::Rejected, "в столбце H «да» вместо 1 или 2"},
        {{"1", "31.02.2019", "", "", "", "", ""},
         RowVerdict::Rejected,
         "дата рождения «31.02.2019» не в виде дд.мм.гггг"},
        {{"1", "2019-03-05", "", "", "", "", ""},
         RowVerdict::Rejected,
         "дата рождения «2019-03-05» не в виде дд.мм.гггг"},
        {{"1", "05.03.19", "", "", "", "", ""}, RowVerdict::Rejected, "дата рождения «05.03.19» не в виде дд.мм.гггг"},
        {{"1", "", "КРС", "", "", "", ""}, RowVerdict::Rejected, "код вида «КРС» не число до 99999"},
        {{"1", "", "", "123456", "", "", ""}, RowVerdict::Rejected, "код группы «123456» не число до 99999"},
        {{"1", "", "", "Тёлки, родившиеся весной", "", "", ""},
         RowVerdict::Rejected,
         "код группы «Тёлки, родившиеся ве…» не число до 99999"},  // a long cell is cut
        {{"", "", "", "", "Петров", "", ""}, RowVerdict::Add, ""},
        {{"1", "5.3.2019", "2,0", "", "", "", "2"}, RowVerdict::Add, ""},
        {{"1", "", "777", "", "", "", ""}, RowVerdict::Rejected, "вида 777 нет в справочнике"},
        {{"1", "", "2", "12", "", "", ""}, RowVerdict::Rejected, "группа 12 не относится к виду 2"},
        {{"1", "", "", "21", "", "", ""}, RowVerdict::Rejected, "группа 21 указана без вида"},
        {{"1", "", "2", "99", "", "", ""}, RowVerdict::Rejected, "группа 99 не относится к виду 2"},
        {{"1", "", "2", "21", "", "", ""}, RowVerdict::Add, ""},
        {{"1", "10.06.2025", "", "", "", "", ""}, RowVerdict::Add, ""},  // born today
        {{"1", "11.06.2025", "", "", "", "", ""}, RowVerdict::Rejected, "дата рождения 11.06.2025 позже сегодняшней"},
        {{"1", "31.12.9999", "", "", "", "", ""}, RowVerdict::Rejected, "дата рождения 31.12.9999 позже сегодняшней"},
        // The first reason of several.
        {{"1", "вчера", "КРС", "", "", "", "7"}, RowVerdict::Rejected, "дата рождения «вчера» не в виде дд.мм.гггг"},
    };
    // The trace shows the cells that decide the verdict: the first four columns and column H.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells[0] + "|" + c.cells[1] + "|" + c.cells[2] + "|" + c.cells[3] + "|" + c.cells[6]);
        const ImportedRow r = read(c.cells);
        EXPECT_EQ(r.verdict, c.verdict);
        EXPECT_EQ(r.reason, c.reason);
    }
}

}  // namespace
}  // namespace vx::exchange
