#pragma once
// Laid-out pages drawn with Qt: on the preview's screen, to a printer, into a PDF, all alike.
// The page's families are the DejaVu fonts (Sans, Serif), which carry Cyrillic.

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/pages/page_model.h"
#include "platform/qt/page_font.h"

class QPagedPaintDevice;

namespace vx::qt {

// Draws pages as the layout measured them: each text's characters as the face's glyphs at the
// advances of the layout's width table, so nothing is shaped and a text ends where the layout
// cut it. The fonts are built on first use and kept for the pages after.
class PagePainter {
public:
    // Draws one page with `scale` device pixels per millimetre.
    void paint(QPainter& painter, const pages::Page& page, double scale);

private:
    PageFont& fontOf(const pages::Font& f);

    std::vector<std::pair<pages::Font, std::unique_ptr<PageFont>>> fonts_;
};

// Every page, one device page each (A4 portrait).
void printPages(const pages::Document& doc, QPagedPaintDevice& device);
// Writes the pages as a PDF file, whole or not at all; "" when written, else what went wrong. Without
// a running Qt application it starts one on the offscreen platform (headless runs).
std::string writePdf(const pages::Document& doc, const std::string& path);
// How wide the face's own advances make a text, in millimetres (same application rule).
double faceWidth(const std::string& text, const pages::Font& f);
// One page as a picture on white paper, `scale` pixels per millimetre (same application rule).
QImage pageImage(const pages::Document& doc, int page, double scale);

}  // namespace vx::qt
