#pragma once
// The program's own frame under a real window manager (Xvfb and openbox), on a
// database of a few records: three marked cows of holding 1, farm 1; a scheme
// and a standard card of two lines of each kind; a marked measure record of each
// kind.

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "platform/qt/tests/qt_fixture.h"

namespace vx::frame::testing {

class ProgramDesktopTest : public qt::testing::QtTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Runs `body` on a thread of the program's own until it ends.
    void onThread(const std::function<void()>& body);
    QWidget* frame() const;
    // Starts a window of the program's table on a thread of its own, as the frame does, and waits until it shows.
    void open(const std::string& procedure);
    // How many records a data file holds ("VPO", "VDI", "PASPORT").
    int records(const std::string& file);

    std::string folder_;
    static inline std::optional<std::string> unavailable_;
};

}  // namespace vx::frame::testing
