/*
 * Defines how rows of the register's browse lists look. Each SetQueueRecord first lets BrowseClass
 * queue the record, then adjusts colours, icons and styles of individual cells in that row.
 * Holdings and farms rows are striped by their position on the page. Animal rows colour the number
 * and ID cells and take icons and a birth-date style from the PAS buffer. Measure rows turn the
 * date or name red under the rules in row_looks. The five list styles and the list font are
 * defined here too.
 */
#include "registry/register/register_browses.h"

#include "dictionary/names.h"
#include "platform/core/dates.h"
#include "registry/register/register_columns.h"
#include "registry/register/row_looks.h"

namespace vx::registry {

using namespace dct;
using ui::colourFromHex;
using ui::kNoColour;

namespace {

// Refers to style 3 of defineListboxStyle: size 7, normal weight, green text.
constexpr int kIdStyle = 3;
const ui::Colour kHoldingStripe = colourFromHex("#F2FFFB");
const ui::Colour kFarmStripe = colourFromHex("#ECF5FD");
const ui::Colour kAnimalCell = colourFromHex("#ECF5FD");
const ui::Colour kAnimalSelected = colourFromHex("#EDFFEA");
const ui::Colour kMeasureId = colourFromHex("#DBECFB");
const ui::Colour kAlert = colourFromHex("#FF8080");

// Stripes by displayed position: the second, fourth ... row of the page.
bool striped(int position) { return position % 2 == 1; }

// Builds one numbered list style from an Arial Cyr font, optionally struck out, plus text and
// selected-text colours; both background slots are left at kNoColour.
ui::ListStyle style(int size, int weight, bool struck, const char* text, const char* selected) {
    ui::FontSpec font{"Arial Cyr", size, weight};
    font.strikeOut = struck;
    return ui::ListStyle{font, ui::Colours{colourFromHex(text), kNoColour, colourFromHex(selected), kNoColour}};
}

// Sets both the normal and the selected text, so an alert stays red while its row is highlighted.
void alertText(ui::CellLook& cell) {
    cell.colours.text = kAlert;
    cell.colours.selectedText = kAlert;
}

}  // namespace

// birthDateStyle returns 1 or 4, which select the two struck-out styles here: green for 1 and pink
// for 4. Style 0 leaves the cell unstyled.
void defineListboxStyle(ui::ListModel& list) {
    list.setStyle(1, style(8, ui::kBoldWeight, true, "#03BA48", "#03BA48"));
    list.setStyle(2, style(8, ui::kBoldWeight, false, "", ""));
    list.setStyle(3, style(7, ui::kNormalWeight, false, "#03BA48", "#0080C0"));
    list.setStyle(4, style(8, ui::kBoldWeight, true, "#FF0080", "#FF00FF"));
    list.setStyle(5, style(9, ui::kBoldWeight, false, "#FF8000", "#FF8000"));
}

ui::FontSpec listFont(int size, bool bold, bool italic) {
    ui::FontSpec font{"Times New Roman CYR", size, bold ? ui::kBoldWeight : ui::kNormalWeight};
    font.italic = italic;
    return font;
}

void HoldingsBrowse::SetQueueRecord() {
    classes::BrowseClass::SetQueueRecord();
    // Position 0 gets no stripe and position 1 does. Every column is assigned, so unstriped rows
    // get kNoColour explicitly.
    const ui::Colour stripe = striped(queuePosition()) ? kHoldingStripe : kNoColour;
    for (const dct::ListColumnDef& c : holdingColumns()) cell(c.name).colours.background = stripe;
    cell("IDHOZ").style = kIdStyle;
}

void FarmsBrowse::SetQueueRecord() {
    classes::BrowseClass::SetQueueRecord();
    const ui::Colour stripe = striped(queuePosition()) ? kFarmStripe : kNoColour;
    for (const dct::ListColumnDef& c : farmColumns()) cell(c.name).colours.background = stripe;
    cell("IDFERM").style = kIdStyle;
}

void AnimalsBrowse::SetQueueRecord() {
    classes::BrowseClass::SetQueueRecord();
    ui::CellLook& number = cell("IDANIM");
    number.colours.background = kAnimalCell;
    number.colours.selectedBackground = kAnimalSelected;
    // A marked passport (CHEK 1) shows icon 1 in the number cell; the tests check that icon after
    // a right-click mark.
    number.icon = PAS->CHEK == 1 ? 1 : 0;
    ui::CellLook& birth = cell("DATAROG");
    birth.icon = PAS->OSNMOL == 1 ? 2 : 0;
    birth.style = birthDateStyle(*PAS);
    cell("FIO").colours.selectedBackground = kAnimalSelected;
    cell("ADRES").colours.selectedBackground = kAnimalSelected;
    ui::CellLook& unique = cell("ID");
    unique.colours.background = kAnimalCell;
    unique.colours.selectedBackground = kAnimalSelected;
    unique.style = kIdStyle;
}

void MeasureBrowse::SetQueueRecord() {
    classes::BrowseClass::SetQueueRecord();
    // The row's values are read from the kind's buffered measure record.
    const measures::MeasureRecordView record = kind_.measures.buffered();
    ui::CellLook& date = cell("DATATASK");
    // Red only while planned before today with neither an act nor an expertise; a done record
    // shows icon 1 instead.
    if (measureOverdue(record, clock::today())) alertText(date);
    date.icon = measureDone(record) ? 1 : 0;
    if (record.reacted) alertText(cell("NAME"));
    cell("ID").colours.background = kMeasureId;
}

}  // namespace vx::registry
