/*
 * Marks, unmarks, deletes and reverts measure journal records, and marks passports. markRecords
 * walks one farm's measure records through rewriteFarmMeasures and lets takes decide, for each
 * Marking, whether a record is in scope. takeExecutionOff uses the same walk to clear the
 * execution fields of marked records, and markAnimal does the same kind of walk over passports.
 * countMarked and deleteMarked work on the whole file through a scan of the records whose CHEK is
 * 1. MarkingContext::current builds the holding, farm, measure, animal and document numbers from
 * globals.
 */
#include "execution/operations/record_marking.h"

#include "context/current.h"
#include "context/globals.h"

namespace vx::execution {

namespace {

// Only a mark of 1 becomes 0, and every other value becomes 1, so a mark of 2 taken by
// Marking::Measure ends as 1.
Byte toggled(Byte mark) { return mark == 1 ? 0 : 1; }

bool inFarm(const MeasureFields& r, const MarkingContext& c) {
    return r.holding.value() == c.holding && r.farm.value() == c.farm;
}

bool inMeasure(const MeasureFields& r, const MarkingContext& c) {
    return inFarm(r, c) && r.measure.value() == c.measure;
}

// A blank field never matches, so an empty wanted number selects no record at all.
bool sameNonEmpty(const Str& field, const std::string& wanted) { return !field.blank() && field == wanted; }

// The whole file's records marked 1, of which a scan reads the mark alone.
store::ScanSpec marked(MeasureKind kind) {
    // The CHEK index is looked up by name in the kind's measure file definition, and the scan
    // reads only that field.
    const int mark = measures::measureKind(kind).measures.access->def().fieldIndex("CHEK");
    store::ScanSpec spec;
    spec.where = {store::Condition::equal(mark, 1)};
    spec.fields = {mark};
    return spec;
}

// Whether `marking` takes the record, and its new mark.
bool takes(Marking marking, ActRule actRule, const MeasureFields& r, const MarkingContext& c) {
    switch (marking) {
    // Row also compares the animal and skips marks other than 0 and 1, so a record marked 2 keeps
    // its mark.
    case Marking::Row: return inMeasure(r, c) && Decimal(r.animal) == c.animal && (r.mark == 0 || r.mark == 1);
    case Marking::Measure: return inMeasure(r, c);
    // A half-done record, with one counter above zero and the other zero, is taken by neither
    // NotDone nor Done.
    case Marking::NotDone: return inMeasure(r, c) && r.headsDone.isZero() && r.treatmentsDone.isZero();
    case Marking::Done: return inMeasure(r, c) && r.headsDone.value().sign() > 0 && r.treatmentsDone.value().sign() > 0;
    case Marking::Statement: return inFarm(r, c) && sameNonEmpty(r.statementNumber, c.statement);
    case Marking::Act:
        // With an empty act number, ActRule::Dated takes the records whose number is blank but
        // whose act date is set. ActRule::Numbered requires a non-blank number, so an empty number
        // takes nothing.
        return inFarm(r, c) && r.actNumber == c.act && (actRule == ActRule::Dated ? r.actDate != 0 : !r.actNumber.blank());
    // Records without expertise fields, where expertiseNumber is empty, are never taken.
    case Marking::Expertise: return inFarm(r, c) && r.expertiseNumber && sameNonEmpty(*r.expertiseNumber, c.expertise);
    case Marking::ClearFarm: return inFarm(r, c) && r.mark == 1;
    }
    // Reached only for a value outside the enum's cases.
    return false;
}

}  // namespace

// The braced order must follow MarkingContext's members: holding, farm, measure, animal,
// statement, act, expertise.
MarkingContext MarkingContext::current(MeasureKind kind) {
    return {glo::IDHOZ.value(), glo::IDFERM.value(), glo::chosenMeasure(measures::measureKind(kind).chosenMeasure).value(), glo::UNIK.value(),
            glo::NVEDJPIS.str(), glo::NAKT.str(),    glo::NEKSP.str()};
}

WriteTally markRecords(MeasureKind kind, Marking marking, ActRule actRule, const MarkingContext& c) {
    return rewriteFarmMeasures(kind, c.holding, c.farm, [&](const MeasureFields& r) {
        if (!takes(marking, actRule, r, c)) return false;
        // ClearFarm always writes 0, while every other marking swaps the mark. The lambda returns
        // whether it changed the record.
        r.mark = marking == Marking::ClearFarm ? 0 : toggled(r.mark);
        return true;
    });
}

WriteTally markAnimal(const Decimal& holding, const Decimal& farm, const std::string& inventoryNumber) {
    return rewritePassports([&](dct::PASPORTRecord& p) {
        // A passport is taken only when the holding, the farm and the inventory number all match.
        if (p.IDHOZ.value() != holding || p.IDFERMA.value() != farm || !(p.IDANIM == inventoryNumber)) return false;
        // Marks other than 0 and 1, such as 3, are left as they are.
        if (p.CHEK != 0 && p.CHEK != 1) return false;
        p.CHEK = toggled(p.CHEK);
        return true;
    });
}

int countMarked(MeasureKind kind) { return countSelectedMeasures(kind, marked(kind)); }

WriteTally deleteMarked(MeasureKind kind) { return deleteSelectedMeasures(kind, marked(kind)); }

WriteTally takeExecutionOff(MeasureKind kind, const Decimal& holding, const Decimal& farm) {
    return rewriteFarmMeasures(kind, holding, farm, [&](const MeasureFields& r) {
        // Only marked records of this holding and farm are reverted. Statement fields are not
        // touched.
        if (r.holding.value() != holding || r.farm.value() != farm || r.mark != 1) return false;
        r.headsDone = 0;
        r.treatmentsDone = 0;
        r.actNumber.clear();
        r.actDate = 0;
        r.actDoc.clear();
        // When the expertise number is present, expertiseDate and expertiseDoc are dereferenced as
        // if they are present too.
        if (r.expertiseNumber) {
            r.expertiseNumber->clear();
            *r.expertiseDate = 0;
            r.expertiseDoc->clear();
        }
        return true;
    });
}

}  // namespace vx::execution
