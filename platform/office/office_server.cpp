#include "platform/office/office_server.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include "platform/office/office_profile.h"
#include "platform/office/server_watch.h"
#include "platform/office/show_folder.h"
#include "platform/office/stale_servers.h"
#include "platform/office/uno_text.h"
#include "platform/runtime/shutdown.h"
#include "platform/ui/desktop.h"

namespace vx::office {
namespace {

using rtl::OUString;

namespace fs = std::filesystem;
using css::uno::Reference;

// The installation whose UNO libraries the program is linked with.
const fs::path kProgramFolder = "/usr/lib/libreoffice/program";
constexpr auto kStartTimeout = std::chrono::seconds(60);

struct Server {
    fs::path program = kProgramFolder / "soffice";
    WatchedServer process;
    fs::path profile;
    Reference<css::uno::XComponentContext> context;
    Reference<css::frame::XDesktop2> desktop;
    bool shown = false;
    bool hooked = false;
};

Server& server() {
    static Server s;
    return s;
}

bool displayPresent() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

Reference<css::uno::XComponentContext> localContext() {
    static Reference<css::uno::XComponentContext> context = [] {
        const OUString folder = "file://" + OUString::createFromAscii(kProgramFolder.c_str());
        // The office's own types (Desktop, sheets, ...) are not in the URE's list:
        // without them the bridge has no description of those interfaces and crashes.
        rtl::Bootstrap::set("URE_MORE_TYPES", folder + "/types/offapi.rdb");
        try {
            return cppu::defaultBootstrap_InitialComponentContext(folder + "/unorc");
        } catch (const cppu::BootstrapException& e) {
            throw OfficeUnavailable("не запускается среда UNO: " + utf8(e.getMessage()));
        }
    }();
    return context;
}

std::vector<std::string> serverCommand(const fs::path& program, const fs::path& profile) {
    std::vector<std::string> command{program.string(),
                                     "--invisible",
                                     "--nologo",
                                     "--norestore",
                                     "--nodefault",
                                     "--nolockcheck",
                                     profileOption(profile),
                                     "--accept=pipe,name=" + pipeName(profile) + ";urp;StarOffice.ComponentContext"};
    if (officeHeadless()) command.push_back("--headless");
    return command;
}

// Waits for the new server to answer on its pipe.
Reference<css::uno::XComponentContext> connect(Server& s) {
    const Reference<css::bridge::XUnoUrlResolver> resolver = css::bridge::UnoUrlResolver::create(localContext());
    const OUString url =
        "uno:pipe,name=" + OUString::createFromAscii(pipeName(s.profile).c_str()) + ";urp;StarOffice.ComponentContext";
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    for (;;) {
        try {
            return Reference<css::uno::XComponentContext>(resolver->resolve(url), css::uno::UNO_QUERY_THROW);
        } catch (const css::connection::NoConnectException&) {}
        if (s.process.ended()) throw OfficeUnavailable("LibreOffice завершился при запуске");
        if (std::chrono::steady_clock::now() > deadline) throw OfficeUnavailable("LibreOffice не отвечает");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// The server ends with its process group; the watcher waits for it.
void stopProcess(Server& s) {
    std::error_code ec;
    if (!s.profile.empty()) fs::remove(inViewMark(s.profile), ec);
    s.process.release();
}

// The profile folder, and the pipe's socket, which the office leaves behind.
void removeProfile(Server& s) {
    std::error_code ec;
    if (!s.profile.empty()) {
        fs::remove_all(s.profile, ec);
        fs::remove(pipeSocket(s.profile), ec);
    }
    s.profile.clear();
}

bool documentsOpen(const Server& s) {
    try {
        const Reference<css::container::XEnumerationAccess> components = s.desktop->getComponents();
        return components.is() && components->createEnumeration()->hasMoreElements();
    } catch (const css::uno::Exception&) {
        return false;
    }
}

// Whether the server still takes calls: one that is ending has given up its bridge already.
bool answers(const Server& s) {
    try {
        s.desktop->getCurrentComponent();
        return true;
    } catch (const css::uno::RuntimeException&) {
        return false;
    }
}

void start(Server& s) {
    // The server's start takes seconds the first time.
    ui::BusyCursor busy;
    if (access(s.program.c_str(), X_OK) != 0)
        throw OfficeUnavailable("LibreOffice не установлен (нет программы " + s.program.string() + ")");
    const fs::path temp = fs::temp_directory_path();
    endStaleServers(temp);
    const std::optional<fs::path> profile = makeProfileFolder(temp);
    if (!profile) throw OfficeUnavailable("не удаётся создать папку профиля в " + temp.string());
    s.profile = *profile;
    if (!writeOfficeProfile(s.profile))
        throw OfficeUnavailable("не удаётся записать настройки LibreOffice в " + s.profile.string());
    if (!s.process.start(serverCommand(s.program, s.profile), s.profile))
        throw OfficeUnavailable("не запускается " + s.program.string());
    s.context = connect(s);
    s.desktop.set(s.context->getServiceManager()->createInstanceWithContext("com.sun.star.frame.Desktop", s.context),
                  css::uno::UNO_QUERY_THROW);
    if (!s.hooked) {
        // Registered once the bridge is up, so at exit it runs before the bridge is torn down.
        rt::addShutdownHook(endOfficeServer);
        std::atexit(endOfficeServer);
        s.hooked = true;
    }
}

}  // namespace

bool officeHasGui() {
    static const bool gui = [] {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(kProgramFolder, ec)) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("libvclplug_") && name.find("svp") == std::string::npos) return true;
        }
        return false;
    }();
    return gui;
}

bool officeHeadless() {
    static const bool headless = showFolder() || !displayPresent() || !officeHasGui();
    return headless;
}

void useOfficeProgram(const fs::path& soffice) {
    endOfficeServer();
    server().program = soffice;
}

Reference<css::frame::XDesktop2> officeDesktop() {
    Server& s = server();
    if (s.desktop.is() && !s.process.ended() && answers(s)) return s.desktop;
    // Never started, or the user has closed it since (the office ends with the last document
    // the user closes, and may still be ending).
    stopProcess(s);
    s.desktop.clear();
    s.context.clear();
    s.shown = false;
    removeProfile(s);
    try {
        start(s);
    } catch (const css::uno::Exception& e) {
        endOfficeServer();
        throw OfficeUnavailable(utf8(e.Message));
    } catch (...) {
        endOfficeServer();
        throw;
    }
    return s.desktop;
}

Reference<css::uno::XComponentContext> officeContext() {
    officeDesktop();
    return server().context;
}

void noteDocumentShown() {
    Server& s = server();
    s.shown = true;
    std::ofstream(inViewMark(s.profile)).flush();
}

void endOfficeServer() {
    Server& s = server();
    if (s.desktop.is()) {
        // Documents in the user's view stay with the office, as if the user had opened them.
        if (s.shown && !officeHeadless() && documentsOpen(s)) {
            s.desktop.clear();
            s.context.clear();
            s.process.release();
            s.profile.clear();
            return;
        }
        try {
            s.desktop->terminate();
        } catch (const css::uno::Exception&) {}
        s.desktop.clear();
        s.context.clear();
    }
    stopProcess(s);
    removeProfile(s);
}

}  // namespace vx::office
