/*
 * Keeps one process-wide handler; Open filters the address through IsOpenable, hands it over and
 * traces the outcome.
 */
#include "engine/core/url.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/trace.h"

namespace engine {

namespace {
Url::Opener& TheOpener() {
    static Url::Opener opener;
    return opener;
}
}  // namespace

void Url::SetOpener(Opener opener) {
    TheOpener() = std::move(opener);
}

bool Url::IsOpenable(const std::string& url) {
    std::string_view u(url);
    for (std::string_view scheme : {"https://", "http://", "mailto:"})
        if (u.size() > scheme.size() && u.substr(0, scheme.size()) == scheme) {
            // No control characters or spaces: the address reaches the host's handler as it is.
            for (char c : u)
                if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
            return true;
        }
    return false;
}

bool Url::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("Not opening '" + url + "': only http, https and mailto addresses open");
        return false;
    }
    // With no handler the request still reaches the trace, as not taken.
    bool taken = TheOpener() ? TheOpener()(url) : false;
    Trace::Emit("url_opened", {{"url", url}, {"taken", taken}});
    return taken;
}

}  // namespace engine
