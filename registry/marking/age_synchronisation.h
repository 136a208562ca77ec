#pragma once
// Age synchronisation: the stored age (PAS:VOZRASTG/M/D) of every passport of
// every holding and farm, recomputed from its birth date as of today and written
// back (no birth date, or one after today: no age). An age its fields cannot hold
// (a clock thousands of years on) is not written: that passport keeps its stored
// age and is counted. VV, GG, MM and DD keep the last passport's values. Reads
// through a scan of its own.

#include <functional>
#include <optional>

namespace vx::registry::marking {

struct AgesStored {
    int bornLater = 0;  // birth date after today: age 0
    int tooOld = 0;     // an age the fields cannot hold: left as it was
};

// The ages stored, all in one transaction; nullopt when nothing was changed (the cause was told).
std::optional<AgesStored> storeAges();
// The ages stored, then `reloadLists`, then the completion message (only when they were stored).
void synchroniseAges(const std::function<void()>& reloadLists);

}  // namespace vx::registry::marking
