#pragma once
// The printed reports, each a procedure without parameters answering in
// GLOBALRESPONSE (Completed after its preview closed, else Cancelled), and what
// each reads of the context when it starts. The report query is the one the
// list left with glo::leaveHandOver; the report takes it (glo::takeReportQuery),
// so it filters one report only.

namespace vx::reports {

// The animal list: the passports the register's report query selects, all without
// one; IDHOZ and IDFERM stand for "idhoz" and "idferm" in the query. Run by the
// register's update dispatch, on its thread.
void PrintQBE();
// The household list: the same, its query taken the moment it starts on a thread of
// its own; GLO_FILTER, the filter in force then, printed in its heading.
void PrintQBE1();
// The measure cards of the animal in the calling list's passport buffer, by its
// unique number (not IDANIM). Run by the register's update dispatch, on its thread.
void vpoPasport();
void vdiPasport();
// The control lists of the measure records the journal's report query selects, all
// without one. Run by the journal's update dispatch.
void vpoPrint();
void vdiPrint();

}  // namespace vx::reports
