/*
 * Lays out a report's records onto pages. Between begin() and end(), take() is called once per
 * record. It compares each group's key with the previous record's, prints the footers of closed
 * groups and the headings of new ones, then prints the detail band. print() stacks bands down the
 * page body, opening a page with its heading on demand and moving a band that would overflow to a
 * new page. place() turns band items into the page's texts, rules and boxes, cutting left-aligned
 * texts at their column's edge.
 */
#include "platform/report/report_layout.h"

#include <algorithm>

#include "platform/core/picture.h"
#include "platform/pages/text_width.h"
#include "platform/core/text.h"

namespace vx::report {

namespace {
// A band lower than this is still printed on a page of its own, never lost.
constexpr double kEpsilon = 1e-6;
}  // namespace

TextSource number(const Counter& c, std::string_view picture) {
    // The picture is parsed once, but the counter is read by reference each time the text is asked
    // for, so a band shows the value at the moment it is placed.
    return [&c, p = Picture::parse(picture)] { return p.format(Value(c.value())); };
}

const Counter& ReportLayout::count(int resetGroup) {
    Counter& c = counters_.emplace_back();
    c.reset = resetGroup;
    return c;
}

// Bumped each time the heading of `group` prints, so it counts the groups opened at that level;
// e.g. tally(1, 0) counts inner groups under the current outer one.
const Counter& ReportLayout::tally(int group, int resetGroup) {
    Counter& c = counters_.emplace_back();
    c.tallied = group;
    c.reset = resetGroup;
    return c;
}

TextSource ReportLayout::pageNumber() const {
    // startPage adds the page before placing the heading, so during any placement this is the
    // 1-based number of the page being filled.
    return [this] { return std::to_string(doc_->pages.size()); };
}

TextSource ReportLayout::dateStamp() const {
    return [this] { return date_; };
}

TextSource ReportLayout::timeStamp() const {
    return [this] { return time_; };
}

void ReportLayout::begin(std::string title, std::string date, std::string time) {
    doc_ = std::make_shared<pages::Document>();
    if (pagesOnDisk) doc_->pages.keepOnDisk();
    doc_->title = std::move(title);
    date_ = std::move(date);
    time_ = std::move(time);
    keys_.clear();
    records_ = 0;
    pageOpen_ = false;
    for (Counter& c : counters_) c.value_ = 0;
}

void ReportLayout::take() {
    std::vector<std::string> keys;
    keys.reserve(groups.size());
    // A group without a key function yields an empty key and so never breaks on its own.
    for (const Group& g : groups) keys.push_back(g.key ? g.key() : std::string());
    std::size_t changed = 0;
    if (records_ > 0) {
        while (changed < keys.size() && keys[changed] == keys_[changed]) ++changed;
        if (changed < keys.size()) {
            // Footers print with the previous record loaded, so they show the group they close;
            // the current record is loaded back before the new headings.
            if (recall.previous) recall.previous();
            closeGroups(changed);
            if (recall.current) recall.current();
        }
    }
    keys_ = std::move(keys);
    // Headings open outermost first; on the first record changed is 0, so all of them print.
    for (std::size_t level = changed; level < groups.size(); ++level) {
        for (Counter& c : counters_)
            if (c.tallied == static_cast<int>(level)) ++c.value_;
        print(groups[level].heading);
    }
    for (Counter& c : counters_)
        if (c.tallied < 0) ++c.value_;
    ++records_;
    print(detail);
}

void ReportLayout::end() {
    // With no records nothing is printed, so the document keeps no page.
    if (records_ == 0) return;
    closeGroups(0);
    finishPage();
}

void ReportLayout::closeGroups(std::size_t from) {
    // Innermost footer first; its counters are zeroed only after it printed, so the footer shows
    // the group's total.
    for (std::size_t level = groups.size(); level-- > from;) {
        print(groups[level].footer);
        for (Counter& c : counters_)
            if (c.reset == static_cast<int>(level)) c.value_ = 0;
    }
}

void ReportLayout::print(const Band& band) {
    // A band with no items and no height takes no room and opens no page.
    if (band.empty() && band.height() <= 0) return;
    if (!pageOpen_) startPage();
    const double bottom = page.bodyTop + page.bodyHeight;
    // An overflowing band moves whole to a new page unless the body is still empty. E.g. with a
    // body of 22 and four 5-high bands placed, the cursor is at top+20 and the next band would
    // reach top+25, so it moves. A band taller than the body prints alone instead of breaking
    // forever.
    if (cursor_ + band.height() > bottom + kEpsilon && cursor_ > page.bodyTop + kEpsilon) {
        finishPage();
        startPage();
    }
    place(band, cursor_);
    cursor_ += band.height();
}

void ReportLayout::startPage() {
    doc_->pages.emplace_back();
    pageOpen_ = true;
    place(pageHeading, page.headingTop);
    cursor_ = page.bodyTop;
}

void ReportLayout::finishPage() {
    if (!pageOpen_) return;
    place(pageFooter, page.footerTop);
    pageOpen_ = false;
}

void ReportLayout::place(const Band& band, double top) {
    // Places on the last page, so a page must already be open.
    pages::Page& p = doc_->pages.back();
    const std::vector<BandItem>& items = band.items();
    // Read first: what a right-aligned text prints bounds the column left of it.
    std::vector<std::string> texts(items.size());
    for (std::size_t n = 0; n < items.size(); ++n) {
        if (items[n].kind != BandItem::Kind::Text) continue;
        texts[n] = items[n].text();
        // A number's picture pads it to its width; right-aligned, the padding would only shift it.
        if (items[n].align == pages::Align::Right) texts[n] = trim(texts[n]);
    }
    // Band x is measured from the left margin, so this is the width between margins, taking the
    // right margin equal to the left.
    const double pageEdge = doc_->width - 2 * page.left;
    for (std::size_t n = 0; n < items.size(); ++n) {
        const BandItem& i = items[n];
        const double x = page.left + i.x, y = top + i.y;
        switch (i.kind) {
        case BandItem::Kind::Text: {
            std::string& text = texts[n];
            double clip = 0;
            if (i.align == pages::Align::Left) {
                // A left-aligned text ends at its own edge less its air, and never past the page
                // edge less a gap.
                double end = std::min(i.edge - i.air, pageEdge - kColumnGap);
                for (std::size_t r : i.rightAligned)
                    if (!texts[r].empty())
                        end = std::min(end, items[r].x - pages::textWidth(texts[r], items[r].font) - kColumnGap);
                clip = std::max(0.0, end - i.x);
                text = pages::fitText(text, i.font, clip);
            }
            // Texts left empty or all blanks add nothing to the page.
            if (text.find_first_not_of(' ') != std::string::npos)
                p.texts.push_back({x, y, std::move(text), i.font, i.align, clip});
            break;
        }
        case BandItem::Kind::Rule: p.rules.push_back({x, y, page.left + i.x2, top + i.y2}); break;
        case BandItem::Kind::Box: p.boxes.push_back({x, y, i.x2 - i.x, i.y2 - i.y}); break;
        }
    }
}

}  // namespace vx::report
