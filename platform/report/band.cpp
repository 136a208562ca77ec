/*
 * Band::add keeps, for each left-aligned text, the column edge nearest to its right on its line.
 * Each new item can narrow the earlier left-aligned texts, and a new left-aligned text is narrowed
 * by every earlier item. Edges come from the starts of other left-aligned texts, vertical rules
 * and box sides. A right-aligned text to the right on the same line is only recorded by its index,
 * because where its text begins is known only when it prints.
 */
#include "platform/report/band.h"

#include <algorithm>
#include <cmath>

#include "platform/pages/text_width.h"

namespace vx::report {

namespace {

// Two x positions closer than this many millimetres count as the same x, so an edge there does not
// bound the text.
constexpr double kSameX = 0.01;
// Lines that overlap by less than this are lines apart.
constexpr double kOverlap = 0.1;

double bottomOf(const BandItem& text) { return text.y + pages::lineHeight(text.font); }

// The column ends at `edge` when, less the room kept before it, it ends the text sooner.
void narrow(BandItem& text, double edge, double air) {
    // Compares what each edge leaves for the text. An edge at 50 with 0.3 of air leaves 49.7, so
    // it replaces an edge at 60 (59.7); a farther edge never widens the column.
    if (edge - air >= text.edge - text.air) return;
    text.edge = edge;
    text.air = air;
}

// A vertical edge at `x` from `top` to `bottom` that crosses the line of `text`, right of its start.
void bound(BandItem& text, double x, double top, double bottom) {
    // Example: a text at y=10 whose line height is 4 spans 10 to 14. A rule from 13.95 to 20
    // overlaps it by 0.05, which is no more than kOverlap, so the rule does not bound the text.
    if (x > text.x + kSameX && std::min(bottom, bottomOf(text)) - std::max(top, text.y) > kOverlap)
        narrow(text, x, kColumnGap);
}

void bound(BandItem& text, const BandItem& by, std::size_t index) {
    switch (by.kind) {
    case BandItem::Kind::Text:
        // The other text must start to the right of this one and share its line by more than
        // kOverlap. Otherwise it sets no edge.
        if (by.x <= text.x + kSameX || std::min(bottomOf(by), bottomOf(text)) - std::max(by.y, text.y) <= kOverlap) break;
        if (by.align != pages::Align::Left) text.rightAligned.push_back(index);
        else narrow(text, by.x, text.caption && by.caption ? pages::textWidth(" ", text.font) : kColumnGap);
        break;
    case BandItem::Kind::Rule:
        // Only a vertical rule counts, meaning its ends differ in x by less than kSameX. Its top
        // and bottom are ordered because the rule may run either way.
        if (std::abs(by.x2 - by.x) < kSameX) bound(text, by.x, std::min(by.y, by.y2), std::max(by.y, by.y2));
        break;
    case BandItem::Kind::Box:
        // Both of a box's sides are tried. The left side bounds only a text that starts left of
        // the box.
        bound(text, by.x, by.y, by.y2);
        bound(text, by.x2, by.y, by.y2);
        break;
    }
}

BandItem textItem(double x, double y, TextSource source, const pages::Font& f, pages::Align align,
                  bool caption = false) {
    BandItem i;
    i.caption = caption;
    i.x = x;
    i.y = y;
    i.text = std::move(source);
    i.font = f;
    i.align = align;
    return i;
}

}  // namespace

Band& Band::add(BandItem item) {
    const auto leftText = [](const BandItem& i) { return i.kind == BandItem::Kind::Text && i.align == pages::Align::Left; };
    for (std::size_t n = 0; n < items_.size(); ++n) {
        // items_.size() is the index that item will have once it is pushed below.
        if (leftText(items_[n])) bound(items_[n], item, items_.size());
        if (leftText(item)) bound(item, items_[n], n);
    }
    items_.push_back(std::move(item));
    return *this;
}

Band& Band::setHeight(double mm) {
    height_ = mm;
    return *this;
}

Band& Band::text(double x, double y, std::string literal, const pages::Font& f) {
    // The literal is captured in a lambda, so captions and fields share one TextSource type.
    return add(textItem(x, y, [t = std::move(literal)] { return t; }, f, pages::Align::Left, true));
}

Band& Band::field(double x, double y, TextSource source, const pages::Font& f) {
    return add(textItem(x, y, std::move(source), f, pages::Align::Left));
}

Band& Band::fieldRight(double x, double y, TextSource source, const pages::Font& f) {
    return add(textItem(x, y, std::move(source), f, pages::Align::Right));
}

Band& Band::rule(double x1, double y1, double x2, double y2) {
    BandItem i;
    i.kind = BandItem::Kind::Rule;
    i.x = x1;
    i.y = y1;
    i.x2 = x2;
    i.y2 = y2;
    return add(std::move(i));
}

Band& Band::box(double x, double y, double width, double height) {
    BandItem i;
    i.kind = BandItem::Kind::Box;
    i.x = x;
    i.y = y;
    i.x2 = x + width;
    i.y2 = y + height;
    return add(std::move(i));
}

}  // namespace vx::report
