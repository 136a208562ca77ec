#pragma once
// A report font as the page painter draws it: its face at a pixel a unit of the width table (drawn
// scaled down), so an advance is a whole number of pixels, neither rounded nor hinted, and a page
// stream writes it short; and the face's glyph of each character, looked up once.

#include <QFont>
#include <QRawFont>
#include <unordered_map>

#include "platform/pages/page_model.h"

namespace vx::qt {

class PageFont {
public:
    explicit PageFont(const pages::Font& f);

    // For the text drawing that finds a character the face lacks in another font.
    const QFont& font() const { return font_; }
    const QRawFont& face() const { return face_; }
    // How many of the face's pixels make a millimetre.
    double pixelsPerMm() const { return pixelsPerMm_; }
    // The face's glyph of `c`; 0 when it has none.
    quint32 glyph(char32_t c);

private:
    QFont font_;
    QRawFont face_;
    double pixelsPerMm_;
    std::unordered_map<char32_t, quint32> glyphs_;
};

}  // namespace vx::qt
