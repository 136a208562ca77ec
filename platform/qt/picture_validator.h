#pragma once
// Refuses as it is typed what the entry's picture cannot be on the way to
// (letters in a number), as the model does: the keystroke or paste never lands.

#include <QValidator>

#include "platform/core/picture.h"
#include "platform/qt/qt_convert.h"

namespace vx::qt {

class PictureValidator : public QValidator {
public:
    using QValidator::QValidator;
    void setPicture(const Picture& p) { picture_ = p; }
    State validate(QString& input, int&) const override {
        return picture_.typeable(fromQ(input)) ? Acceptable : Invalid;
    }

private:
    Picture picture_;
};

}  // namespace vx::qt
