/*
 * Recomputes the stored age of every passport from its birth date and today's date, in one
 * transaction. Only passports whose age changed are written back. It then reloads the lists and
 * reports what was left out.
 */
#include "registry/marking/age_synchronisation.h"

#include "dictionary/bulk_write.h"
#include "platform/core/dates.h"
#include "platform/ui/dialogs.h"
#include "registry/forms/age.h"
#include "registry/marking/own_scan.h"

namespace vx::registry::marking {

using namespace dct;

namespace {

constexpr std::string_view kCaption = "Синхронизация возраста животных";

}  // namespace

std::optional<AgesStored> storeAges() {
    BulkWrite work(std::string(kCaption), {Access::PASPORT});
    const int32_t today = clock::today();
    Age age;
    AgesStored counts;
    rewriteEach<PASPORTRecord>(
        work, Access::PASPORT,
        [&](const PASPORTRecord& p) {
            age = AgeIntoWorkValues(p.DATAROG, today);
            if (p.DATAROG > today) ++counts.bornLater;
            // An age the fields cannot hold is counted and skipped, so that passport keeps its old
            // age.
            if (!p.VOZRASTG.holds(age.years) || !p.VOZRASTM.holds(age.months) || !p.VOZRASTD.holds(age.days)) {
                ++counts.tooOld;
                return false;
            }
            return p.VOZRASTG.value() != age.years || p.VOZRASTM.value() != age.months ||
                   p.VOZRASTD.value() != age.days;
        },
        [&](PASPORTRecord& p) {
            p.VOZRASTG = age.years;
            p.VOZRASTM = age.months;
            p.VOZRASTD = age.days;
        });
    // A failed commit gives nullopt, so no lists reload and no message shows.
    if (!work.commit()) return std::nullopt;
    return counts;
}

void synchroniseAges(const std::function<void()>& reloadLists) {
    const std::optional<AgesStored> counts = storeAges();
    if (!counts) return;
    reloadLists();
    std::string text = "Синхронизация возраста животных проведена!";
    if (counts->bornLater > 0)
        text += "\nДата рождения позже сегодняшней у животных: " + std::to_string(counts->bornLater) +
                ", их возраст 0.";
    if (counts->tooOld > 0)
        text += "\nВозраст не помещается в паспорт у животных: " + std::to_string(counts->tooOld) +
                ", их возраст не изменён.";
    ui::messageBox(kCaption, text);
}

}  // namespace vx::registry::marking
